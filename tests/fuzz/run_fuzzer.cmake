# SPDX-License-Identifier: GPL-3.0-or-later
# Runs FUZZER for SECONDS on a scratch corpus WORK grown from SEEDS, so the
# repository's seeds stay as they are, and prints how many inputs it ran.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${FUZZER} -max_total_time=${SECONDS} -seed=1 -rss_limit_mb=2048
                        -artifact_prefix=${WORK}/ ${WORK} ${SEEDS}
                RESULT_VARIABLE status ERROR_VARIABLE log OUTPUT_VARIABLE out)
string(REGEX MATCH "Done [0-9]+ runs in [0-9]+ second" done "${log}")
message(STATUS "${done}")
if(NOT status EQUAL 0)
  string(LENGTH "${log}" length)
  math(EXPR from "${length} - 3000")
  if(from LESS 0)
    set(from 0)
  endif()
  string(SUBSTRING "${log}" ${from} -1 tail)
  message(FATAL_ERROR "the fuzzer found a failing input (kept in ${WORK}):\n${tail}")
endif()
