# SPDX-License-Identifier: MIT
# Checks that the builder's flags reach every compile and every link of the project's own
# targets in a configured build folder, and that a fortification level chosen there is the only
# one any compile names. The flags are those the folder was configured with and, where a test
# preset names them in TALLOWICK_EXPECTED_COMPILE_FLAGS and TALLOWICK_EXPECTED_LINK_FLAGS, those
# the preset stands for, such as a packager's: a preset that lost them cannot pass.
# Run as: cmake -Dbuild=DIR -Dcompile_flags=FLAGS -Dexe_flags=FLAGS -Dmodule_flags=FLAGS
#   -Dwerror=ON|OFF -P flags_reach_every_step.cmake
cmake_minimum_required(VERSION 3.25)
separate_arguments(compile_words UNIX_COMMAND "${compile_flags} $ENV{TALLOWICK_EXPECTED_COMPILE_FLAGS}")
separate_arguments(exe_words UNIX_COMMAND "${exe_flags} $ENV{TALLOWICK_EXPECTED_LINK_FLAGS}")
separate_arguments(module_words UNIX_COMMAND "${module_flags} $ENV{TALLOWICK_EXPECTED_LINK_FLAGS}")
set(problems)

# Appends to problems each of `words` that command line `line` lacks, naming `what`.
function(expect_words what line)
  separate_arguments(arguments UNIX_COMMAND "${line}")
  foreach(word IN LISTS ARGN)
    if(NOT word IN_LIST arguments)
      list(APPEND problems "${what} lacks ${word}")
    endif()
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

string(REGEX MATCH "-D_FORTIFY_SOURCE=[0-9]" chosen_level "${compile_words}")
file(READ "${build}/compile_commands.json" commands)
string(JSON count LENGTH "${commands}")
if(count EQUAL 0)
  message(FATAL_ERROR "${build}/compile_commands.json names no compile")
endif()
math(EXPR last "${count} - 1")
set(compiles 0)
foreach(i RANGE ${last})
  string(JSON file GET "${commands}" ${i} file)
  if(file MATCHES "/googletest/")
    continue()
  endif()
  math(EXPR compiles "${compiles} + 1")
  string(JSON command GET "${commands}" ${i} command)
  get_filename_component(name "${file}" NAME)
  expect_words("the compile of ${name}" "${command}" ${compile_words})
  string(REGEX MATCHALL "-D_FORTIFY_SOURCE=[0-9]" levels "${command}")
  list(REMOVE_DUPLICATES levels)
  if(chosen_level AND NOT levels STREQUAL chosen_level)
    list(APPEND problems "the compile of ${name} names ${levels}, not ${chosen_level} alone")
  endif()
  if(NOT werror AND command MATCHES "(^| )-Werror( |$)")
    list(APPEND problems "the compile of ${name} has -Werror")
  endif()
endforeach()

# The Makefile generator writes each target's link command into its folder's link.txt; a
# static library's is the archiver's, which takes no linker flags.
file(GLOB_RECURSE link_files "${build}/CMakeFiles/*/link.txt" "${build}/tests/CMakeFiles/*/link.txt"
     "${build}/fuzz/CMakeFiles/*/link.txt" "${build}/bench/CMakeFiles/*/link.txt")
set(links 0)
foreach(link_file IN LISTS link_files)
  file(STRINGS "${link_file}" link LIMIT_COUNT 1)
  get_filename_component(target "${link_file}" DIRECTORY)
  get_filename_component(target "${target}" NAME_WE)
  if(link MATCHES "(^| )-shared( |$)")
    expect_words("the link of ${target}" "${link}" ${module_words})
  elseif(NOT link MATCHES "^[^ ]*ar qc ")
    expect_words("the link of ${target}" "${link}" ${exe_words})
  else()
    continue()
  endif()
  math(EXPR links "${links} + 1")
endforeach()
if(links EQUAL 0)
  message(FATAL_ERROR "no link command found under ${build}")
endif()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "The builder's flags do not reach every step:\n  ${text}")
endif()
message(STATUS "${compiles} compiles and ${links} links take the builder's flags")
