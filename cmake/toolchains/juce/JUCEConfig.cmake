# Stands in for the package file of Debian's JUCE 7.0.5, which refuses a 32-bit build and knows
# only the installed modules. This one offers a copy of them in the build tree, mended for MinGW.
if(TARGET juce::juce_core)
    return()
endif()

# The one installed file or folder of JUCE whose path ends in the given way.
function(debian_juce_path result ending)
    execute_process(COMMAND dpkg --listfiles juce-modules-source juce-modules-source-data
        OUTPUT_VARIABLE paths COMMAND_ERROR_IS_FATAL ANY)

    if(NOT paths MATCHES "([^\n]*/${ending})\n")
        message(FATAL_ERROR "Debian's JUCE has no ${ending}")
    endif()

    set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

debian_juce_path(debian_juce_modules juce/modules)
debian_juce_path(debian_juce_aide juceaide)
debian_juce_path(debian_juce_module_support JUCEModuleSupport.cmake)
debian_juce_path(debian_juce_utils JUCEUtils.cmake)

set(JUCE_MODULES_DIR "${CMAKE_BINARY_DIR}/juce-modules" CACHE INTERNAL "The path to JUCE modules")

# Copies a file of the modules with one piece of text replaced. An unchanged copy keeps its date.
function(mend_juce file old new)
    file(READ "${debian_juce_modules}/${file}" text)
    string(FIND "${text}" "${old}" first)
    string(FIND "${text}" "${old}" last REVERSE)

    if(first EQUAL -1 OR NOT first EQUAL last)
        message(FATAL_ERROR "A change to JUCE no longer applies: ${file} must hold \"${old}\" exactly once")
    endif()

    string(REPLACE "${old}" "${new}" text "${text}")
    file(CONFIGURE OUTPUT "${JUCE_MODULES_DIR}/${file}" CONTENT "@text@" @ONLY)

    get_filename_component(name "${file}" NAME)
    set(mended_juce_files ${mended_juce_files} PATTERN "${name}" EXCLUDE PARENT_SCOPE)
endfunction()

# JUCE's substitute for __uuidof does not compile, and 32-bit MinGW has the real one by now.
mend_juce(juce_core/native/juce_win32_ComSmartPtr.h "(JUCE_MINGW && JUCE_32BIT) || " "")

# JUCE reads jpeglib.h inside a namespace and expects "boolean" there, but libjpeg leaves it to windows.h.
mend_juce(juce_graphics/image_formats/juce_JPEGLoader.cpp "using jpeglibNamespace::boolean;" "")

# MinGW has a __cdecl of its own.
mend_juce(juce_audio_plugin_client/VST/juce_VST_Wrapper.cpp "#define __cdecl" "")

# JUCE repaints on the display's vertical blank. Where waiting for it fails, as under Wine, the editor
# would freeze after its first paint: there, repaint every 16 ms.
mend_juce(juce_gui_basics/native/juce_win32_Windowing.cpp
    "WaitForVBlank() == S_OK" "WaitForVBlank() == S_OK || ! wait (16)")

# While JUCE waits for the save dialog's thread to end, it runs the host's messages, and one of those may close the
# plug-in and unload it. Nor does it close a prompt on top of the dialog. WM_QUIT ends every modal loop of that thread.
# The messages that it sends to our windows as it hands the focus back are answered; posted ones stay in the queue.
mend_juce(juce_gui_basics/native/juce_win32_FileChooser.cpp [[
            if (! dispatchNextMessageOnSystemQueue (true))
                Thread::sleep (1);
]] [[
            PostThreadMessage ((DWORD) (pointer_sized_int) getThreadId(), WM_QUIT, 0, 0);

            if (MSG message; ! waitForThreadToExit (1))
                PeekMessage (&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
]])

file(COPY "${debian_juce_modules}/" DESTINATION "${JUCE_MODULES_DIR}" ${mended_juce_files})

add_executable(juce::juceaide IMPORTED GLOBAL)
set_target_properties(juce::juceaide PROPERTIES IMPORTED_LOCATION "${debian_juce_aide}")

include("${debian_juce_module_support}")
include("${debian_juce_utils}")

file(GLOB juce_module_folders "${JUCE_MODULES_DIR}/juce_*")
juce_add_modules(${juce_module_folders} ALIAS_NAMESPACE juce)

# Debian takes out the copies of these three libraries that JUCE comes with.
find_path(MINGW_IMAGE_INCLUDE_DIR png.h REQUIRED)
find_library(MINGW_PNG_LIBRARY png16 REQUIRED)
find_library(MINGW_JPEG_LIBRARY jpeg REQUIRED)

target_include_directories(juce_graphics SYSTEM INTERFACE "${MINGW_IMAGE_INCLUDE_DIR}")
target_link_libraries(juce_graphics INTERFACE "${MINGW_PNG_LIBRARY}" "${MINGW_JPEG_LIBRARY}")
target_link_libraries(juce_core INTERFACE z)

# JUCE has no DirectWrite under MinGW, and warns unless it is switched off.
target_compile_definitions(juce_graphics INTERFACE JUCE_USE_DIRECTWRITE=0)

# JUCE 7.0.5 gives version information to applications only, and MinGW puts "lib" before a library's name.
# CMake keeps the function that this one replaces under its name with an underscore in front.
function(juce_add_plugin target)
    _juce_add_plugin(${target} ${ARGN})
    _juce_add_resources_rc(${target} ${target}_VST)
    set_target_properties(${target}_VST PROPERTIES PREFIX "")
    target_sources(${target}_VST PRIVATE "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ThreadSlot.cpp")
endfunction()
