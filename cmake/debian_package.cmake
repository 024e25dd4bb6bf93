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
install(TARGETS varnholt varnholt-diagramm varnholt-batch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/varnholt.desktop ${PROJECT_SOURCE_DIR}/packaging/varnholt-diagramm.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The AppStream metainfo: a release for each entry of the changelog, dated as the entry is, and
# the screenshot only where one is published (AppStream takes no path into the package).
set(VARNHOLT_SCREENSHOT_URL "" CACHE STRING
    "Address of the published docs/window.png, for the AppStream metainfo; empty: no screenshot")
set(VARNHOLT_METAINFO_SCREENSHOTS "")
if(VARNHOLT_SCREENSHOT_URL)
    string(REPLACE "&" "&amp;" url "${VARNHOLT_SCREENSHOT_URL}")
    string(REPLACE "<" "&lt;" url "${url}")
    string(CONCAT VARNHOLT_METAINFO_SCREENSHOTS
        "  <screenshots>\n"
        "    <screenshot type=\"default\">\n"
        "      <caption>Das Fenster nach dem Preset S51 und den drei Berechnungen</caption>\n"
        "      <image>${url}</image>\n"
        "    </screenshot>\n"
        "  </screenshots>\n")
endif()
set(VARNHOLT_METAINFO_RELEASES "")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_lines REGEX "^(varnholt \\(| -- )")
foreach(line IN LISTS changelog_lines)
    if(line MATCHES "^varnholt \\(([^)]*)\\)")
        set(release ${CMAKE_MATCH_1})
    elseif(line MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
        set(day ${CMAKE_MATCH_1})
        set(year ${CMAKE_MATCH_3})
        list(FIND months ${CMAKE_MATCH_2} month)
        math(EXPR month "${month} + 1")
        foreach(part day month)
            if(${part} MATCHES "^[0-9]$")
                string(PREPEND ${part} 0)
            endif()
        endforeach()
        string(APPEND VARNHOLT_METAINFO_RELEASES "    <release version=\"${release}\" date=\"${year}-${month}-${day}\"/>\n")
    endif()
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/varnholt.metainfo.xml.in ${CMAKE_CURRENT_BINARY_DIR}/varnholt.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/varnholt.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The piston on a clear ground at the icon theme's sizes, and the scalable one (the 100 x 100
# picture with its white ground is the window's icon, not the theme's).
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/hicolor/${size}x${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME varnholt.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/hicolor/scalable.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME varnholt.svg)

foreach(page varnholt.1 varnholt-diagramm.1 varnholt-batch.1)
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
