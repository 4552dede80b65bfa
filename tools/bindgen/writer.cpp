/*
 * Builds the C++ text of a module's reflection tables. Helpers outside the class make the
 * expressions inside the thunks; Writer appends definitions to mText while its Write functions
 * return the table entries that refer to them. Definitions thus come out before their users:
 * thunks and parameter tables before the method table, that before the class entry, and the Module
 * object last. Writer's name counter and its map of arrays are shared by the whole output, so one
 * Writer serves one module.
 */
#include "bindgen/writer.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "bindgen/types.h"

namespace kage::bindgen {
namespace {

using Form = Method::Form;
using Lines = std::vector<std::string>;

// Each slot of a points to the argument, and for a pointer parameter it is the pointer itself, so
// that one is not dereferenced. A by-value int in slot 0 gives "*static_cast<int const*>(a[0])", a
// Foo* in slot 1 "static_cast<Foo*>(a[1])". The comparison needs both pointer kinds to come last
// in Pass.
std::string Argument(const Parameter& parameter, size_t index) {
    const bool isConst = parameter.pass != Pass::Reference && parameter.pass != Pass::Pointer;
    return fmt::format("{}static_cast<{}{}*>(a[{}])", parameter.pass >= Pass::ConstPointer ? "" : "*", parameter.type,
                       isConst ? " const" : "", index);
}

// The method as a pointer of its own type, which picks one of several of that name without weighing the others'
// parameters: weighing a conversion to a class that the header only declares fails to compile.
std::string Pointer(const Class& owner, const Method& method) {
    Lines parameters;
    for (const Parameter& parameter : method.parameters) parameters.push_back(Declared(parameter));
    const std::string list = fmt::to_string(fmt::join(parameters, ", "));
    if (method.form == Form::Static) {
        return fmt::format("static_cast<{} (*)({})>(&{}::{})", Declared(method.result), list, owner.type, method.name);
    }
    return fmt::format("static_cast<{} ({}::*)({}){}>(&{}::{})", Declared(method.result), owner.type, list,
                       method.form == Form::Const ? " const" : "", owner.type, method.name);
}

// Gives the bare call, which ThunkBody wraps. For a constructor that is just the argument list,
// since the type's name is put before it there. Overloaded methods are called through Pointer, so
// that the exact signature picks the function.
std::string CallExpression(const Class& owner, const Method& method, bool overloaded) {
    Lines arguments;
    for (const Parameter& parameter : method.parameters) arguments.push_back(Argument(parameter, arguments.size()));
    const std::string list = fmt::to_string(fmt::join(arguments, ", "));
    if (overloaded && (method.form == Form::Static || method.form == Form::Const || method.form == Form::Mutable)) {
        if (method.form == Form::Static) return fmt::format("{}({})", Pointer(owner, method), list);
        return fmt::format("(static_cast<{}{}*>(s)->*{})({})", method.form == Form::Const ? "const " : "", owner.type,
                           Pointer(owner, method), list);
    }
    switch (method.form) {
        case Form::Constructor:
            return list;
        case Form::Operator: {
            // "operator+" leaves "+", set between two operands or before a single one. The
            // operands all come from a, so s is not used.
            const std::string sign = method.name.substr(std::string_view("operator").size());
            return fmt::format("{} {} {}", arguments.size() == 2 ? arguments[0] : "", sign, arguments.back());
        }
        case Form::Static:
            return fmt::format("{}::{}({})", owner.type, method.name, list);
        default:
            return fmt::format("static_cast<{}{}*>(s)->{}({})", method.form == Form::Const ? "const " : "", owner.type,
                               method.name, list);
    }
}

// A value is constructed in the storage at r, straight from the call and without a copy. A
// reference or pointer result instead has its address stored there: for a reference the thunk
// takes "&" of the call, while a pointer is stored as it is.
std::string ThunkBody(const Class& owner, const Method& method, bool overloaded) {
    const std::string call = CallExpression(owner, method, overloaded);
    const Parameter& result = method.result;
    if (result.type == "void") return call;
    if (result.pass == Pass::Value) return fmt::format("::new (r) {}({})", result.type, call);
    return fmt::format("*static_cast<const void**>(r) = {}{}", result.pass >= Pass::ConstPointer ? "" : "&", call);
}

class Writer {
public:
    std::string Write(const Module& module) {
        mText = "// Written by tools/bindgen.\n";
        if (module.classes.empty() && module.enumerations.empty()) return mText;
        Line("#include \"base/reflection_types.h\"");
        for (const std::string& header : module.headers) Line("#include \"{}\"", header);
        // The field tables use offsetof on classes that need not have standard layout, which this
        // warning is about.
        Line("#pragma GCC diagnostic ignored \"-Winvalid-offsetof\"");
        Line("#pragma GCC diagnostic ignored \"-Wunused-parameter\"");
        Line("namespace kage::reflect {{\nnamespace {{");
        Lines classes, enumerations;
        // Both loops append thunks and tables to mText as they go, so they must finish before the
        // Module line that names their entries.
        for (const Class& listed : module.classes) classes.push_back(WriteClass(listed));
        for (const Enumeration& listed : module.enumerations) enumerations.push_back(WriteEnumeration(listed));
        Line("const Module module({}, {});", Array("Class", classes), Array("Enumeration", enumerations));
        Line("}}\n}}");
        // A member may have the name of this annotation, which the headers no longer need here.
        if (mText.find("::PROPERTY") != mText.npos) mText.insert(mText.find("#pragma GCC"), "#undef PROPERTY\n");
        return mText;
    }

private:
    template <class... Args>
    void Line(fmt::format_string<Args...> format, Args&&... args) {
        mText += fmt::format(format, std::forward<Args>(args)...) + "\n";
    }

