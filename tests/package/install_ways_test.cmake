# SPDX-License-Identifier: MIT
# Installed by CMake from the build folder under a prefix of its own, or staged under DESTDIR,
# each named whole or relative to the current folder, and each twice over, the program
# uninstalls without a trace: the folders the installs made go too.
# Run as: cmake -Dbuild=DIR -Dscratch=DIR -P install_ways_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${scratch}")
file(MAKE_DIRECTORY "${scratch}")

# Each way: the folder under the scratch folder it puts everything in, the DESTDIR it stages
# under and the prefix it names, either left out where empty.
set(ways
  "prefix||${scratch}/prefix/usr/local"
  "stage|${scratch}/stage|"
  "relative-prefix||relative-prefix/usr/local"
  "relative-stage|relative-stage|")

# Runs a command from the scratch folder; a hang fails too.
function(run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${scratch}" TIMEOUT 60
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed or hung (${status}):\n${output}")
  endif()
endfunction()

foreach(way IN LISTS ways)
  string(REPLACE "|" ";" way "${way}")
  list(GET way 0 folder)
  list(GET way 1 destdir)
  list(GET way 2 prefix)
  set(install ${CMAKE_COMMAND} -E env --unset=DESTDIR)
  if(destdir)
    list(APPEND install "DESTDIR=${destdir}")
  endif()
  list(APPEND install ${CMAKE_COMMAND} --install "${build}")
  if(prefix)
    list(APPEND install --prefix "${prefix}")
  endif()
  run("installing by ${folder}" ${install})
  run("installing by ${folder} again" ${install})
  if(NOT EXISTS "${scratch}/${folder}/usr/local/bin/tallowick")
    message(FATAL_ERROR "Installing by ${folder} put no usr/local/bin/tallowick there")
  endif()
  run("uninstalling what ${folder} put in" ${CMAKE_COMMAND} --build "${build}" --target uninstall)
  if(EXISTS "${scratch}/${folder}")
    file(GLOB_RECURSE left LIST_DIRECTORIES true "${scratch}/${folder}/*")
    message(FATAL_ERROR "Uninstalling what ${folder} put in left ${scratch}/${folder}: ${left}")
  endif()
endforeach()
file(REMOVE_RECURSE "${scratch}")
