# SPDX-License-Identifier: MIT
# Where the target's compiler and C start files can mark a program as branch-protected (BTI
# and PAC), the program is so marked; where they cannot, as with Debian 12's start files, whose
# want of the mark makes the linker drop it, every object compiled from src/ carries it.
# Run as: cmake -Dcompiler=C++ -Dprogram=FILE "-Dobjects=A|B" -Dscratch=DIR
#         -P branch_protection_test.cmake

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/probe_mark.cmake)
set(mark "AArch64 feature: BTI, PAC")

# Fails unless readelf -n shows the mark on `file`, and then sets `unmarked` in the caller.
function(expect_mark file)
  execute_process(COMMAND readelf -n ${file} OUTPUT_VARIABLE notes ERROR_VARIABLE notes)
  string(FIND "${notes}" "${mark}" where)
  if(where LESS 0)
    message(SEND_ERROR "${file} lacks the mark ${mark}")
    set(unmarked ON PARENT_SCOPE)
  endif()
endfunction()

probe_mark(start_files_mark COMPILER ${compiler} FLAGS -mbranch-protection=standard
  MARK "${mark}" DIRECTORY ${scratch})
message(STATUS "${start_files_mark_REASON}")
if(start_files_mark)
  expect_mark(${program})
  return()
endif()
string(REPLACE "|" ";" objects "${objects}")
list(FILTER objects INCLUDE REGEX "/src/[^/]*(/[^/]*)*\\.cpp\\.o$")
if(NOT objects)
  message(FATAL_ERROR "no object compiled from src/ was given")
endif()
foreach(object ${objects})
  expect_mark(${object})
endforeach()
if(NOT unmarked)
  list(LENGTH objects count)
  message(STATUS "every one of the ${count} objects compiled from src/ is marked ${mark}")
endif()