    // One counter serves all letters, so a number is not used twice and the names cannot clash.
    std::string NewName(char letter) { return letter + std::to_string(mNames++); }

    // Defines the array, unless an equal one has been, and gives what refers to it.
    std::string Array(std::string_view type, const Lines& items) {
        // No items give "{}", as C++ has no empty arrays. Otherwise the joined text is the key, so
        // two methods that both take one int by value share a single Parameter table. The table is
        // written on its first use, ahead of the entry that will name it.
        if (items.empty()) return "{}";
        const auto [entry, isNew] = mArrays.try_emplace(fmt::to_string(fmt::join(items, ",\n    ")));
        if (isNew) Line("constexpr {} {}[] = {{\n    {}}};", type, entry->second = NewName('t'), entry->first);
        return entry->second;
    }

    static std::string Describe(const Parameter& parameter) {
        // Must follow the order of Pass, as the suffixes in Declared do.
        constexpr const char* kPasses[] = {"Value", "ConstReference", "Reference", "ConstPointer", "Pointer"};
        if (parameter.type == "void") return "{}";
        return fmt::format("{{&kType<{}>, Pass::{}{}}}", parameter.type, kPasses[static_cast<int>(parameter.pass)],
                           parameter.nullIfDestroyed ? ", true" : "");
    }

    std::string WriteMethod(const Class& owner, const Method& method) {
        const std::string thunk = NewName('f');
        // A form that leaves parameters to their defaults can only be called by name.
        const auto isWhole = [&](const Method& listed) { return listed.name == method.name && !listed.defaulted; };
        const bool overloaded = !method.defaulted && std::ranges::count_if(owner.methods, isWhole) > 1;
        Line("void {}(void* s, void* const* a, void* r) {{ {}; }}", thunk, ThunkBody(owner, method, overloaded));
        Lines parameters;
        for (const Parameter& parameter : method.parameters) parameters.push_back(Describe(parameter));
        // Constructors and operators count as Static too, since their thunks ignore s.
        const char* receiver = method.form == Form::Const     ? "Const"
                               : method.form == Form::Mutable ? "Mutable"
                                                              : "Static";
        return fmt::format("{{\"{}\", {}, Method::{}, {}, {}, {}}}", method.name, thunk, receiver,
                           Describe(method.result), Array("Parameter", parameters), parameters.size());
    }

    std::string WriteMethods(const Class& owner, const std::vector<Method>& methods) {
        Lines items;
        for (const Method& method : methods) items.push_back(WriteMethod(owner, method));
        return Array("Method", items);
    }

