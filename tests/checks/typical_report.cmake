# SPDX-License-Identifier: MIT
# expect_typical_report(): an installed tallowick, run as a user runs it, plans the README's
# party and exits 0. Included by the checks of the package and of the README's install.

# Fails, naming the program as `what`, unless `program` reports the cost of the README's plan.
function(expect_typical_report program scratch what)
  file(WRITE "${scratch}/answers" "5 30 3 4 2 20 25\nn\n")
  execute_process(COMMAND "${program}" INPUT_FILE "${scratch}/answers"
                  RESULT_VARIABLE status OUTPUT_VARIABLE report)
  string(ASCII 27 escape)
  string(REGEX REPLACE "${escape}\\[[0-9;]*m" "" report "${report}")
  if(NOT status EQUAL 0 OR NOT report MATCHES "\nYour cost will be \\$215\\.00 dollars\\.\n")
    message(FATAL_ERROR "The ${what} tallowick exited ${status} and wrote:\n${report}")
  endif()
endfunction()
