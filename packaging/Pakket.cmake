# The Debian package, made by CPack from the same install rules as
# `cmake --install`, out of the build folder as it stands:
#   cpack --config <build>/CPackConfig.cmake      (bash build.sh deb does this)
# It installs into /usr. What Debian asks of a package beyond the install
# (the copyright file, the changelog, compressed manual pages) is added to
# the staged files by PakketAfmaken.cmake. The desktop's indexes of file
# types, menu entries and icons are brought up to date by the triggers of
# the packages that own them, so the package has no scripts of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tegelraadsel)
set(CPACK_PACKAGE_VENDOR "${TR_ONTWIKKELAAR}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "nonogram puzzles to solve by hand or automatically, and to make")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/pakket)
# The install is staged under DESTDIR with the prefix /usr, so that the menu
# entry and the manual pages name /usr, where the package puts the files.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Only the program's own files (not the tests'), under a record of their
# own: the files and folders a `cmake --install` from this build folder
# wrote down for `uninstall` stay as they are.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
# Stripped by PakketAfmaken.cmake, as Debian strips.
set(CPACK_STRIP_FILES OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/PakketAfmaken.cmake)
set(CPACK_TR_BRON ${CMAKE_CURRENT_SOURCE_DIR})
set(CPACK_TR_BOUW ${CMAKE_CURRENT_BINARY_DIR})
set(CPACK_TR_ID ${tr_id})
set(CPACK_TR_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_TR_DATADIR ${CMAKE_INSTALL_DATADIR})
set(CPACK_TR_PROGRAMMAS ${tr_programmas})
set(CPACK_TR_VERSIE ${PROJECT_VERSION})
set(CPACK_TR_DATUM ${TR_UITGAVEDATUM})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TR_ONTWIKKELAAR} <${TR_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TR_WEBADRES}")
# The libraries the programs link, found by dpkg-shlibdeps; besides them the
# toolkit's plugins the window needs: the platform (to open a window at all)
# and SVG (its icons).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
# Dutch in the toolkit's own dialogs; completion of the tools' options.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
# CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Nonograms are grid puzzles in which the numbers beside each row and above
each column give, in order, the lengths of the runs of coloured cells in
that line. Tegelraadsel opens puzzles of up to 80 by 80 cells in one to
three colours, and the puzzles of other programs (.non, webpbn XML).
.
Solve a puzzle with the mouse or the keyboard, with undo, hints that say
why and a check for wrong cells; let the program solve it line by line or
completely; make puzzles by typing their clues, by drawing their picture
or from an image, and print them. Tools for the terminal solve, print and
make puzzles in bulk. The program speaks English and Dutch.")
# The copyright file names the year of the newest release.
string(SUBSTRING "${TR_UITGAVEDATUM}" 0 4 TR_JAAR)
configure_file(debian/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)
include(CPack)
