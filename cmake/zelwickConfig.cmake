# SPDX-License-Identifier: GPL-3.0-or-later
# find_package(zelwick) gives the imported targets zelwick::util,
# zelwick::texture and zelwick::play, each with its include folder and the
# zelwick libraries its headers use. The headers name nothing of SDL or
# OpenGL, so nothing else is looked for: a program that opens a window and
# draws links those itself.
include("${CMAKE_CURRENT_LIST_DIR}/zelwickTargets.cmake")
