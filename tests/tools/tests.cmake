# Tests that run against the demo server (tools/demo_server) in a process of
# its own: the server's behaviour and the whole program with the sample shop.
function(kelo_add_demo_server_test name)
    kelo_add_test(${name} ${ARGN})
    add_dependencies(${name} kelo-demo-server)
    set_property(TEST ${name} APPEND PROPERTY
        ENVIRONMENT "KELO_DEMO_SERVER=$<TARGET_FILE:kelo-demo-server>")
endfunction()

kelo_add_demo_server_test(tst_demo_server SOURCES tst_demo_server.cpp)
kelo_add_demo_server_test(tst_whole_program SOURCES tst_whole_program.cpp)
kelo_add_demo_server_test(tst_kitchen_demo SOURCES tst_kitchen_demo.cpp)
kelo_add_demo_server_test(tst_edit_order_demo SOURCES tst_edit_order_demo.cpp)
kelo_add_demo_server_test(tst_payments_demo SOURCES tst_payments_demo.cpp)
target_compile_definitions(tst_payments_demo PRIVATE
    KELO_DEMO_SEED="${PROJECT_SOURCE_DIR}/tools/demo_server/seed/demo_seed.json")
kelo_add_demo_server_test(tst_invoice_creation_demo SOURCES tst_invoice_creation_demo.cpp)
kelo_add_demo_server_test(tst_credit_note_creation_demo SOURCES tst_credit_note_creation_demo.cpp)
kelo_add_demo_server_test(tst_new_invoice_demo SOURCES tst_new_invoice_demo.cpp)
kelo_add_demo_server_test(tst_invoice_search_demo SOURCES tst_invoice_search_demo.cpp)
kelo_add_demo_server_test(tst_refunds_demo SOURCES tst_refunds_demo.cpp)
target_compile_definitions(tst_refunds_demo PRIVATE
    KELO_DEMO_SEED="${PROJECT_SOURCE_DIR}/tools/demo_server/seed/demo_seed.json")
kelo_add_demo_server_test(tst_refund_demo_program SOURCES tst_refund_demo_program.cpp)
kelo_add_demo_server_test(tst_write_presses_demo SOURCES tst_write_presses_demo.cpp)
kelo_add_demo_server_test(tst_outage_demo SOURCES tst_outage_demo.cpp)
kelo_add_demo_server_test(tst_outage_drafts_demo SOURCES tst_outage_drafts_demo.cpp)
kelo_add_demo_server_test(tst_demo_server_limits SOURCES tst_demo_server_limits.cpp)
target_compile_definitions(tst_demo_server_limits PRIVATE
    KELO_DEMO_RIGHTS="${PROJECT_SOURCE_DIR}/tools/demo_server/rights.json")
find_package(Qt6 6.4 REQUIRED COMPONENTS Sql)
kelo_add_demo_server_test(tst_demo_server_data SOURCES tst_demo_server_data.cpp)
target_compile_definitions(tst_demo_server_data PRIVATE
    KELO_DEMO_SEED="${PROJECT_SOURCE_DIR}/tools/demo_server/seed/demo_seed.json")
target_link_libraries(tst_demo_server_data PRIVATE Qt6::Sql)
kelo_add_demo_server_test(tst_sign_in_again_demo SOURCES tst_sign_in_again_demo.cpp)
target_link_libraries(tst_sign_in_again_demo PRIVATE Qt6::Sql)
kelo_add_demo_server_test(tst_page_walk_demo SOURCES tst_page_walk_demo.cpp)
# Every page three times over (both themes; names in two languages; targets
# on a narrow window) with the record dialogs: longer than the usual limit.
set_tests_properties(tst_page_walk_demo PROPERTIES TIMEOUT 300)
kelo_add_demo_server_test(tst_demo_server_search SOURCES tst_demo_server_search.cpp)
target_compile_definitions(tst_demo_server_search PRIVATE
    KELO_DEMO_SEED="${PROJECT_SOURCE_DIR}/tools/demo_server/seed/demo_seed.json")
find_package(Qt6 6.4 REQUIRED COMPONENTS Sql)
target_link_libraries(tst_demo_server_search PRIVATE Qt6::Sql)
# Against a throw-away PostgreSQL cluster; skipped where the server programs
# (postgresql) or the Qt driver (libqt6sql6-psql) are missing.
kelo_add_demo_server_test(tst_demo_server_postgres
    SOURCES tst_demo_server_postgres.cpp postgres_cluster.h postgres_cluster.cpp)
target_link_libraries(tst_demo_server_postgres PRIVATE Qt6::Sql)
# Two servers on one throw-away PostgreSQL cluster under bursts of clients.
kelo_add_demo_server_test(tst_demo_server_shared_database
    SOURCES tst_demo_server_shared_database.cpp postgres_cluster.h postgres_cluster.cpp)
