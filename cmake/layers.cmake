# The layer check: every source file of a layer may include headers of its own
# layer and of the layers below it, and nothing else of the program. It runs as
# a build step of each layer library, again whenever one of its files changes,
# and fails the build with the file and the include that break the rule.

# The layers from the bottom up; each may include the ones before it.
set(KELO_LAYERS platform records server domain ui app CACHE INTERNAL "")

# kelo_check_layer(<target> <layer> <sources>)
function(kelo_check_layer target layer sources)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_layer_sources.txt)
    file(WRITE ${list_file}.new "${sources}")
    file(COPY_FILE ${list_file}.new ${list_file} ONLY_IF_DIFFERENT)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_layer_check.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND}
                -DLAYER=${layer}
                -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src
                -DSOURCES_FILE=${list_file}
                -DRULES_FILE=${PROJECT_SOURCE_DIR}/cmake/layer_rules.cmake
                -P ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${sources} ${list_file}
                ${PROJECT_SOURCE_DIR}/cmake/layer_rules.cmake
                ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake
        COMMENT "Checking the includes of the ${layer} layer"
        VERBATIM)
    add_custom_target(${target}_layer_check DEPENDS ${stamp})
    add_dependencies(${target} ${target}_layer_check)
endfunction()
