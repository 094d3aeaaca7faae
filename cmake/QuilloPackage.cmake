# `cpack -G DEB` in the build folder (./package.sh does it all): a Debian package of what
# `cmake --install` puts below /usr, with the files a Debian package carries beside it.
set(QUILLO_HOMEPAGE "https://www.vantor.example.com/")
# Where desktop/screenshot.png is published for software centres.
set(QUILLO_SCREENSHOT_URL "https://www.vantor.example.com/quillo/screenshot.png")
set(QUILLO_CONTACT "Vantor Quillo developers <quillo@vantor.example.com>")

set(generated "${PROJECT_BINARY_DIR}/packaging")
configure_file(desktop/com.vantor.quillo.metainfo.xml "${generated}/com.vantor.quillo.metainfo.xml" @ONLY)
configure_file(packaging/quillo.1 "${generated}/quillo.1" @ONLY)
configure_file(packaging/changelog "${generated}/changelog" @ONLY)
# Debian compresses manual pages and changelogs with -n, so the package is the same on every build.
foreach(file quillo.1 changelog)
  add_custom_command(OUTPUT "${generated}/${file}.gz"
    COMMAND gzip -9nkf "${generated}/${file}"
    DEPENDS "${generated}/${file}" VERBATIM)
  list(APPEND compressed "${generated}/${file}.gz")
endforeach()
add_custom_target(quillo_package_files ALL DEPENDS ${compressed})

install(FILES "${generated}/com.vantor.quillo.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES "${generated}/quillo.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright "${generated}/changelog.gz" DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillo)
set(CPACK_PACKAGE_VENDOR Vantor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${QUILLO_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for web pages and plain text written by hand")
set(CPACK_PACKAGE_DESCRIPTION
  "Quillo edits HTML and plain text documents by hand: tag and entity commands, an\n"
  "AutoComplete popup, code templates, table, form and frameset wizards, text\n"
  "tools, open from HTTP, save to FTP, an embedded browser preview, a folder bar,\n"
  "colour tools and spell checking.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUILLO_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the X11/Wayland platform plugins and the
# SVG image plugin that draws the program's icon.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-en-us, adwaita-icon-theme")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
