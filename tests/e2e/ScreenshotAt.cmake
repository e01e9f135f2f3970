# Runs hipporun headless with --screenshot-at and no script: it must end by itself, exit 0 and leave
# a PNG behind.   cmake -DEXE=... -DCONTENT=... -DDATA=... -DFILE=... -P ScreenshotAt.cmake
file(REMOVE_RECURSE "${DATA}")
file(REMOVE "${FILE}")
execute_process(COMMAND "${EXE}" --headless --content "${CONTENT}" --data-dir "${DATA}" --screenshot-at 0.5 "${FILE}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "exit code ${code}\n${err}")
endif()
file(READ "${FILE}" head LIMIT 8 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${FILE} is not a PNG")
endif()
