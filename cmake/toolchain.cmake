# Flags and tools common to every target. One set of flags lets all targets share a precompiled header.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

add_compile_options(-Wall -Wextra -Werror -fwrapv -ffp-contract=off -pthread -fPIC -fno-semantic-interposition
                    -fvisibility-inlines-hidden -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The optimiser of g++ 12 raises these falsely inside std::string and std::vector.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread)
endif()
# A program exports its symbols so that an inline variable is one object, whichever libraries it names.
add_link_options(-fuse-ld=mold -Wl,--as-needed -Wl,--export-dynamic)
include_directories(${PROJECT_SOURCE_DIR}/src)

# Paths are hashed relative to the checkout, so that all checkouts on a machine share one cache. The precompiled headers
# need pch_defines and time_macros. The include_file_mtime and include_file_ctime sloppiness stay off: in depend mode
# ccache hashes the headers after the compile, so a header edited while a compile runs would store the old object
# under the new header's key, and without them ccache stores nothing for that compile. Each header and precompiled
# header is written before the compiles that include it start, so they lose no hits.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
