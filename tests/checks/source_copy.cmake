# SPDX-License-Identifier: MIT
# copy_source_tree(): a copy of the sources as a fresh clone would have them, for a build from scratch.
#
#   copy_source_tree(<source> <destination>)
#
# In a git checkout, the files git would commit (tracked or new, ignored ones left out); elsewhere
# every file but the build folders. The destination is emptied first.
function(copy_source_tree source destination)
  file(REMOVE_RECURSE "${destination}")
  file(MAKE_DIRECTORY "${destination}")
  execute_process(
    COMMAND git -c core.quotePath=false -C "${source}" ls-files --cached --others --exclude-standard
    OUTPUT_VARIABLE listed RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0)
    string(REPLACE "\n" ";" files "${listed}")
  else()
    file(GLOB_RECURSE files RELATIVE "${source}" "${source}/*")
    list(FILTER files EXCLUDE REGEX "^(build[^/]*|\\.git)/")
  endif()
  foreach(file IN LISTS files)
    # A tracked file deleted in the working tree is no part of what would be committed.
    if(EXISTS "${source}/${file}" AND NOT IS_DIRECTORY "${source}/${file}")
      get_filename_component(folder "${destination}/${file}" DIRECTORY)
      file(COPY "${source}/${file}" DESTINATION "${folder}")
    endif()
  endforeach()
endfunction()
