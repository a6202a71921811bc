# Helpers shared by every deliverable's CMakeLists.txt.
#
# A deliverable's sources are every .cpp below its folder except those under a
# tests/, bench/ or fuzz/ folder (and, in the platform's areas, tools/, which
# hold the areas' command-line tools). Its code is compiled once into a static core
# (position independent) from which the shared library, module or program is
# linked, so that the deliverable's own tests can reach its hidden classes.

function(tqx_collect_sources out dir)
  cmake_parse_arguments(C "EXCLUDE_TOOLS" "" "" ${ARGN})
  file(GLOB_RECURSE _all CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(_skip "tests|bench|fuzz")
  if(C_EXCLUDE_TOOLS)
    set(_skip "tests|bench|fuzz|tools")
  endif()
  set(_kept)
  foreach(f ${_all})
    file(RELATIVE_PATH _rel ${dir} ${f})
    if(NOT _rel MATCHES "(^|/)(${_skip})/")
      list(APPEND _kept ${f})
    endif()
  endforeach()
  set(${out} ${_kept} PARENT_SCOPE)
endfunction()

# Isolated home folders for a test, so that the registry store, profile values
# and data folders of one test never leak into another or into the user's own.
function(tqx_test_environment test)
  set(_home ${CMAKE_BINARY_DIR}/testhome/${test})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT
    "TQX_DISPLAY=headless;HOME=${_home};XDG_CONFIG_HOME=${_home}/config;XDG_DATA_HOME=${_home}/data;TQX_TEST_HOME=${_home};TQX_BIN_DIR=${TQX_BIN_DIR};TQX_SOURCE_DIR=${CMAKE_SOURCE_DIR};TQX_SHARED_DIR=${CMAKE_SOURCE_DIR}/../shared")
endfunction()

