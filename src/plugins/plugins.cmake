# The parts of the program that need Qt's large libraries: the PDF view and
# printing (Qt Pdf, PdfWidgets, PrintSupport) and the charts (Qt Charts and the
# OpenGL widgets behind it). Loading those libraries cost more than the rest of
# the start-up, so the program does not link them: each part is a Qt plugin
# that kelo_ui loads the first time it is needed (ui/shared/plugins). A plugin
# includes only the interfaces of ui/shared/plugins/, which are declared in
# their headers, and links no library of ours: with the layers linked
# statically (the program as shipped, Windows), a plugin linking them would
# carry copies of their state.
#
# In the build tree the plugin files sit next to the program (kelo-pos and the
# screenshot tool, in the top folder); tests and benchmarks, in folders of their
# own, find them there through the build folder that the loader is given below.
# Installed, they are in the program's private folder (KELO_INSTALL_PRIVATE_DIR,
# lib/kelo-pos on Linux, beside the program on Windows), which the loader finds
# relative to the program.
set(kelo_plugin_folder ${CMAKE_BINARY_DIR})

# kelo_plugin_code(<target> <STATIC|MODULE> <sources>...)
function(kelo_plugin_code target type)
    set(sources ${ARGN})
    list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/plugins/plugins/)
    add_library(${target} ${type} ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/plugins)
    target_link_libraries(${target} PUBLIC kelo_plugin_api)
    set_target_properties(${target} PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        LIBRARY_OUTPUT_DIRECTORY ${kelo_plugin_folder}
        RUNTIME_OUTPUT_DIRECTORY ${kelo_plugin_folder})
    # A symbol of our layers left for the program to provide fails the link.
    if(type STREQUAL "MODULE" AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT KELO_SANITIZE)
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()
    kelo_check_layer(${target} plugins "${sources}")
endfunction()

# The printing on its own, for the tests that drive it.
kelo_plugin_code(kelo_document_printing STATIC
    documents/document_printer.h documents/document_printer.cpp)
target_link_libraries(kelo_document_printing PUBLIC Qt6::Widgets Qt6::PrintSupport Qt6::Pdf)

kelo_plugin_code(kelo_documents MODULE
    documents/documents_plugin.h documents/documents_plugin.cpp)
target_link_libraries(kelo_documents PRIVATE kelo_document_printing Qt6::PdfWidgets)

kelo_plugin_code(kelo_charts MODULE charts/charts_plugin.h charts/charts_plugin.cpp)
target_link_libraries(kelo_charts PRIVATE Qt6::Widgets Qt6::Charts)

# Whatever runs the program's pages needs the plugins built.
add_dependencies(kelo_app kelo_documents kelo_charts)
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/ui/ui/shared/plugins/plugin_loader.cpp
    PROPERTIES COMPILE_DEFINITIONS
        "KELO_DOCUMENTS_PLUGIN_FILE=\"$<TARGET_FILE_NAME:kelo_documents>\";KELO_CHARTS_PLUGIN_FILE=\"$<TARGET_FILE_NAME:kelo_charts>\";KELO_PLUGIN_BUILD_FOLDER=\"${kelo_plugin_folder}\";KELO_PLUGIN_INSTALL_FOLDER=\"${KELO_PRIVATE_DIR_FROM_PROGRAM}\"")

install(TARGETS kelo_documents kelo_charts
    LIBRARY DESTINATION ${KELO_INSTALL_PRIVATE_DIR} COMPONENT pos
    RUNTIME DESTINATION ${KELO_INSTALL_PRIVATE_DIR} COMPONENT pos)
