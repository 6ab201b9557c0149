# `cpack -G DEB` in the build folder: package listmule with the programs and
# their manual pages, and listmule-dev with the library for other programs.
set(CPACK_PACKAGE_NAME listmule)
set(CPACK_PACKAGE_VENDOR "LISTMULE developers")
set(CPACK_PACKAGE_CONTACT "LISTMULE developers <listmule@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs library)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME listmule)
set(CPACK_COMPONENT_PROGRAMS_DESCRIPTION
  "Marks files in a bulletin board's file list and writes a transfer script\n\
LISTMULE shows a captured file list full screen, lets you mark the files to\n\
download or upload, and writes a script for the terminal program; MULESET\n\
edits the settings it reads.")
# The shared libraries (ncurses' terminfo library, the C++ library) are read
# off the programs; the terminal descriptions they look up are data.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "ncurses-base")
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_RECOMMENDS "ncurses-term")

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME listmule-dev)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_LIBRARY_DESCRIPTION
  "Text-mode window, keyboard and data-entry library of LISTMULE\n\
Static libraries, headers, a CMake package (find_package(listmule)) and a\n\
pkg-config file for programs that draw overlapping windows and forms on an\n\
80 x 25 terminal.")
set(CPACK_DEBIAN_LIBRARY_PACKAGE_DEPENDS "libncurses-dev, pkg-config")

include(CPack)
