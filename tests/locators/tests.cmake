kelo_add_test(tst_locators SOURCES tst_locators.cpp)
