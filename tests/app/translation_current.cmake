# Runs lupdate, as the update_translations target does, on a copy of each committed .ts file
# and fails when a copy changes: a text of the sources that the file lacks, one it still
# holds that the sources dropped, or a file not in lupdate's own form.
#   cmake -DLUPDATE=... -DLUPDATE_OPTIONS=... -DPROJECT_SCRIPT=... -DPROJECT_IN=... -DTS_FILES=... -DWORK_DIR=... -P
file(MAKE_DIRECTORY "${WORK_DIR}")
set(project_json "${WORK_DIR}/project.json")
execute_process(COMMAND "${CMAKE_COMMAND}" -DIN_FILE=${PROJECT_IN} -DOUT_FILE=${project_json}
                        -P "${PROJECT_SCRIPT}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not write lupdate's project file")
endif()
foreach(ts_file IN LISTS TS_FILES)
    cmake_path(GET ts_file FILENAME name)
    set(copy "${WORK_DIR}/${name}")
    file(COPY_FILE "${ts_file}" "${copy}")
    execute_process(COMMAND "${LUPDATE}" -project "${project_json}" ${LUPDATE_OPTIONS} -ts "${copy}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${out}")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${ts_file}" "${copy}"
                    RESULT_VARIABLE differs)
    if(differs)
        execute_process(COMMAND diff -u "${ts_file}" "${copy}" OUTPUT_VARIABLE diff_text)
        string(SUBSTRING "${diff_text}" 0 4000 diff_text)
        message(FATAL_ERROR "translations/${name} is not what update_translations makes "
                            "of the sources; run `cmake --build build --target update_translations`, "
                            "translate what it adds and commit the file:\n${out}\n${diff_text}")
    endif()
endforeach()
