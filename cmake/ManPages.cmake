# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages, compressed as Debian wants them. ondavix(1) is written
# once, in English (docs/man/ondavix.1.in); its French page is translated
# from it by po4a with docs/man/po/fr.po, which must translate all of it, or
# the build stops. Every page says the version, release date, home page
# and copyright that the build configures.
set(ONDAVIX_MANUAL_DATE ${ONDAVIX_RELEASE_DATE})
set(ONDAVIX_MAN_DIR ${PROJECT_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${ONDAVIX_MAN_DIR}/fr)

set(compressed)
foreach(page ondavix-fit ondavix-pattern)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1.in ${ONDAVIX_MAN_DIR}/${page}.1 @ONLY)
  ondavix_gzip(${ONDAVIX_MAN_DIR}/${page}.1 ${ONDAVIX_MAN_DIR}/${page}.1.gz)
  list(APPEND compressed ${ONDAVIX_MAN_DIR}/${page}.1.gz)
endforeach()
install(FILES ${ONDAVIX_MAN_DIR}/ondavix-fit.1.gz ${ONDAVIX_MAN_DIR}/ondavix-pattern.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(ONDAVIX_GUI)
  find_program(PO4A po4a REQUIRED)
  set(source ${PROJECT_SOURCE_DIR}/docs/man/ondavix.1.in)
  set(french_po ${PROJECT_SOURCE_DIR}/docs/man/po/fr.po)
  configure_file(${source} ${ONDAVIX_MAN_DIR}/ondavix.1 @ONLY)
  # po4a writes no page it cannot translate whole; the configure step
  # then finds none and the build stops.
  add_custom_command(OUTPUT ${ONDAVIX_MAN_DIR}/fr/ondavix.1
                     COMMAND ${CMAKE_COMMAND} -E rm -f ${ONDAVIX_MAN_DIR}/fr/ondavix.1.in
                     COMMAND ${PO4A} --no-update --keep 100 --srcdir ${PROJECT_SOURCE_DIR}/docs/man
                             --destdir ${ONDAVIX_MAN_DIR} ${PROJECT_SOURCE_DIR}/docs/man/po4a.cfg
                     COMMAND ${CMAKE_COMMAND} -DIN=${ONDAVIX_MAN_DIR}/fr/ondavix.1.in -DOUT=${ONDAVIX_MAN_DIR}/fr/ondavix.1
                             -DPROJECT_VERSION=${PROJECT_VERSION} -DONDAVIX_MANUAL_DATE=${ONDAVIX_MANUAL_DATE}
                             -DONDAVIX_HOME_PAGE=${ONDAVIX_HOME_PAGE} "-DONDAVIX_COPYRIGHT=${ONDAVIX_COPYRIGHT}"
                             -P ${PROJECT_SOURCE_DIR}/cmake/ConfigureFile.cmake
                     DEPENDS ${source} ${french_po} ${PROJECT_SOURCE_DIR}/docs/man/po4a.cfg
                             ${PROJECT_SOURCE_DIR}/cmake/ConfigureFile.cmake
                     COMMENT "Translating ondavix(1) into French" VERBATIM)
  foreach(page ondavix fr/ondavix)
    ondavix_gzip(${ONDAVIX_MAN_DIR}/${page}.1 ${ONDAVIX_MAN_DIR}/${page}.1.gz)
    list(APPEND compressed ${ONDAVIX_MAN_DIR}/${page}.1.gz)
  endforeach()
  install(FILES ${ONDAVIX_MAN_DIR}/ondavix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${ONDAVIX_MAN_DIR}/fr/ondavix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
endif()
add_custom_target(ondavix_compressed_docs ALL DEPENDS ${compressed})
