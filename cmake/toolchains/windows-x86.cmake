# 32-bit Windows, cross-built on Debian. scripts/lib/windows.sh provides what this relies on.
set(CMAKE_SYSTEM_PROCESSOR X86)

set(mingw_arch x86)
set(mingw_triplet i686-w64-mingw32)

# SSE2 computes doubles in 64 bits, as the other builds do. Its values need 16-byte alignment,
# but a host's stack promises only 4 bytes, and Windows' malloc only 8.
set(mingw_c_flags "-msse2 -mfpmath=sse -mstackrealign")
set(mingw_cxx_flags "-faligned-new=8")

include("${CMAKE_CURRENT_LIST_DIR}/mingw.cmake")
