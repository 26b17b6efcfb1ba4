# What `cmake --install` puts on a Linux desktop, and the Debian package made from it
# (`cmake --build BUILD --target package`). The program, vostrimal-tool and the speech
# engines install themselves from their own folders.
include(GNUInstallDirs)
set(data ${PROJECT_SOURCE_DIR}/data)
set(generated ${CMAKE_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${generated})

# The icon: one drawing, and the bitmap sizes the menus and the file manager ask for.
add_executable(render_icon ${data}/icons/render_icon.cpp)
target_link_libraries(render_icon PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(render_icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
set(icon_outputs)
foreach(size 48 256)
  set(png ${generated}/icons/${size}x${size}/vostrimal.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/icons/${size}x${size}
    COMMAND render_icon ${data}/icons/vostrimal.svg ${size} ${png}
    DEPENDS render_icon ${data}/icons/vostrimal.svg
    COMMENT "Drawing the ${size} pixel icon"
    VERBATIM)
  list(APPEND icon_outputs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${data}/icons/vostrimal.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages and the changelog, compressed as Debian's policy asks (no name or time in them).
find_program(GZIP gzip REQUIRED)
set(compressed_outputs)
foreach(page vostrimal.1 vostrimal-tool.1 vostrimal-euskera.1)
  add_custom_command(
    OUTPUT ${generated}/${page}.gz
    COMMAND ${GZIP} -9nc ${data}/man/${page} > ${generated}/${page}.gz
    DEPENDS ${data}/man/${page}
    VERBATIM)
  list(APPEND compressed_outputs ${generated}/${page}.gz)
  install(FILES ${generated}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_command(
  OUTPUT ${generated}/changelog.gz
  COMMAND ${GZIP} -9nc ${data}/doc/changelog > ${generated}/changelog.gz
  DEPENDS ${data}/doc/changelog
  VERBATIM)
list(APPEND compressed_outputs ${generated}/changelog.gz)
add_custom_target(desktop_files ALL DEPENDS ${icon_outputs} ${compressed_outputs})

install(FILES ${data}/vostrimal.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${data}/vostrimal-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME vostrimal.xml)
install(FILES ${data}/org.example.vostrimal.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${data}/doc/copyright ${generated}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vostrimal)

# The sample boards with the pictures drawn for them; the program offers them on its first start.
install(DIRECTORY ${CMAKE_BINARY_DIR}/samples/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vostrimal/samples
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        FILES_MATCHING PATTERN "*.pla" PATTERN "*.png"
        PATTERN CMakeFiles EXCLUDE PATTERN make_samples_autogen EXCLUDE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vostrimal)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vostrimal developers")
set(CPACK_PACKAGE_CONTACT "Vostrimal developers <dev@vostrimal.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "communication boards for people who cannot speak easily")
set(CPACK_PACKAGE_DESCRIPTION
    "Vostrimal shows boards of cells with pictures and captions that speak,
write into a message bar, or open other boards. It is used with a mouse,
a touch screen, the pointer at rest, one or two switches with scanning,
the keyboard, a sound or gaze, and screen readers reach its cells one by
one. Boards made with the Windows edition (.pla files) open unchanged.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vostrimal.example.org)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds the program's own eSpeak NG library in the package, not on the system.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${VOSTRIMAL_OUTPUT_DIR})
# Not libraries, so not found by dpkg-shlibdeps: the voices' data; the fonts the sample boards
# name and the speech server are recommended.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "espeak-ng-data")
# Festival with its natural Catalan voice: Catalan is spoken by Ona when they are installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "speech-dispatcher, fonts-dejavu-core, fonts-noto-color-emoji, festival, festvox-ca-ona-hts")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build.*/;/\\\\.git/")
include(CPack)
