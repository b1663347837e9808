# SPDX-License-Identifier: MIT
# The packaged program, run from where the package puts it, plans a party and exits 0.
# Run as: cmake -Ddeb=FILE -Dscratch=DIR -P installed_report_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/unpack_package.cmake)
unpack_package("${deb}" "${scratch}/root")
include(${CMAKE_CURRENT_LIST_DIR}/../checks/typical_report.cmake)
expect_typical_report("${scratch}/root/usr/bin/tallowick" "${scratch}" packaged)
file(REMOVE_RECURSE "${scratch}")
