# Read by CTest when it starts (see cmake/tests.cmake): lists the program's tests, under
# the emulator, once per build of the program, and declares the run and one test each.
set(list_file "${TILEWERK_GTEST_WORK}/list.txt")
if(NOT EXISTS "${TILEWERK_GTEST_PROGRAM}")
  add_test("${TILEWERK_GTEST_PREFIX}.NOT_BUILT" "${TILEWERK_GTEST_PROGRAM}")
  return()
endif()
if(NOT EXISTS "${list_file}" OR "${TILEWERK_GTEST_PROGRAM}" IS_NEWER_THAN "${list_file}")
  file(MAKE_DIRECTORY "${TILEWERK_GTEST_WORK}")
  execute_process(COMMAND ${TILEWERK_GTEST_EMULATOR} "${TILEWERK_GTEST_PROGRAM}" --gtest_list_tests
    OUTPUT_VARIABLE listing RESULT_VARIABLE listed ERROR_QUIET TIMEOUT 120)
  if(NOT listed EQUAL 0)
    add_test("${TILEWERK_GTEST_PREFIX}.LISTING_FAILED" "${TILEWERK_GTEST_PROGRAM}" --gtest_list_tests)
    return()
  endif()
  file(WRITE "${list_file}" "${listing}")
endif()
file(STRINGS "${list_file}" lines)

set(fixture "${TILEWERK_GTEST_PREFIX}.run")
add_test("${fixture}" "${TILEWERK_CMAKE}" "-DPROGRAM=${TILEWERK_GTEST_PROGRAM}" "-DEMULATOR=${TILEWERK_GTEST_EMULATOR}"
  "-DWORK=${TILEWERK_GTEST_WORK}" -DMODE=run -P "${TILEWERK_GTEST_SCRIPT}")
set_tests_properties("${fixture}" PROPERTIES FIXTURES_SETUP "${fixture}")

set(suite "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE " *#.*$" "" line "${line}")
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
  elseif(suite AND line MATCHES "^  ([A-Za-z0-9_/]+)$")
    set(name "${CMAKE_MATCH_1}")
    if(name MATCHES "^DISABLED_" OR suite MATCHES "^DISABLED_")
      continue()
    endif()
    set(test "${TILEWERK_GTEST_PREFIX}.${suite}.${name}")
    add_test("${test}" "${TILEWERK_CMAKE}" "-DWORK=${TILEWERK_GTEST_WORK}" "-DTEST=${suite}.${name}" -DMODE=check
      -P "${TILEWERK_GTEST_SCRIPT}")
    set_tests_properties("${test}" PROPERTIES FIXTURES_REQUIRED "${fixture}"
      SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  endif()
endforeach()
