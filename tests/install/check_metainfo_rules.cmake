# SPDX-License-Identifier: GPL-3.0-or-later
# The metainfo is merged by our own ITS rules whatever rules the machine
# has: MERGE (the build's msgfmt command, "|" between its words, but its
# -o FILE) run again with no rules installed at all, and with another
# package's rules for *.metainfo.xml that translate the summary alone,
# writes METAINFO (the build's) byte for byte; and that one translates
# each keyword, as a software centre's search in French reads them.
string(REPLACE "|" ";" merge "${MERGE}")
set(empty ${WORK}/no-rules)
set(other ${WORK}/other-rules)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${empty} ${other}/gettext/its ${other}/its)
set(other_loc [=[<?xml version="1.0"?>
<locatingRules>
  <locatingRule name="MetaInfo" pattern="*.metainfo.xml">
    <documentRule localName="component" target="metainfo.its"/>
  </locatingRule>
</locatingRules>
]=])
set(other_its [=[<?xml version="1.0"?>
<its:rules xmlns:its="http://www.w3.org/2005/11/its" version="2.0">
  <its:translateRule selector="/component" translate="no"/>
  <its:translateRule selector="/component/summary" translate="yes"/>
</its:rules>
]=])
# Where msgfmt looks besides its own: XDG_DATA_DIRS' gettext/its, and
# gettext's own rules under GETTEXTDATADIR/its.
foreach(folder ${other}/gettext/its ${other}/its)
  file(WRITE ${folder}/metainfo.loc "${other_loc}")
  file(WRITE ${folder}/metainfo.its "${other_its}")
endforeach()

file(READ ${METAINFO} built)
foreach(case "none|${empty}" "another package's|${other}")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 rules)
  set(out ${WORK}/merged.xml)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${rules} GETTEXTDATADIR=${rules} ${merge} -o ${out}
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the merge failed with ${name} rules installed (${status}): ${err}")
  endif()
  file(READ ${out} merged)
  if(NOT merged STREQUAL built)
    message(FATAL_ERROR "with ${name} rules installed the metainfo differs from ${METAINFO}:\n${merged}")
  endif()
  message(STATUS "rules installed: ${name}; the metainfo is the build's")
endforeach()

string(REGEX MATCHALL "<keyword>[^<]*</keyword>" english "${built}")
string(REGEX MATCHALL "<keyword xml:lang=\"fr\">[^<]*</keyword>" french "${built}")
list(LENGTH english english_count)
list(LENGTH french french_count)
if(english_count LESS 1 OR NOT french_count EQUAL english_count)
  message(FATAL_ERROR "${english_count} keywords, ${french_count} in French:\n${built}")
endif()
message(STATUS "${english_count} keywords, each in French")
