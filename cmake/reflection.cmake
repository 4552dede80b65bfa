# Has tools/bindgen write the class table (src/base/reflection.h) from the headers.

set(KAGE_REFLECTED ${PROJECT_BINARY_DIR}/reflected)

# Parsing the standard library would be most of each run, so it is done once.
list(TRANSFORM KAGE_COMMON_HEADERS PREPEND "#include " OUTPUT_VARIABLE includes)
list(JOIN includes "\n" includes)
file(CONFIGURE OUTPUT ${KAGE_REFLECTED}/common.h CONTENT "${includes}\n")
# libclang leaks a little, which must not fail a sanitized build.
set(KAGE_BINDGEN env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:bindgen>)
add_custom_command(OUTPUT ${KAGE_REFLECTED}/common.pch
                   COMMAND ${KAGE_BINDGEN} ${KAGE_REFLECTED}/common.pch ${KAGE_REFLECTED}/common.h
                   DEPENDS bindgen ${KAGE_REFLECTED}/common.h
                   DEPFILE ${KAGE_REFLECTED}/common.pch.d
                   COMMENT "Precompiling the standard headers for bindgen")
add_custom_target(bindgen_headers DEPENDS ${KAGE_REFLECTED}/common.pch)

# kage_reflect(target root header...) compiles the classes of the headers into the target. The headers are named as
# they are included: from `root`, a folder of the project such as src or tests.
#
# Each folder gives one file, or several if it is large. A header keeps to its file as others come and go.
function(kage_reflect target root)
    set(headers ${ARGN})
    list(FILTER headers EXCLUDE REGEX "/internal/")
    list(TRANSFORM headers REPLACE "/?[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set(roots src ${root})
    list(REMOVE_DUPLICATES roots)
    list(TRANSFORM roots PREPEND "--root;${PROJECT_SOURCE_DIR}/")

    foreach(folder IN LISTS folders)
        set(own ${headers})
        list(FILTER own INCLUDE REGEX "^${folder}/[^/]+$")
        list(LENGTH own count)
        set(parts 1)
        while(count GREATER 16)
            math(EXPR count "${count} / 2")
            math(EXPR parts "${parts} * 2")
        endwhile()

        set(names "")
        foreach(header IN LISTS own)
            string(MD5 hash ${header})
            string(SUBSTRING ${hash} 0 4 hash)
            math(EXPR part "0x${hash} % ${parts}")
            list(APPEND names ${root}/${folder}/classes_${part}.cpp)
            list(APPEND ${root}/${folder}/classes_${part}.cpp ${header})
        endforeach()
        list(REMOVE_DUPLICATES names)

        foreach(name IN LISTS names)
            set(output ${KAGE_REFLECTED}/${name})
            add_custom_command(OUTPUT ${output}
                               COMMAND ${KAGE_BINDGEN} ${output} --precompiled ${KAGE_REFLECTED}/common.pch ${roots} ${${name}}
                               DEPENDS bindgen bindgen_headers ${KAGE_REFLECTED}/common.pch
                               DEPFILE ${output}.d
                               COMMENT "Reflecting ${name}" VERBATIM)
            target_sources(${target} PRIVATE ${output})
        endforeach()
    endforeach()
endfunction()
