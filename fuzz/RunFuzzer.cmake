# One bounded fuzz run, for CTest: a fresh working corpus, then the fuzzer for SECONDS over it
# and the read-only CORPORA (seeds, regression inputs). A crash, a leak, a timeout or a broken
# property makes the fuzzer, and so this script, fail; the input is kept in WORK/crashes.
foreach(var FUZZER SECONDS WORK CORPORA)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "RunFuzzer.cmake needs -D${var}=...")
    endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/crashes)
set(corpora "")
foreach(dir IN LISTS CORPORA)
    if(IS_DIRECTORY ${dir})
        list(APPEND corpora ${dir})
    endif()
endforeach()

# The per-input limit leaves room for the largest legal inputs (an animation of 4096 frames
# takes seconds under the sanitizers) on a machine that runs every test at once.
execute_process(
    COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=30 -rss_limit_mb=2048
            -print_final_stats=1 -artifact_prefix=${WORK}/crashes/ ${OPTIONS}
            ${WORK}/corpus ${corpora}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${result}); the input is in ${WORK}/crashes")
endif()
