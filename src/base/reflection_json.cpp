/*
 * Fills reflected C++ values from JSON; members that the JSON does not name keep their values.
 * Read branches on the kind of the target and calls itself for elements, keys and members.
 * ReadMember is where a failure stops: it is noted in `problems` and the rest of the object is
 * still read. Scalars pass through an Any, whose conversions FromAny does, and a `resolve` hook
 * may supply a non-scalar value before the usual reading is tried.
 */
#include <algorithm>

#include <fmt/format.h>

#include "base/json.h"
#include "base/reflection_values.h"

namespace kage::reflect {
namespace {

// Services send numbers and switches as text as often as not.
Json Unquoted(const Json& json) { return json.IsText() ? Json::Parse(json.AsText()).value_or(Json()) : json; }

Any JsonToAny(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    // An integer takes the smaller type when nothing is lost: 5 becomes an int, 3000000000 an
    // int64.
    if (json.IsInteger()) return json.AsInt() == json.AsInt64() ? Any(json.AsInt()) : Any(json.AsInt64());
    if (json.IsNumber()) return json.AsDouble();
    return json.AsText();
}

}  // namespace

bool JsonReader::Read(Value to, const Json& json) {
    const Type& type = *to.type;
    if (!json.HasValue()) {
        // The comparisons here and below rely on the order of the Kind enumerators. With no JSON
        // value, these kinds are emptied and the rest keep what they have, which counts as
        // success.
        const bool canBeEmpty = type.kind == Kind::Any || (type.kind >= Kind::Ref && type.kind <= Kind::Optional);
        return !canBeEmpty || FromAny(to, Any());
    }
    if (type.kind < Kind::Bytes) return ReadScalar(to, json);
    if (resolve) {
        if (const std::optional<Any> resolved = resolve(type, json)) return FromAny(to, *resolved);
    }
    switch (type.kind) {
        case Kind::Any:
            return FromAny(to, JsonToAny(json));
        case Kind::Object: {
            if (!type.GetClass()) return false;
            const Whole whole = type.GetClass()->WholeOf(to.address);
            return ReadMembers(whole, StoredMembers(whole), json);
        }
        case Kind::Shared: {
            if (!type.element->GetLifetime().construct) return false;
            // A fresh object replaces the old one instead of being read over it, since other
            // owners may share the old one. A failed read leaves the handle as it was.
            const std::shared_ptr<void> made = NewDefault(*type.element);
            if (!Read({type.element, made.get()}, json)) return false;
            type.handle->set(to.address, {made.get(), made});
            return true;
        }
        case Kind::Optional: {
            const Temporary held(*type.element);
            if (!Read(held.Get(), json)) return false;
            type.optional->set(to.address, held.Get().address);
            return true;
        }
        case Kind::List:
            return ReadList(to, json);
        case Kind::Map:
            return ReadMap(to, json);
        default:
            return false;
    }
}

bool JsonReader::ReadScalar(Value to, const Json& json) {
    if (to.type->kind == Kind::Text) return FromAny(to, json.AsText());
    if (const Enumeration* enumeration = json.IsText() ? to.type->GetEnumeration() : nullptr) {
        // Text that names no enumerator goes on to be parsed, so "2" can still give the value 2.
        if (const Enumeration::Item* item = enumeration->Find(json.AsText())) return WriteInteger(to, item->value);
    }
    const Json bare = Unquoted(json);
    return (bare.IsBool() || bare.IsNumber()) && FromAny(to, JsonToAny(bare));
}

bool JsonReader::ReadList(Value to, const Json& json) {
    const ListOperations& list = *to.type->list;
    // A list without insert has a fixed size: three items for a two-slot array are refused, one
    // item leaves the second slot alone.
    if (!json.IsArray() || (!list.insert && json.Count() > list.count(to.address))) return false;
    if (list.clear) list.clear(to.address);
    for (int index = 0; index < json.Count(); ++index) {
        if (list.insert) list.insert(to.address, index, Temporary(*to.type->element).Get().address);
        if (!Read({to.type->element, list.at(to.address, index)}, json[index])) return false;
    }
    return true;
}

bool JsonReader::ReadMap(Value to, const Json& json) {
    if (!json.IsObject()) return false;
    to.type->map->clear(to.address);
    for (const auto& [name, item] : json.Members()) {
        const Temporary key(*to.type->key), value(*to.type->element);
        // Names go through Read like other values, so "7" can fill an integer key.
        if (!Read(key.Get(), name) || !Read(value.Get(), item)) return false;
        to.type->map->add(to.address, key.Get().address, value.Get().address);
    }
    return true;
}

bool JsonReader::ReadMembers(Whole object, const std::vector<Member>& members, const Json& json) {
    if (json.IsArray()) {
        if (json.Items().size() > members.size()) return false;
        // Items pair with members by position. One that does not fit is only noted, so the result
        // speaks for the shape of the JSON alone.
        for (int index = 0; index < json.Count(); ++index) ReadMember(object, members[index], json[index]);
        return true;
    }
    for (const Member& member : members) {
        if (const Json* item = json.Find(member.field->name)) ReadMember(object, member, *item);
    }
    for (const Json::Member& given : json.Members()) {
        if (strict &&
            std::ranges::none_of(members, [&](const Member& own) { return own.field->name == given.first; })) {
            problems.push_back(fmt::format("{}.{}: no such saved member", TypeName(*object.type), given.first));
        }
    }
    return json.IsObject();
}

// The value is read beside the member, starting from its present one, so that a bad one changes nothing.
void JsonReader::ReadMember(Whole object, const Member& member, const Json& json) {
    const Type& type = member.SetType();
    Temporary room, value;
    const Value present = member.Get(room);
    if (type == *present.type && present.address) {
        value.Copy(present);
    } else if (json.HasValue() || type.kind >= Kind::Any) {
        // Starts from a default when the present value is missing or has another type than the
        // setter takes. Null JSON gets this far only for kinds from Any on.
        value.Construct(type);
    } else {
        return;
    }
    // The view will point into `viewed`, which must live until Set returns. Only a setter can copy
    // the text in time, so a plain view field is not filled this way.
    const bool isView = member.field->setter && (type.kind == Kind::TextView || type.kind == Kind::CString);
    const Any viewed = isView ? Any(json.AsText()) : Any();
    if (isView ? FromAny(value.Get(), viewed) : Read(value.Get(), json)) {
        member.Set(value.Get().address);
    } else {
        problems.push_back(fmt::format("{}.{}: expected {}, got {:.80}", TypeName(*object.type), member.field->name,
                                       type.Name(), json.Dump()));
    }
}

void JsonReader::FillSaved(Whole object, const Json& json) { ReadMembers(object, SavedMembers(object), json); }

bool FillRecord(Whole record, const Json& json) {
    const Class* listed = FindClass(*record.type);
    if (!listed || listed->Is(Class::Hidden)) throw InvalidCast(TypeName(*record.type) + " is not in the class table");
    // The top level must be an object, though records nested in it may be arrays.
    return json.IsObject() && JsonReader().Read({listed->type, record.address}, json);
}

}  // namespace kage::reflect
