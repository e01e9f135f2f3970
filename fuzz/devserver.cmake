# devserver_form: devserver's request parameters under libFuzzer. fuzz/CMakeLists.txt includes this in
# the Fuzz configuration, whose flags instrument every source, and provides hr_fuzz_target.
# Only the parsing sources are built again here, not the whole server.
set(devserver_fuzz_src ${CMAKE_CURRENT_LIST_DIR}/../devserver/src)
add_library(devserver_fuzz_parsing STATIC
  ${devserver_fuzz_src}/Amount.cpp
  ${devserver_fuzz_src}/Api.cpp
  ${devserver_fuzz_src}/Duration.cpp
  ${devserver_fuzz_src}/TextParam.cpp
  ${devserver_fuzz_src}/Utf8.cpp)
target_include_directories(devserver_fuzz_parsing PUBLIC ${devserver_fuzz_src})
# Api.h reaches the stores' headers (SQLite, OpenSSL); nothing of theirs is linked in.
target_link_libraries(devserver_fuzz_parsing
  PUBLIC PkgConfig::HTTPLIB nlohmann_json::nlohmann_json fmt::fmt OpenSSL::SSL SQLite::SQLite3
  PRIVATE hr_warnings)
hr_fuzz_target(devserver_form ${CMAKE_CURRENT_LIST_DIR}/devserver_form.cpp devserver_fuzz_parsing)
