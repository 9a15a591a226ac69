kelo_add_test(tst_box SOURCES tst_box.cpp)
