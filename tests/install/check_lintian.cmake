# SPDX-License-Identifier: GPL-3.0-or-later
# lintian on the .changes in FOLDER, and so on the source package and every
# binary package: pedantic, informational and experimental tags shown, and
# any line it prints fails the test, but for two kinds of finding that are
# no fault of the package, each said in the output:
# - spelling-error-in-binary on a "word" that no source of SOURCE_DIR
#   holds: strings(1) reading a piece of machine code, where the compiler
#   stores the start of a literal as an immediate ("; defaulH");
# - newer-standards-version from a lintian whose newest policy is 4.6.2
#   (Debian 12's), of the policy debian/control names, 4.7.2 (Debian 13's):
#   one control file serves both releases (debian/control says why).
file(GLOB changes ${FOLDER}/ondavix_*.changes)
execute_process(COMMAND ${LINTIAN} --pedantic --display-info --display-experimental ${changes}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 AND NOT status EQUAL 1)
  message(FATAL_ERROR "lintian failed (${status}):\n${err}")
endif()

file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.hpp ${SOURCE_DIR}/*.ui ${SOURCE_DIR}/*.ts)
list(FILTER sources EXCLUDE REGEX "^${SOURCE_DIR}/(build|obj-)")
set(texts "")
foreach(source ${sources})
  file(READ ${source} text)
  string(APPEND texts "${text}\n")
endforeach()
file(STRINGS ${SOURCE_DIR}/debian/control standards REGEX "^Standards-Version:")

# Brackets and semicolons would split or join a CMake list's items.
string(REPLACE "[" "(" out "${out}")
string(REPLACE "]" ")" out "${out}")
string(REPLACE ";" "," out "${out}")
string(REPLACE "\n" ";" lines "${out}")
set(unexpected "")
foreach(line ${lines})
  if(line MATCHES "^[A-Z]: [^ ]+: spelling-error-in-binary ([^ ]+) ")
    set(word ${CMAKE_MATCH_1})
    if(word MATCHES "^[A-Za-z]+$" AND NOT texts MATCHES "(^|[^A-Za-z])${word}([^A-Za-z]|$)")
      message(STATUS "machine code read as a word: ${line}")
      continue()
    endif()
  elseif(line MATCHES "^W: [^:]+: newer-standards-version 4\\.7\\.2 \\(current is 4\\.6\\.2\\)$"
         AND standards STREQUAL "Standards-Version: 4.7.2")
    message(STATUS "Debian 13's policy, newer than Debian 12's lintian knows: ${line}")
    continue()
  endif()
  string(APPEND unexpected "${line}\n")
endforeach()
if(NOT unexpected STREQUAL "")
  message(FATAL_ERROR "lintian says:\n${unexpected}")
endif()
message(STATUS "lintian: nothing to say on ${changes}")
