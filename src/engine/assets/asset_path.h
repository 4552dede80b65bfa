// The pieces of an asset's path, such as "Prefab/UI/Login.prefab".
#pragma once

#include <string_view>

namespace kage {

// "Prefab/UI"; empty if there is no slash.
inline std::string_view FolderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return path.substr(0, slash == path.npos ? 0 : slash);
}

// "Login.prefab"
inline std::string_view FileNameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// ".prefab"; empty if there is none.
inline std::string_view ExtensionOf(std::string_view path) {
    const std::string_view name = FileNameOf(path);
    const size_t dot = name.rfind('.');
    return dot == name.npos ? std::string_view() : name.substr(dot);
}

// "Prefab/UI/Login"
inline std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.size() - ExtensionOf(path).size());
}

}  // namespace kage
