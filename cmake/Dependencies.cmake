# Third-party libraries. Natively they come from the system; for Windows, zlib comes from the
# MinGW sysroot, FreeType from build/deps (tools/setup) and GoogleTest is built from source.

if(CMAKE_CROSSCOMPILING)
    # Static archives only, so the .exe needs no DLL beside it (zlib ships an import library
    # too). Set here: the Windows platform files reset it after the toolchain file.
    set(CMAKE_FIND_LIBRARY_SUFFIXES .a)

    if(NOT EXISTS ${LAUNCHER_DEPS_DIR}/freetype-mingw/lib/libfreetype.a)
        message(FATAL_ERROR "FreeType for MinGW is missing from ${LAUNCHER_DEPS_DIR}: "
                            "run tools/setup first")
    endif()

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
