# SPDX-License-Identifier: MIT
# The package's control fields: its name, version and architecture, a maintainer to write to,
# a description, and dependencies on the C and C++ runtime libraries alone, both named.
# Run as: cmake -Ddeb=FILE -Dversion=X.Y.Z -Darchitecture=ARCH -P fields_test.cmake
cmake_minimum_required(VERSION 3.25)

# The value of one control field of the package.
function(field name result)
  execute_process(COMMAND dpkg-deb -f "${deb}" ${name} OUTPUT_VARIABLE value
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

function(expect name wanted)
  field(${name} value)
  if(NOT value STREQUAL wanted)
    message(SEND_ERROR "${name} is '${value}', not '${wanted}'")
  endif()
endfunction()
expect(Package tallowick)
expect(Version "${version}")
expect(Architecture "${architecture}")

field(Maintainer maintainer)
if(NOT maintainer MATCHES "^[^<>]*[^ <>] <[^<>@ ]+@[^<> ]+>$")
  message(SEND_ERROR "Maintainer '${maintainer}' is no name and address")
endif()
# A summary line, then the long description, its lines each led by a space.
field(Description description)
if(NOT description MATCHES "^[^\n ][^\n]*\n [^\n]")
  message(SEND_ERROR "Description '${description}' lacks a summary or a long description")
endif()

field(Depends depends)
string(REGEX REPLACE " *\\([^)]*\\)" "" names "${depends}")
string(REPLACE ", " ";" names "${names}")
foreach(library libc6 libstdc++6)
  if(NOT library IN_LIST names)
    message(SEND_ERROR "Depends lacks ${library}: ${depends}")
  endif()
endforeach()
# GCC's runtime comes with the C++ one.
list(REMOVE_ITEM names libc6 libstdc++6 libgcc-s1)
if(names)
  message(SEND_ERROR "Depends names more than the C and C++ runtime libraries: ${depends}")
endif()
