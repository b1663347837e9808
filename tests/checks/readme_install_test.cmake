# SPDX-License-Identifier: MIT
# The README's Install section, every command of it, run as written on a fresh copy of the
# sources with HOME in a scratch folder whose ~/.local already holds other programs' files; a
# command that needs root is stood in for as its user would see it. Every command the section
# gives, in a block or in the prose, must be one of the table's, and every one of the table's
# must be in the section.
# Run as: cmake -Dsource=DIR -Dscratch=DIR -P readme_install_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/source_copy.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/typical_report.cmake)

# Each command of the section, in the order run here (the manifest goes before the package is
# built, as an install with sudo came first), and how it is run:
#   as_written             in the clone, as the user's shell runs it
#   as_written_into_home   so, and ~/.local gains the installed files and a stripped program
#   in_root_stage          without sudo, under DESTDIR=<root>, a folder standing in for /
#   staging_the_install    the install for every user, without sudo, under DESTDIR=<stage>
#   as_written_emptying    so, and every folder is as before the installs
#   without_sudo           as written but for sudo, which nothing here needs
#   as_dpkg_would_install  the package found as named, whose files are extracted and checked
#   naming_the_package     the name is the package's own
set(install_section_commands
  "cmake --preset run"                               as_written
  "cmake --build --preset run"                       as_written
  "cmake --install build --prefix ~/.local --strip"  as_written_into_home
  "sudo cmake --install build --strip"               in_root_stage
  "DESTDIR=/some/stage"                              staging_the_install
  "cmake --build build --target uninstall"           as_written_emptying
  "sudo rm build/install_manifest.txt"               without_sudo
  "(cd build && cpack -G DEB)"                       as_written
  "sudo dpkg -i build/tallowick_*.deb"               as_dpkg_would_install
  "sudo dpkg -r tallowick"                           naming_the_package)
# What else the prose puts in backticks: names, not commands.
set(install_section_names scripts/run ~/.local ~/.local/bin ~/.local/share /usr/local
  "--prefix ~/.local" sudo build/install_manifest.txt cpack dpkg-dev file SOURCE_DATE_EPOCH
  -D_FORTIFY_SOURCE=3)
# What an install puts in, under its prefix.
set(installed_files
  bin/tallowick
  share/doc/tallowick/changelog.gz
  share/doc/tallowick/copyright
  share/man/man1/tallowick.1.gz)

# The README's Install section, into `section`.
function(read_install_section)
  file(READ "${source}/README.md" readme)
  string(FIND "${readme}" "\n## Install\n" start)
  if(start LESS 0)
    message(FATAL_ERROR "The README has no Install section")
  endif()
  math(EXPR start "${start} + 1")
  string(SUBSTRING "${readme}" ${start} -1 text)
  string(FIND "${text}" "\n## " end)
  string(SUBSTRING "${text}" 0 ${end} text)
  set(section "${text}" PARENT_SCOPE)
endfunction()

# The commands the section gives, into `given`: each line of its fenced blocks split at the
# shell's && (outside parentheses), and each span of its prose in backticks.
function(read_given_commands)
  string(REGEX MATCHALL "\n```\n[^`]*\n```\n" fenced "${section}")
  set(prose "${section}")
  set(commands)
  foreach(block IN LISTS fenced)
    string(REPLACE "${block}" "\n" prose "${prose}")
    string(REGEX REPLACE "^\n```\n(.*)\n```\n$" "\\1" block "${block}")
    string(REGEX MATCHALL "\\([^()]*\\)" groups "${block}")
    foreach(group IN LISTS groups)
      string(REPLACE "&&" "<and>" kept "${group}")
      string(REPLACE "${group}" "${kept}" block "${block}")
    endforeach()
    string(REPLACE " && " "\n" block "${block}")
    string(REPLACE "<and>" "&&" block "${block}")
    string(REPLACE "\n" ";" lines "${block}")
    list(APPEND commands ${lines})
  endforeach()
  # A block in any other form (an info string, a ~~~ fence, an indented block) would go unread.
  if(prose MATCHES "\n(```|~~~|    |\t)")
    message(FATAL_ERROR "The README's Install section has a block this test cannot read: "
                        "fence its commands with ``` lines alone")
  endif()
  # A span may wrap onto the next line.
  string(REPLACE "\n" " " prose "${prose}")
  string(REGEX MATCHALL "`[^`]+`" spans "${prose}")
  foreach(span IN LISTS spans)
    string(REGEX REPLACE "^`(.*)`$" "\\1" span "${span}")
    list(APPEND commands "${span}")
  endforeach()
  set(given "${commands}" PARENT_SCOPE)
