# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the source and binary packages with dpkg-buildpackage twice, from
# two copies of SOURCE_DIR in OUT/first and OUT/second, the second at another
# path, in another time zone and locale and under another umask, so that
# the two results can be compared byte for byte. BUILD_DIR, if it lies in
# the source, is not copied.
file(REMOVE_RECURSE ${OUT})
set(excluded --exclude-vcs --exclude=./build --exclude=./obj-*)
file(RELATIVE_PATH build_in_source ${SOURCE_DIR} ${BUILD_DIR})
if(NOT build_in_source MATCHES "^\\.\\.")
  list(APPEND excluded --exclude=./${build_in_source})
endif()

# build_in(<folder> <umask> <variable=value>...)
function(build_in folder umask)
  set(tree ${OUT}/${folder}/ondavix-${VERSION})
  file(MAKE_DIRECTORY ${tree})
  execute_process(COMMAND tar -C ${SOURCE_DIR} ${excluded} -cf - .
                  COMMAND tar -C ${tree} -xf -
                  RESULT_VARIABLE copied)
  if(NOT copied EQUAL 0)
    message(FATAL_ERROR "copying the source to ${tree} failed")
  endif()
  string(TIMESTAMP start "%s" UTC)
  execute_process(COMMAND env ${ARGN} sh -c "umask ${umask} && exec dpkg-buildpackage -us -uc"
                  WORKING_DIRECTORY ${tree}
                  RESULT_VARIABLE status OUTPUT_FILE ${OUT}/${folder}/build.log ERROR_FILE ${OUT}/${folder}/build.log)
  string(TIMESTAMP end "%s" UTC)
  math(EXPR seconds "${end} - ${start}")
  if(NOT status EQUAL 0)
    file(READ ${OUT}/${folder}/build.log log)
    string(LENGTH "${log}" length)
    math(EXPR tail "${length} - 4000")
    if(tail GREATER 0)
      string(SUBSTRING "${log}" ${tail} -1 log)
    endif()
    message(FATAL_ERROR "dpkg-buildpackage in ${tree} failed (${status}):\n${log}")
  endif()
  message(STATUS "dpkg-buildpackage in ${tree}: ${seconds} s")
endfunction()

build_in(first 022 TZ=UTC LC_ALL=C.UTF-8)
build_in(second/elsewhere 002 TZ=Pacific/Kiritimati LC_ALL=C LANGUAGE=fr)
