# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of the game (scripts/package.sh): the program, its data,
# the three libraries and the desktop files, for a tree configured with
# CMAKE_INSTALL_PREFIX=/usr. The headers stay out (component Development).
set(CPACK_PACKAGE_NAME brindle)
set(CPACK_PACKAGE_VENDOR "Brindle Kittens")
set(CPACK_PACKAGE_CONTACT "Brindle Kittens")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-blocks puzzle game about rescuing kittens from ice")
set(CPACK_PACKAGE_INSTALL_DIRECTORY brindle)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};brindle;Runtime;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://brindlekittens.org/")
# The summary above is the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pieces of four blocks fall into a snowy field; each block is ice, a kitten
frozen in ice, or a kitten. Fill a row with ice and frozen kittens and it
melts, thawing the kittens; join five or more kittens and they are rescued.
Rescue enough and the level rises. The ten best games are kept.")
# The libraries the program links come from dpkg-shlibdeps; the Mesa drivers
# are opened at run time by libGL, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri")

include(CPack)