target_link_libraries(tst_demo_server_shared_database PRIVATE Qt6::Sql)
target_include_directories(tst_demo_server_shared_database PRIVATE
    ${PROJECT_SOURCE_DIR}/tools/demo_server)
# A request held up, lists and pictures too large, a large import, idle and
# slow connections.
kelo_add_demo_server_test(tst_demo_server_stays_up SOURCES tst_demo_server_stays_up.cpp)
target_link_libraries(tst_demo_server_stays_up PRIVATE Qt6::Sql)
# A data file that cannot be written or is damaged, a clean stop, /health.
kelo_add_demo_server_test(tst_demo_server_storage SOURCES tst_demo_server_storage.cpp)
kelo_add_demo_server_test(tst_drawer_demo SOURCES tst_drawer_demo.cpp)
target_compile_definitions(tst_drawer_demo PRIVATE
    KELO_DEMO_SEED="${PROJECT_SOURCE_DIR}/tools/demo_server/seed/demo_seed.json")
kelo_add_demo_server_test(tst_roles_users_demo SOURCES tst_roles_users_demo.cpp)
kelo_add_demo_server_test(tst_dashboard_demo SOURCES tst_dashboard_demo.cpp)
# The sign-ins and the throttle of the demo server, kept in a database in
# memory, on a clock of the test's own. It links the server's parts and none of
# the program's, which has classes of the same names.
add_executable(tst_demo_server_sign_ins ${CMAKE_CURRENT_LIST_DIR}/tst_demo_server_sign_ins.cpp)
target_link_libraries(tst_demo_server_sign_ins PRIVATE kelo_demo_server_core Qt6::Test)
target_compile_definitions(tst_demo_server_sign_ins PRIVATE
    KELO_DEMO_SEED="${PROJECT_SOURCE_DIR}/tools/demo_server/seed/demo_seed.json"
    KELO_DEMO_RIGHTS="${PROJECT_SOURCE_DIR}/tools/demo_server/rights.json")
add_test(NAME tst_demo_server_sign_ins COMMAND tst_demo_server_sign_ins)
set_tests_properties(tst_demo_server_sign_ins PROPERTIES
    ENVIRONMENT "${kelo_test_environment}" TIMEOUT 120)
# The dashboard's and the drawer's sums against every row counted, on SQLite
# and on a throw-away PostgreSQL cluster, in the shop's time zone.
add_executable(tst_demo_server_figures ${CMAKE_CURRENT_LIST_DIR}/tst_demo_server_figures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/postgres_cluster.h ${CMAKE_CURRENT_LIST_DIR}/postgres_cluster.cpp)
target_link_libraries(tst_demo_server_figures PRIVATE kelo_demo_server_core Qt6::Sql Qt6::Network Qt6::Test)
target_compile_definitions(tst_demo_server_figures PRIVATE
    KELO_DEMO_SEED="${PROJECT_SOURCE_DIR}/tools/demo_server/seed/demo_seed.json")
add_test(NAME tst_demo_server_figures COMMAND tst_demo_server_figures)
set_tests_properties(tst_demo_server_figures PROPERTIES
    ENVIRONMENT "${kelo_test_environment};TZ=America/Guayaquil" TIMEOUT 120)
kelo_add_demo_server_test(tst_demo_server_access SOURCES tst_demo_server_access.cpp)
target_compile_definitions(tst_demo_server_access PRIVATE
    KELO_DEMO_SEED="${PROJECT_SOURCE_DIR}/tools/demo_server/seed/demo_seed.json")
kelo_add_demo_server_test(tst_demo_server_start SOURCES tst_demo_server_start.cpp)
target_link_libraries(tst_demo_server_start PRIVATE Qt6::Sql)
kelo_add_demo_server_test(tst_demo_server_rules SOURCES tst_demo_server_rules.cpp)
kelo_add_demo_server_test(tst_money_day_demo SOURCES tst_money_day_demo.cpp)
# One invoice on two templates, receipts at a till, templates changed and refused.
kelo_add_demo_server_test(tst_printed_documents_demo SOURCES tst_printed_documents_demo.cpp)
kelo_add_demo_server_test(tst_demo_server_import_parts SOURCES tst_demo_server_import_parts.cpp)
# The account e-mails from the outbox into the program, and a password reset.
kelo_add_demo_server_test(tst_account_links_demo SOURCES tst_account_links_demo.cpp)
add_dependencies(tst_account_links_demo kelo-pos)
target_compile_definitions(tst_account_links_demo PRIVATE KELO_POS_PROGRAM="$<TARGET_FILE:kelo-pos>")
# A demo server outlives no test: a test killed at its time-out (here a small
# program that starts a server and waits) takes its server along.
add_executable(demo_server_holder ${CMAKE_CURRENT_LIST_DIR}/demo_server_holder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../support/demo_server_process.cpp)
target_include_directories(demo_server_holder PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../support)
target_link_libraries(demo_server_holder PRIVATE Qt6::Core)
kelo_add_demo_server_test(tst_demo_server_process SOURCES tst_demo_server_process.cpp)
add_dependencies(tst_demo_server_process demo_server_holder)
target_compile_definitions(tst_demo_server_process PRIVATE
    KELO_DEMO_SERVER_HOLDER="$<TARGET_FILE:demo_server_holder>")
