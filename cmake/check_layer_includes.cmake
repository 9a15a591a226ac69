# cmake -DLAYER=<layer> -DSOURCE_ROOT=<src> -DSOURCES_FILE=<list> -DRULES_FILE=<rules>
#       -P check_layer_includes.cmake
# Fails when a source of LAYER includes a header of the program that its layer
# may not include (see layer_rules.cmake). Each include, quoted or in angle
# brackets, is found as the compiler finds it: a quoted one first beside the
# including file, then under SOURCE_ROOT; "." and ".." are resolved, so
# "../server/x.h" and "server/vault/../network/x.h" are judged by the file they
# name. Includes that name no file under SOURCE_ROOT (Qt, the standard library,
# generated files) are not checked.
cmake_minimum_required(VERSION 3.25)
include(${RULES_FILE})
file(READ ${SOURCES_FILE} sources)
set(allowed ${allowed_${LAYER}})
if(NOT allowed)
    message(FATAL_ERROR "layer check: unknown layer '${LAYER}'")
endif()

cmake_path(SET root NORMALIZE "${SOURCE_ROOT}/")

# resolve(<out> <directory> <written>): the path under SOURCE_ROOT of the file
# that <written>, looked up from <directory>, names; empty when it names none.
function(resolve out directory written)
    cmake_path(ABSOLUTE_PATH written BASE_DIRECTORY "${directory}" NORMALIZE
               OUTPUT_VARIABLE file)
    set(${out} "" PARENT_SCOPE)
    if(EXISTS "${file}" AND NOT IS_DIRECTORY "${file}")
        string(FIND "${file}" "${root}" at)
        if(at EQUAL 0)
            file(RELATIVE_PATH relative "${root}" "${file}")
            set(${out} "${relative}" PARENT_SCOPE)
        endif()
    endif()
endfunction()

set(include_line "^[ \t]*#[ \t]*include[ \t]*([<\"])([^\">]+)[\">]")
set(failures "")
foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative ${root} ${source})
    cmake_path(GET source PARENT_PATH beside)
    file(STRINGS ${source} lines REGEX "${include_line}")
    foreach(line IN LISTS lines)
        string(REGEX MATCH "${include_line}" matched "${line}")
        set(opening "${CMAKE_MATCH_1}")
        set(written "${CMAKE_MATCH_2}")
        set(header "")
        if(opening STREQUAL "\"")
            resolve(header "${beside}" "${written}")
        endif()
        if(NOT header)
            resolve(header "${root}" "${written}")
        endif()
        if(NOT header)
            continue()
        endif()
        if("${relative} ${header}" IN_LIST exceptions)
            continue()
        endif()
        set(permitted FALSE)
        foreach(prefix IN LISTS allowed)
            string(FIND "${header}" "${prefix}/" at)
            if(at EQUAL 0)
                set(permitted TRUE)
            endif()
        endforeach()
        if(NOT permitted AND LAYER STREQUAL "ui" AND relative MATCHES "${registration_files}"
           AND header MATCHES "${repository_headers}")
            set(permitted TRUE)
        endif()
        if(header STREQUAL registry_header AND NOT LAYER IN_LIST registry_layers)
            set(permitted FALSE)
            foreach(pattern IN LISTS registry_files)
                if(relative MATCHES "${pattern}")
                    set(permitted TRUE)
                endif()
            endforeach()
        endif()
        if(NOT permitted)
            set(as_written "")
            if(NOT written STREQUAL header)
                set(as_written " (written \"${written}\")")
            endif()
            string(APPEND failures "\n  ${relative} includes ${header}${as_written}")
        endif()
    endforeach()
endforeach()

if(failures)
    list(JOIN allowed ", " allowed_text)
    message(FATAL_ERROR "The ${LAYER} layer may include only ${allowed_text}"
                        " (cmake/layer_rules.cmake):${failures}")
endif()
