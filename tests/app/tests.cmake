kelo_add_test(tst_features SOURCES tst_features.cpp)
