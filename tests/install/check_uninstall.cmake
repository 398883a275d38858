# SPDX-License-Identifier: GPL-3.0-or-later
# Installs BUILD_DIR into PREFIX (TIMES times over), then uninstalls it by
# the README's lines (those of README that begin "sudo xargs", run as they
# are written there, on BUILD_DIR): no file and no folder of the install
# may be left, and everything that was there before stays. PREFIX starts
# as a new Debian's /usr/local may be: an empty share/man that man reads,
# and another program's desktop entry in share/applications.
file(REMOVE_RECURSE ${PREFIX})
file(MAKE_DIRECTORY ${PREFIX}/share/man ${PREFIX}/share/applications)
file(WRITE ${PREFIX}/share/applications/another.desktop "[Desktop Entry]\n")
set(before share share/man share/applications share/applications/another.desktop)

foreach(time RANGE 1 ${TIMES})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "install failed: ${err}")
  endif()
endforeach()

file(STRINGS ${README} recipe REGEX "^sudo xargs ")
list(LENGTH recipe count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "the README's uninstall is not two lines \"sudo xargs …\": ${recipe}")
endif()
foreach(line ${recipe})
  string(REGEX REPLACE "^sudo " "" line "${line}")
  string(REPLACE "build/release/" "${BUILD_DIR}/" line "${line}")
  execute_process(COMMAND sh -c "${line}" RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${line} failed (${status}): ${err}")
  endif()
endforeach()

file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT left)
list(SORT before)
if(NOT left STREQUAL before)
  string(REPLACE ";" "\n  " left "${left}")
  string(REPLACE ";" "\n  " before "${before}")
  message(FATAL_ERROR "left after uninstalling:\n  ${left}\nwhere there was before:\n  ${before}")
endif()
message(STATUS "installed ${TIMES} time(s) and uninstalled: what was there before, and nothing more")
