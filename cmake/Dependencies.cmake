# Third-party libraries. Natively they come from the system; for Windows, zlib comes from the
# MinGW sysroot, FreeType from build/deps (tools/setup) and GoogleTest is built from source.

if(CMAKE_CROSSCOMPILING)
    # Static archives only, so the .exe needs no DLL beside it (zlib ships an import library
    # too). Set here: the Windows platform files reset it after the toolchain file.
    set(CMAKE_FIND_LIBRARY_SUFFIXES .a)

    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/FreeTypeMinGWOptions.txt freetype_options REGEX "^[^#]")
    set(freetype_built_options)
    if(EXISTS ${LAUNCHER_DEPS_DIR}/freetype-mingw/build-options)
        file(STRINGS ${LAUNCHER_DEPS_DIR}/freetype-mingw/build-options freetype_built_options)
    endif()
    if(NOT EXISTS ${LAUNCHER_DEPS_DIR}/freetype-mingw/lib/libfreetype.a
       OR NOT freetype_built_options STREQUAL freetype_options)
        message(FATAL_ERROR "FreeType for MinGW in ${LAUNCHER_DEPS_DIR} is missing or was built "
                            "with other options: run tools/setup first")
    endif()

    # FreeType's gzip support calls MinGW's zlib; static linking needs it after FreeType.
    find_package(ZLIB REQUIRED)
    find_package(Freetype REQUIRED)
    set_property(TARGET Freetype::Freetype APPEND PROPERTY INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)

    # Debian's GoogleTest sources; gtest's own pthread use does not build with MinGW.
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    foreach(lib gtest gtest_main gmock gmock_main)
        if(TARGET ${lib} AND NOT TARGET GTest::${lib})
            add_library(GTest::${lib} ALIAS ${lib})
        endif()
    endforeach()
else()
    find_package(GTest REQUIRED)
endif()
