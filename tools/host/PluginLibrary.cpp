/*
 * Loads a plug-in's shared library through the platform's loader and finds the entry point that
 * createEffect() calls. The three helpers give Windows and POSIX the same interface.
 */
#include "PluginLibrary.h"

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace TVL::Host
{
namespace
{
    // clang-format off
#ifdef _WIN32
    void* load (const std::filesystem::path& file) { return LoadLibraryW (file.c_str()); }
    void unload (void* handle)                     { FreeLibrary (static_cast<HMODULE> (handle)); }
    void* find (void* handle, const char* name)    { return reinterpret_cast<void*> (GetProcAddress (static_cast<HMODULE> (handle), name)); }
#else
    // RTLD_NOW makes unresolved functions fail the load instead of a later call.
    void* load (const std::filesystem::path& file) { return dlopen (file.c_str(), RTLD_NOW | RTLD_LOCAL); }
    void unload (void* handle)                     { dlclose (handle); }
    void* find (void* handle, const char* name)    { return dlsym (handle, name); }
#endif
    // clang-format on
} // namespace

// A null handle skips both the lookup and the deleter. If only the entry point is absent, the
// throw destroys the handle and so unloads the library.
PluginLibrary::PluginLibrary (const std::filesystem::path& file)
    : handle (load (file), unload),
      entryPoint (handle != nullptr ? reinterpret_cast<EntryPoint> (find (handle.get(), "VSTPluginMain")) : nullptr)
{
    if (entryPoint == nullptr)
        throw std::runtime_error ("cannot load a VST 2 plug-in from " + file.string());
}

} // namespace TVL::Host
