# What a desktop needs beside the game and its data: a menu entry, icons and metadata, all named by the identifier
# that the game reports of itself, and a Debian package of the whole install (`cpack -G DEB`).
set(TARNLINE_DIST ${PROJECT_SOURCE_DIR}/dist)
set(TARNLINE_ICON_SIZES 32 48 64 128 256 512)

# The entry starts the binary where it was installed, which is known only then: `cmake --install --prefix DIR` puts
# it in DIR/games, the package in /usr/games. It is written inside the install, so that two installs at once (the
# tests make several) never share a file, and then installed from there, so that the install's list of files has it.
install(CODE "
    set(TARNLINE_IDENTIFIER ${TARNLINE_IDENTIFIER})
    set(BINARY \${CMAKE_INSTALL_PREFIX}/games/tarnline)
    set(folder \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications)
    configure_file(${TARNLINE_DIST}/game.desktop.in \${folder}/.entry-being-written/${TARNLINE_IDENTIFIER}.desktop @ONLY)
    file(INSTALL \${folder}/.entry-being-written/${TARNLINE_IDENTIFIER}.desktop
        DESTINATION \${CMAKE_INSTALL_PREFIX}/share/applications)
    file(REMOVE_RECURSE \${folder}/.entry-being-written)")

configure_file(${TARNLINE_DIST}/game.metainfo.xml.in ${CMAKE_BINARY_DIR}/dist/${TARNLINE_IDENTIFIER}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${TARNLINE_IDENTIFIER}.metainfo.xml DESTINATION share/metainfo)

# Baked from art/icon by the bake, as everything else is.
foreach(size ${TARNLINE_ICON_SIZES})
    install(FILES ${CMAKE_BINARY_DIR}/assets/icons/tarnline.${size}.png
        DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${TARNLINE_IDENTIFIER}.png)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/assets/icons/tarnline.svg
    DESTINATION share/icons/hicolor/scalable/apps RENAME ${TARNLINE_IDENTIFIER}.svg)

# A Debian package carries its history and its manual compressed, with no time stamp, so the same each build.
find_program(TARNLINE_GZIP gzip REQUIRED)
foreach(page changelog tarnline.6)
    configure_file(${TARNLINE_DIST}/${page} ${CMAKE_BINARY_DIR}/dist/${page} @ONLY)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/${page}.gz
        COMMAND ${TARNLINE_GZIP} -9nkf ${CMAKE_BINARY_DIR}/dist/${page}
        DEPENDS ${CMAKE_BINARY_DIR}/dist/${page})
    list(APPEND compressedPages ${CMAKE_BINARY_DIR}/dist/${page}.gz)
endforeach()
add_custom_target(compressed-pages ALL DEPENDS ${compressedPages})
# So that `./play`, which builds the game alone, leaves a build that packs.
add_dependencies(tarnline compressed-pages)
install(FILES ${CMAKE_BINARY_DIR}/dist/changelog.gz DESTINATION share/doc/tarnline)
install(FILES ${CMAKE_BINARY_DIR}/dist/tarnline.6.gz DESTINATION share/man/man6)

# The game ships Inter, cut down by the bake, under the font's own licence.
install(FILES ${TARNLINE_DIST}/copyright DESTINATION share/doc/tarnline)
find_file(TARNLINE_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-inter NO_DEFAULT_PATH REQUIRED
    DOC "The licence of the Inter fonts that the bake copies")
install(FILES ${TARNLINE_FONT_LICENCE} DESTINATION share/doc/tarnline RENAME copyright.fonts-inter)

set(CPACK_PACKAGE_NAME tarnline)
set(CPACK_PACKAGE_VENDOR "The Tarnline developers")
set(CPACK_PACKAGE_CONTACT "The Tarnline developers <developers@tarnline.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait racing game of drag races and a drifting garage")
set(CPACK_PACKAGE_DESCRIPTION "Win drag races with a well-timed launch and clean shifts. Between them,
hold the screen to drift around your garage for coins, and spend those on
upgrades, tunings and looks, up a ladder of leagues.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries that the binary links, as the system's own tool finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# OpenGL ES and EGL find the graphics driver at run time, so no link names it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libegl-mesa0, libgl1-mesa-dri")
include(CPack)
