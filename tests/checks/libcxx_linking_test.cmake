# SPDX-License-Identifier: MIT
# Each executable links libc++ and not libstdc++ as well, as its dynamic section names them.
# Run as: cmake "-Dexecutables=A|B" -P libcxx_linking_test.cmake

cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" executables "${executables}")
foreach(executable ${executables})
  execute_process(COMMAND readelf -d ${executable} RESULT_VARIABLE read OUTPUT_VARIABLE dynamic)
  if(NOT read EQUAL 0)
    message(SEND_ERROR "readelf cannot read ${executable}")
    continue()
  endif()
  string(REGEX MATCHALL "Shared library: \\[[^]\n]*\\]" needed "${dynamic}")
  if(NOT needed MATCHES "\\[libc\\+\\+\\.so" OR needed MATCHES "\\[libstdc\\+\\+\\.so")
    message(SEND_ERROR "${executable} is not linked with libc++ alone: ${needed}")
  else()
    message(STATUS "${executable}: ${needed}")
  endif()
endforeach()
