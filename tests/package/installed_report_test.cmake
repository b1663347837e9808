# SPDX-License-Identifier: MIT
# The packaged program, run from where the package puts it, plans a party and exits 0.
# Run as: cmake -Ddeb=FILE -Dscratch=DIR -P installed_report_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/unpack_package.cmake)
unpack_package("${deb}" "${scratch}/root")
file(WRITE "${scratch}/answers" "5 30 3 4 2 20 25\nn\n")
execute_process(COMMAND "${scratch}/root/usr/bin/tallowick" INPUT_FILE "${scratch}/answers"
                RESULT_VARIABLE status OUTPUT_VARIABLE report)
string(ASCII 27 escape)
string(REGEX REPLACE "${escape}\\[[0-9;]*m" "" report "${report}")
if(NOT status EQUAL 0 OR NOT report MATCHES "\nYour cost will be \\$215\\.00 dollars\\.\n")
  message(FATAL_ERROR "The packaged tallowick exited ${status} and wrote:\n${report}")
endif()
file(REMOVE_RECURSE "${scratch}")
