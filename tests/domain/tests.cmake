kelo_add_test(tst_ui_bloc SOURCES tst_ui_bloc.cpp)