    // The methods argument names the class's own Method table, and the setter is an index into it:
    // index 3 in table t5 gives "t5 + 3". This holds because WriteMethods keeps the order of
    // owner.methods. A getter gets a table of its own with one entry.
    std::string WriteField(const Class& owner, const Field& field, const std::string& methods) {
        std::string place;
        if (field.getter) {
            place = "0, nullptr, " + WriteMethods(owner, {*field.getter});
            if (field.setter) place += fmt::format(", {} + {}", methods, *field.setter);
        } else if (field.isConstant) {
            // The constant is copied into a variable of the written file, so that there is an
            // object whose address the table can hold.
            const std::string copy = NewName('k');
            Line("const auto {} = {}::{};", copy, owner.type, field.name);
            place = "0, &" + copy;
        } else {
            // A static field is given by its address with offset 0, any other by its offset in the
            // object. The format is chosen at run time, hence fmt::runtime.
            place =
                fmt::format(fmt::runtime(field.isStatic ? "0, &{}::{}" : "offsetof({}, {})"), owner.type, field.name);
        }
        return fmt::format("{{\"{}\", &kType<{}>, 0{}{}{}, {}}}", field.name, field.type,
                           field.isStatic ? " | Field::Static" : "", field.readOnly ? " | Field::ReadOnly" : "",
                           field.saved ? " | Field::Saved" : "", place);
    }

    // Writes a subclass whose overrides pass each callback on by name. A void OnHit(int) becomes
    // an override that returns Forward<void, int>(*mCallee, "OnHit", a7): types leads with the
    // result, arguments with the callee and the quoted name.
    std::string WriteProxy(const Class& owner) {
        if (owner.callbacks.empty()) return "nullptr";
        const std::string proxy = NewName('P');
        Line("struct {} final : {} {{\n    std::shared_ptr<::kage::reflect::Callee> mCallee;", proxy, owner.type);
        for (const Method& method : owner.callbacks) {
            Lines parameters, types{method.result.type}, arguments{"*mCallee", '"' + method.name + '"'};
            for (const Parameter& parameter : method.parameters) {
                types.push_back(Declared(parameter));
                arguments.push_back(NewName('a'));
                parameters.push_back(types.back() + " " + arguments.back());
            }
            Line("    {} {}({}){} override {{ return ::kage::reflect::Forward<{}>({}); }}", method.result.type,
                 method.name, fmt::join(parameters, ", "), method.form == Form::Const ? " const" : "",
                 fmt::join(types, ", "), fmt::join(arguments, ", "));
        }
        Line("}};");
        return fmt::format("&Implement<{}, {}>", owner.type, proxy);
    }

    // A hidden class gets an entry with its name and none of its members. For others the methods
    // are written first, because the setters of fields point into their table.
    std::string WriteClass(const Class& owner) {
        if (owner.hidden) return fmt::format("HiddenClass<{}>(\"{}\")", owner.type, owner.scriptName);
        Line("\n// {}", owner.scriptName);
        const std::string methods = WriteMethods(owner, owner.methods);
        Lines described;
        for (const Field& field : owner.fields) described.push_back(WriteField(owner, field, methods));
        const std::string fields = Array("Field", described);
        const std::string constructors = WriteMethods(owner, owner.constructors);
        return fmt::format("PublicClass<{}, {}>(\"{}\", {}, {}, {}, {})", owner.type, owner.mayCopy, owner.scriptName,
                           methods, fields, constructors, WriteProxy(owner));
    }

    std::string WriteEnumeration(const Enumeration& enumeration) {
        Lines items;
        for (const std::string& item : enumeration.items) {
            items.push_back(fmt::format("{{\"{0}\", static_cast<int64_t>({1}::{0})}}", item, enumeration.type));
        }
        return fmt::format("{{\"{}\", &typeid(Tag<{}>), {}}}", enumeration.scriptName, enumeration.type,
                           Array("Enumeration::Item", items));
    }

    std::string mText;
    std::map<std::string, std::string> mArrays;
    int mNames = 0;
};

}  // namespace

// A fresh Writer starts its names at 0 again, so equal modules give equal text.
std::string WriteModule(const Module& module) { return Writer().Write(module); }

}  // namespace kage::bindgen
