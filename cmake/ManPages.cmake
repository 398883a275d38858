# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages, compressed as Debian wants them. Each is written once,
# in English (docs/man/<page>.1.in); its French page is translated from it
# by po4a with docs/man/po/fr.po, which must translate all of it, or the
# build stops. Every page says the version, release date, home page and
# copyright that the build configures.
set(ONDAVIX_MANUAL_DATE ${ONDAVIX_RELEASE_DATE})
set(ONDAVIX_MAN_DIR ${PROJECT_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${ONDAVIX_MAN_DIR}/fr)
find_program(PO4A po4a REQUIRED)

set(pages ondavix-fit ondavix-pattern)
if(ONDAVIX_GUI)
  list(APPEND pages ondavix)
endif()
set(man_sources ${PROJECT_SOURCE_DIR}/docs/man/po4a.cfg ${PROJECT_SOURCE_DIR}/docs/man/po/fr.po)
set(french_in)
foreach(page ondavix ondavix-fit ondavix-pattern)
  list(APPEND man_sources ${PROJECT_SOURCE_DIR}/docs/man/${page}.1.in)
  list(APPEND french_in ${ONDAVIX_MAN_DIR}/fr/${page}.1.in)
endforeach()
# po4a translates every page of its configuration at once, and writes no
# page it cannot translate whole; configuring that page then finds none
# and the build stops.
add_custom_command(OUTPUT ${french_in}
                   COMMAND ${CMAKE_COMMAND} -E rm -f ${french_in}
                   COMMAND ${PO4A} --no-update --keep 100 --srcdir ${PROJECT_SOURCE_DIR}/docs/man
                           --destdir ${ONDAVIX_MAN_DIR} ${PROJECT_SOURCE_DIR}/docs/man/po4a.cfg
                   DEPENDS ${man_sources}
                   COMMENT "Translating the manual pages into French" VERBATIM)

set(compressed)
foreach(page ${pages})
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1.in ${ONDAVIX_MAN_DIR}/${page}.1 @ONLY)
  add_custom_command(OUTPUT ${ONDAVIX_MAN_DIR}/fr/${page}.1
                     COMMAND ${CMAKE_COMMAND} -DIN=${ONDAVIX_MAN_DIR}/fr/${page}.1.in -DOUT=${ONDAVIX_MAN_DIR}/fr/${page}.1
                             -DPROJECT_VERSION=${PROJECT_VERSION} -DONDAVIX_MANUAL_DATE=${ONDAVIX_MANUAL_DATE}
                             -DONDAVIX_HOME_PAGE=${ONDAVIX_HOME_PAGE} "-DONDAVIX_COPYRIGHT=${ONDAVIX_COPYRIGHT}"
                             -P ${PROJECT_SOURCE_DIR}/cmake/ConfigureFile.cmake
                     DEPENDS ${ONDAVIX_MAN_DIR}/fr/${page}.1.in ${PROJECT_SOURCE_DIR}/cmake/ConfigureFile.cmake VERBATIM)
  foreach(language_page ${page} fr/${page})
    ondavix_gzip(${ONDAVIX_MAN_DIR}/${language_page}.1 ${ONDAVIX_MAN_DIR}/${language_page}.1.gz)
    list(APPEND compressed ${ONDAVIX_MAN_DIR}/${language_page}.1.gz)
  endforeach()
  install(FILES ${ONDAVIX_MAN_DIR}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${ONDAVIX_MAN_DIR}/fr/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
endforeach()
add_custom_target(ondavix_compressed_docs ALL DEPENDS ${compressed})
