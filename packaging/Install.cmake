# Installing the game (cmake --install, and the Debian package CPack makes from it): the
# program in bin/, its desktop module in lib/kestrova/, the assets in share/kestrova/,
# and what a desktop reads: the entry, the icons, the AppStream metadata, the man page.
# The program finds its module and assets relative to itself (src/app/InstallPaths.cpp),
# so the tree works under any prefix.
include(GNUInstallDirs)
set(KESTROVA_APP_ID io.kestrova.game)
set(KESTROVA_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/kestrova)
set(KESTROVA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/kestrova)
set(KESTROVA_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/kestrova)
file(RELATIVE_PATH _assets_from_bin /p/${CMAKE_INSTALL_BINDIR} /p/${KESTROVA_DATA_DIR}/assets)
file(RELATIVE_PATH _modules_from_bin /p/${CMAKE_INSTALL_BINDIR} /p/${KESTROVA_MODULE_DIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/app/InstallPaths.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             KESTROVA_INSTALL_ASSETS="${_assets_from_bin}" KESTROVA_INSTALL_MODULES="${_modules_from_bin}")
# A build tree's program finds the source tree's assets through a link beside it.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

install(TARGETS kestrova RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Installed under /usr (the Debian package), the game is also where Debian keeps games.
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}/usr/games\")
    file(CREATE_LINK ../${CMAKE_INSTALL_BINDIR}/kestrova \"\$ENV{DESTDIR}/usr/games/kestrova\" SYMBOLIC)
  endif()")
if(TARGET kestrova_desktop)
  install(TARGETS kestrova_desktop LIBRARY DESTINATION ${KESTROVA_MODULE_DIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${KESTROVA_DATA_DIR}/assets)

set(_pkg ${CMAKE_SOURCE_DIR}/packaging)
install(FILES ${_pkg}/${KESTROVA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_pkg}/${KESTROVA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/Icons/kestrova-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${KESTROVA_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/Icons/kestrova.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${KESTROVA_APP_ID}.svg)

# The man page is the program's --help, made by help2man; the changelog as Debian keeps it.
find_program(KESTROVA_HELP2MAN help2man)
set(_doc ${CMAKE_BINARY_DIR}/doc)
add_custom_command(OUTPUT ${_doc}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_doc}
  COMMAND gzip -9n -c ${_pkg}/changelog > ${_doc}/changelog.gz
  DEPENDS ${_pkg}/changelog VERBATIM)
set(_docs ${_doc}/changelog.gz)
if(KESTROVA_HELP2MAN)
  add_custom_command(OUTPUT ${_doc}/kestrova.6.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_doc}
    COMMAND ${KESTROVA_HELP2MAN} --no-info --section 6 --name "merge-drop puzzle game of numbered blocks"
            --output ${_doc}/kestrova.6 $<TARGET_FILE:kestrova>
    COMMAND gzip -9nf ${_doc}/kestrova.6
    DEPENDS kestrova VERBATIM)
  list(APPEND _docs ${_doc}/kestrova.6.gz)
  install(FILES ${_doc}/kestrova.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "help2man not found: no man page (scripts/setup --package installs it)")
endif()
add_custom_target(kestrova_docs ALL DEPENDS ${_docs})
install(FILES ${_pkg}/copyright ${_doc}/changelog.gz DESTINATION ${KESTROVA_DOC_DIR})

# scripts/build package: a Debian package of the installed tree. Its library dependencies
# come from the shared libraries it links (dpkg-shlibdeps); the fonts it reads are named.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrova)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kestrova authors")
set(CPACK_PACKAGE_CONTACT "The Kestrova authors <support@kestrova.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "merge-drop puzzle game of numbered blocks")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A block whose value is a power of two sinks down one of the five
columns of a five by six board; drag it sideways to another column and let
go to drop it. Equal neighbours merge into a higher value and merges chain
into combos. Boosts, items, celebrations of new best blocks and eighteen
languages; plays with the mouse, the keyboard or a gamepad.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://kestrova.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
