/*
 * Turns a clang type into the text by which generated code names it, or throws Unbindable with the
 * reason. Parameters and results go through ReadPassed, which splits off a pointer or reference
 * before Spell names the rest; fields go to Spell directly. Spell hands templates to
 * SpellTemplate, which calls back for their arguments, and classes to CheckClass. The caller sets
 * templateArguments before reading a template's members, and collects wantedHeaders afterwards.
 */
#include "bindgen/types.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <fmt/format.h>

namespace kage::bindgen {
namespace {

// Clang's canonical spelling of an outermost template's parameter, less the index that ends it:
// the second one is "type-parameter-0-1".
constexpr std::string_view kTemplateParameter = "type-parameter-0-";

CXType Argument(CXType type, unsigned index) { return clang_Type_getTemplateArgumentAsType(type, index); }
// Follows aliases to the real type and drops its own const, so that kinds and spellings can be
// compared. An invalid type, such as Argument gives for the length of a std::array, passes
// through.
CXType Bare(CXType type) {
    return type.kind == CXType_Invalid ? type : clang_getUnqualifiedType(clang_getCanonicalType(type));
}
std::string Spelling(CXType type) { return Take(clang_getTypeSpelling(type)); }

// Leans on the order of libclang's kinds: the two ranges leave out the 128-bit integers, and long
// double is not listed either.
bool IsNumber(CXType type) {
    return (type.kind >= CXType_Bool && type.kind <= CXType_ULongLong) ||
           (type.kind >= CXType_Char_S && type.kind <= CXType_LongLong) || type.kind == CXType_Float ||
           type.kind == CXType_Double;
}

bool IsCString(CXType type) {
    if (type.kind != CXType_Pointer) return false;
    return Spelling(clang_getCanonicalType(clang_getPointeeType(type))) == "const char";
}

// Climbs through the enclosing scopes until one is no declaration, as the translation unit is; a
// public class nested in a private one therefore fails.
bool IsReachable(CXCursor declaration) {
    return !clang_isDeclaration(declaration.kind) ||
           (IsPublic(declaration) && IsReachable(clang_getCursorSemanticParent(declaration)));
}

[[noreturn]] void Refuse(CXType type, std::string_view why) {
    throw Unbindable{fmt::format("'{}' {}", Spelling(type), why)};
}

bool MayCopyType(CXType type, std::set<std::string>& seen);

// A declared copy constructor settles the matter. Without one, a declared move constructor means
// that the language deletes the implicit copy; otherwise the bases and fields decide.
bool MayCopyClass(CXCursor definition, std::set<std::string>& seen) {
    if (clang_Cursor_isNull(definition)) return false;
    bool moves = false;
    for (const CXCursor constructor : Children(definition, CXCursor_Constructor)) {
        moves |= clang_CXXConstructor_isMoveConstructor(constructor) != 0;
        if (clang_CXXConstructor_isCopyConstructor(constructor))
            return !IsDeleted(constructor) && IsPublic(constructor);
    }
    return !moves && std::ranges::all_of(Children(definition), [&](CXCursor part) {
        const bool isData = part.kind == CXCursor_FieldDecl || part.kind == CXCursor_CXXBaseSpecifier;
        return !isData || MayCopyType(clang_getCursorType(part), seen);
    });
}

bool MayCopyType(CXType type, std::set<std::string>& seen) {
    type = Bare(type);
    if (type.kind == CXType_ConstantArray) return MayCopyType(clang_getElementType(type), seen);
    // A type met before counts as copyable: this ends the recursion, and had its first visit
    // failed, the whole answer would already be false.
    if (type.kind != CXType_Record || !seen.insert(Spelling(type)).second) return true;
    const CXCursor declaration = clang_getTypeDeclaration(type);
    // The count is negative for a class that is no template, whose members are then looked at. A
    // template goes by its name and arguments: a vector of unique_ptr fails at its first argument,
    // although vector declares a copy constructor.
    const int count = clang_Type_getNumTemplateArguments(type);
    if (count < 0) return MayCopyClass(clang_getCursorDefinition(declaration), seen);

    static const std::set<std::string> kMoveOnly{"unique_ptr", "atomic", "future"};
    // Whether these can be copied does not depend on their arguments, so the loop below skips
    // them.
    static const std::set<std::string> kHandles{"Ref",      "Shared", "Listener", "shared_ptr",
                                                "weak_ptr", "span",   "allocator"};
    if (kMoveOnly.contains(NameOf(declaration))) return false;
    for (int index = 0; index < count && !kHandles.contains(NameOf(declaration)); ++index) {
        if (!MayCopyType(Argument(type, index), seen)) return false;
    }
    return true;
}

}  // namespace

bool MayCopy(CXCursor definition) {
    std::set<std::string> seen;
    return MayCopyClass(definition, seen);
}

std::string Declared(const Parameter& parameter) {
    // Indexed by Pass, so the order must match. The const stands after the type to apply to all of
    // it: "const char*" becomes "const char* const&".
    constexpr const char* kSuffixes[] = {"", " const&", "&", " const*", "*"};
    return parameter.type + kSuffixes[static_cast<int>(parameter.pass)];
}

bool IsIdiom(const std::string& qualifiedName) {
    static const std::set<std::string> kIdioms{"kage::Ref", "kage::Shared",   "kage::Listener", "kage::List",
                                               "kage::Map", "kage::Delegate", "kage::Event"};
    return kIdioms.contains(qualifiedName);
}

// Our style puts the definition of a class at the start of a line, so no parser is needed to find it.
const Definitions::Place* Definitions::Find(const std::string& className) {
    if (!mPlaces) {
        mPlaces.emplace();
        for (const std::string& root : mRoots) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
                if (entry.path().extension() != ".h") continue;
                const std::string header = entry.path().lexically_relative(root);
                const bool internal = header.find("/internal/") != std::string::npos;
                std::istringstream text(ReadFile(entry.path()));
                for (std::string line, word, name; std::getline(text, line);) {
                    if (!line.starts_with("class ") && !line.starts_with("struct ")) continue;
                    std::istringstream words(line);
                    // "class NO_SCRIPT Foo {" yields the marker first and then Foo; "class Foo;"
                    // leaves a name that ends in a semicolon and is skipped as a mere declaration.
                    // If a name is defined twice, the first one met stays.
                    const bool marked = words >> word >> name && name == "NO_SCRIPT" && words >> name;
                    if (!name.ends_with(';')) mPlaces->emplace(name, Place{header, marked || internal});
                }
            }
        }
    }
    const auto found = mPlaces->find(className);
    return found == mPlaces->end() ? nullptr : &found->second;
}

