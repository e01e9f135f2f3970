# Compiles SOURCE and passes only when that fails with the bus's refusal of a non-enumeration key.
#   cmake -DCXX=... -DSOURCE=... -DINCLUDE=... -P ExpectCompileError.cmake
execute_process(COMMAND "${CXX}" -std=c++20 -fsyntax-only -x c++ -I "${INCLUDE}" "${SOURCE}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(code EQUAL 0)
  message(FATAL_ERROR "a GameEvent keyed by int compiled")
endif()
if(NOT err MATCHES "不能使用枚举以外的类型初始化GameEvent")
  message(FATAL_ERROR "it failed for another reason:\n${err}")
endif()
