include(GoogleTest)

# Shared warning set for our own code.
add_library(hr_warnings INTERFACE)
target_compile_options(hr_warnings INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
# g++ 12 reports -Wrestrict inside libstdc++ for plain string concatenation at -O2 (a known false
# positive of that release); it says nothing about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(hr_warnings INTERFACE -Wno-restrict)
endif()
# CI's build (scripts/test.sh) turns it on; third-party headers come in as system headers and stay quiet.
option(HR_WERROR "Treat warnings in our own code as errors" OFF)
if(HR_WERROR)
  target_compile_options(hr_warnings INTERFACE -Werror)
endif()

# hr_library(NAME DIR [DEPS ...]): a static library of every .cpp under DIR.
function(hr_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    # Header-only so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE hr_warnings)
endfunction()

# hr_test(NAME DIR [DEPS ...]): one GoogleTest binary of every .cpp in DIR, each test its own ctest entry.
function(hr_test name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest_main GTest::gmock hr_warnings)
  # Nearly every test includes these two; parsing them once per binary saves most of the build.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <nlohmann/json.hpp>)
  # Index-named parameter cases: printed values may hold addresses that differ from run to run.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "HR_SOURCE_DIR=${CMAKE_SOURCE_DIR};HR_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()

# hr_bench(NAME SOURCES... LIBS ...)
function(hr_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark hr_warnings)
endfunction()
