# SPDX-License-Identifier: MIT
# Builds the Debian package from the build folder with cpack, and fails unless the one package
# it leaves there is the one the other tests expect: none is kept from an earlier run.
# Run as: cmake -Dcpack=CPACK -Dbuild=DIR -Ddeb=FILE -P build_package.cmake
file(GLOB earlier "${build}/*.deb")
if(earlier)
  file(REMOVE ${earlier})
endif()
execute_process(COMMAND "${cpack}" -G DEB --config "${build}/CPackConfig.cmake" WORKING_DIRECTORY "${build}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed (${status})")
endif()
file(GLOB built "${build}/*.deb")
if(NOT built STREQUAL deb)
  message(FATAL_ERROR "cpack built '${built}', not ${deb}")
endif()
