/*
 * Turns Lua values into C++ ones, and rates beforehand how well a value would suit a parameter.
 * FitOf gives that rating without keeping anything, while Read and ReadArgument convert, and throw
 * LuaError on a mismatch. TryRead branches on the kind of the target, and the readers of structs,
 * lists and maps call ReadArgument for each entry, so nested tables recurse. They push while they
 * work, so the indexes they hand on are counted from the bottom of the stack.
 */
#include <fmt/format.h>

#include "script/internal/values.h"

namespace kage::lua {
namespace {

// Each level of nested tables takes a slot or two of the stack, so this stops a table that contains itself.
constexpr int kDeepestStack = 200;

[[noreturn]] void ThrowMismatch(lua_State* L, int index, const Type& type) {
    throw LuaError(fmt::format("expected {}, got {}", type.Name(), DescribeValue(L, index)));
}

// What int64(5) and its like give.
const Any* ToSizedNumber(const Handle* handle) {
    // Such a number is a handle whose binding has Any as its compound type, so its address is that
    // of an Any. A null handle, or one of another type, gives null.
    const Type* compound = handle ? handle->binding->compound : nullptr;
    return compound && compound->kind == Kind::Any ? static_cast<const Any*>(handle->address) : nullptr;
}

// A container, or a struct that is no more than its public fields.
bool CanComeFromTable(const Type& type) {
    const Class* listed = type.GetClass();
    // A type without a class, or with one that cannot be constructed, is left to the container
    // test alone.
    if (!listed || !listed->lifetime.construct) return type.IsContainer();
    // A static field or one with a getter does not count as data, so a class that has only those
    // cannot be written as a table.
    const auto isData = [](const reflect::Field& field) { return !field.getter && !field.Is(reflect::Field::Static); };
    return listed->Is(Class::Aggregate) || (listed->lifetime.plain && std::ranges::any_of(listed->fields, isData));
}

Fit FitOfNumber(lua_State* L, int index, const Type& type) {
    // The tests below do a real conversion into this scratch room, and the result is thrown away.
    uint64_t room;
    if (const Any* sized = ToSizedNumber(ToHandle(L, index))) {
        if (!reflect::FromAny({&type, &room}, *sized)) return kNoFit;
        // Reading the result back shows which kind the target really has: int64(5) is kExact for
        // an int64_t, but kLastResort for a double.
        return reflect::ToAny({&type, &room}).GetKind() == sized->GetKind() ? kExact : kLastResort;
    }
    if (!ReadScalar(L, index, {&type, &room})) return kNoFit;
    if (type.kind == Kind::Bool) return kExact;
    // Lua looks at the subtype here, not at the value: 2.0 counts as a float, so it is kExact for
    // a double and kConverts for an integer type that ReadScalar lets it into.
    if (!lua_isinteger(L, index))
        return type.kind == Kind::Double ? kExact : type.kind == Kind::Float ? kSuits : kConverts;
    // The integer 5 is kExact for int32_t, kSuitsWell for int64_t and kSuits for other integer
    // types. A double gets kWidens and a float kConverts.
    if (!type.IsInteger()) return type.kind == Kind::Double ? kWidens : kConverts;
    return *type.id == typeid(int32_t) ? kExact : *type.id == typeid(int64_t) ? kSuitsWell : kSuits;
}

Fit FitOfObject(lua_State* L, int index, const Type& type) {
    if (const Handle* handle = ToHandle(L, index)) {
        // A dead one fits, so that reading it can say what is wrong.
        if (!handle->IsIntact()) return kLastResort;
        // A handle on a Derived fits a Base parameter as kSuits, and a Derived one as kExact.
        return !handle->As(type) ? kNoFit : *handle->binding->id == type.Info() ? kExact : kSuits;
    }
    // A class can show up as a Lua table too, and must not be taken for a table of fields.
    if (!lua_istable(L, index) || ToClass(L, index)) return kNoFit;
    // The first item speaks for the whole list: {1, 2} suits a list of int32_t as well as 1 suits
    // an int32_t. A later item that does not fit is found only on reading. An empty table falls
    // through to the test below.
    if (type.kind == Kind::List && lua_rawlen(L, index) > 0) {
        lua_rawgeti(L, index, 1);
        // The limit ends the descent into a table whose first item is the table itself, which then
        // does not fit.
        const Fit first = lua_gettop(L) < kDeepestStack ? FitOf(L, lua_gettop(L), {type.element}) : kNoFit;
        lua_pop(L, 1);
        return first;
    }
    // Besides structs and containers, a table can stand for an interface that scripts may
    // implement.
    return CanComeFromTable(type) || (type.GetClass() && type.GetClass()->implement) ? kConverts : kNoFit;
}

// An owner for the script's object, which is a copy if the object is only a part of another.
std::shared_ptr<void> Share(const Handle& handle) {
    const Keeper& keeper = handle.keeper;
    // An untracked object with a guard has no life of its own to share.
    const bool isPart = keeper.guard && !handle.binding->isTracked;
    // The pointer shares the owner's count but points to the object. A guarded object without an
    // owner has nothing to share and gives null, which ReadTarget checks for. A read-only object
    // is copied instead, because a shared pointer would not carry that flag.
    if (!isPart && !keeper.readOnly) return {keeper.owner, keeper.guard && !keeper.owner ? nullptr : handle.address};
    const Type* type = handle.binding->compound ? handle.binding->compound : reflect::FindType(*handle.binding->id);
    if (!type) throw LuaError(handle.binding->name + " cannot be kept");
    return reflect::NewCopy({type, handle.address});
}

template <class Holder>
Any Held(lua_State* L, int index) {
    Holder holder;
    Access::ReferenceOf(holder) = State::Of(L).Hold(L, index);
    return Any::Of(std::move(holder));
}

Any ReadAny(lua_State* L, int index) {
    switch (lua_type(L, index)) {
        case LUA_TNIL:
            return {};
        case LUA_TBOOLEAN:
            return lua_toboolean(L, index) != 0;
        case LUA_TNUMBER: {
            if (!lua_isinteger(L, index)) return lua_tonumber(L, index);
            const int64_t number = lua_tointeger(L, index);
            // The smallest fitting type is chosen: 5 becomes an int32_t and 3000000000 an int64_t.
            return std::in_range<int32_t>(number) ? Any(static_cast<int32_t>(number)) : Any(number);
        }
        case LUA_TSTRING:
            return TextAt(L, index);
        case LUA_TTABLE:
            return Held<LuaTable>(L, index);
        case LUA_TFUNCTION:
            return Held<LuaFunction>(L, index);
    }
    const Handle* handle = ToLiveHandle(L, index);
    // A coroutine, for one, ends up here.
    if (!handle) throw LuaError(fmt::format("a {} cannot leave the script", luaL_typename(L, index)));
    if (const Any* sized = ToSizedNumber(handle)) return *sized;
    // Without an owner, the Any refers to the tracked object itself and does not keep it alive.
    // Everything else is boxed together with an owner.
    if (handle->binding->isTracked && !handle->keeper.owner) return handle->keeper.guard;
    return Any::Boxed(Share(*handle), *handle->binding->id);
}

reflect::Target ReadTarget(lua_State* L, int index, const Type& holder) {
    const Type& type = *holder.element;
    if (lua_isnil(L, index)) return {};
    if (const Handle* handle = ToLiveHandle(L, index); handle && handle->As(type)) {
        const TrackedId watched = handle->binding->isTracked ? handle->keeper.guardId : TrackedId{};
        // A Ref or a Listener can watch a tracked object by its id. A Shared must own its object,
        // so it goes on to Share, which may find no owner.
        if (watched && holder.kind != Kind::Shared) return {handle->As(type), handle->keeper.owner, watched};
        const std::shared_ptr<void> shared = Share(*handle);
        if (!shared) throw LuaError(fmt::format("this {} is not a shared one", handle->binding->name));
        return {CastToBase(shared.get(), *handle->binding->id, type.Info()), shared};
    }
    // From here on a new object is made. A Ref only watches and could not keep it, so it accepts
    // nothing but nil or an existing object.
    if (holder.kind == Kind::Ref || !FitOf(L, index, {&type})) ThrowMismatch(L, index, type);
    const Class* interface = type.GetClass() && type.GetClass()->implement ? type.GetClass() : nullptr;
    const std::shared_ptr<void> made =
        interface ? State::Of(L).Implement(L, index, *interface) : reflect::NewDefault(type);
    // Implement has already taken in the script's value, while a default object still has to be
    // filled.
    if (!interface) Read(L, index, {&type, made.get()});
    return {made.get(), made};
}

// By the names of its fields, or in their order.
void ReadStruct(lua_State* L, int table, Value to) {
    int position = 0;
    for (const reflect::Member& member : reflect::StoredMembers({to.address, &to.type->Info()})) {
        lua_pushstring(L, member.field->name);
        // The position also moves on for fields found by name. With the fields x and y, {1, 2}
        // sets both, but {x = 1, 5} leaves y alone, since y looks in slot 2.
        ++position;
        if (lua_rawget(L, table) == LUA_TNIL) {
            lua_pop(L, 1);
            lua_rawgeti(L, table, position);
        }
        // A field that the table lacks keeps the value it had.
        if (!lua_isnil(L, -1)) {
            RequireKeepable(member.SetType());
            // ReadArgument may return a pointer into this room, so the room has to last until Set
            // is done.
            reflect::Temporary room;
            member.Set(ReadArgument(L, lua_gettop(L), {&member.SetType()}, room));
        }
        lua_pop(L, 1);
    }
}

void ReadList(lua_State* L, int table, Value to) {
    const reflect::ListOperations& list = *to.type->list;
    const Type& element = *to.type->element;
    if (list.clear) list.clear(to.address);
    // Views of string items are let through, since the table still refers to those strings.
    // ReadKept turns them away where the list is to last longer.
    for (int index = 0, count = static_cast<int>(lua_rawlen(L, table)); index < count; ++index) {
        // The text of a number lives only as long as its slot of the stack.
        if (lua_rawgeti(L, table, index + 1) == LUA_TNUMBER) RequireKeepable(element);
        reflect::Temporary room;
        const void* item = ReadArgument(L, lua_gettop(L), {&element}, room);
        // A list that cannot insert has its existing items overwritten in place.
        list.insert ? list.insert(to.address, index, item)
                    : reflect::Assign({&element, list.at(to.address, index)}, item);
        lua_pop(L, 1);
    }
}

void ReadMap(lua_State* L, int table, Value to) {
    // Each key is read from a copy that is popped in the same round, so a view of it could not
    // last.
    RequireKeepable(*to.type);
    to.type->map->clear(to.address);
    // Each round ends with the key, the value and a copy of the key on the stack. Popping two
    // leaves the key, from which lua_next goes on.
    for (lua_pushnil(L); lua_next(L, table); lua_pop(L, 2)) {
        // Reading a number as text changes it, which would confuse lua_next.
        lua_pushvalue(L, -2);
        reflect::Temporary key, value;
        to.type->map->add(to.address, ReadArgument(L, lua_gettop(L), {to.type->key}, key),
                          ReadArgument(L, lua_gettop(L) - 1, {to.type->element}, value));
    }
}

bool ReadText(lua_State* L, int index, Value to) {
    // A class given where text is wanted stands for its name.
    const Class* named = ToClass(L, index);
    if (!named && !lua_isstring(L, index)) return false;
    const std::string_view text = named ? named->name : TextAt(L, index);
    switch (to.type->kind) {
        case Kind::Text:
            return to.As<std::string>() = text, true;
        // The view kinds copy nothing and point into the script's string, so they are good only
        // while Lua keeps that string.
        case Kind::TextView:
            return to.As<std::string_view>() = text, true;
        case Kind::CString:
            // Lua ends its strings with a zero, so the data can serve as a C string. A zero inside
            // the text makes it look shorter.
            return to.As<const char*>() = text.data(), true;
        case Kind::Bytes:
            return to.As<Bytes>() = ToBytes(text), true;
        default:
            return to.As<ByteView>() = AsBytes(text), true;
    }
}

bool ReadDelegate(lua_State* L, int index, Value to) {
    if (lua_isfunction(L, index)) return to.type->delegate->bind(to.address, State::Of(L).Hold(L, index)), true;
    // nil unbinds the delegate, by assigning a default-constructed one.
    if (lua_isnil(L, index)) return reflect::Assign(to, reflect::Temporary(*to.type).Get().address), true;
    return false;
}

// A handler given for an event becomes its only one.
bool ReadEvent(lua_State* L, int index, Value to) {
    // The handler is read before the event is cleared, so a value that does not fit throws and
    // leaves the old handlers in place.
    const reflect::Temporary handler(*to.type->element);
    Read(L, index, handler.Get());
    to.type->event->clear(to.address);
    to.type->event->add(to.address, handler.Get().address);
    return true;
}

bool ReadCompound(lua_State* L, int index, Value to) {
    const Type& type = *to.type;
    if (const int scriptType = ScriptTypeOf(type); scriptType != LUA_TNONE) {
        if (!lua_isnil(L, index) && lua_type(L, index) != scriptType) return false;
        // nil empties the holder; anything else of the right type is held by reference, not
        // copied.
        ReferenceIn(to) = lua_isnil(L, index) ? nullptr : State::Of(L).Hold(L, index);
        return true;
    }
    if (const Handle* handle = ToLiveHandle(L, index); handle && handle->As(type)) {
        return reflect::Assign(to, handle->As(type)), true;
    }
    if (type.kind == Kind::Delegate) return ReadDelegate(L, index, to);
    if (type.kind == Kind::Event) return ReadEvent(L, index, to);
    if (!lua_istable(L, index) || !CanComeFromTable(type) || ToClass(L, index)) return false;
    if (lua_gettop(L) > kDeepestStack) throw LuaError("the tables are nested too deeply");
    luaL_checkstack(L, 8, nullptr);
    (type.kind == Kind::List ? ReadList : type.kind == Kind::Map ? ReadMap : ReadStruct)(L, index, to);
    return true;
}

bool TryRead(lua_State* L, int index, Value to) {
    const Type& type = *to.type;
    if (IsScalar(type)) {
        const Any* sized = ToSizedNumber(ToHandle(L, index));
        return sized ? reflect::FromAny(to, *sized) : ReadScalar(L, index, to);
    }
    // This relies on the order of Kind: scalars are dealt with above, and the text and byte kinds
    // must not come after ByteView.
    if (type.kind <= Kind::ByteView) return ReadText(L, index, to);
    switch (type.kind) {
        case Kind::Any:
            return to.As<Any>() = ReadAny(L, index), true;
        case Kind::Ref:
            return to.As<TrackedId>() = ReadTarget(L, index, type).watched, true;
        case Kind::Shared:
        case Kind::Listener:
            return type.handle->set(to.address, ReadTarget(L, index, type)), true;
        case Kind::Optional: {
            // The room must outlive the call to set, which may be given a pointer into it. nil
            // passes a null pointer and so empties the optional.
            reflect::Temporary room;
            type.optional->set(to.address,
                               lua_isnil(L, index) ? nullptr : ReadArgument(L, index, {type.element}, room));
            return true;
        }
        default:
            return ReadCompound(L, index, to);
    }
}

bool HoldsViews(const Type& type) {
    // Elements and keys are followed to any depth, so a list of lists of views is found. The
    // fields of a class are not looked at here; ReadStruct checks each one as it fills it.
    return type.kind == Kind::TextView || type.kind == Kind::CString || type.kind == Kind::ByteView ||
           (type.element && HoldsViews(*type.element)) || (type.key && HoldsViews(*type.key));
}

}  // namespace

Fit FitOf(lua_State* L, int index, const Parameter& parameter) {
    const Type& type = *parameter.type;
    const int given = lua_type(L, index);
    // Comes before the test for scalars, so that nil also suits a pointer to a number.
    if (given == LUA_TNIL && parameter.IsPointer()) return kSuits;
    if (IsScalar(type)) return FitOfNumber(L, index, type);
    luaL_checkstack(L, 4, nullptr);
    switch (type.kind) {
        case Kind::Text:
        case Kind::TextView:
        case Kind::CString:
            // Lua can turn a number into text, so 5 is accepted for a string, but only as
            // kLastResort.
            return given == LUA_TSTRING || ToClass(L, index) ? kExact : given == LUA_TNUMBER ? kLastResort : kNoFit;
        case Kind::Bytes:
        case Kind::ByteView:
            return given == LUA_TSTRING ? kSuits : kNoFit;
        case Kind::Any:
            // An Any takes almost anything, so it claims no more than kConverts, even for a value
            // it holds exactly.
            return kConverts;
        case Kind::Ref:
            return given == LUA_TNIL ? kSuits : given == LUA_TUSERDATA ? FitOfObject(L, index, *type.element) : kNoFit;
        case Kind::Shared:
        case Kind::Listener:
        case Kind::Optional:
            return given == LUA_TNIL ? kSuits : FitOf(L, index, {type.element});
        case Kind::Delegate:
        case Kind::Event:
            return given == LUA_TFUNCTION || given == LUA_TNIL ? kSuits
                   : given == LUA_TTABLE                       ? kNoFit
                                                               : FitOfObject(L, index, type);
        default:
            if (ScriptTypeOf(type) == LUA_TNONE) return FitOfObject(L, index, type);
            return given == ScriptTypeOf(type) ? kExact : given == LUA_TNIL ? kSuits : kNoFit;
    }
}

void Read(lua_State* L, int index, Value to) {
    if (!TryRead(L, index, to)) ThrowMismatch(L, index, *to.type);
}

void ReadKept(lua_State* L, int index, Value to) {
    // Checked before reading, so a type that holds views is refused even if this particular value
    // would have been harmless.
    RequireKeepable(*to.type);
    Read(L, index, to);
}

// Returns the script's own object, something built in `room`, or null. The caller must keep both
// `room` and the stack slot until it is done with the result.
void* ReadArgument(lua_State* L, int index, const Parameter& parameter, reflect::Temporary& room) {
    const Type& type = *parameter.type;
    if (parameter.IsPointer() && lua_isnil(L, index)) return nullptr;
    if (parameter.nullIfDestroyed && IsGone(L, index)) {
        // A destroyed object counts as null for a pointer, and as a default-constructed value for
        // other parameters.
        return parameter.IsPointer() ? nullptr : room.Construct(type).address;
    }
    if (type.kind == Kind::Object || type.IsContainer()) {
        const Handle* handle = ToLiveHandle(L, index);
        if (void* own = handle ? handle->As(type) : nullptr) {
            // Only the script's own object needs this check: what is built in `room` is a separate
            // value that the callee may change.
            if (parameter.IsWritable() && handle->keeper.readOnly) throw LuaError("it is read-only");
            return own;
        }
        // Stops before `room` is constructed, since a type that no script value can be turned into
        // may have no default constructor either.
        if (!CanComeFromTable(type) && ScriptTypeOf(type) == LUA_TNONE) ThrowMismatch(L, index, type);
    }
    Read(L, index, room.Construct(type));
    return room.Get().address;
}

void RequireKeepable(const Type& type) {
    if (HoldsViews(type)) throw LuaError("it only looks at text, and cannot keep a script's");
}

std::string DescribeValue(lua_State* L, int index) {
    if (const Handle* handle = ToHandle(L, index)) {
        // Handles and classes are tried first, as Lua's own type name would say only userdata or
        // table.
        return ToSizedNumber(handle) ? ToSizedNumber(handle)->ToString() : handle->binding->name;
    }
    if (const Class* listed = ToClass(L, index)) return fmt::format("the class {}", listed->name);
    // Numbers are shown by value, text only by type: 5 gives "5", while the string "5" gives
    // "string".
    if (lua_isinteger(L, index)) return fmt::to_string(lua_tointeger(L, index));
    return lua_type(L, index) == LUA_TNUMBER ? fmt::to_string(lua_tonumber(L, index)) : luaL_typename(L, index);
}

}  // namespace kage::lua
