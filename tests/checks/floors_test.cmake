# SPDX-License-Identifier: MIT
# The floors of src/ point one way: the console includes only the console, the dialogue only
# the dialogue and the console; only the top of src/ includes the loop and what runs it.
# Run as: cmake -Dsource=DIR -P floors_test.cmake
set(allowed_console "console/")
set(allowed_dialogue "console/|dialogue/")
foreach(floor console dialogue)
  file(GLOB sources "${source}/src/${floor}/*")
  foreach(file ${sources})
    file(STRINGS "${file}" includes REGEX "^#include \"")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" included "${line}")
      if(NOT included MATCHES "^(${allowed_${floor}})")
        file(RELATIVE_PATH shown "${source}" "${file}")
        message(SEND_ERROR "${shown} includes ${included}, above the ${floor}'s floor")
      endif()
    endforeach()
  endforeach()
endforeach()
