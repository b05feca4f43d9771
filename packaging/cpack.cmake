# Debian package of the game (`cpack -G DEB` in the build directory): everything that
# `cmake --install` puts in place, under /usr, with the runtime libraries as dependencies.
if(NOT UNIX OR APPLE)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pentomino)
set(CPACK_PACKAGE_VENDOR "The Pentomino developers")
set(CPACK_PACKAGE_CONTACT "The Pentomino developers <pentomino@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle: cover figures with the twelve pentominoes")
# Lines of at most 80 characters, as the package tools show them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Pentomino is a puzzle for one player. Choose one of 100 figures (rectangles,"
  "animals, objects and letters) and cover all its cells with the twelve"
  "pentominoes, the twelve shapes made of five squares."
  ""
  "The pieces are dragged, turned and mirrored with the mouse. A clock shows the"
  "time spent on the figure, and a picture of a solution can be looked at for a"
  "penalty of one minute. The user interface is in German.")
set(CPACK_STRIP_FILES ON)
# Directories as Debian expects them (the build machine's umask must not leak into the package).
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps (package dpkg-dev) turns the libraries the program links into dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The stand-ins the program asks for where the designed fonts (Verdana, MS Sans Serif) are
# missing: DejaVu Sans and Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-liberation2")

# Debian keeps games in /usr/games, while `cmake --install` puts the program in the usual
# bindir; the package moves it once CPack has staged the files. The menu entry starts it by
# name only (Exec=pentomino), so it is found in either place.
set(_to_games ${CMAKE_BINARY_DIR}/cpack-debian-games.cmake)
file(CONFIGURE OUTPUT ${_to_games} @ONLY CONTENT [=[
set(_staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(CPACK_GENERATOR STREQUAL "DEB" AND EXISTS "${_staged}/@CMAKE_INSTALL_BINDIR@/pentomino")
  file(MAKE_DIRECTORY "${_staged}/games")
  file(RENAME "${_staged}/@CMAKE_INSTALL_BINDIR@/pentomino" "${_staged}/games/pentomino")
  file(GLOB _left "${_staged}/@CMAKE_INSTALL_BINDIR@/*")
  if(NOT _left)
    file(REMOVE_RECURSE "${_staged}/@CMAKE_INSTALL_BINDIR@")
  endif()
endif()
]=])
set(CPACK_PRE_BUILD_SCRIPTS ${_to_games})

# A source package (`cpack --config CPackSourceConfig.cmake`) leaves out the build trees.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/" "/out/")

include(CPack)