CXType TypeReader::Resolve(CXType type) const {
    type = Bare(type);
    if (type.kind != CXType_Unexposed) return type;
    const std::string spelling = Spelling(type);
    if (!spelling.starts_with(kTemplateParameter)) return type;
    const size_t index = std::stoul(spelling.substr(kTemplateParameter.size()));
    return index < templateArguments.size() ? Bare(templateArguments[index]) : type;
}

Parameter TypeReader::ReadParameter(CXType type) { return ReadPassed(type, Use::Copy); }

// A result needs Use::Value rather than Use::Copy, since the thunk constructs it in place from the
// call: a move-only class may be returned, but not taken by value.
Parameter TypeReader::ReadResult(CXType type) {
    return Resolve(type).kind == CXType_Void ? Parameter{} : ReadPassed(type, Use::Value);
}

std::string TypeReader::ReadField(CXType type) { return Spell(type, Use::Value); }

Parameter TypeReader::ReadPassed(CXType type, Use byValue) {
    type = Resolve(type);
    const bool isPointer = type.kind == CXType_Pointer && !IsCString(type);
    if (!isPointer && type.kind != CXType_LValueReference) return {Spell(type, byValue)};

    const CXType target = clang_getCanonicalType(clang_getPointeeType(type));
    const bool isConst = clang_isConstQualifiedType(target);
    if (!isPointer) return {Spell(target, Use::Reference), isConst ? Pass::ConstReference : Pass::Reference};
    // "const float*" and "unsigned char*" are refused as possible arrays, while "float*" passes as
    // a single value to write to. "const char*" has already returned as a value.
    if (IsNumber(target) && (isConst || clang_Type_getSizeOf(target) == 1) && target.kind != CXType_Bool) {
        Refuse(type, "may point to several; use ByteView, Bytes or a List");
    }
    return {Spell(target, Use::Reference), isConst ? Pass::ConstPointer : Pass::Pointer};
}

std::string TypeReader::Spell(CXType type, Use use) {
    type = Resolve(type);
    if (IsNumber(type)) return Spelling(type);
    if (IsCString(type)) return "const char*";
    if (type.kind == CXType_Pointer) Refuse(type, "is a raw pointer that is kept; use a Ref, a Shared or a Delegate");
    if (type.kind == CXType_ConstantArray) Refuse(type, "is a C array; use std::array");

    const CXCursor declaration = clang_getTypeDeclaration(type);
    const std::string name = QualifiedName(declaration);
    if (clang_Type_getNumTemplateArguments(type) >= 0) return SpellTemplate(type, name);
    if (name == "kage::Any") return "::kage::Any";
    if (type.kind != CXType_Enum && !IsClass(declaration)) Refuse(type, "is of a kind that scripts do not have");
    if (!IsReachable(declaration) || clang_Cursor_isAnonymous(declaration)) Refuse(type, "has no public name");
    if (type.kind != CXType_Enum) CheckClass(declaration, use);
    return "::" + name;
}

