# SPDX-License-Identifier: GPL-3.0-or-later
# lintian, pedantic, on the package in FOLDER: no error and no warning.
file(GLOB packages ${FOLDER}/ondavix_*.deb)
execute_process(COMMAND ${LINTIAN} --pedantic --info ${packages}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "${out}")
if(out MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian reports errors or warnings:\n${out}")
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lintian failed (${status}):\n${err}")
endif()
