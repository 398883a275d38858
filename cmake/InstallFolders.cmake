# SPDX-License-Identifier: GPL-3.0-or-later
# The folders an install makes. CMake lists the files it installed in
# install_manifest.txt, not the folders it made for them: an install also
# writes install_folders.txt beside it, the folders of the prefix (itself
# included) that were not there before it and are now, the deepest first,
# joined to those an earlier install made that are still there. An
# uninstall removes each when it is left empty, and no folder that was
# there before: a new Debian has /usr/local/share/man, empty, which man
# reads.
#   ondavix_install_destination(<DESTINATION>)  for each install rule
#   ondavix_install_folders_recorded()          once, after every rule
# Included before any install rule, so that the folders are looked at
# before the first file is installed.
set(ONDAVIX_INSTALL_FOLDERS ${PROJECT_BINARY_DIR}/install_folders.txt)
set(destinations_script ${PROJECT_BINARY_DIR}/install_destinations.cmake)

function(ondavix_install_destination destination)
  set_property(GLOBAL APPEND PROPERTY ONDAVIX_INSTALL_DESTINATIONS ${destination})
endfunction()

# Before the first file: the folders of the destinations, up to the prefix,
# that are not there.
install(CODE "include(\"${destinations_script}\")")
install(CODE [[
set(ondavix_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "(.)/+$" "\\1" ondavix_root "${ondavix_root}")
set(ondavix_absent_folders)
foreach(destination ${ondavix_install_destinations})
  if(IS_ABSOLUTE "${destination}")
    set(folder "$ENV{DESTDIR}${destination}")
  else()
    set(folder "${ondavix_root}/${destination}")
  endif()
  cmake_path(NORMAL_PATH folder)
  string(REGEX REPLACE "(.)/+$" "\\1" folder "${folder}")
  # Only the prefix and what it holds.
  cmake_path(IS_PREFIX ondavix_root "${folder}" NORMALIZE inside)
  while(inside)
    if(NOT IS_DIRECTORY "${folder}")
      list(APPEND ondavix_absent_folders "${folder}")
    endif()
    if(folder STREQUAL ondavix_root)
      break()
    endif()
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
endforeach()
]])

function(ondavix_install_folders_recorded)
  get_property(destinations GLOBAL PROPERTY ONDAVIX_INSTALL_DESTINATIONS)
  list(REMOVE_DUPLICATES destinations)
  file(WRITE ${destinations_script} "set(ondavix_install_destinations \"${destinations}\")\n")
  # After the last file: those that are there now, with an earlier
  # install's that are still there.
  install(CODE "set(ondavix_folders_file \"${ONDAVIX_INSTALL_FOLDERS}\")")
  install(CODE [[
set(ondavix_made_folders)
foreach(folder ${ondavix_absent_folders})
  if(IS_DIRECTORY "${folder}")
    list(APPEND ondavix_made_folders "${folder}")
  endif()
endforeach()
if(EXISTS "${ondavix_folders_file}")
  file(STRINGS "${ondavix_folders_file}" earlier)
  foreach(folder ${earlier})
    if(IS_DIRECTORY "${folder}")
      list(APPEND ondavix_made_folders "${folder}")
    endif()
  endforeach()
endif()
list(REMOVE_DUPLICATES ondavix_made_folders)
# A folder sorts before what it holds: reversed, the deepest come first.
list(SORT ondavix_made_folders)
list(REVERSE ondavix_made_folders)
list(JOIN ondavix_made_folders "\n" listed)
if(NOT listed STREQUAL "")
  string(APPEND listed "\n")
endif()
file(WRITE "${ondavix_folders_file}" "${listed}")
]])
endfunction()
