# SPDX-License-Identifier: MIT
# The package holds the program, its manual page and its documents, and nothing else.
# Run as: cmake -Ddeb=FILE -P files_test.cmake
set(expected
  ./usr/bin/tallowick
  ./usr/share/doc/tallowick/changelog.gz
  ./usr/share/doc/tallowick/copyright
  ./usr/share/man/man1/tallowick.1.gz)
execute_process(COMMAND dpkg-deb -c "${deb}" OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
# One line per entry, its mode first and its path last; folders are left out.
string(REGEX MATCHALL "[^\n]+" entries "${listing}")
set(files)
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^d")
    string(REGEX REPLACE ".* " "" path "${entry}")
    list(APPEND files "${path}")
  endif()
endforeach()
list(SORT files)
if(NOT files STREQUAL expected)
  message(FATAL_ERROR "The package holds\n${listing}\nnot, folders aside, ${expected}")
endif()
