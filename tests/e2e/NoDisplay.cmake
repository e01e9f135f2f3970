# Runs hipporun without --headless where there is no display: it must say so in one line and exit 2.
#   cmake -DEXE=... -DCONTENT=... -DDATA=... -P NoDisplay.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{SDL_VIDEODRIVER})
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${EXE}" --content "${CONTENT}" --data-dir "${DATA}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT code STREQUAL "2")
  message(FATAL_ERROR "exit code ${code}, expected 2\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
endif()
# SDL's display probe may print lines of its own before ours.
if(NOT err MATCHES "(^|\n)hipporun: no display[^\n]*--headless[^\n]*--script FILE[^\n]*--screenshot-at[^\n]*\n$")
  message(FATAL_ERROR "expected a last line naming --headless, --script and --screenshot-at, got:\n${err}")
endif()
if(EXISTS "${DATA}")
  message(FATAL_ERROR "the game started (it made its data folder) instead of stopping")
endif()
