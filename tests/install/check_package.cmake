# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from BUILD_DIR and checks its name, its
# computed dependencies and its files.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND cpack -G DEB -B ${OUT} --config ${BUILD_DIR}/CPackConfig.cmake
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${out}\n${err}")
endif()
file(GLOB packages ${OUT}/ondavix_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one ondavix_*.deb, found: ${packages}")
endif()
execute_process(COMMAND ${DPKG_DEB} -f ${packages} Package Version Depends OUTPUT_VARIABLE fields)
message(STATUS "${packages}\n${fields}")
foreach(dependency libqt6widgets6 libqt6gui6 libqt6core6 libstdc\\+\\+6 libc6)
  if(NOT fields MATCHES "Depends:.*${dependency}")
    message(FATAL_ERROR "the package does not depend on ${dependency}:\n${fields}")
  endif()
endforeach()
execute_process(COMMAND ${DPKG_DEB} -c ${packages} OUTPUT_VARIABLE listing)
foreach(file usr/bin/ondavix usr/bin/ondavix-pattern usr/share/applications/org.ondavix.Ondavix.desktop
             usr/share/metainfo/org.ondavix.Ondavix.metainfo.xml)
  if(NOT listing MATCHES "${file}")
    message(FATAL_ERROR "the package lacks ${file}:\n${listing}")
  endif()
endforeach()
