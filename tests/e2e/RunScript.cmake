# Runs one automation script through the real executable and checks its exit code, its answers
# and (optionally) the log file it left in its data folder.
#   cmake -DEXE=... -DSCRIPT=... -DCONTENT=... -DDATA=... -DEXPECT_CODE=N
#         [-DSTDIN=ON] [-DEXPECT_OUTPUT=regex] [-DEXPECT_LOG_FILE=regex] [-DFORBID_LOG_FILE=regex]
#         [-DEXPECT_FILE=path]
#         [-DSCENE=name]
#         -P RunScript.cmake
file(REMOVE_RECURSE "${DATA}")
if(DEFINED EXPECT_FILE)
  file(REMOVE "${EXPECT_FILE}")
endif()
set(common --headless --content "${CONTENT}" --data-dir "${DATA}" --seed 7)
if(DEFINED SCENE)
  list(APPEND common --scene "${SCENE}")
endif()
if(STDIN)
  execute_process(COMMAND "${EXE}" ${common} --script - INPUT_FILE "${SCRIPT}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
else()
  execute_process(COMMAND "${EXE}" ${common} --script "${SCRIPT}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
endif()
message("${out}")
if(NOT "${code}" STREQUAL "${EXPECT_CODE}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_CODE}\n--- stderr ---\n${err}")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT out MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "the answers do not match: ${EXPECT_OUTPUT}")
endif()
if(DEFINED EXPECT_LOG_FILE)
  file(READ "${DATA}/hipporun.log" log)
  if(NOT log MATCHES "${EXPECT_LOG_FILE}")
    message(FATAL_ERROR "the log file does not match: ${EXPECT_LOG_FILE}\n${log}")
  endif()
endif()
if(DEFINED FORBID_LOG_FILE)
  file(STRINGS "${DATA}/hipporun.log" forbidden REGEX "${FORBID_LOG_FILE}")
  if(forbidden)
    message(FATAL_ERROR "the log file has lines it must not have (${FORBID_LOG_FILE}):\n${forbidden}")
  endif()
endif()
if(DEFINED EXPECT_FILE AND NOT EXISTS "${EXPECT_FILE}")
  message(FATAL_ERROR "no file ${EXPECT_FILE}")
endif()
