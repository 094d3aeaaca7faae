# `cmake --install build --prefix <dir>`: the program in <dir>/bin, the files it ships (help, data) in
# <dir>/share/quillo where it looks for them, and its desktop entry and icon where desktops find them.
include(GNUInstallDirs)
install(TARGETS quillo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY help data DESTINATION ${CMAKE_INSTALL_DATADIR}/quillo)
install(FILES desktop/quillo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/quillo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
