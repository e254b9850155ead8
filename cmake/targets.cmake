# What every target compiles with.
add_library(torvane_settings INTERFACE)
target_include_directories(torvane_settings INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
# SDL asks for _REENTRANT, and a precompiled header is only used by files with the same definitions.
target_compile_definitions(torvane_settings INTERFACE GLM_FORCE_CTOR_INIT _REENTRANT)
target_link_libraries(torvane_settings INTERFACE PkgConfig::fmt Threads::Threads)

# The library headers that nearly every file reaches. Files still include what they use.
set(TORVANE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Makes a target whose precompiled header others share.
function(torvane_precompiled_header name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE torvane_settings)
    target_precompile_headers(${name} PRIVATE ${TORVANE_COMMON_HEADERS} ${ARGN})
    # g++ never writes the same precompiled header twice. ccache reads this in its place, so that checkouts share objects.
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${TORVANE_COMMON_HEADERS} ${ARGN} ${fmt_VERSION}")
endfunction()
torvane_precompiled_header(torvane_precompiled)

# torvane_layer(<name> FOLDERS <folder>... [EXCLUDE <regex>] [USES <layer>...] [LIBRARIES <target>...])
#
# Layers are object libraries, because components and asset types enter their registries from static initialisers,
# which a linker would drop from an archive.
function(torvane_layer name)
    cmake_parse_arguments(ARG "" "EXCLUDE" "FOLDERS;USES;LIBRARIES" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()

    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC torvane_settings ${ARG_USES} PRIVATE ${ARG_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM torvane_precompiled)
    torvane_layers_with_those_below(layers ${ARG_USES})
    set_target_properties(${name} PROPERTIES TORVANE_LAYERS "${name};${layers}")
    set_property(GLOBAL APPEND PROPERTY TORVANE_ALL_LAYERS ${name})
endfunction()

function(torvane_layers_with_those_below result)
    set(all)
    foreach(layer ${ARGN})
        get_target_property(layers ${layer} TORVANE_LAYERS)
        list(APPEND all ${layers})
    endforeach()
    list(REMOVE_DUPLICATES all)
    set(${result} ${all} PARENT_SCOPE)
endfunction()

# torvane_program(<name> SOURCES <file>... USES <layer>... [LIBRARIES <target>...] [PRECOMPILED <target>])
function(torvane_program name)
    cmake_parse_arguments(ARG "" "PRECOMPILED" "SOURCES;USES;LIBRARIES" ${ARGN})
    if(NOT ARG_PRECOMPILED)
        set(ARG_PRECOMPILED torvane_precompiled)
    endif()
    torvane_layers_with_those_below(layers ${ARG_USES})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${layers} ${ARG_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM ${ARG_PRECOMPILED})
endfunction()

# torvane_content(<name> <data folder> <content folder>...)
function(torvane_content name output)
    list(TRANSFORM ARGN APPEND /* OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    # Rewritten only when the list changes, so that removing a source packs again too.
    file(CONFIGURE OUTPUT ${name}.sources CONTENT "${sources}" @ONLY)
    add_custom_command(OUTPUT ${name}.stamp
        COMMAND torvane-pack ${ARGN} --output ${output}
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.stamp
        DEPENDS torvane-pack ${sources} ${CMAKE_CURRENT_BINARY_DIR}/${name}.sources
        COMMENT "Packing ${name}")
    add_custom_target(${name} ALL DEPENDS ${name}.stamp)
endfunction()
