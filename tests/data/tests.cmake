kelo_add_test(tst_box SOURCES tst_box.cpp)
kelo_add_test(tst_http_client SOURCES tst_http_client.cpp)
kelo_add_test(tst_request_pipeline SOURCES tst_request_pipeline.cpp)
kelo_add_test(tst_token_refresh SOURCES tst_token_refresh.cpp)
kelo_add_test(tst_auth_repository SOURCES tst_auth_repository.cpp)
kelo_add_test(tst_server_unreachable SOURCES tst_server_unreachable.cpp)
kelo_add_test(tst_database_service SOURCES tst_database_service.cpp)
# The platform's credential store; on Linux inside a D-Bus session with a secret
# service of its own. Skipped where there is none.
if(UNIX AND NOT APPLE)
    set(keyring_wrapper ${CMAKE_CURRENT_SOURCE_DIR}/with-keyring.sh)
endif()
kelo_add_test(tst_keychain_credential_store SOURCES tst_keychain_credential_store.cpp
              WRAPPER ${keyring_wrapper})
set_tests_properties(tst_keychain_credential_store PROPERTIES
    SKIP_REGULAR_EXPRESSION "no secret service" RESOURCE_LOCK keyring)

# One table test per repository against the fake server.
foreach(repository clients company credit_notes dashboard drawer_balance families invoices
        kitchen orders parameters prices_range products sellers taxes templates warehouses)
    kelo_add_test(tst_${repository}_repository SOURCES tst_${repository}_repository.cpp)
endforeach()
kelo_add_test(tst_roles_repositories SOURCES tst_roles_repositories.cpp)
kelo_add_test(tst_repositories_unreachable SOURCES tst_repositories_unreachable.cpp)
# Many 401s at once and one after another, with a vault that answers late, and a
# refresh the server never answers. Meant to pass any number of runs in a row.
kelo_add_test(tst_refresh_under_load SOURCES tst_refresh_under_load.cpp)
# Answers made to be slow or large to read, each read or refused in bounded time.
kelo_add_test(tst_hostile_answers SOURCES tst_hostile_answers.cpp)
