# Boost.Math's headers (header-only: the Gauss-Kronrod quadrature of calc/), as the target
# varnholt_boost_math. The native build finds them where the compiler looks anyway (Debian's
# libboost-math-dev in /usr/include, which is never named as an include folder: that would
# reorder the system headers). VARNHOLT_BOOST_INCLUDE_DIR names a folder that holds boost/ for a
# toolchain that does not look there; a cross build without one takes the build machine's
# headers alone, through a folder of its own, as cmake/nlohmann_json.cmake does.
set(VARNHOLT_BOOST_INCLUDE_DIR "" CACHE PATH "A folder holding boost/math/, for a toolchain that does not look there itself")
add_library(varnholt_boost_math INTERFACE)
if(NOT VARNHOLT_BOOST_INCLUDE_DIR AND CMAKE_CROSSCOMPILING)
    find_file(BOOST_GAUSS_KRONROD_HPP boost/math/quadrature/gauss_kronrod.hpp PATHS /usr/include
              NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(VARNHOLT_BOOST_INCLUDE_DIR ${CMAKE_BINARY_DIR}/boost_include)
    file(MAKE_DIRECTORY ${VARNHOLT_BOOST_INCLUDE_DIR})
    file(CREATE_LINK /usr/include/boost ${VARNHOLT_BOOST_INCLUDE_DIR}/boost SYMBOLIC)
endif()
if(VARNHOLT_BOOST_INCLUDE_DIR)
    target_include_directories(varnholt_boost_math SYSTEM INTERFACE ${VARNHOLT_BOOST_INCLUDE_DIR})
else()
    include(CheckIncludeFileCXX)
    check_include_file_cxx(boost/math/quadrature/gauss_kronrod.hpp VARNHOLT_HAVE_BOOST_MATH)
    if(NOT VARNHOLT_HAVE_BOOST_MATH)
        message(FATAL_ERROR "Boost.Math's headers are missing: install libboost-math-dev (Debian), "
                            "or set VARNHOLT_BOOST_INCLUDE_DIR to a folder that holds boost/")
    endif()
endif()
