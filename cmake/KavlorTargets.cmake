# kv_library(<target> [DIR <folder>] [DEPS <targets>...])
# One static library per folder: every .cpp/.h of the calling folder (or of DIR; not its sub-folders).
# Sources are included by the folder path, e.g. #include "platform/types/Variant.h".
function(kv_library target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    file(GLOB all CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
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

# kv_test(<name> [SERVER] [TURKISH] [SHARDS <n>] [DEPS <targets>...]): one GoogleTest executable per
# test folder, registered as one CTest test. SERVER: the suite also talks to the test Firebird server on
# 127.0.0.1, which the fbserver fixture starts before and stops after the suites that need it.
# TURKISH: the suite runs a second time as <name>_tr under a Turkish desktop locale (tr_TR.UTF-8).
# SHARDS: a long program is registered as n tests that run side by side, <name>_<i>of<n>, each
# running every n-th test of the program (GoogleTest's sharding); together they run every test once.
# ALONE <Suite.Test>...: each of these long tests is an entry of its own, <name>_<Suite>_<Test>, that
# starts first, and the others leave it out; a shard then does not carry one on top of its share.
function(kv_test name)
  cmake_parse_arguments(ARG "SERVER;TURKISH" "SHARDS" "DEPS;ALONE" ${ARGN})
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
  set(env "QT_QPA_PLATFORM=offscreen" "KAVLOR_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
          "KAVLOR_TEST_SERVER=${KAVLOR_TEST_SERVER}" "KAVLOR_TEST_SERVER_FILE=${KAVLOR_TEST_SERVER_FILE}")
  set(suffixes "-")
  if(ARG_TURKISH)
    list(APPEND suffixes "_tr")
  endif()
  set(tests "")
  foreach(suffix ${suffixes})
    if(suffix STREQUAL "-")
      set(entry ${name})
      set(entry_env ${env})
    else()
      set(entry ${name}${suffix})
      set(entry_env ${env} "LANG=tr_TR.UTF-8" "LC_ALL=tr_TR.UTF-8")
    endif()
    foreach(alone ${ARG_ALONE})
      string(REPLACE "." "_" test ${entry}_${alone})
      add_test(NAME ${test} COMMAND ${name})
      set_tests_properties(${test} PROPERTIES ENVIRONMENT "${entry_env};GTEST_FILTER=${alone}" COST 1000)
      list(APPEND tests ${test})
    endforeach()
    if(ARG_ALONE)
      list(JOIN ARG_ALONE ":" others)
      list(APPEND entry_env "GTEST_FILTER=-${others}")
    endif()
    if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
      add_test(NAME ${entry} COMMAND ${name})
      set_tests_properties(${entry} PROPERTIES ENVIRONMENT "${entry_env}")
      list(APPEND tests ${entry})
    else()
      math(EXPR last "${ARG_SHARDS} - 1")
      foreach(i RANGE ${last})
        math(EXPR n "${i} + 1")
        set(test ${entry}_${n}of${ARG_SHARDS})
        add_test(NAME ${test} COMMAND ${name})
        set_tests_properties(${test} PROPERTIES ENVIRONMENT
                             "${entry_env};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${i}")
        list(APPEND tests ${test})
      endforeach()
    endif()
  endforeach()
  set_tests_properties(${tests} PROPERTIES TIMEOUT 1200)
  if(ARG_SERVER)
    set_tests_properties(${tests} PROPERTIES FIXTURES_REQUIRED fbserver)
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

# kv_wing(<area> [ORDER <n> ROUTINE <routine> HEADER <header>] [DEPS <targets>...]
#         [SCREENS_DEPS <targets>...] [WIDGET_FREE <targets>...])
# A wing, called from modules/<area>/CMakeLists.txt; the program finds its wings by their folders.
# - its engine kv_modules_<area>: the folder's own sources on DEPS; it and the WIDGET_FREE targets must
#   not reach Qt Widgets (kv_widget_free, once every target of the program is known);
# - its screens kv_modules_<area>_screens of screens/ on SCREENS_DEPS, linked into the program;
# - its registration ROUTINE (declared in HEADER), which the program's start calls among those of the
#   other wings in ascending ORDER (kv_module_routine);
# - its tests: the folders tests/modules/<area> and tests/modules/<area>_*, added by kv_wing_tests.
function(kv_wing area)
  cmake_parse_arguments(ARG "" "ORDER;ROUTINE;HEADER" "DEPS;SCREENS_DEPS;WIDGET_FREE" ${ARGN})
  set(engine kv_modules_${area})
  kv_library(${engine} DEPS ${ARG_DEPS})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/screens)
    set(screens kv_modules_${area}_screens)
    kv_library(${screens} DIR ${CMAKE_CURRENT_SOURCE_DIR}/screens DEPS ${ARG_SCREENS_DEPS})
    set_property(GLOBAL APPEND PROPERTY KAVLOR_WING_SCREENS ${screens})
  endif()
  if(ARG_ROUTINE)
    kv_module_routine(${ARG_ROUTINE} HEADER ${ARG_HEADER} ORDER ${ARG_ORDER})
  endif()
  # A deferred call reads its arguments when it runs: EVAL writes them in now.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL kv_widget_free ${engine} ${ARG_WIDGET_FREE})")
  # tests/CMakeLists.txt adds them (kv_wing_tests), where the suites' setup is known.
  file(GLOB tests LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/tests/modules/${area}
       ${PROJECT_SOURCE_DIR}/tests/modules/${area}_*)
  foreach(folder ${tests})
    if(EXISTS ${folder}/CMakeLists.txt)
      set_property(GLOBAL APPEND PROPERTY KAVLOR_WING_TESTS ${folder})
    endif()
  endforeach()
endfunction()

# kv_wing_tests(): adds every wing's test folders, from tests/CMakeLists.txt once the suites' setup
# (the test server) is known.
function(kv_wing_tests)
  get_property(folders GLOBAL PROPERTY KAVLOR_WING_TESTS)
  foreach(folder ${folders})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${folder})
    add_subdirectory(${folder} ${PROJECT_BINARY_DIR}/${relative})
  endforeach()
