find_package(GTest REQUIRED)
include(GoogleTest)

# Registers a GoogleTest executable with CTest.
function(launcher_add_gtest target)
    gtest_discover_tests(${target})
endfunction()
