# SPDX-License-Identifier: GPL-3.0-or-later
# What an installed Ondavix is: three programs with their manual pages (the
# window's in English and French), a desktop entry and AppStream metainfo
# sharing one application id, the icon under that id at every size a
# desktop asks for. The Debian package adds its copyright and changelog.
include(GNUInstallDirs)
set(ONDAVIX_RESOURCES ${PROJECT_SOURCE_DIR}/resources)
set(ONDAVIX_ICON_SIZES 16 22 24 32 48 64 128 256)

find_program(GZIP gzip REQUIRED)
# Compressed as Debian wants them: best compression, no name or time stamp.
function(ondavix_gzip source output)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${GZIP} -9 -n -c ${source} > ${output}
                     DEPENDS ${source} VERBATIM)
endfunction()

set(installed_programs ondavix-pattern ondavix-fit)
if(ONDAVIX_GUI)
  list(APPEND installed_programs ondavix)
endif()
install(TARGETS ${installed_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
ondavix_install_destination(${CMAKE_INSTALL_BINDIR})
# Installed stripped, without the compiler's notes. A distribution's own
# tools strip at packaging time instead, keeping the debugging symbols in a
# package of their own.
option(ONDAVIX_STRIP_ON_INSTALL "Strip the programs as they are installed" ON)
if(ONDAVIX_STRIP_ON_INSTALL)
  foreach(program ${installed_programs})
    install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")")
  endforeach()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/ManPages.cmake)

# bash completion, found by the name of the command being completed: one
# script under each program's name.
foreach(program ${installed_programs})
  install(FILES ${ONDAVIX_RESOURCES}/bash-completion/ondavix
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME ${program})
endforeach()
ondavix_install_destination(${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

if(ONDAVIX_GUI)
  include(${CMAKE_CURRENT_LIST_DIR}/StoreTexts.cmake)
  install(FILES ${ONDAVIX_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${ONDAVIX_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  ondavix_install_destination(${CMAKE_INSTALL_DATADIR}/applications)
  ondavix_install_destination(${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size ${ONDAVIX_ICON_SIZES})
    install(FILES ${ONDAVIX_RESOURCES}/icons/ondavix-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${ONDAVIX_APP_ID}.png)
    ondavix_install_destination(${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES ${ONDAVIX_RESOURCES}/artwork/ondavix.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${ONDAVIX_APP_ID}.svg)
  ondavix_install_destination(${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
