# SPDX-License-Identifier: GPL-3.0-or-later
# What an installed Ondavix is: two programs, a desktop entry and AppStream
# metainfo sharing one application id, and the icon under that id.
include(GNUInstallDirs)
set(ONDAVIX_RESOURCES ${PROJECT_SOURCE_DIR}/resources)

install(TARGETS ondavix-pattern RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(ONDAVIX_GUI)
  install(TARGETS ondavix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  configure_file(${ONDAVIX_RESOURCES}/${ONDAVIX_APP_ID}.metainfo.xml.in
                 ${PROJECT_BINARY_DIR}/${ONDAVIX_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${ONDAVIX_RESOURCES}/${ONDAVIX_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_BINARY_DIR}/${ONDAVIX_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${ONDAVIX_RESOURCES}/ondavix-32.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
          RENAME ${ONDAVIX_APP_ID}.png)
  install(FILES ${ONDAVIX_RESOURCES}/${ONDAVIX_APP_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# cpack -G DEB in the build tree: dependencies from the shared libraries.
set(CPACK_PACKAGE_NAME ondavix)
set(CPACK_PACKAGE_VENDOR "The Ondavix developers")
set(CPACK_PACKAGE_CONTACT "The Ondavix developers <dev@ondavix.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Young's double-slit experiment for teaching")
set(CPACK_PACKAGE_DESCRIPTION
    "Ondavix shows the interference pattern of two slits on a screen 1 m behind them, following three sliders (slit width, separation, wavelength) at once. It includes ondavix-pattern, which prints the pattern for one setting.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${ONDAVIX_HOME_PAGE}")
set(CPACK_STRIP_FILES ON)
include(CPack)
