# SPDX-License-Identifier: MIT
# Read by cpack before it builds the package: file times in it are the last commit's, so the
# same commit gives the same bytes whoever builds it and wherever; a SOURCE_DATE_EPOCH that is
# already set wins, and outside a git checkout the times are the build's own.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_TALLOWICK_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND commit_time)
    set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
  endif()
endif()
