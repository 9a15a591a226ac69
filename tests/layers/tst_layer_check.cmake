# cmake -DCHECKER=<check_layer_includes.cmake> -DRULES=<layer_rules.cmake>
#       -DFIXTURE=<fixture/src> -DWORK=<folder> -P tst_layer_check.cmake
# Runs the layer check of the build over a small source tree (fixture/) whose
# files break the rules on purpose, with the program's own rules, and fails
# when the check does not pass or fail as each case expects.
cmake_minimum_required(VERSION 3.25)

set(failures "")

# check(<name> <layer> <files> <expected: PASS or the text the failure must name>)
# Files are named as they are included: "ui/view.h" is fixture/src/ui/ui/view.h.
function(check name layer files expected)
    set(list_file ${WORK}/${name}.txt)
    set(paths "")
    foreach(file IN LISTS files)
        string(REGEX MATCH "^[^/]+" layer_folder "${file}")
        list(APPEND paths "${FIXTURE}/${layer_folder}/${file}")
    endforeach()
    file(WRITE ${list_file} "${paths}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DLAYER=${layer} -DSOURCE_ROOT=${FIXTURE}
                -DSOURCES_FILE=${list_file} -DRULES_FILE=${RULES} -P ${CHECKER}
        RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output)
    if(expected STREQUAL "PASS")
        if(NOT result EQUAL 0)
            string(APPEND failures "\n${name}: refused, expected to pass:\n${output}")
        endif()
    elseif(result EQUAL 0)
        string(APPEND failures "\n${name}: passed, expected to be refused")
    else()
        string(FIND "${output}" "${expected}" at)
        if(at EQUAL -1)
            string(APPEND failures "\n${name}: refused without naming '${expected}':\n${output}")
        endif()
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

check(lower_layers_only domain "domain/holder.h;server/network/request.h;records/record.h" PASS)
check(views_read_the_vault ui "ui/view.h" PASS)
check(the_application_reads_the_registry app "app/start.cpp" PASS)
check(a_features_registration_reads_the_registry ui "ui/clients/clients_feature.cpp" PASS)
check(a_features_registration_builds_its_repository ui "ui/sellers/sellers_feature.cpp" PASS)
check(registrations_share_the_repositories_they_build ui "ui/order_editor/editor_repositories.cpp"
      PASS)
check(header_of_shared_repositories_builds_none ui "ui/order_editor/editor_repositories.h"
      "ui/order_editor/editor_repositories.h includes server/sellers/sellers_repository.h")
check(view_builds_a_repository ui "ui/view_building_a_repository.cpp"
      "ui/view_building_a_repository.cpp includes server/sellers/sellers_repository.h")
check(record_includes_a_view records "records/record.h;records/record_reading_a_view.cpp"
      "records/record_reading_a_view.cpp includes ui/view.h")
check(view_calls_the_server ui "ui/view.h;ui/view_calling_the_server.cpp"
      "ui/view_calling_the_server.cpp includes server/network/request.h")
check(view_reads_the_registry ui "ui/view_reading_the_registry.cpp"
      "ui/view_reading_the_registry.cpp includes platform/registry/locator.h")
# Includes are judged by the file they name, however they are written.
check(relative_includes_within_the_rules ui "ui/view_with_relative_includes.cpp" PASS)
check(record_includes_a_view_in_brackets records "records/record_reading_a_view_in_brackets.cpp"
      "records/record_reading_a_view_in_brackets.cpp includes ui/view.h")
check(view_climbs_to_the_server ui "ui/view_climbing_to_the_server.cpp"
      "ui/view_climbing_to_the_server.cpp includes server/network/request.h (written \"../server/network/request.h\")")
check(view_reaches_the_server_through_the_vault ui "ui/view_through_the_vault.cpp"
      "ui/view_through_the_vault.cpp includes server/network/request.h")
check(view_reaches_the_server_through_the_vault_in_brackets ui
      "ui/view_through_the_vault_in_brackets.cpp"
      "ui/view_through_the_vault_in_brackets.cpp includes server/network/request.h")
check(view_climbs_to_the_registry ui "ui/clients/view_climbing_to_the_registry.cpp"
      "ui/clients/view_climbing_to_the_registry.cpp includes platform/registry/locator.h")
# The plugins see only the interfaces they implement, and nothing sees them.
check(a_plugin_implements_an_interface plugins "plugins/part.h;plugins/part.cpp" PASS)
check(plugin_reads_a_view plugins "plugins/part_reading_a_view.cpp"
      "plugins/part_reading_a_view.cpp includes ui/view.h")
check(view_includes_a_plugin ui "ui/view_linking_a_plugin.cpp"
      "ui/view_linking_a_plugin.cpp includes plugins/part.h")
# The records that travel are read by views; the operations are not.
check(wire_record_over_the_platform contract "contract/sellers/seller_model.h" PASS)
check(wire_record_reads_the_platform contract "contract/sellers/seller_reading_a_record.cpp"
      "contract/sellers/seller_reading_a_record.cpp includes platform/text.h")
check(view_shows_a_record_that_travels ui "ui/view_showing_a_record_that_travels.cpp" PASS)
check(view_names_an_operation ui "ui/view_naming_an_operation.cpp"
      "ui/view_naming_an_operation.cpp includes contract/sellers/sellers_api.h")
check(unknown_layer tools "app/start.cpp" "unknown layer")

if(failures)
    message(FATAL_ERROR "The layer check did not hold:${failures}")
endif()
