# AUTOMOC runs Qt6::moc on every header with a Q_OBJECT, passing it all of the
# target's include folders; moc then reads the whole of Qt and of the standard
# library behind each header, which made moc a sixth of a clean build. A class's
# meta-object code depends only on the macros of our own headers, so on hosts
# with a POSIX shell moc runs through a wrapper that keeps only the project's
# own include folders. The generated code is the same (a header including a Qt
# class that names a moc include no longer repeats that include, which our
# classes do not need).
option(KELO_QUICK_MOC "Run moc with the project's include folders only" ON)
if(NOT KELO_QUICK_MOC OR NOT CMAKE_HOST_UNIX)
    return()
endif()

get_target_property(kelo_real_moc Qt6::moc LOCATION)
if(NOT kelo_real_moc OR kelo_real_moc MATCHES "moc_own_headers")
    return()
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/moc_own_headers.sh.in
               ${PROJECT_BINARY_DIR}/moc_own_headers.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
get_target_property(kelo_moc_configurations Qt6::moc IMPORTED_CONFIGURATIONS)
set_target_properties(Qt6::moc PROPERTIES IMPORTED_LOCATION ${PROJECT_BINARY_DIR}/moc_own_headers.sh)
foreach(configuration IN LISTS kelo_moc_configurations)
    set_target_properties(Qt6::moc PROPERTIES
        IMPORTED_LOCATION_${configuration} ${PROJECT_BINARY_DIR}/moc_own_headers.sh)
endforeach()
