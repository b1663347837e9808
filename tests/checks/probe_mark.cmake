# SPDX-License-Identifier: MIT
# probe_mark(): whether a program that a compiler builds with some flags shows a mark.
#
#   probe_mark(<result> COMPILER <c++ compiler> FLAGS <flag>... MARK <text>
#              [INSPECT <command>...] [DIRECTORY <scratch folder>])
#
# Builds `int main() { return 0; }` with COMPILER and FLAGS, runs INSPECT (by default
# `readelf -n`) with the program's path as its last argument, and sets <result> in the caller
# to ON when what it prints holds MARK, OFF otherwise, and <result>_REASON to why. A program
# built here can show a mark only where this probe does: the compiler must take the flags for
# its target, and its C start files must carry the mark too. Usable in a project and under -P.

function(probe_mark result)
  cmake_parse_arguments(PARSE_ARGV 1 probe "" "COMPILER;MARK;DIRECTORY" "FLAGS;INSPECT")
  if(NOT probe_COMPILER OR NOT DEFINED probe_MARK)
    message(FATAL_ERROR "probe_mark needs COMPILER and MARK")
  endif()
  if(NOT probe_INSPECT)
    set(probe_INSPECT readelf -n)
  endif()
  if(NOT probe_DIRECTORY)
    string(MD5 key "${probe_COMPILER};${probe_FLAGS}")
    set(probe_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/probe_mark/${key})
  endif()
  list(JOIN probe_FLAGS " " flags)
  list(JOIN probe_INSPECT " " inspect)
  file(MAKE_DIRECTORY ${probe_DIRECTORY})
  file(WRITE ${probe_DIRECTORY}/probe.cpp "int main() { return 0; }\n")
  set(program ${probe_DIRECTORY}/probe)
  file(REMOVE ${program})
  execute_process(
    COMMAND ${probe_COMPILER} ${probe_FLAGS} -o ${program} ${probe_DIRECTORY}/probe.cpp
    RESULT_VARIABLE built OUTPUT_VARIABLE build_output ERROR_VARIABLE build_output)
  if(NOT built EQUAL 0)
    set(${result} OFF PARENT_SCOPE)
    set(${result}_REASON "${probe_COMPILER} ${flags} cannot build a program: ${build_output}"
        PARENT_SCOPE)
    return()
  endif()
  execute_process(COMMAND ${probe_INSPECT} ${program}
    RESULT_VARIABLE inspected OUTPUT_VARIABLE shown ERROR_VARIABLE shown)
  string(FIND "${shown}" "${probe_MARK}" where)
  if(inspected EQUAL 0 AND where GREATER_EQUAL 0)
    set(${result} ON PARENT_SCOPE)
    set(${result}_REASON "a program built by ${probe_COMPILER} ${flags} shows ${probe_MARK}"
        PARENT_SCOPE)
  else()
    set(${result} OFF PARENT_SCOPE)
    set(${result}_REASON
        "a program built by ${probe_COMPILER} ${flags} does not show ${probe_MARK} in ${inspect}"
        PARENT_SCOPE)
  endif()
endfunction()