# The table of operations against the server's routes and rights. Like the
# test above, it links the server's parts and none of the program's.
add_executable(tst_contract ${CMAKE_CURRENT_LIST_DIR}/tst_contract.cpp)
target_link_libraries(tst_contract PRIVATE kelo_demo_server_core Qt6::Test)
target_compile_definitions(tst_contract PRIVATE
    KELO_DEMO_RIGHTS="${PROJECT_SOURCE_DIR}/tools/demo_server/rights.json")
add_test(NAME tst_contract COMMAND tst_contract)
set_tests_properties(tst_contract PROPERTIES ENVIRONMENT "${kelo_test_environment}" TIMEOUT 60)
# The account e-mails: their texts, the outbox, a mail server of the test's
# own. Like the tests above, it links the server's parts alone.
add_executable(tst_demo_server_mail ${CMAKE_CURRENT_LIST_DIR}/tst_demo_server_mail.cpp)
target_link_libraries(tst_demo_server_mail PRIVATE kelo_demo_server_core Qt6::Test)
add_test(NAME tst_demo_server_mail COMMAND tst_demo_server_mail)
set_tests_properties(tst_demo_server_mail PROPERTIES ENVIRONMENT "${kelo_test_environment}" TIMEOUT 60)
# The document templates: read, checked, filled and laid out on their paper.
# Like the tests above, it links the server's parts alone.
add_executable(tst_document_templates ${CMAKE_CURRENT_LIST_DIR}/tst_document_templates.cpp)
target_link_libraries(tst_document_templates PRIVATE kelo_demo_server_core Qt6::Pdf Qt6::Test)
target_compile_definitions(tst_document_templates PRIVATE
    KELO_DEMO_SEED="${PROJECT_SOURCE_DIR}/tools/demo_server/seed/demo_seed.json")
add_test(NAME tst_document_templates COMMAND tst_document_templates)
set_tests_properties(tst_document_templates PROPERTIES
    ENVIRONMENT "${kelo_test_environment}" TIMEOUT 60)
# The search's SQL function on SQLite. Like the tests above, it links the
# server's parts alone.
add_executable(tst_sqlite_text_search ${CMAKE_CURRENT_LIST_DIR}/tst_sqlite_text_search.cpp)
target_link_libraries(tst_sqlite_text_search PRIVATE kelo_demo_server_core Qt6::Sql Qt6::Test)
add_test(NAME tst_sqlite_text_search COMMAND tst_sqlite_text_search)
set_tests_properties(tst_sqlite_text_search PROPERTIES ENVIRONMENT "${kelo_test_environment}" TIMEOUT 60)
# `cmake --install` of this build into a staging folder, and what was installed
# started from there: the server on its default configuration, the program
# signing in again from its vault and keyring. Linux: it reads the dynamic
# loader's account of the libraries.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    kelo_add_test(tst_staged_install SOURCES tst_staged_install.cpp
                  WRAPPER ${PROJECT_SOURCE_DIR}/tests/with-keyring.sh)
    add_dependencies(tst_staged_install kelo-pos kelo-demo-server kelo_store_sign_in)
    target_compile_definitions(tst_staged_install PRIVATE
        KELO_STORE_SIGN_IN="$<TARGET_FILE:kelo_store_sign_in>"
        KELO_CMAKE_COMMAND="${CMAKE_COMMAND}"
        KELO_BUILD_FOLDER="${CMAKE_BINARY_DIR}"
        KELO_INSTALL_BINDIR="${CMAKE_INSTALL_BINDIR}"
        KELO_PROGRAM_VERSION="${KELO_PROGRAM_VERSION}"
        KELO_INSTALL_PRIVATE_DIR="${KELO_INSTALL_PRIVATE_DIR}"
        KELO_SHARED_LIBRARIES=$<BOOL:${KELO_SHARED_LIBRARIES}>
        KELO_DOCUMENTS_PLUGIN="$<TARGET_FILE_NAME:kelo_documents>"
        KELO_CHARTS_PLUGIN="$<TARGET_FILE_NAME:kelo_charts>")
    set_tests_properties(tst_staged_install PROPERTIES
        SKIP_REGULAR_EXPRESSION "no secret service" RESOURCE_LOCK keyring)
endif()
