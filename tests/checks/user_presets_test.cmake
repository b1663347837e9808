# SPDX-License-Identifier: MIT
# CONTRIBUTING's example of CMakeUserPresets.json works as the guide says: written beside
# CMakePresets.json in a fresh copy of the sources, each command the guide's paragraph gives for
# it configures, builds and runs tests.
# Run as: cmake -Dsource=DIR -Dscratch=DIR -P user_presets_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/source_copy.cmake)

# The paragraph that names CMakeUserPresets.json, up to the json block under it, into
# `paragraph`, and the block into `example`.
file(READ "${source}/CONTRIBUTING.md" guide)
if(NOT guide MATCHES "\n\n(([^\n]+\n)*[^\n]*`CMakeUserPresets\\.json`[^\n]*\n([^\n]+\n)*)\n```json\n")
  message(FATAL_ERROR "CONTRIBUTING.md has no paragraph naming `CMakeUserPresets.json` above a "
                      "```json block")
endif()
set(paragraph "${CMAKE_MATCH_1}")
set(matched "${CMAKE_MATCH_0}")
string(FIND "${guide}" "${matched}" start)
string(LENGTH "${matched}" length)
math(EXPR start "${start} + ${length}")
string(SUBSTRING "${guide}" ${start} -1 rest)
string(FIND "${rest}" "\n```\n" end)
string(SUBSTRING "${rest}" 0 ${end} example)

# The commands the paragraph gives in backticks, each run in turn.
string(REPLACE "\n" " " paragraph "${paragraph}")
string(REGEX MATCHALL "`(cmake|ctest) [^`]*`" commands "${paragraph}")
list(TRANSFORM commands REPLACE "^`(.*)`$" "\\1")
list(JOIN commands "\n" all_commands)
foreach(step "cmake --preset " "cmake --build --preset " "ctest --preset ")
  string(FIND "${all_commands}" "${step}" at)
  if(at LESS 0)
    message(FATAL_ERROR "CONTRIBUTING's paragraph on user presets gives no `${step}...`; it gives:\n"
                        "${all_commands}")
  endif()
endforeach()

set(clone "${scratch}/tallowick")
file(REMOVE_RECURSE "${scratch}")
copy_source_tree("${source}" "${clone}")
file(WRITE "${clone}/CMakeUserPresets.json" "${example}\n")
get_filename_component(cmake_folder "${CMAKE_COMMAND}" DIRECTORY)
foreach(command IN LISTS commands)
  message(STATUS "${command}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "HOME=${scratch}" "PATH=${cmake_folder}:$ENV{PATH}" sh -c "${command}"
    WORKING_DIRECTORY "${clone}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "`${command}` with CONTRIBUTING's CMakeUserPresets.json failed (${status}):\n${output}")
  endif()
  if(command MATCHES "ctest|--workflow" AND NOT output MATCHES "100% tests passed, 0 tests failed out of [1-9]")
    message(FATAL_ERROR "`${command}` ran no tests:\n${output}")
  endif()
endforeach()
file(REMOVE_RECURSE "${scratch}")
