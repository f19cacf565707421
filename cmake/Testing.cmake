include(GoogleTest)

# Every test of a build carries one label naming where it runs, and the sanitizer build's test
# names get a prefix, so one CTest run can hold all builds (tools/test) and still tell them apart.
if(CMAKE_CROSSCOMPILING)
    set(LAUNCHER_TEST_LABEL wine)
    set(LAUNCHER_TEST_PREFIX "")
    # Windows executables run under Wine, in a prefix kept inside this build tree.
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_SOURCE_DIR}/tools/wine-run ${CMAKE_BINARY_DIR}/wineprefix)
elseif(LAUNCHER_SANITIZE)
    set(LAUNCHER_TEST_LABEL sanitize)
    set(LAUNCHER_TEST_PREFIX "sanitize.")
else()
    set(LAUNCHER_TEST_LABEL native)
    set(LAUNCHER_TEST_PREFIX "")
endif()

# Registers a GoogleTest executable with CTest. Natively each test case is its own CTest test.
# Under Wine the executable is one test: listing its cases would start Wine for every case,
# and discovery at build time would need Wine to build. ENVIRONMENT NAME=value: a variable set
# for every test of the executable.
function(launcher_add_gtest target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "ENVIRONMENT" "")
    set(properties LABELS ${LAUNCHER_TEST_LABEL})
    if(ARG_ENVIRONMENT)
        list(APPEND properties ENVIRONMENT ${ARG_ENVIRONMENT})
    endif()
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES ${properties})
    else()
        gtest_discover_tests(${target}
            TEST_PREFIX "${LAUNCHER_TEST_PREFIX}"
            DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 60
            PROPERTIES ${properties})
    endif()
endfunction()
