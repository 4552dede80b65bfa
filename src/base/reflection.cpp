/*
 * Answers lookups in a table of classes, enumerations and types that Modules join as they are
 * constructed. Joining just notes the Module's address; a lookup by name or typeid first indexes
 * the modules added since the last one, and FindType also gathers the containers and other types
 * that members mention. Lineage and CastToBase take bases from the C++ runtime's type information
 * and so work for classes outside the table.
 */
#include "base/reflection.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>

#include "base/reflection_types.h"

namespace kage {

// Bases are read from the compiler's own type information, which also covers the classes that the table leaves out.
void* CastToBase(void* object, const std::type_info& from, const std::type_info& to) {
    if (from == to) return object;
    // A `to` that is no class makes the cast null. __do_upcast moves `object` to the base in
    // place, and fails for a base that is ambiguous or not public.
    const auto* base = dynamic_cast<const abi::__class_type_info*>(&to);
    return object && base && from.__do_upcast(base, &object) ? object : nullptr;
}

namespace reflect {
namespace {

std::vector<const std::type_info*> PublicBases(const std::type_info& type) {
    // This kind of type information means a single, public, non-virtual base at offset zero, so
    // there is no access to check.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) return {single->__base_type};
    std::vector<const std::type_info*> bases;
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (const abi::__base_class_type_info& base : std::span(&several->__base_info[0], several->__base_count)) {
            if (base.__is_public_p()) bases.push_back(base.__base_type);
        }
    }
    return bases;
}

// The indexes are built when first asked, so that a program that looks nothing up pays nothing.
struct Table {
    std::vector<const Module*> modules;
    size_t indexedModules = 0;
    size_t searchedModules = 0;

    // The keys are views of the listed names, not copies, so a module's data must last as long as
    // lookups are made.
    std::unordered_map<std::string_view, const Class*> classesByName;
    // By the typeid of the class and by that of its Tag.
    std::unordered_map<std::type_index, const Class*> classesById;
    std::unordered_map<std::string_view, const Enumeration*> enumerationsByName;
    std::unordered_map<std::type_index, const Enumeration*> enumerationsByTag;
    std::unordered_map<std::type_index, const Type*> compounds;
    std::unordered_map<const std::type_info*, std::vector<const Class*>> lineages;

    void Index(const Module& module) {
        for (const Class& listed : module.classes) {
            if (!listed.Is(Class::Hidden)) classesByName.emplace(listed.name, &listed);
            classesById.emplace(*listed.id, &listed);
            classesById.emplace(*listed.type->id, &listed);
        }
        for (const Enumeration& listed : module.enumerations) {
            enumerationsByName.emplace(listed.name, &listed);
            enumerationsByTag.emplace(*listed.tag, &listed);
        }
    }

