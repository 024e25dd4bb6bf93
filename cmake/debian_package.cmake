# Installation on Linux and the Debian package (cpack -G DEB in the build folder).
set(VARNHOLT_MAINTAINER "Varnholt developers <varnholt@example.org>" CACHE STRING
    "Maintainer field of the Debian package: a name and a mail address")

# Installs a file compressed as Debian wants its documentation: gzip -9, without the file's name
# and time stamp, so that the package is the same on every build.
function(varnholt_install_gzipped source destination)
    get_filename_component(source ${source} ABSOLUTE)
    get_filename_component(name ${source} NAME)
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name}.gz)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/gzipped)
    execute_process(COMMAND gzip -9n -c INPUT_FILE ${source} OUTPUT_FILE ${compressed}
                    COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    install(FILES ${compressed} DESTINATION ${destination})
endfunction()

include(GNUInstallDirs)
install(TARGETS varnholt varnholt-batch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/varnholt.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/varnholt.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/hicolor/${size}x${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME varnholt.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/kolben.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/100x100/apps RENAME varnholt.png)

foreach(page varnholt.1 varnholt-batch.1)
    varnholt_install_gzipped(${PROJECT_SOURCE_DIR}/packaging/man/${page} ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# Debian's documentation folder is named after the package, whatever the project is called.
set(varnholt_docdir ${CMAKE_INSTALL_DATADIR}/doc/varnholt)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${varnholt_docdir})
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_top LIMIT_COUNT 1)
string(REGEX REPLACE "^varnholt \\(([^)]*)\\).*" "\\1" changelog_version "${changelog_top}")
if(NOT changelog_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${PROJECT_SOURCE_DIR}/packaging/changelog needs an entry for version ${PROJECT_VERSION} at its top")
endif()
varnholt_install_gzipped(${PROJECT_SOURCE_DIR}/packaging/changelog ${varnholt_docdir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnholt)
set(CPACK_PACKAGE_VENDOR Varnholt)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for the crank drive and port timings of two-stroke engines")
# Read here rather than named as CPACK_PACKAGE_DESCRIPTION_FILE, which CPack escapes as XML.
file(READ ${PROJECT_SOURCE_DIR}/packaging/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/description.txt)
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VARNHOLT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's translations of its own texts (context menus, standard dialogs) for the user's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
