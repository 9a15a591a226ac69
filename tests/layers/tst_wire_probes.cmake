# cmake -DBUILD_DIR=<build folder> -DCONFIG=<configuration> -DPROBES=<probes.txt>
#       -P tst_wire_probes.cmake
# Builds each wire probe (tests/layers/tests.cmake): one whose pattern is empty
# must compile; any other must fail with a message that matches its pattern.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/build_probe.cmake)

file(STRINGS ${PROBES} probes)
set(failures "")
foreach(probe IN LISTS probes)
    string(FIND "${probe}" "\t" tab)
    string(SUBSTRING "${probe}" 0 ${tab} name)
    math(EXPR after "${tab} + 1")
    string(SUBSTRING "${probe}" ${after} -1 pattern)
    build_probe(wire_probe_${name} result output)
    if(pattern STREQUAL "")
        if(NOT result EQUAL 0)
            string(APPEND failures "\n${name}: did not compile:\n${output}")
        endif()
    elseif(result EQUAL 0)
        string(APPEND failures "\n${name}: compiled, expected not to")
    elseif(NOT output MATCHES "${pattern}")
        string(APPEND failures "\n${name}: failed, but not with '${pattern}':\n${output}")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "The wire probes did not hold:${failures}")
endif()
list(LENGTH probes count)
message(STATUS "${count} wire probes held")
