#include "Sandbox.h"

#include <gmock/gmock.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace
{

struct EmptySandbox : testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override { TVL::Test::Sandbox::empty(); }
};

#ifdef _WIN32
/** Wine swallows faults in DllMain and in some window procedures. Under qemu they show as illegal instructions. */
LONG WINAPI failOnFault (EXCEPTION_POINTERS* exception)
{
    const auto& record = *exception->ExceptionRecord;

    if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION || record.ExceptionCode == EXCEPTION_ILLEGAL_INSTRUCTION)
    {
        std::fprintf (stderr, "Fault at %p\n", record.ExceptionAddress);
        std::fflush (nullptr);
        TerminateProcess (GetCurrentProcess(), 1);
    }

    return EXCEPTION_CONTINUE_SEARCH;
}
#endif

} // namespace

int main (int argc, char** argv)
{
#ifdef _WIN32
    AddVectoredExceptionHandler (1, failOnFault);
#else
    // Every host has it loaded. Were JUCE the only user, it would unload it after each test and leak Xlib's tables.
    dlopen ("libX11.so.6", RTLD_NOW);
#endif

    testing::InitGoogleMock (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new EmptySandbox());

    TVL::Test::Sandbox::create();
    const auto result = RUN_ALL_TESTS();
    TVL::Test::Sandbox::remove();

    return result;
}
