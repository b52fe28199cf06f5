# What the two Windows toolchains share.
get_filename_component(mingw_project_root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)

set(CMAKE_SYSTEM_NAME Windows)

# Only the "posix" flavour of the compiler has std::thread and std::mutex.
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

set(CMAKE_C_FLAGS_INIT "${mingw_c_flags}")
set(CMAKE_CXX_FLAGS_INIT "${mingw_c_flags} ${mingw_cxx_flags}")

foreach(kind EXE MODULE SHARED)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-static")
    set(CMAKE_${kind}_LINKER_FLAGS_RELEASE_INIT "-s")
endforeach()

# Libraries come from the cross-built dependencies alone, never from the build machine's own.
set(CMAKE_FIND_ROOT_PATH "${mingw_project_root}/build/deps/windows-${mingw_arch}")
set(CMAKE_SYSTEM_PREFIX_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(JUCE_DIR "${CMAKE_CURRENT_LIST_DIR}/juce" CACHE PATH "Debian's JUCE, adapted to MinGW")

set(CMAKE_CROSSCOMPILING_EMULATOR "${mingw_project_root}/scripts/wine" ${mingw_arch})
