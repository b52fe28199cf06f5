#include "LibraryFixture.h"

#include <windows.h>

namespace TVL::Test
{

TEST (LibraryLifetime, ReallyUnloadsAndGivesItsThreadLocalSlotBack)
{
    const auto loadAndUnload = []
    {
        const Host::PluginLibrary library (ORVANE_LIBRARY);
        Plugin (library).start (48000.0, 512);
    };

    // Keeps Windows' own libraries loaded, so that only ours comes and goes.
    for (const auto* name :
         { "comdlg32", "dxgi", "imm32", "ole32", "shell32", "shlwapi", "wininet", "winmm", "wsock32" })
        LoadLibraryA (name);

    loadAndUnload();

    // A host with hundreds of plug-ins has few slots to spare. With none left, loading would abort it.
    std::vector<DWORD> taken;

    for (auto slot = TlsAlloc(); slot != TLS_OUT_OF_INDEXES; slot = TlsAlloc())
        taken.push_back (slot);

    for (int spare = 0; spare < 10; ++spare, taken.pop_back())
        TlsFree (taken.back());

    for (int cycle = 0; cycle < 20; ++cycle)
    {
        loadAndUnload();
        EXPECT_EQ (GetModuleHandleA ("Orvane.dll"), nullptr);
    }

    std::ranges::for_each (taken, TlsFree);
}

} // namespace TVL::Test
