# Targets are found from the folders, so adding a file edits no list.

# Only system headers are precompiled: an edit of ours never rebuilds more than what includes it.
set(KAGE_COMMON_HEADERS <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <cstring> <deque>
    <filesystem> <functional> <map> <memory> <mutex> <optional> <set> <span> <stdexcept> <string> <string_view>
    <thread> <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/format.h>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

# A target that exists only to own a precompiled header.
function(kage_precompiled name)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${KAGE_COMMON_HEADERS} ${ARGN})
    # ccache reads this in place of the header, which is huge and never the same twice.
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
         CONTENT "${KAGE_COMMON_HEADERS} ${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${GTest_VERSION}")
endfunction()
kage_precompiled(common_headers)

# The names of the folders directly inside `folder`.
function(kage_subfolders result folder)
    file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_SOURCE_DIR}/${folder}/*)
    list(FILTER entries EXCLUDE REGEX "\\.")
    set(${result} ${entries} PARENT_SCOPE)
endfunction()

# One layer of src/. It is a shared library so that an edit relinks one file rather than every test, and it may leave
# no symbol undefined, so that it cannot call upwards.
function(kage_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;PRIVATE" ${ARGN})
    set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    set(headers "")
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        list(APPEND sources ${found})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
        list(APPEND headers ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/client_main\\.cpp$")

    add_library(${name} SHARED ${sources})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME kage_${name} DEFINE_SYMBOL "")
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
    kage_reflect(${name} src ${headers})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

function(kage_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE fmt::fmt ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# The program of the current folder of tools/. All but its main.cpp is the library <name>_lib, which tests link.
function(kage_tool name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name}_lib STATIC ${sources})
    target_include_directories(${name}_lib PUBLIC ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name}_lib PUBLIC fmt::fmt ${ARG_USES})
    target_precompile_headers(${name}_lib REUSE_FROM common_headers)
    kage_program(${name} SOURCES main.cpp USES ${name}_lib)
endfunction()
