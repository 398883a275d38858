# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the autopkgtest TEST of the source tree in FOLDER against its binary
# package unpacked into ROOT, whose programs come first on PATH: the test's
# own script, as autopkgtest's runner would, without installing anything.
file(GLOB package ${FOLDER}/ondavix_*.deb)
file(GLOB control ${FOLDER}/ondavix-*/debian/tests/control)
cmake_path(GET control PARENT_PATH tests)
file(REMOVE_RECURSE ${ROOT})
file(MAKE_DIRECTORY ${ROOT}/tmp)
execute_process(COMMAND ${DPKG_DEB} -x ${package} ${ROOT} RESULT_VARIABLE unpacked)
if(NOT unpacked EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x ${package} failed")
endif()
execute_process(COMMAND env "PATH=${ROOT}/usr/bin:$ENV{PATH}" AUTOPKGTEST_TMP=${ROOT}/tmp
                        ${tests}/${TEST}
                WORKING_DIRECTORY ${tests}/../..
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "${out}")
# autopkgtest fails a test that writes on standard error, unless told.
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "${TEST} failed (${status}):\n${err}")
endif()
