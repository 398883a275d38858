# SPDX-License-Identifier: GPL-3.0-or-later
# Every language of resources/po/ translates every text of the desktop
# entry and the metainfo as they now are: the .po merged with the texts
# drawn from the English files has nothing untranslated and nothing fuzzy.
set(po ${SOURCE_DIR}/resources/po)
set(resources ${SOURCE_DIR}/resources)
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${XGETTEXT} --from-code=UTF-8 -k -kGenericName -kComment -kKeywords -o ${WORK}/texts.pot
                        ${resources}/${APP_ID}.desktop.in ${resources}/${APP_ID}.metainfo.xml.in
                COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS ${po}/LINGUAS languages)
foreach(language ${languages})
  execute_process(COMMAND ${MSGMERGE} --quiet ${po}/${language}.po ${WORK}/texts.pot -o ${WORK}/${language}.po
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${WORK}/${language}.po
                  ERROR_VARIABLE statistics RESULT_VARIABLE status)
  message(STATUS "${language}: ${statistics}")
  if(NOT status EQUAL 0 OR statistics MATCHES "untranslated|fuzzy")
    message(FATAL_ERROR "resources/po/${language}.po does not translate every text: ${statistics}")
  endif()
endforeach()
