# The layer check of the build (cmake/layer_rules.cmake) refuses what it must.
add_test(NAME tst_layer_check
    COMMAND ${CMAKE_COMMAND}
            -DCHECKER=${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake
            -DRULES=${PROJECT_SOURCE_DIR}/cmake/layer_rules.cmake
            -DFIXTURE=${CMAKE_CURRENT_LIST_DIR}/fixture/src
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/layer_check
            -P ${CMAKE_CURRENT_LIST_DIR}/tst_layer_check.cmake)
