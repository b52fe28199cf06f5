# 64-bit Windows, cross-built on Debian. scripts/lib/windows.sh provides what this relies on.
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(mingw_arch x64)
set(mingw_triplet x86_64-w64-mingw32)
set(mingw_c_flags "")
set(mingw_cxx_flags "")

include("${CMAKE_CURRENT_LIST_DIR}/mingw.cmake")
