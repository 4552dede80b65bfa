# Compiles the text files that match `pattern` into `target`, as the function that `header` declares:
#   const Map<std::string, std::string_view>& <function>();    from each file's name to its text
function(kage_embed_texts target function header pattern)
    file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${pattern})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
    set(entries "")
    foreach(file IN LISTS files)
        get_filename_component(name ${file} NAME)
        file(READ ${file} text)
        string(APPEND entries "{\"${name}\", R\"embedded(${text})embedded\"},\n")
    endforeach()
    set(output ${PROJECT_BINARY_DIR}/embedded/${function}.cpp)
    file(CONFIGURE OUTPUT ${output} @ONLY CONTENT [[
#include "@header@"
const kage::Map<std::string, std::string_view>& kage::@function@() {
static const Map<std::string, std::string_view> texts{
@entries@};
return texts;
}
]])
    target_sources(${target} PRIVATE ${output})
endfunction()
