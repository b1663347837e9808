# SPDX-License-Identifier: MIT
# The version is set once, in the project() call; the manual page's header, the newest entry
# of NEWS and of the Debian changelog must name that same version.
# Run as: cmake -Dversion=X.Y.Z -Dsource=DIR -P version_test.cmake

# Fails unless the first match of `pattern` in `file` captures `version`.
function(expect_version file pattern)
  file(READ "${source}/${file}" text)
  string(REGEX MATCH "${pattern}" found "${text}")
  if(NOT CMAKE_MATCH_1 STREQUAL version)
    message(SEND_ERROR "${file} names version '${CMAKE_MATCH_1}', the project is ${version}")
  endif()
endfunction()

expect_version(man/tallowick.1 "\n\\.TH [^\n]*\"tallowick ([^\"]*)\"")
expect_version(NEWS "\n\\* ([^ ]+) \\(")
expect_version(packaging/changelog "^tallowick \\(([^)]*)\\)")
