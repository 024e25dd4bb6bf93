# varnholt --version and --help print and end without opening a window: run where no display can
# be opened (the X11 platform without DISPLAY), they must still answer. Arguments: PROGRAM,
# VERSION.
foreach(variable PROGRAM VERSION)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} not given")
    endif()
endforeach()

function(run_without_display out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
                            ${PROGRAM} ${ARGN}
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
        message(FATAL_ERROR "varnholt ${ARGN}: status ${status}, errors: ${errors}")
    endif()
    set(${out} "${output}" PARENT_SCOPE)
endfunction()

run_without_display(version --version)
set(expected "varnholt ${VERSION}
Copyright (C) 2026 the Varnholt developers
License GPL-3.0-or-later: GNU GPL version 3 or later.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
")
if(NOT version STREQUAL expected)
    message(FATAL_ERROR "varnholt --version printed:\n${version}")
endif()

# Also among Qt's own options.
run_without_display(help -style fusion --help)
foreach(word "Usage: varnholt" "--version" "LC_NUMERIC" "man varnholt" "varnholt-batch")
    string(FIND "${help}" "${word}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "varnholt --help does not name ${word}:\n${help}")
    endif()
endforeach()
