/*
 * Works on values known only by a Type and an address: creates and copies them, converts them to
 * and from Any, and reaches their members and methods. Operations go through the function pointers
 * in the type's Lifetime or kind-specific table, and Require turns a missing one into an
 * InvalidCast. Temporary gives short-lived room for such values, while New puts them on the heap
 * with their destructor in the shared pointer. A conversion that does not fit comes back as false
 * or an empty optional, so that CallByName can try the next candidate.
 */
#include "base/reflection_values.h"

#include <array>
#include <cstring>

#include "base/bytes.h"

namespace kage::reflect {
namespace {

template <class Operation>
Operation Require(Operation operation, const Type& type, const char* what) {
    if (!operation) throw InvalidCast(type.Name() + " cannot be " + what);
    return operation;
}

template <class Construct>
std::shared_ptr<void> New(const Type& type, Construct construct) {
    const Lifetime& life = type.GetLifetime();
    const auto destroy = Require(life.destroy, type, "created");
    std::unique_ptr<std::byte[]> room(new std::byte[life.size]);
    // If this throws, `room` frees the bytes and no destructor runs, as there is no object yet.
    construct(room.get());
    return {room.release(), [destroy](std::byte* value) {
                destroy(value);
                delete[] value;
            }};
}

// Gives `use` a zero of the integer type that `type` describes.
template <class Use>
auto WithIntegerType(const Type& type, Use use) {
    // Sign and size alone decide, so enumerations are served too. `use` must return the same type
    // for all of them.
    const bool isSigned = type.kind == Kind::Signed;
    switch (type.lifetime->size) {
        case 1:
            return isSigned ? use(int8_t{}) : use(uint8_t{});
        case 2:
            return isSigned ? use(int16_t{}) : use(uint16_t{});
        case 4:
            return isSigned ? use(int32_t{}) : use(uint32_t{});
        default:
            return isSigned ? use(int64_t{}) : use(uint64_t{});
    }
}

template <class T>
bool Take(Value to, const Any& from) {
    std::optional<T> value = from.TryAs<T>();
    if (value) to.As<T>() = std::move(*value);
    return value.has_value();
}

// What `from` holds or names, as a `type`.
void* AddressIn(const Any& from, const Type& type) {
    // A tracked object is cast through the class table, a boxed one through its C++ type. Null
    // means that it does not fit; the caller gets no ownership either way.
    if (Tracked* object = from.Id().Resolve()) return type.GetClass() ? WholeOf(*object).As(*type.GetClass()) : nullptr;
    return from.Box() ? CastToBase(from.Box().get(), from.BoxType(), type.Info()) : nullptr;
}

TrackedId IdIn(const Any& from) {
    if (!from.Box()) return from.Id();
    const auto* object = static_cast<Tracked*>(CastToBase(from.Box().get(), from.BoxType(), typeid(Tracked)));
    return object ? object->TrackingId() : TrackedId{};
}

Any TargetToAny(const Type& type, const Target& target) {
    if (!target.address) return {};
    if (!target.owner && target.watched) return target.watched.Resolve();
    if (!type.GetClass()) return Any::Boxed({target.owner, target.address}, type.Info());
    // Boxed under its actual class, so that a Shared<Base> holding a Derived can later be read as
    // a Derived.
    const Whole whole = type.GetClass()->WholeOf(target.address);
    return Any::Boxed({target.owner, whole.address}, *whole.type);
}

bool HandleFromAny(Value to, const Any& from) {
    Target target;
    if (!from.IsNull()) {
        target = {AddressIn(from, *to.type->element), from.Box(), IdIn(from)};
        if (!target.address) return false;
        // An object known only by id has no owner to share, so Shared refuses it; a Ref in turn
        // refuses what has no id. A Listener accepts either. The handle is written only after
        // these checks.
        if (to.type->kind == Kind::Shared && !target.owner) return false;
        if (to.type->kind == Kind::Ref && !target.watched) return false;
    }
    if (to.type->kind == Kind::Ref) {
        to.As<TrackedId>() = target.watched;
    } else {
        to.type->handle->set(to.address, target);
    }
    return true;
}

// The order matters: ReadMembers pairs the items of a JSON array with it. `self` differs between
// the classes of a lineage, as each base part has its own offset, and is worked out only for a
// class with a wanted field.
template <class Filter>
std::vector<Member> MembersOf(Whole object, Filter wanted) {
    std::vector<Member> members;
    const std::vector<const Class*>& lineage = Lineage(*object.type);
    for (auto owner = lineage.rbegin(); owner != lineage.rend(); ++owner) {
        void* self = nullptr;
        for (const Field& field : (*owner)->fields) {
            if (field.Is(Field::Static) || field.Is(Field::ReadOnly) || !wanted(field)) continue;
            if (!self) self = object.As(**owner);
            members.push_back({&field, self});
        }
    }
    return members;
}

// Nothing, and no call, if an argument does not fit.
std::optional<Any> TryCall(const Method& method, void* self, std::span<const Any> arguments) {
    // The method must have no more than kMaxParameters parameters, and `arguments` at least as
    // many items as it has parameters; CallByName sees to the second.
    std::array<Temporary, kMaxParameters> values;
    std::array<void*, kMaxParameters> addresses;
    for (size_t index = 0; index < method.parameterCount; ++index) {
        const Parameter& parameter = method.Parameters()[index];
        if (parameter.type->kind == Kind::Object) {
            // Objects are passed in place, not as copies, so a method that takes a reference works
            // on the caller's object. Null passes only for a pointer parameter.
            addresses[index] = AddressIn(arguments[index], *parameter.type);
            if (!addresses[index] && !(parameter.IsPointer() && arguments[index].IsNull())) return std::nullopt;
        } else {
            if (!FromAny(values[index].Construct(*parameter.type), arguments[index])) return std::nullopt;
            addresses[index] = values[index].Get().address;
        }
    }
    // Holds a by-value result until ToAny has read it. A void method gives a null Any inside the
    // optional, which keeps it apart from an argument that did not fit.
    Temporary room;
    const Value result = room.Receive(method, self, addresses.data());
    return result.address ? ToAny(result) : Any();
}

using Remapper = std::function<TrackedId(TrackedId)>;

// Replaces in place the ids of tracked objects found in `value`, going down through containers and
// members. It must be given a private copy, as CopySaved does.
void Remap(Value value, const Remapper& remap) {
    const Type& type = *value.type;
    switch (type.kind) {
        case Kind::Ref:
            value.As<TrackedId>() = remap(value.As<TrackedId>());
            break;
        case Kind::Any:
            if (const TrackedId id = value.As<Any>().Id()) value.As<Any>() = remap(id).Resolve();
            break;
        case Kind::Optional:
            if (void* held = type.optional->get(value.address)) Remap({type.element, held}, remap);
            break;
        case Kind::Shared:
            // Copying a Shared copies only the pointer, so a shared container must be copied
            // before its items are changed, or the source would change with it. Other shared
            // objects stay shared.
            if (void* held = type.element->IsContainer() ? type.handle->get(value.address).address : nullptr) {
                const std::shared_ptr<void> copy = NewCopy({type.element, held});
                Remap({type.element, copy.get()}, remap);
                type.handle->set(value.address, {copy.get(), copy});
            }
            break;
        case Kind::List:
            for (int index = 0; index < type.list->count(value.address); ++index) {
                Remap({type.element, type.list->at(value.address, index)}, remap);
            }
            break;
        case Kind::Map: {
            // The visitor only gathers the items, and remapping waits until the visit is over.
            // Keys are left as they are.
            std::vector<void*> items;
            const auto collect = [](void* found, const void*, void* item) {
                static_cast<std::vector<void*>*>(found)->push_back(item);
            };
            type.map->visit(value.address, collect, &items);
            for (void* item : items) Remap({type.element, item}, remap);
            break;
        }
        case Kind::Object:
            for (const Member& member :
                 MembersOf({value.address, &type.Info()}, [](const Field& field) { return !field.getter; })) {
                Remap(member.field->In(member.self), remap);
            }
            break;
        default:
            break;
    }
}

}  // namespace

// Earlier contents are not destroyed here, so a Temporary may be filled only once. mConstructed
// stays false until a constructor has finished; if one throws, Release frees the bytes without
// destroying anything.
void* Temporary::Reserve(const Type& type) {
    const size_t size = type.GetLifetime().size;
    mAddress = size <= sizeof mRoom ? mRoom : new std::byte[size];
    mConstructed = false;
    mType = &type;
    return mAddress;
}

void Temporary::Release() {
    if (mConstructed) mType->GetLifetime().destroy(mAddress);
    if (mAddress != mRoom) delete[] static_cast<std::byte*>(mAddress);
}

Value Temporary::Construct(const Type& type) {
    Require(type.GetLifetime().construct, type, "created without arguments")(Reserve(type));
    mConstructed = true;
    return Get();
}

Value Temporary::Copy(Value from) {
    Require(from.type->GetLifetime().copy, *from.type, "copied")(Reserve(*from.type), from.address);
    mConstructed = true;
    return Get();
}

Value Temporary::Receive(const Method& method, void* self, void* const* arguments) {
    const Type* type = method.result.type;
    // A pointer or reference result arrives as an address: the Value then refers to the object the
    // method returned, and this Temporary stays empty. For void the address remains null.
    if (!type || method.result.pass != Pass::Value) {
        void* address = nullptr;
        method.call(self, arguments, &address);
        return {type, address};
    }
    // Asked before the call, so that no result is made that could not be destroyed.
    Require(type->GetLifetime().destroy, *type, "created");
    method.call(self, arguments, Reserve(*type));
    mConstructed = true;
    return Get();
}

std::shared_ptr<void> NewDefault(const Type& type) {
    return New(type, Require(type.GetLifetime().construct, type, "created without arguments"));
}

std::shared_ptr<void> NewCopy(Value from) {
    const auto copy = Require(from.type->GetLifetime().copy, *from.type, "copied");
    return New(*from.type, [&](void* place) { copy(place, from.address); });
}

std::shared_ptr<void> NewResult(const Method& method, void* self, void* const* arguments) {
    // The method must return by value; it constructs its result directly in the new room.
    return New(*method.result.type, [&](void* place) { method.call(self, arguments, place); });
}

void Assign(Value to, const void* from) {
    if (to.address != from) Require(to.type->GetLifetime().assign, *to.type, "assigned")(to.address, from);
}

// Widens by sign: the byte 0xFF reads as 255 from a uint8_t and as -1 from an int8_t. A uint64_t
// above the int64_t range comes out negative with its bits unchanged.
int64_t ReadInteger(Value value) {
    return WithIntegerType(*value.type, [&](auto number) {
        std::memcpy(&number, value.address, sizeof number);
        return static_cast<int64_t>(number);
    });
}

bool WriteInteger(Value value, int64_t number) {
    return WithIntegerType(*value.type, [&](auto narrow) {
        narrow = static_cast<decltype(narrow)>(number);
        // Catches a number that does not survive narrowing: 300 becomes 44 in a uint8_t, so
        // nothing is written. For uint64_t the round trip always holds and -1 is stored as the
        // largest value, which lets numbers from ReadInteger return unchanged.
        if (static_cast<int64_t>(narrow) != number) return false;
        std::memcpy(value.address, &narrow, sizeof narrow);
        return true;
    });
}

Any ToAny(Value value) {
    const Type& type = *value.type;
    switch (type.kind) {
        case Kind::Bool:
            return value.As<bool>();
        case Kind::Signed:
        case Kind::Unsigned:
            return WithIntegerType(type,
                                   [&](auto zero) { return Any(static_cast<decltype(zero)>(ReadInteger(value))); });
        case Kind::Float:
            return value.As<float>();
        case Kind::Double:
            return value.As<double>();
        case Kind::Text:
            return value.As<std::string>();
        case Kind::TextView:
            return value.As<std::string_view>();
        case Kind::CString:
            return value.As<const char*>() ? Any(value.As<const char*>()) : Any();
        case Kind::ByteView:
            // The bytes are copied, since the Any may outlive what the view points to.
            return Any::Of(ToBytes(AsText(value.As<ByteView>())));
        case Kind::Any:
            return value.As<Any>();
        case Kind::Ref:
            return value.As<TrackedId>().Resolve();
        case Kind::Shared:
        case Kind::Listener:
            return TargetToAny(*type.element, type.handle->get(value.address));
        case Kind::Optional: {
            void* held = type.optional->get(value.address);
            return held ? ToAny({type.element, held}) : Any();
        }
        default:
            // A tracked object is handed over itself, anything else as a boxed copy; what cannot
            // be copied becomes null.
            if (void* tracked = CastToBase(value.address, type.Info(), typeid(Tracked))) {
                return static_cast<Tracked*>(tracked);
            }
            return type.GetLifetime().copy ? Any::Boxed(NewCopy(value), type.Info()) : Any();
    }
}

// On false `to` is unchanged. On success a view kind points into `from`, which must then outlive
// it.
bool FromAny(Value to, const Any& from) {
    const Type& type = *to.type;
    const bool isText = from.GetKind() == Any::Kind::Text;
    switch (type.kind) {
        case Kind::Bool:
            return Take<bool>(to, from);
        case Kind::Signed:
        case Kind::Unsigned:
            return WithIntegerType(type, [&](auto zero) {
                const auto number = from.TryAs<decltype(zero)>();
                return number && WriteInteger(to, static_cast<int64_t>(*number));
            });
        case Kind::Float:
            return Take<float>(to, from);
        case Kind::Double:
            return Take<double>(to, from);
        case Kind::Text:
            return Take<std::string>(to, from);
        case Kind::TextView:
            if (isText) to.As<std::string_view>() = from.Text();
            return isText;
        case Kind::CString:
            if (isText) to.As<const char*>() = from.Text().c_str();
            return isText;
        case Kind::ByteView:
            if (from.BoxType() != typeid(Bytes)) return false;
            to.As<ByteView>() = *static_cast<const Bytes*>(from.Box().get());
            return true;
        case Kind::Any:
            to.As<Any>() = from;
            return true;
        case Kind::Ref:
        case Kind::Shared:
        case Kind::Listener:
            return HandleFromAny(to, from);
        case Kind::Optional: {
            Temporary held;
            if (!from.IsNull() && !FromAny(held.Construct(*type.element), from)) return false;
            type.optional->set(to.address, from.IsNull() ? nullptr : held.Get().address);
            return true;
        }
        default: {
            const void* held = AddressIn(from, type);
            if (held) Assign(to, held);
            return held != nullptr;
        }
    }
}

Value Member::Get(Temporary& room) const {
    // Without a getter this is the field itself, so writing through it changes the object. With
    // one, the value may live in `room` and is good only as long as that is.
    return field->getter ? room.Receive(*field->getter, self, nullptr) : field->In(self);
}

void Member::Set(void* value) const {
    if (field->setter) {
        // `&value` serves as the list of one argument. Receive gives a returned value somewhere to
        // go, and the Temporary destroys it.
        Temporary().Receive(*field->setter, self, &value);
    } else {
        Assign(field->In(self), value);
    }
}

std::vector<Member> SavedMembers(Whole object) {
    return MembersOf(object, [](const Field& field) { return field.Is(Field::Saved); });
}

std::vector<Member> StoredMembers(Whole object) {
    std::vector<Member> saved = SavedMembers(object);
    return !saved.empty() ? saved : MembersOf(object, [](const Field& field) { return !field.getter; });
}

std::optional<Any> CallByName(Whole object, std::string_view name, std::span<const Any> arguments) {
    // Tries the full argument count first and then fewer, dropping arguments from the end: with
    // two given, methods with two, one and no parameters are tried in turn. The first whose
    // arguments fit is called.
    for (size_t count = arguments.size() + 1; count-- > 0;) {
        for (const Class* owner : Lineage(*object.type)) {
            for (const Method& method : owner->methods) {
                if (method.parameterCount != count || method.name != name) continue;
                if (std::optional<Any> result = TryCall(method, object.As(*owner), arguments)) return result;
            }
        }
    }
    return std::nullopt;
}

void CopySaved(Whole from, Whole to, const Remapper& remap) {
    for (const Member& source : SavedMembers(from)) {
        // Objects of one class have one layout.
        const ptrdiff_t offset = static_cast<char*>(source.self) - static_cast<char*>(from.address);
        // Both objects must be of the same class for this offset to be right: a base part 16 bytes
        // into `from` lies 16 bytes into `to`.
        const Member target{source.field, static_cast<char*>(to.address) + offset};
        Temporary room, copy;
        Remap(copy.Copy(source.Get(room)), remap);
        if (target.SetType() == *source.field->type) {
            target.Set(copy.Get().address);
        } else {
            // The setter takes another type than the field has, so the value goes by way of an
            // Any; if that does not fit, the member is left as it is.
            const Any value = ToAny(copy.Get());
            const Temporary converted(target.SetType());
            if (FromAny(converted.Get(), value)) target.Set(converted.Get().address);
        }
    }
}

}  // namespace kage::reflect
