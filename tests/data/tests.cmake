kelo_add_test(tst_box SOURCES tst_box.cpp)
kelo_add_test(tst_database_service SOURCES tst_database_service.cpp)
# The platform's credential store, inside a D-Bus session with a secret service
# of its own; skipped where there is none.
kelo_add_test(tst_keychain_credential_store SOURCES tst_keychain_credential_store.cpp
              WRAPPER ${CMAKE_CURRENT_SOURCE_DIR}/with-keyring.sh)
set_tests_properties(tst_keychain_credential_store PROPERTIES
    SKIP_REGULAR_EXPRESSION "no secret service" RESOURCE_LOCK keyring)
