# SPDX-License-Identifier: GPL-3.0-or-later
# Included by the install checks: BUILD_DIR installed into PREFIX, emptied
# first, or the check stops with the installer's message.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install failed: ${err}")
endif()
