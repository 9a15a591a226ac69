kelo_add_test(tst_my_app SOURCES tst_my_app.cpp)
kelo_add_test(tst_home_page SOURCES tst_home_page.cpp)
