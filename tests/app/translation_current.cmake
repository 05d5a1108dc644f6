# Runs lupdate, as the update_translations target does, on a copy of the committed .ts file
# and fails when the copy changes: a text of the sources that the file lacks, one it still
# holds that the sources dropped, or a file not in lupdate's own form.
#   cmake -DLUPDATE=... -DLUPDATE_OPTIONS=... -DPROJECT_SCRIPT=... -DPROJECT_IN=... -DTS_FILE=... -DWORK_DIR=... -P
file(MAKE_DIRECTORY "${WORK_DIR}")
set(project_json "${WORK_DIR}/project.json")
set(copy "${WORK_DIR}/current.ts")
execute_process(COMMAND "${CMAKE_COMMAND}" -DIN_FILE=${PROJECT_IN} -DOUT_FILE=${project_json}
                        -P "${PROJECT_SCRIPT}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not write lupdate's project file")
endif()
file(COPY_FILE "${TS_FILE}" "${copy}")
execute_process(COMMAND "${LUPDATE}" -project "${project_json}" ${LUPDATE_OPTIONS} -ts "${copy}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${out}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${TS_FILE}" "${copy}"
                RESULT_VARIABLE differs)
if(differs)
    execute_process(COMMAND diff -u "${TS_FILE}" "${copy}" OUTPUT_VARIABLE diff_text)
    string(SUBSTRING "${diff_text}" 0 4000 diff_text)
    message(FATAL_ERROR "translations/capcalc_en.ts is not what update_translations makes "
                        "of the sources; run `cmake --build build --target update_translations`, "
                        "translate what it adds and commit the file:\n${out}\n${diff_text}")
endif()
