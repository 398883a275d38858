# SPDX-License-Identifier: GPL-3.0-or-later
# The tools' --help in other languages: gettext catalogues, one .po a
# language in tools/po/ (listed in LINGUAS), made into .mo files by msgfmt
# and installed under share/locale. A tool finds them from its own folder,
# so the build lays them out beside the tools as an install does.
#   cmake --build <build> --target update_help_translations
# brings the .po files up to the texts marked N_ in tools/.
include(GNUInstallDirs)
find_program(MSGFMT msgfmt REQUIRED)
set(po ${PROJECT_SOURCE_DIR}/tools/po)
file(STRINGS ${po}/LINGUAS help_languages)
file(RELATIVE_PATH locale_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LOCALEDIR})
get_target_property(tools_folder ondavix-pattern BINARY_DIR)
cmake_path(ABSOLUTE_PATH locale_from_program BASE_DIRECTORY ${tools_folder} NORMALIZE OUTPUT_VARIABLE build_locale)
# Where the build's catalogues are, <language>/LC_MESSAGES/ondavix.mo: the
# manual pages' option texts are read from them too.
set(ONDAVIX_HELP_LOCALE_DIR ${build_locale})
target_compile_definitions(ondavix_tools PRIVATE ONDAVIX_LOCALE_FROM_PROGRAM="${locale_from_program}"
                           ONDAVIX_LOCALE_INSTALLED="${CMAKE_INSTALL_FULL_LOCALEDIR}")

set(catalogues)
foreach(language ${help_languages})
  set(mo ${build_locale}/${language}/LC_MESSAGES/ondavix.mo)
  # --check: a translation's format directives are those of its English.
  add_custom_command(OUTPUT ${mo}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${build_locale}/${language}/LC_MESSAGES
                     COMMAND ${MSGFMT} --check -o ${mo} ${po}/${language}.po
                     DEPENDS ${po}/${language}.po VERBATIM)
  install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
  ondavix_install_destination(${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
  list(APPEND catalogues ${mo})
endforeach()
add_custom_target(ondavix_help_catalogues ALL DEPENDS ${catalogues})
add_dependencies(ondavix-pattern ondavix_help_catalogues)

# The texts, as xgettext draws them from the tools' sources; the .po files
# name their places from the source folder.
set(ONDAVIX_HELP_SOURCES tools/flag_table.hpp tools/pattern_options.cpp tools/fit_options.cpp)
set(ONDAVIX_HELP_XGETTEXT_OPTIONS --language=C++ --from-code=UTF-8 --keyword= --keyword=N_ --add-comments=TRANSLATORS:
    --package-name=Ondavix --package-version=${PROJECT_VERSION} --msgid-bugs-address=https://${ONDAVIX_HOME_PAGE}/bugs)
find_program(XGETTEXT xgettext)
find_program(MSGMERGE msgmerge)
if(XGETTEXT AND MSGMERGE)
  set(pot ${PROJECT_BINARY_DIR}/help-texts.pot)
  set(update_commands)
  foreach(language ${help_languages})
    list(APPEND update_commands COMMAND ${MSGMERGE} --update --backup=none --width=79 ${po}/${language}.po ${pot})
  endforeach()
  add_custom_target(update_help_translations
    COMMAND ${XGETTEXT} ${ONDAVIX_HELP_XGETTEXT_OPTIONS} -o ${pot} ${ONDAVIX_HELP_SOURCES}
    ${update_commands}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    VERBATIM)
endif()
