kelo_add_test(tst_features SOURCES tst_features.cpp)
kelo_add_test(tst_single_instance SOURCES tst_single_instance.cpp)
kelo_add_test(tst_link_entry SOURCES tst_link_entry.cpp)
