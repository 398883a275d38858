# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening a distribution builds its programs with: position-independent
# executables, a stack protector, fortified C library calls, and relocations
# that are read-only and bound at start-up. Installed programs carry no
# RUNPATH: they find Qt where the system keeps it.
option(ONDAVIX_HARDENING "Build with a distribution's hardening flags" ON)
if(ONDAVIX_HARDENING AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  # Fortification needs the optimiser: not in a debug build.
  add_compile_options(-fstack-protector-strong
                      $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
                      $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
set(CMAKE_SKIP_INSTALL_RPATH ON)
