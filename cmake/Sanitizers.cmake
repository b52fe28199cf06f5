# JUCE is instrumented too: a sanitizer that sees only half of a program misses faults and invents others.
if(ORVANE_SANITIZERS)
    add_compile_options(-fsanitize=${ORVANE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ORVANE_SANITIZERS})
endif()
