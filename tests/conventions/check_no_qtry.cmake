# SPDX-License-Identifier: GPL-3.0-or-later
# No test uses Qt's QTRY_* macros: from Qt 6.8 on they convert a
# std::chrono count to int, which -Wconversion (an error here) refuses, so a
# test that builds on Debian 12 would not build on Debian 13. The tests wait
# with ONDAVIX_TRY_VERIFY and its kin (tests/support/wait_for.hpp) instead.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.hpp)
list(LENGTH sources count)
if(count LESS 20)
  message(FATAL_ERROR "only ${count} test sources found below ${SOURCE_DIR}/tests: the folders have moved")
endif()
set(found)
foreach(source ${sources})
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "QTRY_[A-Z_]+\\(")
  foreach(line ${lines})
    if(NOT line MATCHES "^ *//")
      string(STRIP "${line}" line)
      list(APPEND found "${source}: ${line}")
    endif()
  endforeach()
endforeach()
if(found)
  string(REPLACE ";" "\n  " found "${found}")
  message(FATAL_ERROR "Qt's QTRY_ macros do not build on Qt 6.8 with -Wconversion; use ONDAVIX_TRY_VERIFY:\n  ${found}")
endif()
message("${count} test sources, none with a QTRY_ macro")
