// The class table: every public class, method, field, property and enumeration of our headers, as tools/bindgen wrote
// it down at build time. It knows nothing of Lua. Main thread only.
//
// This header describes things; reflection_values.h fills, copies and calls them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/ref.h"

namespace kage::reflect {

struct Class;
struct Enumeration;
struct Type;

// Stands for T in a typeid, where T may be only declared.
template <class T>
struct Tag {};

enum class Kind : uint8_t {
    Bool,
    Signed,
    Unsigned,
    Float,
    Double,
    Text,
    TextView,
    CString,
    Bytes,
    ByteView,
    Any,
    // A class of ours, held by value.
    Object,
    Ref,
    Shared,
    Listener,
    Optional,
    // A List or a std::array.
    List,
    Map,
    Delegate,
    Event,
};

// How values of a type begin and end. What the type cannot do is null.
struct Lifetime {
    uint32_t size = 0;
    // Its bytes are all there is to it, like a number or a Vector3.
    bool plain = false;
    void (*construct)(void* place) = nullptr;
    void (*copy)(void* place, const void* from) = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    void (*destroy)(void* value) = nullptr;
};

// A value of any type, borrowed.
struct Value {
    const Type* type = nullptr;
    void* address = nullptr;

    template <class T>
    T& As() const {
        return *static_cast<T*>(address);
    }
};

enum class Pass : uint8_t { Value, ConstReference, Reference, ConstPointer, Pointer };

// A parameter, or a result (whose type is null for void).
struct Parameter {
    const Type* type = nullptr;
    Pass pass = Pass::Value;
    // NULL_IF_DESTROYED: a script's handle to a destroyed object is read as null.
    bool nullIfDestroyed = false;

    bool IsPointer() const { return pass >= Pass::ConstPointer; }
    bool IsWritable() const { return pass == Pass::Reference || pass == Pass::Pointer; }
};

// `arguments` holds the address of each argument, or a pointer argument itself. A result by value is constructed at
// `result`; of any other, the address is stored there.
using Thunk = void (*)(void* self, void* const* arguments, void* result);

inline constexpr size_t kMaxParameters = 24;

// A method with default arguments is listed once for each number of them. An operator is static, and named "operator+".
struct Method {
    enum Receiver : uint8_t { Static, Const, Mutable };

    const char* name;
    Thunk call;
    Receiver receiver;
    Parameter result;
    const Parameter* firstParameter;
    uint8_t parameterCount;

    std::span<const Parameter> Parameters() const { return {firstParameter, parameterCount}; }
};

// A data member, or a property if it has a getter.
struct Field {
    enum Flags : uint8_t { Static = 1, ReadOnly = 2, Saved = 4 };

    const char* name;
    const Type* type;
    uint8_t flags;
    size_t offset;
    const void* staticAddress;
    const Method* getter;
    const Method* setter;

    bool Is(Flags flag) const { return flags & flag; }
    // Not for a property. `self` is of the class that declares the field.
    Value In(void* self) const {
        return {type, Is(Static) ? const_cast<void*>(staticAddress) : static_cast<char*>(self) + offset};
    }
};

// Whatever can stand behind a delegate or a listener without being C++: a script's function or table.
class Callee {
public:
    struct Argument {
        Parameter parameter;
        void* address;
    };

    virtual ~Callee() = default;
    // `method` is null for a delegate. `result` holds a default value, or has no type.
    virtual void Call(const char* method, std::span<const Argument> arguments, Value result) = 0;

    // Defined in reflection_types.h. It has one address in all libraries, since delegates compare by it.
    template <class Result, class... Args>
    [[gnu::visibility("default")]] Result Invoke(Args... args);
};

// The object behind a Shared or a Listener.
struct Target {
    void* address = nullptr;
    std::shared_ptr<void> owner;
    TrackedId watched;
};

struct HandleOperations {
    Target (*get)(const void* handle);
    void (*set)(void* handle, const Target& target);
};

struct OptionalOperations {
    // Null when it is empty.
    void* (*get)(void* optional);
    // Null empties it.
    void (*set)(void* optional, const void* value);
};

struct ListOperations {
    int (*count)(const void* list);
    void* (*at)(void* list, int index);
    // These three are null for an array.
    void (*insert)(void* list, int index, const void* item);
    void (*remove)(void* list, int index);
    void (*clear)(void* list);
};

struct MapOperations {
    using Visitor = void (*)(void* context, const void* key, void* value);

