/*
 * Wraps libclang's C calls so that callers get plain C++ values: strings are copied and released,
 * child cursors come in vectors, and handles are freed by Unit. A caller parses with Unit, starts
 * from Root() and walks down with Children(), asking the free functions about each cursor. A
 * cursor points into the parsed unit and owns nothing, so the Unit must outlive the cursors taken
 * from it.
 */
#include "bindgen/clang.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kage::bindgen {

// Takes over the CXString, so pass each one once. The characters belong to it and must be copied
// before it is disposed of; a null string becomes "".
std::string Take(CXString text) {
    const char* characters = clang_getCString(text);
    std::string copy = characters ? characters : "";
    clang_disposeString(text);
    return copy;
}

// A file that cannot be opened gives "", just as an empty one does.
std::string ReadFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

std::string NameOf(CXCursor cursor) { return Take(clang_getCursorSpelling(cursor)); }

// Climbs the parents until one is no declaration, which is the translation unit itself. An inline
// namespace adds nothing: B in a::v1, with v1 inline, is "a::B".
std::string QualifiedName(CXCursor cursor) {
    const CXCursor parent = clang_getCursorSemanticParent(cursor);
    if (!clang_isDeclaration(parent.kind)) return NameOf(cursor);
    return QualifiedName(parent) + (clang_Cursor_isInlineNamespace(cursor) ? "" : "::" + NameOf(cursor));
}

std::string FileOf(CXCursor cursor) {
    CXFile file;
    // The expansion location puts a declaration that a macro produces where the macro is used, not
    // where it is defined.
    clang_getExpansionLocation(clang_getCursorLocation(cursor), &file, nullptr, nullptr, nullptr);
    return Take(clang_getFileName(file));
}

std::string PlaceOf(CXCursor cursor) {
    unsigned line;
    clang_getExpansionLocation(clang_getCursorLocation(cursor), nullptr, &line, nullptr, nullptr);
    return FileOf(cursor) + ":" + std::to_string(line);
}

std::vector<CXCursor> Children(CXCursor cursor) {
    std::vector<CXCursor> children;
    // The lambda captures nothing, since it must convert to a C function pointer; the vector
    // travels as client data. Continue, unlike Recurse, keeps the walk to direct children.
    const auto collect = [](CXCursor child, CXCursor, CXClientData found) {
        static_cast<std::vector<CXCursor>*>(found)->push_back(child);
        return CXChildVisit_Continue;
    };
    clang_visitChildren(cursor, collect, &children);
    return children;
}

std::vector<CXCursor> Children(CXCursor cursor, CXCursorKind kind) {
    std::vector<CXCursor> children = Children(cursor);
    std::erase_if(children, [&](CXCursor child) { return child.kind != kind; });
    return children;
}

bool HasMark(CXCursor cursor, std::string_view mark) {
    // Spares the walk over the children for a declaration without attributes.
    if (!clang_Cursor_hasAttrs(cursor)) return false;
    return std::ranges::any_of(Children(cursor, CXCursor_AnnotateAttr),
                               [&](CXCursor annotation) { return NameOf(annotation) == mark; });
}

bool HasInitializer(CXCursor variable) { return !clang_Cursor_isNull(clang_Cursor_getVarDeclInitializer(variable)); }

bool IsClass(CXCursor cursor) { return cursor.kind == CXCursor_ClassDecl || cursor.kind == CXCursor_StructDecl; }

bool IsPublic(CXCursor cursor) {
    const CX_CXXAccessSpecifier access = clang_getCXXAccessSpecifier(cursor);
    return access == CX_CXXPublic || access == CX_CXXInvalidAccessSpecifier;
}

bool IsDeleted(CXCursor cursor) { return clang_getCursorAvailability(cursor) == CXAvailability_NotAvailable; }

// One hidden ancestor is enough: the check climbs until it leaves the declarations. A namespace is
// judged by its name alone, anything else by access, mark and file.
bool IsHidden(CXCursor declaration) {
    if (!clang_isDeclaration(declaration.kind)) return false;
    const bool hidden = declaration.kind == CXCursor_Namespace
                            ? NameOf(declaration) == "detail" || NameOf(declaration) == "reflect"
                            : !IsPublic(declaration) || HasMark(declaration, "no_script") ||
                                  FileOf(declaration).find("/internal/") != std::string::npos;
    return hidden || IsHidden(clang_getCursorSemanticParent(declaration));
}

// The index is declared before the unit in the class, so that the unit is disposed of first, as
// libclang needs.
Unit::Unit(const std::string& source, const std::vector<std::string>& flags, const std::string& path)
    : mIndex(clang_createIndex(/*excludeDeclarationsFromPCH=*/1, /*displayDiagnostics=*/0), &clang_disposeIndex),
      mUnit(nullptr, &clang_disposeTranslationUnit) {
    std::vector<const char*> arguments{"-std=c++20", "-DKAGE_BINDGEN", "-w"};
    for (const std::string& flag : flags) arguments.push_back(flag.c_str());
    // Text in `source` stands in for the file at `path`. When it is empty, no unsaved file is
    // passed and libclang reads `path` from disk.
    CXUnsavedFile file{path.c_str(), source.data(), source.size()};
    mUnit.reset(clang_parseTranslationUnit(mIndex.get(), file.Filename, arguments.data(),
                                           static_cast<int>(arguments.size()), &file, source.empty() ? 0 : 1,
                                           CXTranslationUnit_SkipFunctionBodies | CXTranslationUnit_Incomplete));
    if (!mUnit) throw std::runtime_error("bindgen: libclang could not start");

    // libclang returns a unit even for code with errors, so a successful parse proves nothing
    // until the diagnostics are read. Warnings pass.
    std::string errors;
    for (unsigned index = 0; index < clang_getNumDiagnostics(mUnit.get()); ++index) {
        const CXDiagnostic diagnostic = clang_getDiagnostic(mUnit.get(), index);
        if (clang_getDiagnosticSeverity(diagnostic) >= CXDiagnostic_Error) {
            errors += Take(clang_formatDiagnostic(diagnostic, CXDiagnostic_DisplaySourceLocation)) + "\n";
        }
        clang_disposeDiagnostic(diagnostic);
    }
    if (!errors.empty()) throw std::runtime_error(errors + "bindgen: clang must be able to read every public header");
}

CXCursor Unit::Root() const { return clang_getTranslationUnitCursor(mUnit.get()); }

std::vector<std::string> Unit::Includes() const {
    std::vector<std::string> files;
    const auto collect = [](CXFile file, CXSourceLocation*, unsigned depth, CXClientData found) {
        // Depth 0 is the main source itself, which is not an include.
        if (depth > 0) static_cast<std::vector<std::string>*>(found)->push_back(Take(clang_getFileName(file)));
    };
    clang_getInclusions(mUnit.get(), collect, &files);
    return files;
}

void Unit::SaveAsPrecompiled(const std::string& path) const {
    // Zero means success here.
    if (clang_saveTranslationUnit(mUnit.get(), path.c_str(), clang_defaultSaveOptions(mUnit.get()))) {
        throw std::runtime_error("bindgen: cannot write " + path);
    }
}

}  // namespace kage::bindgen
