# SPDX-License-Identifier: GPL-3.0-or-later
# Every language of PO_DIR (its LINGUAS) translates every text as the
# sources now are: the .po merged with the texts xgettext draws (with
# XGETTEXT_ARGS, @@ between them, run in SOURCE_DIR, and then those of
# XGETTEXT_JOIN_ARGS where given, joined to them) has nothing untranslated
# and nothing fuzzy, and msgfmt --check finds no fault.
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "@@" ";" arguments "${XGETTEXT_ARGS}")
execute_process(COMMAND ${XGETTEXT} ${arguments} -o ${WORK}/texts.pot
                WORKING_DIRECTORY ${SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
if(XGETTEXT_JOIN_ARGS)
  string(REPLACE "@@" ";" arguments "${XGETTEXT_JOIN_ARGS}")
  execute_process(COMMAND ${XGETTEXT} ${arguments} --join-existing -o ${WORK}/texts.pot
                  WORKING_DIRECTORY ${SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
endif()
file(STRINGS ${PO_DIR}/LINGUAS languages)
foreach(language ${languages})
  execute_process(COMMAND ${MSGMERGE} --quiet ${PO_DIR}/${language}.po ${WORK}/texts.pot -o ${WORK}/${language}.po
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${WORK}/${language}.po
                  ERROR_VARIABLE statistics RESULT_VARIABLE status)
  message(STATUS "${language}: ${statistics}")
  if(NOT status EQUAL 0 OR statistics MATCHES "untranslated|fuzzy")
    message(FATAL_ERROR "${PO_DIR}/${language}.po does not translate every text: ${statistics}")
  endif()
endforeach()