# One test executable per file in DIR (tests/*.cpp), named PREFIX_<file>.
# The helpers in DIR/support/*.cpp are compiled once and linked into each.
# FIXTURES: CTest fixtures the tests need (e.g. pgcluster, the test database cluster).
function(tqx_add_tests dir prefix)
  cmake_parse_arguments(T "" "" "LIBS;LABELS;FIXTURES" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB _support CONFIGURE_DEPENDS ${dir}/support/*.cpp)
  set(_supportlib)
  if(_support)
    set(_supportlib ${prefix}_testsupport)
    add_library(${_supportlib} OBJECT ${_support})
    target_link_libraries(${_supportlib} PUBLIC ${T_LIBS} GTest::gtest GTest::gmock Threads::Threads)
    target_include_directories(${_supportlib} PUBLIC ${CMAKE_SOURCE_DIR} ${dir})
  endif()
  foreach(src ${_tests})
    get_filename_component(stem ${src} NAME_WE)
    set(name ${prefix}_${stem})
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE ${_supportlib} ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main
      Threads::Threads)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${dir})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    tqx_test_environment(${name})
    if(T_LABELS)
      set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
    if(T_FIXTURES)
      set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${T_FIXTURES}")
    endif()
  endforeach()
endfunction()

# One Google Benchmark executable per file in DIR (bench/*.cpp). Built, not run by ctest.
function(tqx_add_benchmarks dir prefix)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  if(NOT benchmark_FOUND)
    return()
  endif()
  file(GLOB _benches CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(src ${_benches})
    get_filename_component(stem ${src} NAME_WE)
    set(name bench_${prefix}_${stem})
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  endforeach()
endfunction()

# A fuzz target: a file defining LLVMFuzzerTestOneInput, linked with our own
# mutation driver and run for a few seconds by ctest from a seed corpus folder.
function(tqx_add_fuzz name src)
  cmake_parse_arguments(F "" "CORPUS;SECONDS" "LIBS" ${ARGN})
  if(NOT F_SECONDS)
    set(F_SECONDS 3)
  endif()
  if(NOT EXISTS ${src})
    message(STATUS "${name}: ${src} missing, not built")
    return()
  endif()
  foreach(lib ${F_LIBS})
    if(lib MATCHES "_core$" AND NOT TARGET ${lib})
      message(STATUS "${name}: ${lib} not built, fuzz target skipped")
      return()
    endif()
  endforeach()
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE ${F_LIBS} tqx_fuzz_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  set(_args -max_total_time=${F_SECONDS})
  if(F_CORPUS)
    list(APPEND _args ${F_CORPUS})
  endif()
  add_test(NAME ${name} COMMAND ${name} ${_args} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  tqx_test_environment(${name})
  set_tests_properties(${name} PROPERTIES LABELS fuzz)
endfunction()

# Registers a module's classes into the build tree's class registry after each
# link, so that programs started from the build tree find it. Filled in by the
# COM layer once its registration tool exists.
function(tqx_register_module target)
  if(TARGET regsvr)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND $<TARGET_FILE:regsvr> $<TARGET_FILE:${target}>
      COMMENT "Registering ${target}")
    add_dependencies(${target} regsvr)
  endif()
endfunction()

# A deliverable of the suite.
#   tqx_add_deliverable(NAME Varnex KIND SHARED DIR controls LIBS ...)
# KIND: SHARED (a library others link against), MODULE (an in-process COM
# server loaded by class id), PROGRAM, STATIC. REGISTER: a module whose COM
# entry points exist is registered into the build tree's class registry.
# Creates <NAME>_core (static, holds all code) and <NAME> (the deliverable).
# Tests in DIR/tests link the core (and TEST_LIBS, and need TEST_FIXTURES such
# as pgcluster); benchmarks in DIR/bench link the core too.
function(tqx_add_deliverable)
  cmake_parse_arguments(D "REGISTER" "NAME;KIND;DIR;OUTPUT_NAME" "LIBS;TEST_LIBS;TEST_FIXTURES" ${ARGN})
  set(dir ${CMAKE_SOURCE_DIR}/${D_DIR})
  tqx_collect_sources(srcs ${dir})
  if(NOT srcs)
    message(STATUS "${D_NAME}: no sources yet, not built")
    return()
  endif()
  set(core ${D_NAME}_core)
  add_library(${core} STATIC ${srcs})
  target_include_directories(${core} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${core} PUBLIC platform ${D_LIBS})
  # The platform headers every deliverable includes, precompiled once per core.
  target_precompile_headers(${core} PRIVATE
    <string> <vector> <map> <memory>
    "${CMAKE_SOURCE_DIR}/platform/base/CString.h"
    "${CMAKE_SOURCE_DIR}/platform/base/OleDateTime.h"
    "${CMAKE_SOURCE_DIR}/platform/base/OleCurrency.h"
    "${CMAKE_SOURCE_DIR}/platform/com/ComSupport.h")
  if(D_KIND STREQUAL "PROGRAM")
    add_executable(${D_NAME} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    target_link_libraries(${D_NAME} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${core}>")
  elseif(D_KIND STREQUAL "STATIC")
    add_library(${D_NAME} ALIAS ${core})
  else()
    if(D_KIND STREQUAL "MODULE")
      add_library(${D_NAME} MODULE ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
      target_link_options(${D_NAME} PRIVATE -Wl,-Bsymbolic)
    else()
      add_library(${D_NAME} SHARED ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    target_link_libraries(${D_NAME} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${core}>")
  endif()
  if(D_OUTPUT_NAME)
    set_target_properties(${D_NAME} PROPERTIES OUTPUT_NAME ${D_OUTPUT_NAME})
  endif()
  if(D_REGISTER)
    tqx_register_module(${D_NAME})
  endif()
  string(TOLOWER ${D_NAME} _lname)
  if(EXISTS ${dir}/tests)
    tqx_add_tests(${dir}/tests ${_lname} LIBS ${core} ${D_TEST_LIBS} FIXTURES ${D_TEST_FIXTURES})
  endif()
  if(EXISTS ${dir}/bench)
    tqx_add_benchmarks(${dir}/bench ${_lname} LIBS ${core})
  endif()
endfunction()
