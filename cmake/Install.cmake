# What `cmake --install` lays out: both programs, the desktop entry with its icon, the help pages
# where the installed desktop program looks for them, and the example project.
include(GNUInstallDirs)

install(TARGETS tidemark-vb tidemark-vb-gui RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/src/gui/tidemark-vb.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/src/gui/widgets/icons/tidemark.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME tidemark-vb.svg)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/help/ DESTINATION ${TIDEMARK_INSTALLED_HELP_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tidemark-vb/examples)
