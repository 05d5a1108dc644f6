# Runs the program with no display to reach and expects one line on stderr and exit code 1.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=QT_QPA_PLATFORM ${PROGRAM}
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 60)
if(NOT rc EQUAL 1)
    message(FATAL_ERROR "exit code ${rc}, expected 1; stderr: ${err}")
endif()
if(NOT err STREQUAL "capcalc: no display found (set DISPLAY, or run under Xvfb)\n")
    message(FATAL_ERROR "unexpected stderr: ${err}")
endif()
