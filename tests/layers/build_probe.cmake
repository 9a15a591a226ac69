# build_probe(<target> <result variable> <output variable>): builds one probe
# target of the build folder BUILD_DIR (configuration CONFIG) on demand, for the
# probe tests' scripts.
function(build_probe target result_variable output_variable)
    set(config_arguments "")
    if(CONFIG)
        set(config_arguments --config ${CONFIG})
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} ${config_arguments} --target ${target}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${result_variable} "${result}" PARENT_SCOPE)
    set(${output_variable} "${output}" PARENT_SCOPE)
endfunction()
