// What the scanner finds in headers and the writer turns into code. Types are C++ text, fully qualified.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kage::bindgen {

// Named as in reflect::Pass.
enum class Pass { Value, ConstReference, Reference, ConstPointer, Pointer };

struct Parameter {
    // Without const, & or *; "void" for no result.
    std::string type = "void";
    Pass pass = Pass::Value;
    bool nullIfDestroyed = false;

    bool operator==(const Parameter&) const = default;
};

struct Method {
    enum class Form { Static, Const, Mutable, Constructor, Operator };

    std::string name;
    Form form = Form::Mutable;
    Parameter result;
    std::vector<Parameter> parameters;
    // How many parameters at the end this form leaves to their defaults.
    size_t defaulted = 0;
};

struct Field {
    std::string name;
    std::string type;
    bool isStatic = false;
    // A static number whose value the header gives, and which may have no address.
    bool isConstant = false;
    bool readOnly = false;
    bool saved = false;
    std::optional<Method> getter;
    // Among the class's methods.
    std::optional<size_t> setter;
};

struct Class {
    std::string scriptName;
    std::string type;
    bool hidden = false;
    bool mayCopy = false;
    std::vector<Method> methods;
    std::vector<Field> fields;
    std::vector<Method> constructors;
    // Of a callback interface: what an implementation overrides.
    std::vector<Method> callbacks;
};

struct Enumeration {
    std::string scriptName;
    std::string type;
    std::vector<std::string> items;
};

struct Module {
    std::vector<Class> classes;
    std::vector<Enumeration> enumerations;
    // As they are included.
    std::set<std::string> headers;
    // Every file that the result depends on.
    std::vector<std::string> dependencies;
};

}  // namespace kage::bindgen
