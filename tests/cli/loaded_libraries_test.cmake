# What a run of capcalc-cli loads, as glibc's loader reports it (LD_DEBUG=libs): a
# subcommand loads only what it needs, so neither the window's libraries nor Qt Gui nor the
# keyring's come in unless asked. Arguments: -DPROGRAM=capcalc-cli -DWORK=a scratch folder.
file(MAKE_DIRECTORY ${WORK}/config/capcalc)

function(loaded_by out_var)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=libs XDG_CONFIG_HOME=${WORK}/config
                --unset=DBUS_SESSION_BUS_ADDRESS --unset=DISPLAY ${PROGRAM} ${ARGN}
        RESULT_VARIABLE rc
        OUTPUT_QUIET
        ERROR_VARIABLE err
        TIMEOUT 60)
    string(REGEX MATCHALL "calling init: [^\n]*" inits "${err}")
    set(${out_var} "${inits}" PARENT_SCOPE)
    set(${out_var}_rc ${rc} PARENT_SCOPE)
endfunction()

function(expect_none inits what)
    foreach(library IN ITEMS libQt6Gui libQt6Widgets libQt6WebEngine qt6keychain libQt6DBus)
        if(inits MATCHES "${library}")
            message(FATAL_ERROR "${what} loads ${library}")
        endif()
    endforeach()
endfunction()

loaded_by(pass pass)
if(NOT pass_rc EQUAL 0 OR NOT pass MATCHES "libc\\.so")
    message(FATAL_ERROR "capcalc-cli pass: exit ${pass_rc}, or no loader report")
endif()
expect_none("${pass}" "capcalc-cli pass")

# No settings file: the lookup ends at once with its message, having loaded what it needs.
loaded_by(lookup lookup)
expect_none("${lookup}" "capcalc-cli lookup")

loaded_by(report report --out ${WORK}/r.pdf)
if(NOT report_rc EQUAL 0 OR NOT EXISTS ${WORK}/r.pdf)
    message(FATAL_ERROR "capcalc-cli report: exit ${report_rc}")
endif()
if(NOT report MATCHES "libQt6Gui")
    message(FATAL_ERROR "capcalc-cli report did not load Qt Gui: the report module is not in use")
endif()
