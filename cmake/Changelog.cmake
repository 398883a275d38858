# SPDX-License-Identifier: GPL-3.0-or-later
# debian/changelog is the history of Ondavix's releases: its newest entry
# gives the version and the date of the release (ISO 8601, for the manual
# pages and the metainfo), and all of them the metainfo's releases. Read
# before project(), which takes the version.
include(${CMAKE_CURRENT_LIST_DIR}/ChangelogParsing.cmake)
set(ONDAVIX_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
file(STRINGS ${ONDAVIX_CHANGELOG} ondavix_changelog_head LIMIT_COUNT 1)
if(NOT ondavix_changelog_head MATCHES "^ondavix \\(([0-9.]+)\\) ")
  message(FATAL_ERROR "debian/changelog does not start with \"ondavix (<version>) \": ${ondavix_changelog_head}")
endif()
set(ONDAVIX_CHANGELOG_VERSION ${CMAKE_MATCH_1})

file(STRINGS ${ONDAVIX_CHANGELOG} ondavix_changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
ondavix_release_date(ONDAVIX_RELEASE_DATE "${ondavix_changelog_trailer}")
ondavix_metainfo_releases(ONDAVIX_METAINFO_RELEASES ${ONDAVIX_CHANGELOG})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ONDAVIX_CHANGELOG})