endfunction()

read_install_section()
read_given_commands()
set(table_commands)
set(table_ways)
list(LENGTH install_section_commands length)
math(EXPR last "${length} - 1")
foreach(at RANGE 1 ${last} 2)
  math(EXPR before "${at} - 1")
  list(GET install_section_commands ${before} command)
  list(GET install_section_commands ${at} way)
  list(APPEND table_commands "${command}")
  list(APPEND table_ways "${way}")
endforeach()
foreach(command IN LISTS given)
  if(NOT command IN_LIST table_commands AND NOT command IN_LIST install_section_names)
    message(FATAL_ERROR "The README's Install section gives `${command}`, which this test does "
                        "not run: add it, and how to run it, to install_section_commands")
  endif()
endforeach()
foreach(command IN LISTS table_commands)
  if(NOT command IN_LIST given)
    message(FATAL_ERROR "The README's Install section no longer gives `${command}`, which this "
                        "test runs; it gives:\n${given}")
  endif()
endforeach()

set(world "${scratch}/world")
set(home "${world}/home")
set(root "${world}/root")
set(stage "${world}/some/stage")
set(clone "${scratch}/tallowick")
file(REMOVE_RECURSE "${scratch}")
copy_source_tree("${source}" "${clone}")
# Files of others in the prefixes, in folders the install shares and in one of its own.
foreach(prefix "${home}/.local" "${root}/usr/local")
  file(WRITE "${prefix}/bin/another-program" "")
  file(WRITE "${prefix}/share/doc/another-program/README" "")
  file(WRITE "${prefix}/share/applications/another-program.desktop" "")
endforeach()

