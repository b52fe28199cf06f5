// MinGW's thread library takes one of the process's thread-local slots each time the plug-in is loaded,
// never gives it back, and aborts the host once there is none left, after about a thousand loads.
// It is the plug-in's only caller of TlsAlloc, so this file answers that call and frees the slot on unloading.

#include <windows.h>

namespace
{

struct ThreadSlot
{
    ~ThreadSlot()
    {
        if (index != TLS_OUT_OF_INDEXES)
            TlsFree (index);
    }

    DWORD index = TLS_OUT_OF_INDEXES;
};

// Made first so that it goes last: other destructors may still use the slot.
[[gnu::init_priority (101)]] ThreadSlot slot;

DWORD WINAPI allocateSlot()
{
    const auto function = reinterpret_cast<void*> (GetProcAddress (GetModuleHandleW (L"kernel32"), "TlsAlloc"));
    slot.index = reinterpret_cast<decltype (&TlsAlloc)> (function)();
    return slot.index;
}

} // namespace

// The linker takes this in place of the import table's entry.
#ifdef _WIN64
decltype (&TlsAlloc) importedTlsAlloc asm("__imp_TlsAlloc") = allocateSlot;
#else
decltype (&TlsAlloc) importedTlsAlloc asm("__imp__TlsAlloc@0") = allocateSlot;
#endif
