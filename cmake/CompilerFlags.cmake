# Flags shared by every target of the project.

# Same pixels natively and in the .exe: no fused multiply-add anywhere, and SSE arithmetic on
# i686 (x87 excess precision would round single-precision results differently).
add_compile_options(-ffp-contract=off)

option(LAUNCHER_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(LAUNCHER_SANITIZE)
    if(CMAKE_CROSSCOMPILING)
        message(FATAL_ERROR "The sanitizers are for the native build only")
    endif()
    # GCC leaves float-to-int conversions out of "undefined"; clang's fuzz tree has them.
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow
                        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

if(WIN32)
    add_compile_options(-msse2 -mfpmath=sse)
    # UNICODE: the wide Win32 API. __USE_MINGW_ANSI_STDIO: MinGW's own printf/scanf family,
    # which formats and parses numbers like glibc (msvcrt's does not: "1e+010", no %lld).
    # Windows headers are not lean: COM and OLE are used by the browser host.
    add_compile_definitions(UNICODE _UNICODE NOMINMAX __USE_MINGW_ANSI_STDIO=1)
    # Everything static: the program and its tests run without MinGW's runtime DLLs.
    add_link_options(-static -static-libgcc -static-libstdc++)
endif()
