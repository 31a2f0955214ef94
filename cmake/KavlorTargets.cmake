# kv_library(<target> [DEPS <targets>...])
# One static library per folder: every .cpp/.h of the calling folder (not its sub-folders).
# Sources are included by the folder path, e.g. #include "platform/types/Variant.h".
function(kv_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    file(GLOB all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${target} STATIC ${all})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    kv_warnings(${target})
  else()
    # A folder whose code has not been written yet.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# kv_test(<name> [SERVER] [DEPS <targets>...]): one GoogleTest executable per test folder,
# registered as one CTest test. SERVER: the suite also talks to the test Firebird server on
# 127.0.0.1, which the fbserver fixture starts before and stops after the suites that need it.
function(kv_test name)
  cmake_parse_arguments(ARG "SERVER" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} kv_test_support GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  kv_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set(env "QT_QPA_PLATFORM=offscreen" "KAVLOR_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
          "KAVLOR_TEST_SERVER=${KAVLOR_TEST_SERVER}" "KAVLOR_TEST_SERVER_FILE=${KAVLOR_TEST_SERVER_FILE}")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 1200)
  if(ARG_SERVER)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED fbserver)
  endif()
endfunction()

function(kv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
