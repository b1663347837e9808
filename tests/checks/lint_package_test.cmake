# SPDX-License-Identifier: MIT
# The package's lintian check against stand-in lintians: only a lintian that ran and found
# nothing but the allowed notes passes the package, and a lintian that is missing fails it.
# Run as: cmake -Dsource=DIR -Dscratch=DIR -P lint_package_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${scratch}")
file(MAKE_DIRECTORY "${scratch}/bin" "${scratch}/empty")
set(spelling "I: tallowick: spelling-error-in-binary ain ain't [usr/bin/tallowick]")

# Each case: whether the check passes, then what the stand-in prints and its exit status.
# Tags go to standard output; a lintian that fails says why on standard error.
set(cases
  "pass|${spelling}|0"
  "pass||0"
  "pass|${spelling}\n${spelling}\n|0"
  "fail|internal error: cannot unpack|1"
  "fail|Use of uninitialized value|255"
  "fail|E: tallowick: no-copyright-file|2"
  "fail|W: tallowick: binary-without-manpage|0"
  "fail|I: tallowick: something-new|0"
  "fail|${spelling}\nI: tallowick: something-new|0"
  "fail|N: tallowick: spelling-error-in-binary ain ain't [usr/bin/tallowick]|0")

# Runs the check with `path` as PATH; sets `passed` in the caller.
function(run_check path)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "PATH=${path}" ${CMAKE_COMMAND} -Ddeb=package.deb
            -P ${source}/tests/package/lint_package.cmake
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(passed pass PARENT_SCOPE)
  else()
    set(passed fail PARENT_SCOPE)
  endif()
endfunction()

# The stand-in leaves a mark, so that a real lintian run in its place cannot pass a case.
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 wanted)
  list(GET case 1 printed)
  list(GET case 2 status)
  set(stream 1)
  if(NOT status MATCHES "^[02]$")
    set(stream 2)
  endif()
  file(WRITE "${scratch}/printed" "${printed}")
  file(REMOVE "${scratch}/ran")
  file(WRITE "${scratch}/bin/lintian"
       "#!/bin/sh\n: > '${scratch}/ran'\ncat '${scratch}/printed' >&${stream}\nexit ${status}\n")
  file(CHMOD "${scratch}/bin/lintian" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  run_check("${scratch}/bin:$ENV{PATH}")
  if(NOT EXISTS "${scratch}/ran")
    message(SEND_ERROR "The stand-in lintian did not run (a scratch folder mounted noexec?)")
  elseif(NOT passed STREQUAL wanted)
    message(SEND_ERROR "With a lintian printing '${printed}' and exiting ${status}, the check would ${passed}, not ${wanted}")
  endif()
endforeach()

run_check("${scratch}/empty")
if(passed STREQUAL pass)
  message(SEND_ERROR "With no lintian to run, the check passes")
endif()
file(REMOVE_RECURSE "${scratch}")
