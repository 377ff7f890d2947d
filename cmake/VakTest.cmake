# vak_add_test(<name> <sources>...): one GoogleTest executable, registered with CTest.
include(GoogleTest)

function(vak_add_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE vakcore vak_warnings GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # A test that hangs fails instead of holding up the suite.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
