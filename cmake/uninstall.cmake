# SPDX-License-Identifier: MIT
# Takes away what the installs from this build folder put in, and the folders they made, as
# their record lists them. Run by the uninstall target: cmake -Drecord=FILE -P uninstall.cmake
if(NOT EXISTS "${record}")
  message(FATAL_ERROR "Nothing to uninstall: no install from this build folder is recorded (${record}).")
endif()
file(STRINGS "${record}" entries)
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^(file|folder) " "" path "${entry}")
  if(entry MATCHES "^file " AND (EXISTS "${path}" OR IS_SYMLINK "${path}"))
    file(REMOVE "${path}")
    message(STATUS "Removed ${path}")
  elseif(entry MATCHES "^folder " AND IS_DIRECTORY "${path}")
    # rmdir leaves a folder that holds anything else.
    execute_process(COMMAND rmdir "${path}" RESULT_VARIABLE kept ERROR_QUIET)
    if(kept EQUAL 0)
      message(STATUS "Removed ${path}/")
    else()
      message(STATUS "Kept ${path}/, which holds files of others")
    endif()
  endif()
endforeach()
file(REMOVE "${record}")
