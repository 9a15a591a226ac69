# cmake -DBUILD_DIR=<build folder> -DCONFIG=<configuration> -DSOURCE_ROOT=<src>
#       -DPROBES=<probes.txt> -P tst_forbidden_includes.cmake
# Builds each include probe (tests/layers/tests.cmake) and fails when an
# allowed one does not compile, or a forbidden one compiles or fails for any
# reason but its header not being found.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/build_probe.cmake)

file(STRINGS ${PROBES} probes)
set(failures "")
foreach(probe IN LISTS probes)
    string(REPLACE "|" ";" fields "${probe}")
    list(GET fields 0 name)
    list(GET fields 1 expect)
    list(GET fields 2 header)
    # A header that is not there anywhere would not be found by any layer.
    file(GLOB present "${SOURCE_ROOT}/*/${header}")
    if(NOT present)
        string(APPEND failures "\n${name}: no include folder of ${SOURCE_ROOT} holds ${header}")
        continue()
    endif()
    build_probe(include_probe_${name} result output)
    if(expect STREQUAL "ALLOWED")
        if(NOT result EQUAL 0)
            string(APPEND failures "\n${name}: ${header} did not compile:\n${output}")
        endif()
    elseif(result EQUAL 0)
        string(APPEND failures "\n${name}: ${header} compiled, expected not to be found")
    else()
        # GCC, clang and MSVC, in that order.
        string(REPLACE "." "\\." pattern "${header}")
        if(NOT output MATCHES "${pattern}: No such file or directory"
           AND NOT output MATCHES "'${pattern}' file not found"
           AND NOT output MATCHES "Cannot open include file: '${pattern}'")
            string(APPEND failures "\n${name}: failed, but not for want of ${header}:\n${output}")
        endif()
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "The include probes did not hold:${failures}")
endif()
list(LENGTH probes count)
message(STATUS "${count} include probes held")
