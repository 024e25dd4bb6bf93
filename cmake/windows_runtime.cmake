# The DLLs a Windows build needs at run time, found once for the package (windows_package.cmake)
# and for the tests under Wine (tests/CMakeLists.txt), with the window or without it:
#   VARNHOLT_MINGW_RUNTIME  the MinGW-w64 runtime DLLs, where the compiler itself finds them
#   VARNHOLT_QT_PREFIX      Qt for Windows' folder, when the window is built
#   VARNHOLT_DLL_FOLDERS    the folders holding them: Qt's bin, then the runtime's
# and varnholt_wine_path(<out>), the WINEPATH under which Wine finds them all.

set(VARNHOLT_MINGW_RUNTIME "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    get_filename_component(path ${path} REALPATH)
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "The MinGW-w64 runtime ${dll} is not where ${CMAKE_CXX_COMPILER} looks")
    endif()
    list(APPEND VARNHOLT_MINGW_RUNTIME ${path})
endforeach()

set(VARNHOLT_DLL_FOLDERS "")
if(VARNHOLT_GUI)
    get_filename_component(VARNHOLT_QT_PREFIX ${Qt6_DIR}/../../.. REALPATH)
    list(APPEND VARNHOLT_DLL_FOLDERS ${VARNHOLT_QT_PREFIX}/bin)
endif()
foreach(dll ${VARNHOLT_MINGW_RUNTIME})
    get_filename_component(folder ${dll} DIRECTORY)
    list(APPEND VARNHOLT_DLL_FOLDERS ${folder})
endforeach()
list(REMOVE_DUPLICATES VARNHOLT_DLL_FOLDERS)

# The folders as Wine sees them: on drive Z:, the build machine's root, separated by ";".
function(varnholt_wine_path out)
    set(path "")
    foreach(folder ${VARNHOLT_DLL_FOLDERS})
        string(REPLACE "/" "\\" folder "${folder}")
        string(APPEND path "Z:${folder}\\;")
    endforeach()
    set(${out} "${path}" PARENT_SCOPE)
endfunction()
