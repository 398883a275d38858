# SPDX-License-Identifier: GPL-3.0-or-later
# configure_file at build time, for a file that a build step makes: IN to
# OUT, @VARIABLES@ from -D.
configure_file(${IN} ${OUT} @ONLY)
