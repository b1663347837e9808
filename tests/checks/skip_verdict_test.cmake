# SPDX-License-Identifier: MIT
# Checks ctest's verdict on the skips of the tests' main: with TALLOWICK_SKIP_ON_REQUEST set,
# runs ctest on the two SkipJudge tests, which then skip, and requires it to fail, the skip that
# no expected skip allows reported failed and not skipped, the allowed one skipped. That ctest
# runs in a scratch folder of its own, which reads the build's tests from their folder, so its
# logs (Testing/) are its own and not those of the ctest that runs this check.
# Run as: cmake -Dctest=CTEST -Dtests=BUILD/tests -Dscratch=DIR -P skip_verdict_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${scratch}")
file(MAKE_DIRECTORY "${scratch}")
file(WRITE "${scratch}/CTestTestfile.cmake" "subdirs(\"${tests}\")\n")
set(ENV{TALLOWICK_SKIP_ON_REQUEST} 1)
execute_process(COMMAND "${ctest}" --no-tests=error --output-on-failure -R "^SkipJudge\\."
  WORKING_DIRECTORY "${scratch}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)

set(problems)
if(status EQUAL 0)
  list(APPEND problems "ctest passed")
endif()
# A test's line in ctest's report: its name, dots, then its verdict.
macro(expect_verdict test verdict)
  if(NOT output MATCHES "Test +#[0-9]+: SkipJudge\\.${test} [ .]*\\*\\*\\*${verdict} ")
    list(APPEND problems "SkipJudge.${test} is not reported ${verdict}")
  endif()
endmacro()
expect_verdict(UnallowedSkipOnRequest Failed)
expect_verdict(AllowedSkipOnRequest Skipped)
if(problems)
  list(JOIN problems "; " text)
  message(FATAL_ERROR "ctest's verdict on the skips is wrong: ${text}. Its output:\n${output}")
endif()
message(STATUS "ctest fails the skip no expected skip allows and counts the allowed one skipped")
