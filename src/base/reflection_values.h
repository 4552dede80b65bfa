// What can be done with any object of the class table: fill it from JSON, copy its SAVED members, call it by name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/any.h"
#include "base/reflection.h"

namespace kage {
class Json;
}

namespace kage::reflect {

// Room for one value, which it destroys.
class Temporary {
public:
    Temporary() {}
    // Holds the default value; throws InvalidCast if the type has none.
    explicit Temporary(const Type& type) { Construct(type); }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() {
        if (mType) Release();
    }

    // Each of these may be used once.
    Value Construct(const Type& type);
    Value Copy(Value from);
    // Calls the method, and holds or refers to its result. The address is null for void and for a null pointer.
    Value Receive(const Method& method, void* self, void* const* arguments);

    Value Get() const { return {mType, mAddress}; }

private:
    void* Reserve(const Type& type);
    void Release();

    const Type* mType = nullptr;
    void* mAddress;
    bool mConstructed;
    alignas(std::max_align_t) std::byte mRoom[64];
};

// A new value on the heap: the default one, a copy, or a method's result. Throws InvalidCast if the type cannot.
std::shared_ptr<void> NewDefault(const Type& type);
std::shared_ptr<void> NewCopy(Value from);
std::shared_ptr<void> NewResult(const Method& method, void* self, void* const* arguments);
// Both are of one type.
void Assign(Value to, const void* from);

int64_t ReadInteger(Value value);
// False if the type cannot hold it. A 64-bit type takes any bits.
bool WriteInteger(Value value, int64_t number);

Any ToAny(Value value);
// False if it is of another type. A view is left looking into `from`.
bool FromAny(Value to, const Any& from);

// A field or property, with the object that it is read on.
struct Member {
    const Field* field;
    void* self;

    // The result may live in `room`.
    Value Get(Temporary& room) const;
    // What Set takes; a setter's type can differ from its getter's.
    const Type& SetType() const { return field->setter ? *field->setter->firstParameter->type : *field->type; }
    void Set(void* value) const;
};

// Those of its bases first, and then in the order of declaration.
std::vector<Member> SavedMembers(Whole object);
// What makes up a struct: its SAVED members if it has any, or else its writable fields.
std::vector<Member> StoredMembers(Whole object);

// Calls the public method that takes just these arguments, or else the one that takes the most of the leading ones.
// Nothing if no method of that name fits.
std::optional<Any> CallByName(Whole object, std::string_view method, std::span<const Any> arguments = {});

// Gives `to` the SAVED members of `from`, which is of the same class. Each Ref among them, however deep in structs and
// containers, is passed through `remap`. A Shared stays shared, unless it holds a container.
void CopySaved(Whole from, Whole to, const std::function<TrackedId(TrackedId)>& remap);

// Reads JSON into values of any type. An enumeration is its name or its number; a struct is an object by member name or
// an array in member order ([1, 2, 3] for a Vector3); a map is an object; null empties a handle or an optional and
// leaves anything else alone. Numbers and text convert to each other. What does not fit is skipped and noted in
// `problems`.
class JsonReader {
public:
    // Asked first about each Ref, Shared, struct and the like that is not null, so that a template can name objects and
    // assets; nothing leaves the value to the rules above. `type.element->GetClass()` is the class behind a handle.
    std::function<std::optional<Any>(const Type& type, const Json& json)> resolve;
    // Whether a member of the JSON that the class lacks is a problem.
    bool strict = false;
    // Each as "Class.member: what is wrong".
    std::vector<std::string> problems;

    // False if the value as a whole did not fit.
    bool Read(Value to, const Json& json);
    // Sets the SAVED members that `json` names, in the order of declaration.
    void FillSaved(Whole object, const Json& json);

private:
    bool ReadScalar(Value to, const Json& json);
    bool ReadList(Value to, const Json& json);
    bool ReadMap(Value to, const Json& json);
    bool ReadMembers(Whole object, const std::vector<Member>& members, const Json& json);
    void ReadMember(Whole object, const Member& member, const Json& json);
};

// Fills a record's public fields from the members of the same names; false if `json` is no object.
bool FillRecord(Whole record, const Json& json);
template <class Record>
bool FillRecord(Record& record, const Json& json) {
    return FillRecord(Whole{&record, &typeid(Record)}, json);
}

}  // namespace kage::reflect
