# SPDX-License-Identifier: MIT
# hardening-check passes the packaged program. It asks every binary for x86's control-flow
# protection and for AArch64's branch protection: either is excused only where a probe built
# by the project's compiler with the flag does not show the mark, for then no program built
# here can.
# Run as: cmake -Ddeb=FILE -Dcompiler=CXX -Dscratch=DIR -P hardening_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/unpack_package.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../checks/probe_mark.cmake)
unpack_package("${deb}" "${scratch}/root")

# A hardening-check that knows no --nobranchprotection does not ask for it either. Its help
# ends with exit status 1.
execute_process(COMMAND hardening-check --help OUTPUT_VARIABLE options ERROR_VARIABLE options)
set(excused)
foreach(check "-fcf-protection;x86 feature: IBT, SHSTK;--nocfprotection"
              "-mbranch-protection=standard;AArch64 feature: BTI, PAC;--nobranchprotection")
  list(GET check 0 flag)
  list(GET check 1 mark)
  list(GET check 2 excuse)
  string(FIND "${options}" "${excuse}" known)
  if(known GREATER_EQUAL 0)
    probe_mark(shown COMPILER "${compiler}" FLAGS ${flag} MARK "${mark}" DIRECTORY "${scratch}/probe")
    message(STATUS "${shown_REASON}")
    if(NOT shown)
      list(APPEND excused ${excuse})
    endif()
  endif()
endforeach()

execute_process(COMMAND hardening-check ${excused} "${scratch}/root/usr/bin/tallowick"
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "hardening-check ${excused} fails the packaged program:\n${report}")
endif()
message(STATUS "hardening-check ${excused}: ${report}")
file(REMOVE_RECURSE "${scratch}")
