# Our own targets link this privately. Other people's code is built without it.
add_library(orvane_warnings INTERFACE)

if(MSVC)
    target_compile_options(orvane_warnings INTERFACE /W4 $<$<BOOL:${ORVANE_WARNINGS_AS_ERRORS}>:/WX>)
else()
    target_compile_options(orvane_warnings INTERFACE
        -Wall -Wextra -Wconversion -Wshadow $<$<BOOL:${ORVANE_WARNINGS_AS_ERRORS}>:-Werror>)
endif()
