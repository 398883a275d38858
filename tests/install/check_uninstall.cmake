# SPDX-License-Identifier: GPL-3.0-or-later
# Installs BUILD_DIR into a fresh PREFIX, then removes what
# install_manifest.txt lists, as the README says: no file may be left.
include(${CMAKE_CURRENT_LIST_DIR}/install_fresh.cmake)
execute_process(COMMAND sh -c "xargs -d '\\n' rm -f -- < '${BUILD_DIR}/install_manifest.txt'" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "removing the files of install_manifest.txt failed")
endif()
file(GLOB_RECURSE left RELATIVE ${PREFIX} ${PREFIX}/*)
if(left)
  string(REPLACE ";" "\n  " left "${left}")
  message(FATAL_ERROR "left after uninstalling:\n  ${left}")
endif()
