# Cross toolchain for the 32-bit Windows build: Debian's MinGW-w64 i686 compilers.
# The -posix variants are required: with win32 threads GoogleTest lacks std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)

# Libraries built for Windows by tools/setup (FreeType) live under build/deps beside the
# MinGW sysroot; both are searched, the host system never is.
get_filename_component(_launcher_default_deps "${CMAKE_CURRENT_LIST_DIR}/../build/deps" ABSOLUTE)
set(LAUNCHER_DEPS_DIR "${_launcher_default_deps}" CACHE PATH
    "Where tools/setup puts the libraries it builds for Windows")
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE} ${LAUNCHER_DEPS_DIR}/freetype-mingw)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
