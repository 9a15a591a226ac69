# The layer check of the build (cmake/layer_rules.cmake) refuses what it must.
add_test(NAME tst_layer_check
    COMMAND ${CMAKE_COMMAND}
            -DCHECKER=${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake
            -DRULES=${PROJECT_SOURCE_DIR}/cmake/layer_rules.cmake
            -DFIXTURE=${CMAKE_CURRENT_LIST_DIR}/fixture/src
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/layer_check
            -P ${CMAKE_CURRENT_LIST_DIR}/tst_layer_check.cmake)

# A forbidden include does not compile. Each probe is one source that includes
# one header of the program, compiled (on demand, not by the usual build) with
# the links of the library it stands for, so that it sees what that library's
# files see. A forbidden probe passes only when the compiler cannot find the
# header; an allowed one must compile, so that a broken build passes nothing.
# kelo_include_probe(<name> <ALLOWED|FORBIDDEN> <header> <libraries>...)
set(kelo_include_probes "")
function(kelo_include_probe name expect header)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/include_probes/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
    add_library(include_probe_${name} OBJECT EXCLUDE_FROM_ALL ${source})
    target_link_libraries(include_probe_${name} PRIVATE ${ARGN})
    set_target_properties(include_probe_${name} PROPERTIES AUTOMOC OFF)
    set(kelo_include_probes "${kelo_include_probes}${name}|${expect}|${header}\n" PARENT_SCOPE)
endfunction()

kelo_include_probe(domain_sees_server ALLOWED server/network/repository_error.h kelo_domain)
kelo_include_probe(ui_sees_domain ALLOWED domain/shared/app_context.h kelo_ui)
kelo_include_probe(plugin_sees_its_interface ALLOWED ui/shared/plugins/chart_tools.h
                   kelo_plugin_api)
kelo_include_probe(platform_sees_records FORBIDDEN records/shared/search_requests.h kelo_platform)
kelo_include_probe(records_see_server FORBIDDEN server/network/repository_error.h kelo_records)
kelo_include_probe(server_sees_domain FORBIDDEN domain/shared/app_context.h kelo_server)
kelo_include_probe(domain_sees_ui FORBIDDEN ui/shared/plugins/plugin_loader.h kelo_domain)
kelo_include_probe(ui_sees_app FORBIDDEN app/route_redirect.h kelo_ui)
kelo_include_probe(ui_sees_a_plugin FORBIDDEN plugins/charts/charts_plugin.h kelo_ui)
kelo_include_probe(plugin_sees_a_view FORBIDDEN ui/shared/plugins/plugin_loader.h
                   kelo_plugin_api)

file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/include_probes/probes.txt
     CONTENT "${kelo_include_probes}")
add_test(NAME tst_forbidden_includes
    COMMAND ${CMAKE_COMMAND}
            -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -DCONFIG=$<CONFIG>
            -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src
            -DPROBES=${CMAKE_CURRENT_BINARY_DIR}/include_probes/probes.txt
            -P ${CMAKE_CURRENT_LIST_DIR}/tst_forbidden_includes.cmake)
# The probes are built in the build folder, one build at a time.
set_tests_properties(tst_forbidden_includes PROPERTIES RESOURCE_LOCK build_folder TIMEOUT 300)

# A field, a request or an answer that is not its operation's does not compile.
# Each probe is a source of wire_probes/ compiled (on demand, not by the usual
# build) with one macro defined, which must fail with a message matching its
# pattern; compiled with none (HOLDS), the source must compile, so that a
# broken build passes nothing.
# kelo_wire_probe(<name> <source> <macro or HOLDS> <pattern> <libraries>...)
set(kelo_wire_probe_dir ${CMAKE_CURRENT_LIST_DIR}/wire_probes)
set(kelo_wire_probes "")
function(kelo_wire_probe name source macro pattern)
    add_library(wire_probe_${name} OBJECT EXCLUDE_FROM_ALL ${kelo_wire_probe_dir}/${source})
    target_link_libraries(wire_probe_${name} PRIVATE ${ARGN})
    if(NOT macro STREQUAL "HOLDS")
        target_compile_definitions(wire_probe_${name} PRIVATE ${macro})
    endif()
    set_target_properties(wire_probe_${name} PROPERTIES AUTOMOC OFF)
    set(kelo_wire_probes "${kelo_wire_probes}${name}\t${pattern}\n" PARENT_SCOPE)
endfunction()

kelo_wire_probe(server_holds server_probe.cpp HOLDS "" kelo_demo_server_core)
kelo_wire_probe(handler_reads_a_renamed_field server_probe.cpp KELO_PROBE_FIELD_RENAMED
                "no member named [^ ]*sellerCode|sellerCode[^ ]*: is not a member" kelo_demo_server_core)
kelo_wire_probe(handler_answers_another_type server_probe.cpp KELO_PROBE_WRONG_ANSWER
                "the handler returns another type than its operation answers"
                kelo_demo_server_core)
kelo_wire_probe(client_holds client_probe.cpp HOLDS "" kelo_server)
kelo_wire_probe(call_read_as_another_type client_probe.cpp KELO_PROBE_NAMED_RESULT
                "the call reads another type than its operation answers" kelo_server)
kelo_wire_probe(call_promises_another_type client_probe.cpp KELO_PROBE_PROMISED_RESULT
                "could not convert|no viable conversion|cannot convert" kelo_server)
kelo_wire_probe(call_sends_another_request client_probe.cpp KELO_PROBE_WRONG_REQUEST
                "no matching function for call to [^ ]*apiCall|none of the [0-9]+ overloads"
                kelo_server)

file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/wire_probes/probes.txt
     CONTENT "${kelo_wire_probes}")
add_test(NAME tst_wire_probes
    COMMAND ${CMAKE_COMMAND}
            -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -DCONFIG=$<CONFIG>
            -DPROBES=${CMAKE_CURRENT_BINARY_DIR}/wire_probes/probes.txt
            -P ${CMAKE_CURRENT_LIST_DIR}/tst_wire_probes.cmake)
set_tests_properties(tst_wire_probes PROPERTIES RESOURCE_LOCK build_folder TIMEOUT 600)

# Each layer's headers compile with the sanitizer build's flags (the sanitizer
# probes, src/CMakeLists.txt), built on demand in the build folder: a construct
# that only the sanitizer build refuses fails here, not in a build nobody runs.
get_property(kelo_sanitizer_probes GLOBAL PROPERTY KELO_SANITIZER_PROBES)
if(kelo_sanitizer_probes)
    add_test(NAME tst_sanitizer_probes
        COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --config $<CONFIG> --parallel 2
                --target ${kelo_sanitizer_probes})
    set_tests_properties(tst_sanitizer_probes PROPERTIES RESOURCE_LOCK build_folder TIMEOUT 600)
endif()
