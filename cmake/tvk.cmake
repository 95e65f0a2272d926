# tvk_test(NAME SOURCES... [LIBS libs...] [ENV VAR=VALUE...])
# A GoogleTest binary registered with CTest, test by test.
function(tvk_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV;DEPENDS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    TVK_FIXTURES="${TVK_FIXTURE_DIR}"
    TVK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(T_DEPENDS)
    add_dependencies(${name} ${T_DEPENDS})
  endif()
  set(props "")
  if(T_ENV)
    set(props PROPERTIES ENVIRONMENT "${T_ENV}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${props})
endfunction()

# tvk_bench(NAME SOURCES... [LIBS libs...]): a Google Benchmark program (not a test).
function(tvk_bench name)
  if(NOT TVK_BENCH)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  add_executable(${name} ${B_SOURCES} ${B_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE
    TVK_FIXTURES="${TVK_FIXTURE_DIR}"
    TVK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(B_DEPENDS)
    add_dependencies(${name} ${B_DEPENDS})
  endif()
  add_dependencies(bench ${name})
endfunction()

if(NOT TARGET bench)
  add_custom_target(bench)
endif()
