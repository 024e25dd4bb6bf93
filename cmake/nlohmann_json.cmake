# nlohmann-json, a header-only library, as the target nlohmann_json::nlohmann_json.
if(CMAKE_CROSSCOMPILING)
    # The build machine's headers, and only them: its CMake package would put the whole of
    # /usr/include on the include path of a foreign toolchain.
    find_file(NLOHMANN_JSON_HPP nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(json_include ${CMAKE_BINARY_DIR}/json_include)
    file(MAKE_DIRECTORY ${json_include})
    file(CREATE_LINK /usr/include/nlohmann ${json_include}/nlohmann SYMBOLIC)
    add_library(nlohmann_json_headers INTERFACE)
    target_include_directories(nlohmann_json_headers SYSTEM INTERFACE ${json_include})
    add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json_headers)
else()
    find_package(nlohmann_json 3.10 REQUIRED)
endif()