endfunction()

# kv_module_routine(<routine> HEADER <header> ORDER <n>): a module's registration routine, which
# ModulleriKaydet calls in ascending ORDER (kv_module_routines writes the list); two with one ORDER stop
# the configuration, as the order of their registrations would be left to chance.
function(kv_module_routine routine)
  cmake_parse_arguments(ARG "" "HEADER;ORDER" "" ${ARGN})
  if(NOT ARG_HEADER OR NOT ARG_ORDER MATCHES "^[0-9]+$")
    message(FATAL_ERROR "the routine ${routine} needs its HEADER and a numeric ORDER")
  endif()
  get_property(taken GLOBAL PROPERTY KAVLOR_ROUTINE_ORDER_${ARG_ORDER})
  if(taken)
    message(FATAL_ERROR "the routines ${taken} and ${routine} both have the ORDER ${ARG_ORDER}")
  endif()
  set_property(GLOBAL PROPERTY KAVLOR_ROUTINE_ORDER_${ARG_ORDER} ${routine})
  set_property(GLOBAL APPEND PROPERTY KAVLOR_ROUTINES "${ARG_ORDER}|${routine}|${ARG_HEADER}")
endfunction()

# kv_module_routines(<file>): writes <file>, the routine KanatlariKaydet that calls every registered
# routine in ascending ORDER; the file changes only when the list does.
function(kv_module_routines file)
  get_property(routines GLOBAL PROPERTY KAVLOR_ROUTINES)
  list(SORT routines COMPARE NATURAL)
  set(includes "")
  set(calls "")
  foreach(entry ${routines})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 1 routine)
    list(GET parts 2 header)
    if(NOT header STREQUAL "app/ModulKayitlari.h")
      string(APPEND includes "#include \"${header}\"\n")
    endif()
    string(APPEND calls "    ${routine}();\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "// Made by the build (kv_module_routines) from the wings' folders.
#include \"app/ModulKayitlari.h\"
${includes}
void KanatlariKaydet() {
${calls}}
" @ONLY)
endfunction()
