# SPDX-License-Identifier: GPL-3.0-or-later
# debian/changelog is the history of Ondavix's releases: its newest entry
# gives the version and the date of the release (ISO 8601, for the manual
# pages and the metainfo). Read before project(), which takes the version.
set(ONDAVIX_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
file(STRINGS ${ONDAVIX_CHANGELOG} ondavix_changelog_head LIMIT_COUNT 1)
if(NOT ondavix_changelog_head MATCHES "^ondavix \\(([0-9.]+)\\) ")
  message(FATAL_ERROR "debian/changelog does not start with \"ondavix (<version>) \": ${ondavix_changelog_head}")
endif()
set(ONDAVIX_CHANGELOG_VERSION ${CMAKE_MATCH_1})

# ondavix_release_date(<variable> <trailer line of an entry>)
function(ondavix_release_date variable trailer)
  if(NOT trailer MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "debian/changelog: no date in \"${trailer}\"")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_3})
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months ${CMAKE_MATCH_2} month)
  math(EXPR month "${month} + 1")
  if(month LESS 10)
    set(month 0${month})
  endif()
  if(day LESS 10)
    set(day 0${day})
  endif()
  set(${variable} ${year}-${month}-${day} PARENT_SCOPE)
endfunction()

file(STRINGS ${ONDAVIX_CHANGELOG} ondavix_changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
ondavix_release_date(ONDAVIX_RELEASE_DATE "${ondavix_changelog_trailer}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ONDAVIX_CHANGELOG})
