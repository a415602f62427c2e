# The Debian package: cpack in a build folder turns the install tree of game/app/Install.cmake
# into vorpane_<version>_<arch>.deb (scripts/package does it). The binaries are stripped as
# they go in; the unstripped ones stay in the build folder.
# cpack packs what the build has made and builds nothing itself: scripts/package builds
# first, and the package test must not start a build while the other tests run.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorpane)
set(CPACK_PACKAGE_VENDOR "Vorpane maintainers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories as Debian has them, whatever the umask of the one who packs.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "stacking word game on a ten by ten board")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VORPANE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VORPANE_HOMEPAGE}")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries from dpkg-shlibdeps; by name what no library names: the fonts (the tile
# style asks for Arial, which fontconfig maps to Liberation Sans) and Qt's platform
# plugins, which Qt's GUI library only recommends (Debian 12 keeps the X11 one in the GUI
# library itself; the others come with this package).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins")
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vorpane is a word game for up to four players, each a person or the
computer. Players draw seven letter tiles and take turns laying words of
two to ten letters in a row or column of a ten by ten board. A tile may be
laid on top of another, up to five high, and a word scores the heights of
the stacks under its letters.

The game has computer players of adjustable strength, a hint, a solver
that finds the best-scoring word, British and American English word lists
that players can extend, saved games, score sheets and a full-screen mode.

The package also holds Gildry, an editor for the look of the letter tiles,
and vorpane-cli, which runs the game's engine and word lists on the
command line.")
include(CPack)
