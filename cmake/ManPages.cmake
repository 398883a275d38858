# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages, compressed as Debian wants them. Each is written in
# English (docs/man/<page>.1.in); its French page is translated from it by
# po4a with docs/man/po/fr.po, which must translate all of it, or the build
# stops. Every page says the version, release date, home page and
# copyright that the build configures.
#
# A page's OPTIONS (and a tool's SYNOPSIS) are not written there but made
# from the texts that --help prints, in the page's language, put in place
# of the lines .ondavix-options and .ondavix-synopsis: a tool's by
# manual_sections from its table of flags (tools/*_options.cpp), its French
# read from the tool's own catalogue (tools/po/); the window's by
# window_manual_sections from the parser of `ondavix --help`
# (ui/command_line.cpp), in the language the window speaks (i18n/). A text
# that a language lacks stops the build there too.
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
  foreach(language en fr)
    if(language STREQUAL "en")
      set(in ${PROJECT_SOURCE_DIR}/docs/man/${page}.1.in)
      set(out ${ONDAVIX_MAN_DIR}/${page}.1)
    else()
      set(in ${ONDAVIX_MAN_DIR}/fr/${page}.1.in)
      set(out ${ONDAVIX_MAN_DIR}/fr/${page}.1)
    endif()
    if(page STREQUAL "ondavix")
      set(sections $<TARGET_FILE:window_manual_sections> ${language} ${out}.configured ${out})
      set(sections_depends window_manual_sections)
    else()
      string(REPLACE "ondavix-" "" tool ${page})
      set(sections $<TARGET_FILE:manual_sections> ${tool} ${out}.configured ${out})
      set(sections_depends manual_sections)
      if(NOT language STREQUAL "en")
        set(catalogue ${ONDAVIX_HELP_LOCALE_DIR}/${language}/LC_MESSAGES/ondavix.mo)
        list(APPEND sections ${catalogue})
        list(APPEND sections_depends ${catalogue})
      endif()
    endif()
    add_custom_command(OUTPUT ${out}
                       COMMAND ${CMAKE_COMMAND} -DIN=${in} -DOUT=${out}.configured
                               -DPROJECT_VERSION=${PROJECT_VERSION} -DONDAVIX_MANUAL_DATE=${ONDAVIX_MANUAL_DATE}
                               -DONDAVIX_HOME_PAGE=${ONDAVIX_HOME_PAGE} "-DONDAVIX_COPYRIGHT=${ONDAVIX_COPYRIGHT}"
                               -P ${PROJECT_SOURCE_DIR}/cmake/ConfigureFile.cmake
                       COMMAND ${sections}
                       DEPENDS ${in} ${PROJECT_SOURCE_DIR}/cmake/ConfigureFile.cmake ${sections_depends}
                       COMMENT "Writing the manual page ${page}(1), ${language}" VERBATIM)
  endforeach()
  foreach(language_page ${page} fr/${page})
    ondavix_gzip(${ONDAVIX_MAN_DIR}/${language_page}.1 ${ONDAVIX_MAN_DIR}/${language_page}.1.gz)
    list(APPEND compressed ${ONDAVIX_MAN_DIR}/${language_page}.1.gz)
  endforeach()
  install(FILES ${ONDAVIX_MAN_DIR}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${ONDAVIX_MAN_DIR}/fr/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
  ondavix_install_destination(${CMAKE_INSTALL_MANDIR}/man1)
  ondavix_install_destination(${CMAKE_INSTALL_MANDIR}/fr/man1)
endforeach()
add_custom_target(ondavix_compressed_docs ALL DEPENDS ${compressed})
