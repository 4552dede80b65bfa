// Decides which types the class table can describe, and spells them.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bindgen/clang.h"
#include "bindgen/model.h"

namespace kage::bindgen {

// Thrown for a member that cannot be bound.
struct Unbindable {
    std::string reason;
};

// Finds the header that defines a class which the headers being read only declare.
class Definitions {
public:
    struct Place {
        std::string header;
        bool hidden;
    };

    explicit Definitions(std::vector<std::string> roots) : mRoots(std::move(roots)) {}

    const Place* Find(const std::string& className);

private:
    std::vector<std::string> mRoots;
    std::optional<std::map<std::string, Place>> mPlaces;
};

// Not if it holds a container of move-only things, which the standard traits would call copyable.
bool MayCopy(CXCursor definition);

class TypeReader {
public:
    explicit TypeReader(Definitions& definitions) : mDefinitions(definitions) {}

    Parameter ReadParameter(CXType type);
    Parameter ReadResult(CXType type);
    std::string ReadField(CXType type);
    // The canonical type, with a template parameter replaced by its argument.
    CXType Resolve(CXType type) const;

    // Those of the class template whose members are being read.
    std::vector<CXType> templateArguments;
    // Headers that must be included too, since they define a class that is used by value.
    std::set<std::string> wantedHeaders;

private:
    // What generated code does with a class.
    enum class Use { Handle, Reference, Value, Copy };

    Parameter ReadPassed(CXType type, Use byValue);
    std::string Spell(CXType type, Use use);
    std::string SpellTemplate(CXType type, const std::string& name);
    std::string SpellSignature(CXType function);
    void CheckClass(CXCursor declaration, Use use);

    Definitions& mDefinitions;
};

// As it would be declared: "const T&".
std::string Declared(const Parameter& parameter);
// Whether it is one of the templates that the class table knows as types, such as List.
bool IsIdiom(const std::string& qualifiedName);

}  // namespace kage::bindgen
