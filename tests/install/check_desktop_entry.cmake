# SPDX-License-Identifier: GPL-3.0-or-later
# desktop-file-validate on the desktop entry ENTRY: no error, warning or
# hint. The entry says SingleMainWindow, of the Desktop Entry format's version
# 1.5, which the validator of Debian 12 (desktop-file-utils 0.26) does not
# know yet and calls an error: that one error is allowed where a probe
# entry shows this validator to be of that kind, and said so.
execute_process(COMMAND ${VALIDATE} ${ENTRY} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(APPEND out "${err}")

set(probe ${WORK}/probe.desktop)
file(WRITE ${probe} "[Desktop Entry]\nType=Application\nName=Probe\nExec=probe\nSingleMainWindow=true\n")
execute_process(COMMAND ${VALIDATE} ${probe} OUTPUT_VARIABLE probed ERROR_VARIABLE probe_err)
set(unknown_key "error: file contains key \"SingleMainWindow\" in group \"Desktop Entry\", but keys extending the format should start with \"X-\"")
string(FIND "${probed}${probe_err}" "${unknown_key}" before_1_5)

set(unexpected "")
string(REGEX MATCHALL "[^\n]+" lines "${out}")
foreach(line IN LISTS lines)
  string(FIND "${line}" "${unknown_key}" is_unknown_key)
  if(before_1_5 GREATER_EQUAL 0 AND is_unknown_key GREATER_EQUAL 0)
    message(STATUS "a validator older than SingleMainWindow: ${line}")
    continue()
  endif()
  string(APPEND unexpected "${line}\n")
endforeach()
if(NOT unexpected STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate says:\n${unexpected}")
endif()