# Every file and folder in the world around the clone, relative to it, into `result`.
function(list_world result)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${world}" "${world}/*")
  list(SORT entries)
  set(${result} "${entries}" PARENT_SCOPE)
endfunction()
list_world(world_before_installs)
set(world_now "${world_before_installs}")

# Fails unless the world holds what it held and the installed files under `prefix` (relative
# to the world), with the folders they are in.
function(expect_installed prefix)
  set(expected ${world_now})
  foreach(file IN LISTS installed_files)
    set(path "${prefix}/${file}")
    while(NOT path STREQUAL "" AND NOT path IN_LIST expected)
      list(APPEND expected "${path}")
      get_filename_component(path "${path}" DIRECTORY)
    endwhile()
  endforeach()
  list(SORT expected)
  list_world(after)
  if(NOT after STREQUAL expected)
    list(JOIN after "\n  " after_text)
    list(JOIN expected "\n  " expected_text)
    message(FATAL_ERROR "After `${command}` the scratch folder holds\n  ${after_text}\nnot\n  ${expected_text}")
  endif()
  set(world_now "${after}" PARENT_SCOPE)
endfunction()

# Runs shell command `line` in the clone's folder, with the cmake running this test first on
# the path and HOME in the scratch folder.
get_filename_component(cmake_folder "${CMAKE_COMMAND}" DIRECTORY)
function(run_in_clone line)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DESTDIR "HOME=${home}" "PATH=${cmake_folder}:$ENV{PATH}"
            sh -c "${line}"
    WORKING_DIRECTORY "${clone}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "`${line}` failed (${status}):\n${output}")
  endif()
endfunction()

# The ways of running a command, named in the table; each takes the README's `command`.
function(as_written)
  run_in_clone("${command}")
endfunction()

function(as_written_into_home)
  run_in_clone("${command}")
  expect_installed(home/.local)
  set(program "${home}/.local/bin/tallowick")
  expect_typical_report("${program}" "${scratch}" installed)
  execute_process(COMMAND readelf -S "${program}" OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
  if(sections MATCHES "\\.symtab")
    message(FATAL_ERROR "The installed tallowick is not stripped:\n${sections}")
  endif()
  set(world_now "${world_now}" PARENT_SCOPE)
endfunction()

function(in_root_stage)
  string(REGEX REPLACE "^sudo " "DESTDIR='${root}' " line "${command}")
  run_in_clone("${line}")
  expect_installed(root/usr/local)
  set(world_now "${world_now}" PARENT_SCOPE)
endfunction()

# Before the install for every user, which staging needs no root for.
function(staging_the_install)
  string(REPLACE "/some/stage" "'${stage}'" assignment "${command}")
  list(FIND table_ways in_root_stage at)
  list(GET table_commands ${at} install)
  string(REGEX REPLACE "^sudo " "" install "${install}")
  run_in_clone("${assignment} ${install}")
  expect_installed(some/stage/usr/local)
  set(world_now "${world_now}" PARENT_SCOPE)
endfunction()

function(as_written_emptying)
  run_in_clone("${command}")
  list_world(after)
  if(NOT after STREQUAL world_before_installs)
    list(JOIN after "\n  " after_text)
    list(JOIN world_before_installs "\n  " before_text)
    message(FATAL_ERROR "After `${command}` the scratch folder holds\n  ${after_text}\nnot, as "
                        "before the installs,\n  ${before_text}")
  endif()
  set(world_now "${after}" PARENT_SCOPE)
endfunction()

function(without_sudo)
  string(REGEX REPLACE "^sudo " "" line "${command}")
  run_in_clone("${line}")
endfunction()

# The package the command names, alone, into `deb`, and its name, into `package`.
function(named_package)
  string(REGEX REPLACE "^sudo dpkg -i " "" pattern "${command}")
  file(GLOB debs "${clone}/${pattern}")
  list(LENGTH debs count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "`${command}` names ${count} packages, not one: ${debs}")
  endif()
  execute_process(COMMAND dpkg-deb --field "${debs}" Package OUTPUT_VARIABLE name
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(deb "${debs}" PARENT_SCOPE)
  set(package "${name}" PARENT_SCOPE)
endfunction()

# Unpacked where dpkg would put it, the package holds the installed files under /usr and its
# program plans the README's party.
function(as_dpkg_would_install)
  named_package()
  set(unpacked "${scratch}/unpacked")
  execute_process(COMMAND dpkg-deb --extract "${deb}" "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB_RECURSE files RELATIVE "${unpacked}/usr" "${unpacked}/*")
  list(SORT files)
  if(NOT files STREQUAL installed_files)
    message(FATAL_ERROR "`${command}` would install under /usr\n${files}\nnot\n${installed_files}")
  endif()
  expect_typical_report("${unpacked}/usr/bin/tallowick" "${scratch}" packaged)
  set(installed_package "${package}" PARENT_SCOPE)
endfunction()

function(naming_the_package)
  string(REGEX REPLACE "^sudo dpkg -r " "" name "${command}")
  if(NOT name STREQUAL installed_package)
    message(FATAL_ERROR "`${command}` names package ${name}, but the package built is ${installed_package}")
  endif()
endfunction()

foreach(command way IN ZIP_LISTS table_commands table_ways)
  message(STATUS "${command}: ${way}")
  cmake_language(CALL ${way})
endforeach()
file(REMOVE_RECURSE "${scratch}")
