# SPDX-License-Identifier: GPL-3.0-or-later
# Installs BUILD_DIR into a fresh PREFIX, then removes what
# install_manifest.txt lists, as the README says: no file may be left.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install failed: ${err}")
endif()
execute_process(COMMAND sh -c "xargs -d '\\n' rm -f -- < '${BUILD_DIR}/install_manifest.txt'" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "removing the files of install_manifest.txt failed")
endif()
file(GLOB_RECURSE left RELATIVE ${PREFIX} ${PREFIX}/*)
if(left)
  string(REPLACE ";" "\n  " left "${left}")
  message(FATAL_ERROR "left after uninstalling:\n  ${left}")
endif()
