# The Debian package of both programs (scripts/package.sh builds it). The libraries come from
# dpkg-shlibdeps; what no library check finds is named by hand: the dictionary the spelling
# check opens, the fonts the windows ask for, and the plugin that draws the SVG icons. With
# Liberation alone, fontconfig gives its monospaced face for "sans-serif", the system font of
# every window and help page; DejaVu brings the sans-serif face it chooses first.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tidemark-vb)
set(CPACK_PACKAGE_VENDOR "Tidemark/VB")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "restyles the source code of classic Visual Basic projects")
set(CPACK_PACKAGE_DESCRIPTION
    "Tidemark/VB rewrites the modules of a Visual Basic project (.MAK) by formatting settings:\n"
    "block indentation, one statement per line, aligned declarations, comment layout and\n"
    "procedure headers. It writes a styled copy of the project into an output directory.\n"
    "The package holds the command line tidemark-vb and the desktop program tidemark-vb-gui.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "Tidemark/VB developers <tidemark-vb@localhost>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tidemark-vb)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "hunspell-en-us, fonts-liberation2, fonts-dejavu-core, libqt6svg6")
# cpack builds only what it installs: scripts/package.sh builds the two programs, not the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
include(CPack)
