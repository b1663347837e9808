# SPDX-License-Identifier: MIT
# The same sources built in another folder give the same package, byte for byte. The copy is
# no git checkout of its own, so it is told the time the package takes from git here (or the
# SOURCE_DATE_EPOCH already set, which wins there too).
# Run as: cmake -Dsource=DIR -Ddeb=FILE -Dcpack=CPACK -Dscratch=DIR -P reproducible_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../checks/source_copy.cmake)
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${source}" log -1 --format=%ct OUTPUT_VARIABLE epoch
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0 OR epoch STREQUAL "")
    message(FATAL_ERROR "${source} is no git checkout, so its package takes the build's own "
                        "times; set SOURCE_DATE_EPOCH to build one that another build can match.")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()

set(copy "${scratch}/elsewhere/tallowick")
copy_source_tree("${source}" "${copy}")
get_filename_component(deb_name "${deb}" NAME)
# The package's own build, without these tests, so that the copy does not test itself in turn.
foreach(step "${CMAKE_COMMAND};--preset;package;-DTALLOWICK_PACKAGE_TESTS=OFF"
             "${CMAKE_COMMAND};--build;--preset;package"
             "${cpack};--preset;package")
  execute_process(COMMAND ${step} WORKING_DIRECTORY "${copy}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "In the copy, ${step} failed (${status}):\n${output}")
  endif()
endforeach()
set(other "${copy}/build-package/${deb_name}")
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${deb}" "${other}" RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "A build in another folder gives another package: ${other} differs from ${deb}")
endif()
file(REMOVE_RECURSE "${scratch}")
