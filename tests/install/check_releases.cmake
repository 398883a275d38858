# SPDX-License-Identifier: GPL-3.0-or-later
# The metainfo's releases as the build makes them from a changelog: the
# entries of CHANGELOG give exactly EXPECTED.
include(${SOURCE_DIR}/cmake/ChangelogParsing.cmake)
ondavix_metainfo_releases(releases ${CHANGELOG})
file(READ ${EXPECTED} expected)
string(REGEX REPLACE "\n$" "" expected "${expected}")
if(NOT releases STREQUAL expected)
  message(FATAL_ERROR "from ${CHANGELOG}:\n${releases}\nexpected:\n${expected}")
endif()
