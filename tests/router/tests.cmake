kelo_add_test(tst_router_state SOURCES tst_router_state.cpp)
kelo_add_test(tst_router SOURCES tst_router.cpp)
kelo_add_test(tst_route_redirect SOURCES tst_route_redirect.cpp)
kelo_add_test(tst_route_tables SOURCES tst_route_tables.cpp)
