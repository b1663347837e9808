# SPDX-License-Identifier: MIT
# Configures the project as a packager would, with a fortification level of their own, and
# without one: the builder's level must stand alone, and the project's must fill in only when
# none is chosen. Run as: cmake -Dsource=DIR -Dscratch=DIR -P hardening_choice_test.cmake

# The compile command of the program's main source, configured with `flags` as CXXFLAGS.
function(main_compile_command flags result)
  file(REMOVE_RECURSE "${scratch}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${source}" -B "${scratch}" -DCMAKE_BUILD_TYPE=Release
            -DBUILD_TESTING=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "-DCMAKE_CXX_FLAGS=${flags}"
    OUTPUT_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring with CXXFLAGS '${flags}' failed")
  endif()
  file(READ "${scratch}/compile_commands.json" commands)
  string(JSON count LENGTH "${commands}")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON file GET "${commands}" ${i} file)
    if(file MATCHES "LinuxTallowick2.cpp$")
      string(JSON command GET "${commands}" ${i} command)
      set(${result} "${command}" PARENT_SCOPE)
    endif()
  endforeach()
  file(REMOVE_RECURSE "${scratch}")
endfunction()

function(expect_fortify flags wanted)
  main_compile_command("${flags}" command)
  string(REGEX MATCHALL "-[DU] ?_FORTIFY_SOURCE(=[0-9])?" seen "${command}")
  if(NOT seen STREQUAL "${wanted}")
    message(FATAL_ERROR "With CXXFLAGS '${flags}' the program is compiled with '${seen}', "
                        "not '${wanted}':\n${command}")
  endif()
endfunction()

expect_fortify("-D_FORTIFY_SOURCE=3" "-D_FORTIFY_SOURCE=3")
expect_fortify("-O2 -U_FORTIFY_SOURCE" "-U_FORTIFY_SOURCE")
expect_fortify("" "-D_FORTIFY_SOURCE=2")
