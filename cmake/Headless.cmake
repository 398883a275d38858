# SPDX-License-Identifier: GPL-3.0-or-later
# Tests and benchmarks that open windows run on Qt's offscreen platform;
# this is the one place that says so.
#
# ondavix_headless(<test>... [OPTIONS <platform options>] [ENV <variable=value>...])
#   OPTIONS are appended to the platform's name, as in offscreen:configfile=...
function(ondavix_headless)
  cmake_parse_arguments(H "" "OPTIONS" "ENV" ${ARGN})
  set(platform offscreen)
  if(H_OPTIONS)
    string(APPEND platform ":${H_OPTIONS}")
  endif()
  set_property(TEST ${H_UNPARSED_ARGUMENTS} APPEND PROPERTY ENVIRONMENT
               "QT_QPA_PLATFORM=${platform}" "QT_QPA_OFFSCREEN_NO_GLX=1" ${H_ENV})
endfunction()