// Each use adds a demand to the one before it, and the early returns depend on that order: a
// handle needs a class of ours, a reference one that is not hidden, a value one with a known
// definition, and a copy one that can be copied. The last is checked only if the definition has
// been parsed.
void TypeReader::CheckClass(CXCursor declaration, Use use) {
    const CXType type = clang_getCursorType(declaration);
    if (!QualifiedName(declaration).starts_with("kage::")) Refuse(type, "is not a class of ours");
    if (use == Use::Handle) return;

    const CXCursor definition = clang_getCursorDefinition(declaration);
    const bool isDefined = !clang_Cursor_isNull(definition);
    const Definitions::Place* place = isDefined ? nullptr : mDefinitions.Find(NameOf(declaration));
    if (IsHidden(isDefined ? definition : declaration) || (place && place->hidden)) {
        Refuse(type, "is kept from scripts, so only a Ref or a Shared to it can be passed");
    }
    if (use == Use::Reference) return;
    if (isDefined) {
        if (use == Use::Copy && !MayCopy(definition)) Refuse(type, "cannot be copied");
    } else {
        if (!place) Refuse(type, "is used by value, but no header defines it");
        wantedHeaders.insert(place->header);
    }
}

std::string TypeReader::SpellTemplate(CXType type, const std::string& name) {
    const CXType first = Argument(type, 0);
    const std::string item = Spelling(clang_getCanonicalType(first));
    if (name == "std::basic_string" && item == "char") return "std::string";
    if (name == "std::basic_string_view" && item == "char") return "std::string_view";
    if (name == "std::vector" && item == "unsigned char") return "::kage::Bytes";
    // A span of dynamic extent holds a pointer and a size, one of fixed extent just the pointer,
    // so the size of the type tells them apart; the fixed one goes on to be refused.
    if (name == "std::span" && item == "const unsigned char" && clang_Type_getSizeOf(type) != sizeof(void*)) {
        return "::kage::ByteView";
    }
    if (name == "kage::Ref" || name == "kage::Shared" || name == "kage::Listener") {
        // Spell drops the item's const, so it is put back: a Ref to const kage::Foo becomes
        // "::kage::Ref<const ::kage::Foo>".
        return fmt::format("::{}<{}{}>", name, item.starts_with("const ") ? "const " : "", Spell(first, Use::Handle));
    }
    if (name == "kage::List" || name == "std::optional") return fmt::format("::{}<{}>", name, Spell(first, Use::Copy));
    if (name == "kage::Map") {
        return fmt::format("::{}<{}, {}>", name, Spell(first, Use::Copy), Spell(Argument(type, 1), Use::Copy));
    }
    if (name == "kage::Delegate" || name == "kage::Event") return fmt::format("::{}<{}>", name, SpellSignature(first));
    if (name == "std::array" && type.kind == CXType_Record) {
        // The length and the closing bracket come from clang's spelling: "std::array<int, 3>"
        // gives ", 3>".
        const std::string spelling = Spelling(type);
        return fmt::format("std::array<{}{}", Spell(first, Use::Copy), spelling.substr(spelling.rfind(',')));
    }
    if (name == "std::function") Refuse(type, "is unknown to scripts; use a Delegate");
    if (name == "std::vector" || name == "std::span") Refuse(type, "is unknown to scripts; use a List");
    Refuse(type, "is a template that scripts do not know");
}

// Spells "int(const kage::Foo&)" as "int(::kage::Foo const&)", under the same rules as the
// parameters and result of a method.
std::string TypeReader::SpellSignature(CXType function) {
    function = clang_getCanonicalType(function);
    const Parameter result = ReadResult(clang_getResultType(function));
    if (result.pass != Pass::Value) Refuse(function, "must return a value");
    std::vector<std::string> parameters;
    for (int index = 0; index < clang_getNumArgTypes(function); ++index) {
        parameters.push_back(Declared(ReadParameter(clang_getArgType(function, index))));
    }
    return fmt::format("{}({})", result.type, fmt::join(parameters, ", "));
}

}  // namespace kage::bindgen
