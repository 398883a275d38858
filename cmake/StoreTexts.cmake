# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the AppStream metainfo, written in English in
# resources/ with their translations in resources/po/ (one .po a language,
# listed in LINGUAS), merged by gettext's msgfmt. The metainfo is first
# configured with the home page and the releases of debian/changelog.
#   cmake --build <build> --target update_store_translations
# brings the .po files up to the English texts.
find_program(MSGFMT msgfmt REQUIRED)
set(po ${PROJECT_SOURCE_DIR}/resources/po)
file(STRINGS ${po}/LINGUAS languages)
list(TRANSFORM languages PREPEND ${po}/ OUTPUT_VARIABLE translations)
list(TRANSFORM translations APPEND .po)

set(ONDAVIX_DESKTOP_ENTRY ${PROJECT_BINARY_DIR}/${ONDAVIX_APP_ID}.desktop)
set(ONDAVIX_METAINFO ${PROJECT_BINARY_DIR}/${ONDAVIX_APP_ID}.metainfo.xml)
set(desktop_template ${ONDAVIX_RESOURCES}/${ONDAVIX_APP_ID}.desktop.in)
set(metainfo_template ${PROJECT_BINARY_DIR}/metainfo-template/${ONDAVIX_APP_ID}.metainfo.xml)
# What of the metainfo is translated is said by our own ITS rules
# (resources/its/), found by their name: msgfmt's and xgettext's choice
# otherwise depends on the rules other packages install (appstream's
# translate the keywords, gettext's own do not), and so would the package.
set(its_rules ${ONDAVIX_RESOURCES}/its)
set(metainfo_its ${its_rules}/ondavix-metainfo.its)
# The merge but its output (-o FILE), which the tests run too.
set(ONDAVIX_METAINFO_MERGE ${CMAKE_COMMAND} -E env GETTEXTDATADIRS=${ONDAVIX_RESOURCES} ${MSGFMT} --xml
                           --language=OndavixMetaInfo --template=${metainfo_template} -d ${po})
configure_file(${ONDAVIX_RESOURCES}/${ONDAVIX_APP_ID}.metainfo.xml.in ${metainfo_template} @ONLY)

add_custom_command(OUTPUT ${ONDAVIX_DESKTOP_ENTRY}
                   COMMAND ${MSGFMT} --desktop --template=${desktop_template} -d ${po} -o ${ONDAVIX_DESKTOP_ENTRY}
                   DEPENDS ${desktop_template} ${translations} ${po}/LINGUAS VERBATIM)
add_custom_command(OUTPUT ${ONDAVIX_METAINFO}
                   COMMAND ${ONDAVIX_METAINFO_MERGE} -o ${ONDAVIX_METAINFO}
                   DEPENDS ${metainfo_template} ${translations} ${po}/LINGUAS ${metainfo_its}
                           ${its_rules}/ondavix-metainfo.loc VERBATIM)
add_custom_target(ondavix_store_texts ALL DEPENDS ${ONDAVIX_DESKTOP_ENTRY} ${ONDAVIX_METAINFO})

# How xgettext draws the texts of each, which the tests do too.
set(ONDAVIX_DESKTOP_XGETTEXT_OPTIONS --from-code=UTF-8 -k -kGenericName -kComment -kKeywords)
set(ONDAVIX_METAINFO_XGETTEXT_OPTIONS --from-code=UTF-8 --its=${metainfo_its})
find_program(XGETTEXT xgettext)
find_program(MSGMERGE msgmerge)
if(XGETTEXT AND MSGMERGE)
  set(pot ${PROJECT_BINARY_DIR}/store-texts.pot)
  set(update_commands)
  foreach(translation ${translations})
    list(APPEND update_commands COMMAND ${MSGMERGE} --update --backup=none --width=79 ${translation} ${pot})
  endforeach()
  # xgettext knows the desktop entry by its name, .in left aside; the
  # metainfo is read by our rules, joined after it. The .po files name the
  # texts' places from resources/.
  add_custom_target(update_store_translations
    COMMAND ${XGETTEXT} ${ONDAVIX_DESKTOP_XGETTEXT_OPTIONS} -o ${pot} ${ONDAVIX_APP_ID}.desktop.in
    COMMAND ${XGETTEXT} ${ONDAVIX_METAINFO_XGETTEXT_OPTIONS} --join-existing -o ${pot}
            ${ONDAVIX_APP_ID}.metainfo.xml.in
    ${update_commands}
    WORKING_DIRECTORY ${ONDAVIX_RESOURCES}
    VERBATIM)
endif()
