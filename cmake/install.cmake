include(GNUInstallDirs)

# The game finds its assets at ../assets from its real path, so both go into one folder and bin/ gets a link.
set(game_folder lib/velvetpaw)
file(CREATE_LINK ../${game_folder}/bin/velvetpaw ${CMAKE_BINARY_DIR}/velvetpaw-link SYMBOLIC)

install(TARGETS velvetpaw RUNTIME DESTINATION ${game_folder}/bin)
install(FILES ${CMAKE_BINARY_DIR}/velvetpaw-link DESTINATION bin RENAME velvetpaw)
install(DIRECTORY ${CMAKE_BINARY_DIR}/../assets DESTINATION ${game_folder} PATTERN ".*" EXCLUDE)
install(FILES packaging/com.tuvani.velvetpaw.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/velvetpaw.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The software centres' entry. ./check validates it.
set(VELVETPAW_SCREENSHOT_URL "" CACHE STRING "Where docs/screenshots/ is published on the web, ending in a slash")
set(METAINFO_FILE ${CMAKE_BINARY_DIR}/com.tuvani.velvetpaw.metainfo.xml)
include(cmake/metainfo.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/com.tuvani.velvetpaw.metainfo.xml.in README.md)
install(FILES ${METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page, compressed as Debian's are.
configure_file(packaging/velvetpaw.6.in velvetpaw.6 @ONLY)
add_custom_command(OUTPUT velvetpaw.6.gz COMMAND gzip --best --no-name --force --keep velvetpaw.6 DEPENDS velvetpaw.6)
add_custom_target(manual ALL DEPENDS velvetpaw.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/velvetpaw.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(documents ${CMAKE_INSTALL_DATADIR}/doc/velvetpaw)
install(FILES README.md DESTINATION ${documents})
foreach(package fonts-dosis fonts-noto-core fonts-noto-cjk fluid-soundfont-gm festvox-us-slt-hts)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION ${documents}/licences RENAME ${package} OPTIONAL)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velvetpaw)
set(CPACK_PACKAGE_CONTACT "The Velvetpaw developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Hatch, raise and dress kittens: a game for children of three to seven")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1-mesa-dri")  # loaded at run time, so no linker sees them
include(CPack)
