# SPDX-License-Identifier: GPL-3.0-or-later
# add_tool_test(NAME <name> COMMAND <target> [ARGS ...] EXIT <code>
#               [STDOUT <regex>] [STDERR <regex>])
# Runs a command-line program with ARGS and checks its exit code, what it
# printed on each stream, and that a failing run prints nothing on standard
# output and exactly one line on standard error.
set(ONDAVIX_TOOL_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckTool.cmake)

function(add_tool_test)
  cmake_parse_arguments(T "" "NAME;COMMAND;EXIT;STDOUT;STDERR" "ARGS" ${ARGN})
  string(REPLACE ";" "@@" packed_args "${T_ARGS}")
  add_test(NAME ${T_NAME}
           COMMAND ${CMAKE_COMMAND}
                   "-DPROGRAM=$<TARGET_FILE:${T_COMMAND}>"
                   "-DARGS=${packed_args}"
                   "-DEXIT=${T_EXIT}"
                   "-DSTDOUT_REGEX=${T_STDOUT}"
                   "-DSTDERR_REGEX=${T_STDERR}"
                   -P ${ONDAVIX_TOOL_CHECK})
  set_tests_properties(${T_NAME} PROPERTIES LABELS tool)
endfunction()
