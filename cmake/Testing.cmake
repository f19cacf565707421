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
# and discovery at build time would need Wine to build. ENVIRONMENT gives the tests' variables.
function(launcher_add_gtest target)
    cmake_parse_arguments(ARG "" "" "ENVIRONMENT" ${ARGN})
    set(extra)
    if(ARG_ENVIRONMENT)
        set(extra ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES LABELS ${LAUNCHER_TEST_LABEL} ${extra})
    else()
        gtest_discover_tests(${target}
            TEST_PREFIX "${LAUNCHER_TEST_PREFIX}"
            DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 60
            PROPERTIES LABELS ${LAUNCHER_TEST_LABEL} ${extra})
    endif()
endfunction()
