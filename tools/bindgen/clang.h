// The little of libclang that the generator needs, in C++ terms.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <clang-c/Index.h>

namespace kage::bindgen {

std::string Take(CXString text);
std::string ReadFile(const std::string& path);

std::string NameOf(CXCursor cursor);
// With its namespaces and outer classes: "kage::Outer::Inner".
std::string QualifiedName(CXCursor cursor);
std::string FileOf(CXCursor cursor);
// "file:line", as a compiler would print it.
std::string PlaceOf(CXCursor cursor);

std::vector<CXCursor> Children(CXCursor cursor);
std::vector<CXCursor> Children(CXCursor cursor, CXCursorKind kind);
bool HasMark(CXCursor cursor, std::string_view mark);
// Of a parameter: whether it has a default argument.
bool HasInitializer(CXCursor variable);
bool IsClass(CXCursor cursor);
// True also outside any class.
bool IsPublic(CXCursor cursor);
bool IsDeleted(CXCursor cursor);
// Whether the name is one that the class table leaves out: NO_SCRIPT, not public, inside such a class, in a `detail`
// namespace or an internal/ folder.
bool IsHidden(CXCursor declaration);

// A parsed source text. Throws std::runtime_error with the compiler's messages if it has errors.
class Unit {
public:
    Unit(const std::string& source, const std::vector<std::string>& flags, const std::string& path = "bindgen.cpp");

    CXCursor Root() const;
    // Every file that it read, but for those of a precompiled header.
    std::vector<std::string> Includes() const;
    void SaveAsPrecompiled(const std::string& path) const;

private:
    std::unique_ptr<void, void (*)(CXIndex)> mIndex;
    std::unique_ptr<CXTranslationUnitImpl, void (*)(CXTranslationUnit)> mUnit;
};

}  // namespace kage::bindgen
