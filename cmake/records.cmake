find_program(FLATC flatc REQUIRED)

# torvane_records(<layer> <folder>)
#
# Compiles every schema of the folder into <folder>/<name>_generated.h, ahead of the layer and of all that use it.
function(torvane_records layer folder)
    file(GLOB schemas CONFIGURE_DEPENDS ${folder}/*.fbs)
    set(output ${PROJECT_BINARY_DIR}/generated/${folder})
    set(headers)
    foreach(schema ${schemas})
        cmake_path(GET schema STEM name)
        add_custom_command(OUTPUT ${output}/${name}_generated.h
            DEPENDS ${schema} ${PROJECT_SOURCE_DIR}/cmake/records_fixes.cmake
            COMMAND ${FLATC} --cpp --gen-object-api --gen-mutable --force-empty --cpp-ptr-type std::shared_ptr
                    --no-warnings -o ${output} ${schema}
            COMMAND ${CMAKE_COMMAND} -DHEADER=${output}/${name}_generated.h
                    -P ${PROJECT_SOURCE_DIR}/cmake/records_fixes.cmake)
        list(APPEND headers ${output}/${name}_generated.h)
    endforeach()
    add_custom_target(${layer}_records DEPENDS ${headers})
    add_dependencies(${layer} ${layer}_records)
endfunction()
