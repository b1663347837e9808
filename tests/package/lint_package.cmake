# SPDX-License-Identifier: MIT
# Judges the package with lintian: errors and warnings fail it, and so does any note but the
# ones about the remarks' own spelling; a lintian that cannot run fails it too.
# Run as: cmake -Ddeb=FILE -P lint_package.cmake
execute_process(COMMAND lintian --pedantic -I --fail-on error,warning "${deb}"
                RESULT_VARIABLE status OUTPUT_VARIABLE tags ERROR_VARIABLE errors)
# Exit status 2 is lintian's word that it found errors or warnings; any other but 0, or none
# at all for a lintian that could not be started, is its own failure to check.
if(status EQUAL 2)
  string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" objections "${tags}")
  string(JOIN "" objections ${objections})
  message(FATAL_ERROR "lintian objects to the package:${objections}\n${errors}")
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR "lintian could not check the package (${status}):\n${errors}")
endif()
string(REGEX REPLACE "(^|\n)I: tallowick: spelling-error-in-binary [^\n]*" "" more "${tags}")
string(STRIP "${more}" more)
if(NOT more STREQUAL "")
  message(FATAL_ERROR "lintian has more to say:\n${more}")
endif()