    int (*count)(const void* map);
    void* (*find)(void* map, const void* key);
    // Leaves a key that is taken as it is.
    bool (*add)(void* map, const void* key, const void* value);
    bool (*remove)(void* map, const void* key);
    void (*clear)(void* map);
    void (*visit)(void* map, Visitor visitor, void* context);
};

struct DelegateOperations {
    // Its `self` is the delegate.
    Method invoke;
    // The same callee gives an equal delegate.
    void (*bind)(void* delegate, std::shared_ptr<Callee> callee);
    bool (*isLive)(const void* delegate);
    const void* (*state)(const void* delegate);
    bool (*equal)(const void* left, const void* right);
};

struct EventOperations {
    // Its `self` is the event.
    Method raise;
    void (*add)(void* event, const void* delegate);
    void (*remove)(void* event, const void* delegate);
    void (*clear)(void* event);
    int (*count)(const void* event);
};

// One type may be described once in each library, so compare them with ==, never by address.
struct Type {
    Kind kind;
    // Of the Tag for an Object or an enumeration (whose kind is that of its number).
    const std::type_info* id;
    // Null for an Object, whose class has it.
    const Lifetime* lifetime = nullptr;
    // What a handle, an optional or a container holds; the delegate of an event.
    const Type* element = nullptr;
    const Type* key = nullptr;
    union {
        const void* none = nullptr;
        const HandleOperations* handle;
        const OptionalOperations* optional;
        const ListOperations* list;
        const MapOperations* map;
        const DelegateOperations* delegate;
        const EventOperations* event;
    };
    mutable const Class* foundClass = nullptr;

    // Null unless it is an Object of a class in the table.
    const Class* GetClass() const { return foundClass ? foundClass : LookUpClass(); }
    const Class* LookUpClass() const;
    const Enumeration* GetEnumeration() const;
    const Lifetime& GetLifetime() const;
    // The typeid of the type itself; that of void for a class outside the table.
    const std::type_info& Info() const;
    // As a message would name it: "integer", "Vector3", "List of string".
    std::string Name() const;

    bool IsInteger() const { return kind == Kind::Signed || kind == Kind::Unsigned; }
    bool IsContainer() const { return kind == Kind::List || kind == Kind::Map; }
    bool operator==(const Type& other) const { return *id == *other.id; }
};

// An object as the whole of what it is.
struct Whole {
    void* address = nullptr;
    const std::type_info* type = nullptr;

    // Its base, or null.
    void* As(const Class& base) const;
};

Whole WholeOf(Tracked& object);

struct Class {
    enum Flags : uint8_t {
        // NO_SCRIPT: it is listed only so that handles to it can be passed around.
        Hidden = 1,
        IsTracked = 2,
        Aggregate = 4,
    };

    // Without namespaces; a nested class is "Outer.Inner".
    const char* name;
    const std::type_info* id;
    const Type* type;
    uint8_t flags;
    Lifetime lifetime;
    // Null unless it is polymorphic.
    Whole (*findWhole)(void* object);
    // Its own members in the order of declaration, and those that it has from a template such as Manager<T>.
    std::span<const Method> methods;
    std::span<const Field> fields;
    std::span<const Method> constructors;
    // For a callback interface: an implementation that passes every call on.
    std::shared_ptr<void> (*implement)(std::shared_ptr<Callee> callee);

    bool Is(Flags flag) const { return flags & flag; }
    Whole WholeOf(void* object) const { return findWhole ? findWhole(object) : Whole{object, id}; }
};

struct Enumeration {
    struct Item {
        const char* name;
        int64_t value;
    };

    const char* name;
    const std::type_info* tag;
    std::span<const Item> items;

    const Item* Find(std::string_view itemName) const;
};

// One generated file's share of the table, which it joins by being constructed.
struct Module {
    Module(std::span<const Class> classes, std::span<const Enumeration> enumerations);

    std::span<const Class> classes;
    std::span<const Enumeration> enumerations;
};

const Class* FindClass(std::string_view name);
const Class* FindClass(const std::type_info& type);
const Enumeration* FindEnumeration(std::string_view name);
// The description of a class, or of a container that some member of the table mentions.
const Type* FindType(const std::type_info& type);

// The classes of the table among `type` and its public bases, each before its own bases. `type` need not be listed.
const std::vector<const Class*>& Lineage(const std::type_info& type);
bool DerivesFrom(const std::type_info& type, const Class& base);

}  // namespace kage::reflect
