# What `cmake --install` puts under the prefix, in two components: `app`, the program with its plugins, desktop
# entry, icon and metainfo, and `devserver`, the development server. `cpack` makes a Debian package of each.

set(ORBELUNE_PROGRAM orbelune)
set(desktop_folder ${PROJECT_BINARY_DIR}/app/desktop)
configure_file(app/desktop/entry.desktop.in ${desktop_folder}/${ORBELUNE_APP_ID}.desktop @ONLY)
configure_file(app/desktop/metainfo.xml.in ${desktop_folder}/${ORBELUNE_APP_ID}.metainfo.xml @ONLY)

install(TARGETS orbelune RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT app)
# Where the program looks for them (ORBELUNE_PLUGIN_FOLDER, relative to the program's folder).
install(TARGETS orbelune_network orbelune_webengine
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/orbelune/plugins COMPONENT app)
install(FILES ${desktop_folder}/${ORBELUNE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT app)
install(FILES ${desktop_folder}/${ORBELUNE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT app)
install(FILES app/desktop/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ORBELUNE_APP_ID}.svg COMPONENT app)
foreach(size ${ORBELUNE_ICON_SIZES})
    install(FILES ${ORBELUNE_ICON_FOLDER}/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${ORBELUNE_APP_ID}.png COMPONENT app)
endforeach()

# The server carries its fixtures in its resources and its rooms' libraries in itself. The app starts it from its own
# folder (DevelopmentServer), where the build puts it too.
set_target_properties(orbelune-devserver PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/app)
install(TARGETS orbelune-devserver RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT devserver)

# Each package's copyright and changelog, where Debian keeps them.
foreach(component app devserver)
    if(component STREQUAL app)
        set(package orbelune)
    else()
        set(package orbelune-devserver)
    endif()
    set(doc_folder ${PROJECT_BINARY_DIR}/packaging/${package})
    configure_file(cmake/debian/changelog.in ${doc_folder}/changelog @ONLY)
    execute_process(COMMAND gzip -9nf ${doc_folder}/changelog COMMAND_ERROR_IS_FATAL ANY)
    install(FILES cmake/debian/${package}.copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} RENAME copyright
            COMPONENT ${component})
    install(FILES ${doc_folder}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VENDOR Orbelune)
set(CPACK_PACKAGE_CONTACT "Orbelune developers <dev@orbelune.cn>")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL app devserver)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_STRIP_FILES ON)
# The libraries the programs and plugins link, as dpkg-shlibdeps names their packages; what the app opens by name is
# added by hand: SQLite (the local store), the SVG image plugin (libqt6svg6) and the one font every label is set in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_APP_PACKAGE_NAME orbelune)
set(CPACK_DEBIAN_APP_PACKAGE_DEPENDS "libsqlite3-0, libqt6svg6, fonts-noto-cjk")
# What the program opens by default, and starts when nothing answers there; another server is a setting away.
set(CPACK_DEBIAN_APP_PACKAGE_RECOMMENDS "orbelune-devserver (= ${PROJECT_VERSION})")
set(CPACK_COMPONENT_APP_DESCRIPTION "Fund investing for retail investors in mainland China
Discover, follow, buy and hold mutual funds and ready-made fund portfolios,
and talk about them with other investors, in a phone-sized window. It opens
the development world that orbelune-devserver serves.")
set(CPACK_DEBIAN_DEVSERVER_PACKAGE_NAME orbelune-devserver)
set(CPACK_COMPONENT_DEVSERVER_DESCRIPTION "Development server for Orbelune
Serves Orbelune's API and mobile web pages on 127.0.0.1 from one development
world kept in SQLite. Orbelune starts it when it opens the development world
and nothing answers there.")
include(CPack)
