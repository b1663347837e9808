# SPDX-License-Identifier: MIT
# unpack_package(<deb> <folder>): the package's files, as dpkg would install them, in a folder
# emptied first, so that nothing from an earlier package is left among them.
function(unpack_package deb folder)
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}")
  execute_process(COMMAND dpkg-deb -x "${deb}" "${folder}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()
