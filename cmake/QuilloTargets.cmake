# Compiler warnings for the project's own targets: warnings are errors. Not in the sanitizer build:
# instrumented code gives GCC's flow warnings false positives (array bounds of checked reads, GCC's
# manual advises against -Werror with sanitizers); the plain build keeps every warning an error.
function(quillo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(NOT QUILLO_SANITIZE)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# QScintilla (Qt 6 build) ships no CMake package; find it by hand.
find_path(QSCINTILLA_INCLUDE_DIR Qsci/qsciscintilla.h
  PATHS /usr/include/x86_64-linux-gnu/qt6 /usr/include/qt6 ${Qt6_DIR}/../../../include/qt6)
find_library(QSCINTILLA_LIBRARY NAMES qscintilla2_qt6)
if(NOT QSCINTILLA_INCLUDE_DIR OR NOT QSCINTILLA_LIBRARY)
  message(FATAL_ERROR "QScintilla for Qt 6 not found (Debian package libqscintilla2-qt6-dev)")
endif()
add_library(QScintilla::QScintilla UNKNOWN IMPORTED)
set_target_properties(QScintilla::QScintilla PROPERTIES
  IMPORTED_LOCATION ${QSCINTILLA_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${QSCINTILLA_INCLUDE_DIR}
  INTERFACE_LINK_LIBRARIES "Qt6::Widgets;Qt6::PrintSupport")

# quillo_add_test(<name> SOURCES <files...> [LIBS <targets...>] [DESKTOP])
# One Qt Test executable registered with CTest, run headless on the offscreen platform. DESKTOP: run
# on a private X server with a window manager instead (scripts/with-desktop.sh), labelled "desktop".
function(quillo_add_test name)
  cmake_parse_arguments(ARG "DESKTOP" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE quillo_test_support ${ARG_LIBS} Qt6::Test)
  quillo_warnings(${name})
  if(ARG_DESKTOP)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-desktop.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS desktop)
    set(platform xcb)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(platform offscreen)
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox"
    TIMEOUT 600)
  if(QUILLO_SANITIZE AND ARG_DESKTOP)
    # Qt's GLX integration loads Mesa's software driver (swrast_dri.so), which keeps a 128-byte
    # buffer from its start-up and is unloaded (dlclose) before LeakSanitizer reports, so the leak
    # shows in an "unknown module" that no suppression can name. The desktop tests draw with the
    # raster engine and need no OpenGL: without the integration the driver is never loaded, and Qt
    # Quick (the web view's compositor) then draws in software.
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QT_XCB_GL_INTEGRATION=none;QT_QUICK_BACKEND=software")
  endif()
  if(QUILLO_SANITIZE AND "Qt6::WebEngineWidgets" IN_LIST ARG_LIBS)
    # Chromium inside Qt WebEngine deletes some of its objects through a type of another size (its
    # own code, not instrumented); the sized-delete check is off for the tests that load it only.
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:new_delete_type_mismatch=0")
  endif()
endfunction()
