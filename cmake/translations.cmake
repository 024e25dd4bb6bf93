# The translations. The windows' texts and those of the engine are German at the source and
# translations/*_en.ts hold their English; the command lines' help and refusals are English at
# the source and commandline_de.ts holds their German. One file for each part of the program:
# translations/areas.json names the folders and files each one's texts come from ("!" leaves one
# out). The texts made without Qt, and the command lines' (read before Qt starts), translate
# through a table compiled from texts_en.ts and commandline_de.ts (numtext/CMakeLists.txt); the
# windows' texts are compiled by lrelease into .qm files, embedded as resources under :/i18n, so
# that no installed file can go missing.
# "cmake --build --preset test --target update_translations" runs lupdate over the sources.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

set(varnholt_lupdate_options -locations none -no-ui-lines
    -tr-function-alias translate+=numtext::translate)
file(READ ${PROJECT_SOURCE_DIR}/translations/areas.json areas_json)
string(JSON area_count LENGTH "${areas_json}")
math(EXPR area_last "${area_count} - 1")
set(window_ts)
foreach(i RANGE ${area_last})
    string(JSON ts MEMBER "${areas_json}" ${i})
    string(JSON folder_count LENGTH "${areas_json}" ${ts})
    math(EXPR folder_last "${folder_count} - 1")
    set(sources)
    foreach(j RANGE ${folder_last})
        string(JSON folder GET "${areas_json}" ${ts} ${j})
        if(folder MATCHES "^!")
            string(SUBSTRING ${folder} 1 -1 left_out)
            list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${left_out})
        elseif(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
            file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
                 ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.ui)
            list(APPEND sources ${found})
        else()
            list(APPEND sources ${PROJECT_SOURCE_DIR}/${folder})
        endif()
    endforeach()
    string(REGEX REPLACE "_(en|de)\\.ts$" "" area ${ts})
    add_custom_target(varnholt_${area}_texts)
    qt_add_lupdate(varnholt_${area}_texts TS_FILES ${PROJECT_SOURCE_DIR}/translations/${ts} SOURCES ${sources}
                   INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR} OPTIONS ${varnholt_lupdate_options})
    if(NOT ts STREQUAL "texts_en.ts" AND NOT ts STREQUAL "commandline_de.ts")
        list(APPEND window_ts ${PROJECT_SOURCE_DIR}/translations/${ts})
    endif()
endforeach()

qt_add_lrelease(varnholt_platform TS_FILES ${window_ts} QM_FILES_OUTPUT_VARIABLE window_qm)
qt_add_resources(varnholt_platform varnholt_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
                 FILES ${window_qm})