    void Collect(const Type* type) {
        // Adding the type before going into its parts ends the recursion at one already seen, even
        // a delegate that mentions itself. Objects are left to FindClass, and null stands for a
        // void result or a missing element.
        if (!type || type->kind == Kind::Object || !compounds.emplace(*type->id, type).second) return;
        Collect(type->element);
        if (type->kind == Kind::Delegate) Collect(type->delegate->invoke);
    }
    void Collect(const Method& method) {
        Collect(method.result.type);
        for (const Parameter& parameter : method.Parameters()) Collect(parameter.type);
    }
    void Collect(const Module& module) {
        for (const Class& listed : module.classes) {
            for (const Method& method : listed.methods) Collect(method);
            for (const Field& field : listed.fields) Collect(field.type);
        }
    }
    // What is commonly put in an Any without any member naming it.
    template <class... Items>
    void CollectListsOf() {
        (Collect(&TypeOf<List<Items>>()), ...);
    }
};

// Never destroyed: static destructors may still ask.
Table& RawTable() {
    // Made at the first call, so a Module built during static initialisation finds it whatever
    // order the files start in.
    static Table& table = *new Table;
    return table;
}

Table& IndexedTable() {
    Table& table = RawTable();
    while (table.indexedModules < table.modules.size()) table.Index(*table.modules[table.indexedModules++]);
    return table;
}

template <class Index, class Key>
typename Index::mapped_type Lookup(const Index& index, const Key& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

// Each after its own bases, and the first base last.
void AppendBasesFirst(const std::type_info& type, std::vector<const Class*>& classes) {
    // Bases are walked from last to first, and Lineage reverses the outcome. For T with bases A
    // and B that both derive from D, this gives D, B, A, T, and so T, A, B, D: D is added once and
    // still comes after both classes that derive from it. An unlisted class is left out, but its
    // bases are not.
    const std::vector<const std::type_info*> bases = PublicBases(type);
    std::for_each(bases.rbegin(), bases.rend(), [&](const std::type_info* base) { AppendBasesFirst(*base, classes); });
    const Class* listed = FindClass(type);
    if (listed && std::ranges::find(classes, listed) == classes.end()) classes.push_back(listed);
}

}  // namespace

Module::Module(std::span<const Class> classes, std::span<const Enumeration> enumerations)
    : classes(classes), enumerations(enumerations) {
    // The table keeps the address alone, so the Module must stay where it is for as long as
    // anything is looked up.
    RawTable().modules.push_back(this);
}

const Class* FindClass(std::string_view name) { return Lookup(IndexedTable().classesByName, name); }
const Class* FindClass(const std::type_info& type) { return Lookup(IndexedTable().classesById, type); }
const Enumeration* FindEnumeration(std::string_view name) { return Lookup(IndexedTable().enumerationsByName, name); }

const Type* FindType(const std::type_info& type) {
    if (const Class* listed = FindClass(type)) return listed->type;
    Table& table = RawTable();
    if (table.compounds.empty()) {
        table.CollectListsOf<Any, int32_t, int64_t, float, std::string>();
        table.Collect(&TypeOf<Map<std::string, Any>>());
        table.Collect(&TypeOf<Map<std::string, std::string>>());
        table.Collect(&TypeOf<Bytes>());
    }
    while (table.searchedModules < table.modules.size()) table.Collect(*table.modules[table.searchedModules++]);
    return Lookup(table.compounds, type);
}

const std::vector<const Class*>& Lineage(const std::type_info& type) {
    // Building the entry calls FindClass, which does not touch this map, so `entry` stays valid.
    // The returned reference does too, since an unordered_map does not move its elements when it
    // grows.
    const auto [entry, isNew] = RawTable().lineages.try_emplace(&type);
    if (isNew) {
        AppendBasesFirst(type, entry->second);
        std::ranges::reverse(entry->second);
    }
    return entry->second;
}

bool DerivesFrom(const std::type_info& type, const Class& base) {
    const std::vector<const Class*>& lineage = Lineage(type);
    return std::ranges::find(lineage, &base) != lineage.end();
}

void* Whole::As(const Class& base) const { return type == base.id ? address : CastToBase(address, *type, *base.id); }

// A Tracked base need not lie at the start of the object, so the cast to void* finds the address
// of the most derived object, to match its typeid.
Whole WholeOf(Tracked& object) { return {dynamic_cast<void*>(&object), &typeid(object)}; }

const Enumeration::Item* Enumeration::Find(std::string_view itemName) const {
    const auto found = std::ranges::find_if(items, [&](const Item& item) { return item.name == itemName; });
    return found == items.end() ? nullptr : &*found;
}

// A miss stores null, so GetClass asks again next time and can find a class whose module joined
// since.
const Class* Type::LookUpClass() const { return kind == Kind::Object ? foundClass = FindClass(*id) : nullptr; }

const Enumeration* Type::GetEnumeration() const {
    return IsInteger() ? Lookup(IndexedTable().enumerationsByTag, *id) : nullptr;
}

const Lifetime& Type::GetLifetime() const {
    static constexpr Lifetime kUnknown;
    return lifetime ? *lifetime : GetClass() ? GetClass()->lifetime : kUnknown;
}

const std::type_info& Type::Info() const {
    return kind != Kind::Object ? *id : GetClass() ? *GetClass()->id : typeid(void);
}

std::string Type::Name() const {
    switch (kind) {
        case Kind::Bool:
            return "boolean";
        case Kind::Signed:
        case Kind::Unsigned:
            if (const Enumeration* enumeration = GetEnumeration()) return enumeration->name;
            // The size is in bytes: a signed number of 4 is int32, an unsigned one of 1 is uint8.
            return (kind == Kind::Signed ? "int" : "uint") + std::to_string(lifetime->size * 8);
        case Kind::Float:
        case Kind::Double:
            return "number";
        case Kind::Text:
        case Kind::TextView:
        case Kind::CString:
            return "string";
        case Kind::Bytes:
        case Kind::ByteView:
            return "bytes";
        case Kind::Any:
            return "any value";
        case Kind::Object:
            return GetClass() ? GetClass()->name : TypeName(*id);
        case Kind::List:
            return "List of " + element->Name();
        case Kind::Map:
            return "Map of " + key->Name() + " to " + element->Name();
        case Kind::Delegate:
            return "function";
        case Kind::Event:
            return "event";
        default:
            // What remains is Ref, Shared, Listener and Optional, which go by the name of what
            // they hold.
            return element->Name();
    }
}

}  // namespace reflect
}  // namespace kage
