# One CTest test for each GoogleTest test, so that the summary counts and names them all.
#
# Natively gtest_discover_tests runs each test in a process of its own. Under Wine a
# process start costs two to three seconds, which would make the Windows suites take
# many minutes; there the program is listed once and run once (two Wine starts), and each
# test's entry reads its own outcome from that run's report (cmake/gtest_one_run.cmake).
include(GoogleTest)

function(tilewerk_add_gtests target prefix)
  if(NOT CMAKE_CROSSCOMPILING)
    gtest_discover_tests(${target} TEST_PREFIX "${prefix}." NO_PRETTY_VALUES NO_PRETTY_TYPES DISCOVERY_TIMEOUT 60)
    return()
  endif()
  set(work "${CMAKE_CURRENT_BINARY_DIR}/${target}_gtests")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(TILEWERK_GTEST_PROGRAM [==[$<TARGET_FILE:${target}>]==])
set(TILEWERK_GTEST_PREFIX [==[${prefix}]==])
set(TILEWERK_GTEST_WORK [==[${work}]==])
set(TILEWERK_GTEST_EMULATOR [==[${CMAKE_CROSSCOMPILING_EMULATOR}]==])
set(TILEWERK_GTEST_SCRIPT [==[${CMAKE_SOURCE_DIR}/cmake/gtest_one_run.cmake]==])
set(TILEWERK_CMAKE [==[${CMAKE_COMMAND}]==])
include([==[${CMAKE_SOURCE_DIR}/cmake/gtest_one_run_list.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
