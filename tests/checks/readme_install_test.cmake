# SPDX-License-Identifier: MIT
# The README's Install section, run as written on a fresh copy of the sources by a user whose
# ~/.local already holds other programs' files: the install puts in the program, its manual and
# its documents, and the uninstall then leaves ~/.local as it was.
# Run as: cmake -Dsource=DIR -Dscratch=DIR -P readme_install_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/source_copy.cmake)

# The commands a user types, block by block, as the Install section must show them.
set(install_block "cmake --preset run && cmake --build --preset run
cmake --install build --prefix ~/.local --strip")
set(uninstall_block "cmake --build build --target uninstall")
set(installed_files
  bin/tallowick
  share/doc/tallowick/changelog.gz
  share/doc/tallowick/copyright
  share/man/man1/tallowick.1.gz)

# The fenced blocks of the README's Install section, in order, into `blocks` (one ;-list item
# each, lines joined by newlines).
function(read_install_blocks)
  file(READ "${source}/README.md" readme)
  string(FIND "${readme}" "\n## Install\n" start)
  if(start LESS 0)
    message(FATAL_ERROR "The README has no Install section")
  endif()
  math(EXPR start "${start} + 1")
  string(SUBSTRING "${readme}" ${start} -1 section)
  string(FIND "${section}" "\n## " end)
  string(SUBSTRING "${section}" 0 ${end} section)
  string(REGEX MATCHALL "\n```\n[^`]*\n```\n" fenced "${section}")
  set(found)
  foreach(block IN LISTS fenced)
    string(REGEX REPLACE "^\n```\n(.*)\n```\n$" "\\1" block "${block}")
    list(APPEND found "${block}")
  endforeach()
  set(blocks "${found}" PARENT_SCOPE)
endfunction()

read_install_blocks()
list(LENGTH blocks count)
if(count LESS 2)
  message(FATAL_ERROR "The README's Install section has ${count} command blocks, not the install's and the uninstall's")
endif()
list(GET blocks 0 readme_install)
list(GET blocks 1 readme_uninstall)
foreach(which install uninstall)
  if(NOT readme_${which} STREQUAL ${which}_block)
    message(FATAL_ERROR "The README's ${which} commands are\n${readme_${which}}\nbut this test runs\n${${which}_block}")
  endif()
endforeach()

set(home "${scratch}/home")
set(clone "${scratch}/tallowick")
file(REMOVE_RECURSE "${scratch}")
copy_source_tree("${source}" "${clone}")
# Files of others in the prefix, in folders the install shares and in one of its own.
file(WRITE "${home}/.local/bin/another-program" "")
file(WRITE "${home}/.local/share/doc/another-program/README" "")
file(WRITE "${home}/.local/share/applications/another-program.desktop" "")

# Every file and folder under ~/.local, relative to it.
function(list_prefix result)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${home}/.local" "${home}/.local/*")
  list(SORT entries)
  set(${result} "${entries}" PARENT_SCOPE)
endfunction()

# Runs each line of a block as the user's shell would, in the clone's folder, with the cmake
# running this test first on the path.
get_filename_component(cmake_folder "${CMAKE_COMMAND}" DIRECTORY)
function(run_block block)
  string(REPLACE "\n" ";" lines "${block}")
  foreach(line IN LISTS lines)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "HOME=${home}" "PATH=${cmake_folder}:$ENV{PATH}" sh -c "${line}"
      WORKING_DIRECTORY "${clone}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "`${line}` failed (${status}):\n${output}")
    endif()
  endforeach()
endfunction()

list_prefix(before)
run_block("${install_block}")
list_prefix(after_install)
set(expected ${before})
foreach(file IN LISTS installed_files)
  while(NOT file STREQUAL "." AND NOT file IN_LIST expected)
    list(APPEND expected "${file}")
    get_filename_component(file "${file}" DIRECTORY)
    if(file STREQUAL "")
      set(file .)
    endif()
  endwhile()
endforeach()
list(SORT expected)
if(NOT after_install STREQUAL expected)
  message(FATAL_ERROR "After the install ~/.local holds\n${after_install}\nnot\n${expected}")
endif()

# The installed program answers a plan as it should, stripped as the command asks.
set(program "${home}/.local/bin/tallowick")
include(${CMAKE_CURRENT_LIST_DIR}/typical_report.cmake)
expect_typical_report("${program}" "${scratch}" installed)
execute_process(COMMAND readelf -S "${program}" OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
if(sections MATCHES "\\.symtab")
  message(FATAL_ERROR "The installed tallowick is not stripped:\n${sections}")
endif()

run_block("${uninstall_block}")
list_prefix(after_uninstall)
if(NOT after_uninstall STREQUAL before)
  message(FATAL_ERROR "After the uninstall ~/.local holds\n${after_uninstall}\nnot, as before the install,\n${before}")
endif()
file(REMOVE_RECURSE "${scratch}")
