kelo_add_test(tst_bloc SOURCES tst_bloc.cpp)
kelo_add_test(tst_localization SOURCES tst_localization.cpp)
kelo_add_test(tst_json SOURCES tst_json.cpp)
kelo_add_test(tst_log_file SOURCES tst_log_file.cpp)
