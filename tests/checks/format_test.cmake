# SPDX-License-Identifier: MIT
# Checks that every C++ source git lists is laid out as .clang-format says, naming what differs;
# with -Dfix=ON lays them out so. A tree whose sources git cannot list fails: it is never taken
# for one with none. Run as: cmake -Dsource=DIR [-Dfix=ON] -P format_test.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND git ls-files *.cpp *.h WORKING_DIRECTORY "${source}"
                OUTPUT_VARIABLE listing ERROR_VARIABLE reason RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "git cannot list the sources of ${source}:\n${reason}If git finds the "
                      "clone's owner dubious, run this as the owner, or trust the clone first with:\n"
                      "  git config --global --add safe.directory ${source}")
endif()
string(REGEX MATCHALL "[^\n]+" sources "${listing}")
if(NOT sources)
  message(FATAL_ERROR "git lists no C++ source in ${source}")
endif()
if(fix)
  set(mode -i)
else()
  set(mode --dry-run --Werror)
endif()
execute_process(COMMAND clang-format ${mode} ${sources} WORKING_DIRECTORY "${source}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "clang-format ${mode} failed (above, what differs)")
endif()
execute_process(COMMAND clang-format --version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
list(LENGTH sources count)
message(STATUS "${count} sources laid out as .clang-format says, by ${version}")
