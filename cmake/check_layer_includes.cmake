# cmake -DLAYER=<layer> -DSOURCE_ROOT=<src> -DSOURCES_FILE=<list> -DRULES_FILE=<rules>
#       -P check_layer_includes.cmake
# Fails when a source of LAYER includes a header of the program that its layer
# may not include (see layer_rules.cmake). Each folder of SOURCE_ROOT is an
# include folder (src/ui holds ui/..., src/plugin_api holds ui/shared/plugins/...),
# and a file is named by its path under its folder ("ui/shared/x.h"). Each
# include, quoted or in angle brackets, is found as the compiler finds it: a
# quoted one first beside the including file, then under each include folder;
# "." and ".." are resolved, so "../server/x.h" and "server/vault/../network/x.h"
# are judged by the file they name, also when a ".." climbs out of the
# including file's folder into another layer's. Includes that name no file of
# ours (Qt, the standard library, generated files) are not checked.
cmake_minimum_required(VERSION 3.25)
include(${RULES_FILE})
file(READ ${SOURCES_FILE} sources)
set(allowed ${allowed_${LAYER}})
if(NOT allowed)
    message(FATAL_ERROR "layer check: unknown layer '${LAYER}'")
endif()

cmake_path(SET source_root NORMALIZE "${SOURCE_ROOT}/")
file(GLOB folders LIST_DIRECTORIES true "${source_root}*")
set(roots "")
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${folder}")
        cmake_path(SET folder NORMALIZE "${folder}/")
        list(APPEND roots "${folder}")
    endif()
endforeach()

# name_of(<out> <file>): the name of <file> under its include folder; empty
# when it is not a file of ours.
function(name_of out file)
    set(${out} "" PARENT_SCOPE)
    if(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
        return()
    endif()
    foreach(root IN LISTS roots)
        string(FIND "${file}" "${root}" at)
        if(at EQUAL 0)
            file(RELATIVE_PATH name "${root}" "${file}")
            set(${out} "${name}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

# resolve(<out> <directory> <written>): the name of the file that <written>,
# looked up from <directory>, names; empty when it names none.
function(resolve out directory written)
    cmake_path(ABSOLUTE_PATH written BASE_DIRECTORY "${directory}" NORMALIZE
               OUTPUT_VARIABLE file)
    name_of(name "${file}")
    set(${out} "${name}" PARENT_SCOPE)
endfunction()

# resolve_by_name(<out> <directory name> <written>): as resolve(), with the
# including file's folder taken by its name, in whichever include folder holds
# the result: "../server/x.h" from ui/ names server/x.h.
function(resolve_by_name out directory written)
    set(${out} "" PARENT_SCOPE)
    cmake_path(APPEND directory "${written}" OUTPUT_VARIABLE name)
    cmake_path(NORMAL_PATH name)
    if(name MATCHES "^\\.\\./" OR IS_ABSOLUTE "${name}")
        return()
    endif()
    foreach(root IN LISTS roots)
        resolve(found "${root}" "${name}")
        if(found)
            set(${out} "${found}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

set(include_line "^[ \t]*#[ \t]*include[ \t]*([<\"])([^\">]+)[\">]")
set(failures "")
foreach(source IN LISTS sources)
    cmake_path(SET source NORMALIZE "${source}")
    name_of(relative "${source}")
    if(NOT relative)
        file(RELATIVE_PATH relative "${source_root}" "${source}")
    endif()
    cmake_path(GET source PARENT_PATH beside)
    cmake_path(GET relative PARENT_PATH beside_by_name)
    file(STRINGS ${source} lines REGEX "${include_line}")
    foreach(line IN LISTS lines)
        string(REGEX MATCH "${include_line}" matched "${line}")
        set(opening "${CMAKE_MATCH_1}")
        set(written "${CMAKE_MATCH_2}")
        set(header "")
        if(opening STREQUAL "\"")
            resolve(header "${beside}" "${written}")
            if(NOT header)
                resolve_by_name(header "${beside_by_name}" "${written}")
            endif()
        endif()
        foreach(root IN LISTS roots)
            if(NOT header)
                resolve(header "${root}" "${written}")
            endif()
        endforeach()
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
