# For the small projects in tests/fuzz and tests/races. They build with clang, under the sanitizers in SANITIZERS, and
# compile only the sources that a program needs: no engine, no bindings.

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH ROOT)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
add_compile_options(-O1 -gline-tables-only -fwrapv -ffp-contract=off -ffunction-sections -fdata-sections
                    -fsanitize=${SANITIZERS} -fno-sanitize=vptr -fno-sanitize-recover=all)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
# What a program never calls may refer to code that is not linked.
add_link_options(-fsanitize=${SANITIZERS} -fuse-ld=mold -Wl,--gc-sections -Wl,--as-needed)
include_directories(${ROOT}/src ${ROOT}/tests)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${ROOT} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET fmt libcrypto libpcre2-8 pugixml)

# The idioms, which every program may need. The game's log is silent here.
set(idioms any dispatch errors hash log map numbers numbers_format ref reflection text)
list(TRANSFORM idioms REPLACE "(.+)" "${ROOT}/src/base/\\1.cpp")
add_library(idioms STATIC ${idioms} ${ROOT}/tests/support/silent_log.cpp)
target_link_libraries(idioms PUBLIC PkgConfig::LIBRARIES)

# The other arguments are paths or globs, relative to the project's root.
function(sanitized_program name)
    list(TRANSFORM ARGN PREPEND ${ROOT}/)
    file(GLOB sources CONFIGURE_DEPENDS ${ARGN})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE idioms)
endfunction()
