find_package(JUCE CONFIG REQUIRED)

juce_set_vst2_sdk_path("${PROJECT_SOURCE_DIR}/platform/vst2")

# Makes two targets: Orvane_VST is the library that a host loads, and Orvane is JUCE's modules. None of our code goes
# into the latter, so it is compiled once and serves the library and every test program.
juce_add_plugin(Orvane
    FORMATS VST
    PRODUCT_NAME ${PROJECT_NAME}
    COMPANY_NAME ${ORVANE_MAKER}
    VERSION ${PROJECT_VERSION}
    PLUGIN_MANUFACTURER_CODE Tvll
    PLUGIN_CODE Orv1
    VST2_CATEGORY kPlugCategEffect)

target_link_libraries(Orvane PRIVATE juce::juce_audio_processors)
target_compile_definitions(Orvane PUBLIC JUCE_DISPLAY_SPLASH_SCREEN=0 JUCE_USE_CURL=0 JUCE_WEB_BROWSER=0)

if(LINUX)
    # A distribution's JUCE 7 comes without its own copies of these.
    if(JUCE_VERSION VERSION_LESS 8)
        find_package(PNG REQUIRED)
        find_package(JPEG REQUIRED)
        target_link_libraries(Orvane PRIVATE PNG::PNG JPEG::JPEG)
    endif()

    set_target_properties(Orvane_VST PROPERTIES PREFIX "")
endif()

# What our code links in order to use JUCE.
add_library(orvane_juce INTERFACE)
target_include_directories(orvane_juce SYSTEM INTERFACE $<TARGET_PROPERTY:Orvane,INCLUDE_DIRECTORIES>)
target_compile_definitions(orvane_juce INTERFACE $<TARGET_PROPERTY:Orvane,COMPILE_DEFINITIONS>)
target_link_libraries(orvane_juce INTERFACE $<LINK_ONLY:Orvane>)
