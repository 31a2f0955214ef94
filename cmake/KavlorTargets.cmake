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
# TURKISH: the suite runs a second time as <name>_tr under a Turkish desktop locale (tr_TR.UTF-8).
function(kv_test name)
  cmake_parse_arguments(ARG "SERVER;TURKISH" "" "DEPS" ${ARGN})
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
  if(ARG_TURKISH)
    add_test(NAME ${name}_tr COMMAND ${name})
    set_tests_properties(${name}_tr PROPERTIES ENVIRONMENT "${env};LANG=tr_TR.UTF-8;LC_ALL=tr_TR.UTF-8"
                                               TIMEOUT 1200)
    if(ARG_SERVER)
      set_tests_properties(${name}_tr PROPERTIES FIXTURES_REQUIRED fbserver)
    endif()
  endif()
endfunction()

function(kv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# kv_widget_free(<targets>...): the engine targets must not reach Qt Widgets through anything they
# link, so that they build and test without a GUI. Fails the configuration naming the path.
function(kv_widget_free)
  foreach(target ${ARGN})
    set(queue ${target})
    set(seen "")
    set(via_${target} ${target})
    while(queue)
      list(POP_FRONT queue current)
      if(current IN_LIST seen OR NOT TARGET ${current})
        continue()
      endif()
      list(APPEND seen ${current})
      get_target_property(aliased ${current} ALIASED_TARGET)
      set(libs "")
      if(aliased)
        set(libs ${aliased})
      else()
        get_target_property(type ${current} TYPE)
        get_target_property(imported ${current} IMPORTED)
        if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
          get_target_property(own ${current} LINK_LIBRARIES)
          if(own)
            list(APPEND libs ${own})
          endif()
        endif()
        get_target_property(iface ${current} INTERFACE_LINK_LIBRARIES)
        if(iface)
          list(APPEND libs ${iface})
        endif()
      endif()
      foreach(lib ${libs})
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
        if(lib MATCHES "^Qt6?::Widgets$")
          message(FATAL_ERROR "${target} must not link Qt Widgets, but does through ${via_${current}} -> ${lib}")
        endif()
        if(TARGET ${lib} AND NOT lib IN_LIST seen)
          set(via_${lib} "${via_${current}} -> ${lib}")
          list(APPEND queue ${lib})
        endif()
      endforeach()
    endwhile()
  endforeach()
endfunction()

# kv_headers_of(<target> <imported targets>...): <target> compiles with the headers and flags of
# the libraries but does not link them; they are loaded at their first call (platform/os/LateLibrary.h),
# not at the program's start.
function(kv_headers_of target)
  foreach(lib ${ARGN})
    foreach(kind INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
      get_target_property(value ${lib} INTERFACE_${kind})
      if(value)
        string(TOLOWER ${kind} call)
        cmake_language(CALL target_${call} ${target} PUBLIC ${value})
      endif()
    endforeach()
  endforeach()
endfunction()

# kv_late_module(<name> SOURCES <files>... LINKS <libraries>... FOR <kit target>): a module of the
# program's own, loaded at its first use (platform/os/LateLibrary.h) and not linked to the program:
# built into the build tree's module folder, installed into the package's, and built whenever the kit
# target that loads it is.
function(kv_late_module name)
  cmake_parse_arguments(ARG "" "FOR" "SOURCES;LINKS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${KAVLOR_MODULE_BUILD_DIR}
                                           CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
                                           BUILD_WITH_INSTALL_RPATH ON)
  kv_warnings(${name})
  add_dependencies(${ARG_FOR} ${name})
  install(TARGETS ${name} LIBRARY DESTINATION ${KAVLOR_INSTALL_MODULEDIR})
endfunction()
