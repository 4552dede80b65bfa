/*
 * Carries a script's call from Lua's stack to a C++ method and back. Overloads::Call picks a
 * candidate, finds the object behind the first argument and tries CallScalar where only numbers
 * and booleans are involved. Otherwise, or when that declines, CallFromStack converts the
 * arguments and CallAndPush makes the call and pushes the result. A script may leave out the
 * out-parameters, and they come back as further results. Failures travel as C++ exceptions until
 * Overloads::Call turns them into a Lua error, so other callers of CallFromStack must catch them
 * too.
 */
#include "script/internal/calls.h"

#include <array>

#include <fmt/format.h>

#include "script/internal/values.h"

namespace kage::lua {
namespace {

using reflect::kMaxParameters;
using reflect::Pass;

// An object that cannot be a result is only something to work on.
bool IsOut(const Parameter& parameter) {
    if (!parameter.IsWritable()) return false;
    const Class* listed = parameter.type->GetClass();
    if (parameter.type->kind != Kind::Object) return true;
    // CallFromStack constructs a blank object for an omitted out-parameter and pushes a copy of it
    // afterwards, so a class has to offer both operations.
    return listed && !listed->Is(Class::IsTracked) && listed->lifetime.construct && listed->lifetime.copy;
}

int CountInputs(const Method& method) {
    return method.parameterCount - std::ranges::count_if(method.Parameters(), IsOut);
}

// A reference is only as good as what it points into, and that is known in two cases: a part of the object itself, and
// what a static accessor hands out for changing. Anything else is copied.
void PushReferent(lua_State* L, const Method& method, const Receiver& receiver, Value value) {
    const bool isWritable = method.result.IsWritable();
    if (receiver.handle) {
        // The subtraction is unsigned: an address below the object wraps to a huge offset, so the
        // one comparison with the size checks both ends.
        const uintptr_t offset =
            reinterpret_cast<uintptr_t>(value.address) - reinterpret_cast<uintptr_t>(receiver.self);
        if (offset < receiver.owner->lifetime.size && receiver.handle->IsIntact()) {
            // The new handle shares the keeper of the object that it points into, and a read-only
            // object hands out only read-only parts.
            Keeper keeper = receiver.handle->keeper;
            keeper.readOnly |= !isWritable;
            return PushLive(L, value, keeper);
        }
    } else if (method.receiver == Method::Static && method.parameterCount == 0) {
        // A type that cannot be copied is pushed live even if it is const, but then as read-only.
        if (isWritable || !value.type->GetLifetime().copy) return PushLive(L, value, {.readOnly = !isWritable});
    }
    PushCopy(L, value);
}

// The common case, without temporaries. Nothing, and no call, if an argument needs a closer look.
std::optional<int> CallScalar(lua_State* L, const Method& method, void* self, int first) {
    // Each argument gets one 64-bit slot, and the method receives the slots' addresses.
    std::array<uint64_t, kMaxParameters> values;
    std::array<void*, kMaxParameters> addresses;
    for (int index = 0; index < method.parameterCount; ++index) {
        addresses[index] = &values[index];
        // Nothing has been called and the stack is as it was, so CallFromStack can start over with
        // the same arguments.
        if (!ReadScalar(L, first + index, {method.firstParameter[index].type, addresses[index]})) return std::nullopt;
    }
    uint64_t result;
    method.call(self, addresses.data(), &result);
    if (!method.result.type) return 0;
    PushScalar(L, {method.result.type, &result});
    return 1;
}

int CallOverloads(lua_State* L) { return Upvalue<Overloads>(L, 1).Call(L); }

}  // namespace

int CallAndPush(lua_State* L, const Method& method, const Receiver& receiver, void* const* arguments) {
    const Type* type = method.result.type;
    // Objects and maps returned by value are received straight into shared storage that the new
    // handle owns, which saves a copy. Other results pass through a temporary that ends with this
    // function, so by-value ones are copied out of it.
    if (type && method.result.pass == Pass::Value && (type->kind == Kind::Object || type->kind == Kind::Map)) {
        const std::shared_ptr<void> result = reflect::NewResult(method, receiver.self, arguments);
        PushOwned(L, *type, result.get(), result);
        return 1;
    }
    reflect::Temporary room;
    const Value result = room.Receive(method, receiver.self, arguments);
    if (!type) return 0;
    if (!result.address) {
        lua_pushnil(L);
    } else if (method.result.pass == Pass::Value) {
        PushCopy(L, result);
    } else {
        PushReferent(L, method, receiver, result);
    }
    return 1;
}

int CallFromStack(lua_State* L, const Method& method, const Receiver& receiver, int first) {
    // Leaves room for padding missing arguments and for one more result per out-parameter.
    luaL_checkstack(L, 2 * method.parameterCount + LUA_MINSTACK, nullptr);
    const int given = lua_gettop(L) - first + 1;
    // For a method (a, out b), one value means that b was left out, and two mean that it was
    // given. Fewer values than there are inputs are padded with nil by the settop below.
    const bool outsGiven = given > CountInputs(method);
    if (given > method.parameterCount) {
        throw LuaError(fmt::format("takes {} arguments, got {}", method.parameterCount, given));
    }
    lua_settop(L, first - 1 + (outsGiven ? method.parameterCount : CountInputs(method)));

    std::array<reflect::Temporary, kMaxParameters> rooms;
    std::array<void*, kMaxParameters> addresses;
    for (int index = 0, slot = first; index < method.parameterCount; ++index) {
        const Parameter& parameter = method.firstParameter[index];
        // Zero marks a parameter that has no value on the stack. Only the others advance slot, so
        // inputs after an omitted out-parameter still find their values.
        const int from = IsOut(parameter) && !outsGiven ? 0 : slot++;
        try {
            const bool isBlank = !from || (IsOut(parameter) && !parameter.IsPointer() && lua_isnil(L, from));
            addresses[index] = isBlank ? rooms[index].Construct(*parameter.type).address
                                       : ReadArgument(L, from, parameter, rooms[index]);
        } catch (const std::exception& error) {
            // slot has already moved past the argument, so the difference counts from 1 and leaves
            // out the object.
            throw LuaError(fmt::format("bad argument #{}: {}", slot - first, error.what()));
        }
    }

    int results = CallAndPush(L, method, receiver, addresses.data());
    for (int index = 0; index < method.parameterCount; ++index) {
        if (!IsOut(method.firstParameter[index])) continue;
        // An empty room means that the argument was used where it lies, so the script gets its own
        // value back. That happens only to values that were given, and with all out-parameters
        // given, first + index is the right slot.
        rooms[index].Get().type ? PushCopy(L, rooms[index].Get()) : lua_pushvalue(L, first + index);
        ++results;
    }
    return results;
}

void Overloads::Add(const Method& method, const Class* owner) {
    // Counts as 1 for the object of a non-static method. An instance method (a, out b) thus has
    // most 3 and least 2.
    const int self = method.receiver != Method::Static;
    const auto isScalar = [](const Parameter& value) {
        return !value.type || (IsScalar(*value.type) && value.pass == Pass::Value);
    };
    // A method with out-parameters is never variadic, so most and least agree for those that are.
    const bool isVariadic = method.parameterCount > 0 && CountInputs(method) == method.parameterCount &&
                            *method.Parameters().back().type == reflect::TypeOf<List<Any>>();
    mHasVariadic |= isVariadic;
    mCandidates.push_back({&method, owner, self + method.parameterCount, self + CountInputs(method),
                           isScalar(method.result) && std::ranges::all_of(method.Parameters(), isScalar), isVariadic});
}

void Overloads::Push(lua_State* L) {
    lua_pushlightuserdata(L, this);
    lua_pushcclosure(L, &CallOverloads, 1);
}

int Overloads::Call(lua_State* L) {
    try {
        Candidate& chosen = mCandidates.size() == 1 && !mHasVariadic ? mCandidates.front() : Choose(L);
        const Receiver receiver = ReceiverOf(L, chosen);
        // The fast path reads exactly the declared parameters, so the count must match; too few or
        // too many values go to CallFromStack.
        if (chosen.isScalar && lua_gettop(L) == chosen.most) {
            if (const auto results = CallScalar(L, *chosen.method, receiver.self, chosen.FirstArgument()))
                return *results;
        }
        return CallFromStack(L, *chosen.method, receiver, chosen.FirstArgument());
    } catch (const std::exception& error) {
        return Raise(L, mLabel, error);
    }
}

// Only if nothing takes the arguments as they are, are the last gathered in a list, or missing ones taken as nil.
Overloads::Candidate& Overloads::Choose(lua_State* L) {
    const int given = lua_gettop(L);
    luaL_checkstack(L, kMaxParameters + LUA_MINSTACK, nullptr);
    if (Candidate* best = BestFor(L)) return *best;
    if (Candidate* variadic = GatherForVariadic(L)) return *variadic;
    for (Candidate& candidate : mCandidates) {
        if (candidate.least <= given) continue;
        // The padding stays for the call that follows. A later candidate with a smaller least may
        // shorten the stack again, but least is above given here, so only padded nils are lost.
        lua_settop(L, candidate.least);
        if (Score(L, candidate) >= 0) return candidate;
    }
    std::vector<std::string> described;
    for (int index = 1; index <= given; ++index) described.push_back(DescribeValue(L, index));
    throw LuaError(fmt::format("no overload takes ({})", fmt::join(described, ", ")));
}

// By count, and then by type. One without a rival is taken untested, since the call can better say what is wrong.
Overloads::Candidate* Overloads::BestFor(lua_State* L) {
    const int given = lua_gettop(L);
    const auto takes = [&](const Candidate& candidate) { return candidate.least == given || candidate.most == given; };
    // A variadic method in the set forces the test even without a rival, so that a misfit can
    // still go on to GatherForVariadic.
    const bool hasRivals = mHasVariadic || std::ranges::count_if(mCandidates, takes) > 1;
    Candidate* best = nullptr;
    int bestScore = -1;
    for (Candidate& candidate : mCandidates) {
        const int score = !takes(candidate) ? -1 : hasRivals ? Score(L, candidate) : 0;
        // On equal scores the candidate added first wins.
        if (score > bestScore) best = &candidate, bestScore = score;
    }
    return best;
}

Overloads::Candidate* Overloads::GatherForVariadic(lua_State* L) {
    const int given = lua_gettop(L);
    for (Candidate& candidate : mCandidates) {
        // most counts the list itself. With most 3 and five values, values 3 to 5 go into the
        // list; with two values the list is empty.
        if (!candidate.isVariadic || given < candidate.most - 1) continue;
        const auto rest = std::make_shared<List<Any>>();
        for (int index = candidate.most; index <= given; ++index) Read(L, index, reflect::ValueOf(rest->Add({})));
        PushOwned(L, reflect::TypeOf<List<Any>>(), rest.get(), rest);
        // The list goes in front of the loose values, where Score expects it. If it fits, settop
        // cuts them off; if not, removing the list restores the stack for the next candidate.
        lua_insert(L, candidate.most);
        if (Score(L, candidate) >= 0) return lua_settop(L, candidate.most), &candidate;
        lua_remove(L, candidate.most);
    }
    return nullptr;
}

// Negative if an argument does not fit.
int Overloads::Score(lua_State* L, const Candidate& candidate) {
    int slot = candidate.FirstArgument();
    // A static method starts at 0. Any other needs a handle that fits its owner in slot 1, and
    // starts at kExact.
    int score = slot == 1 ? 0 : FitOf(L, 1, {candidate.owner->type}) >= kLastResort && ToHandle(L, 1) ? kExact : -1;
    const bool outsGiven = lua_gettop(L) > candidate.least;
    for (const Parameter& parameter : candidate.method->Parameters()) {
        if (score < 0 || (IsOut(parameter) && !outsGiven)) continue;
        const Fit fit = FitOf(L, slot++, parameter);
        score = fit == kNoFit ? -1 : score + fit;
    }
    return score;
}

[[gnu::always_inline]] inline Receiver Overloads::ReceiverOf(lua_State* L, Candidate& candidate) {
    if (candidate.method->receiver == Method::Static) return {};
    const Handle* handle = ToLiveHandle(L, 1);
    // The offset from the object's address to its owner part is the same for one binding, so the
    // lookup runs only when the binding differs from the last one. A dead or foreign value also
    // comes this way and ends in the error, so handle is not null below.
    if (!handle || handle->binding != candidate.lastBinding) {
        const void* self = handle ? handle->Object().As(*candidate.owner) : nullptr;
        if (!self) {
            throw LuaError(
                fmt::format("expected a {} before the colon, got {}", candidate.owner->name, DescribeValue(L, 1)));
        }
        candidate.lastBinding = handle->binding;
        candidate.offset = static_cast<const char*>(self) - static_cast<char*>(handle->address);
    }
    // Checked on each call, since being read-only belongs to the handle and not to the cached
    // binding.
    if (handle->keeper.readOnly && candidate.method->receiver == Method::Mutable)
        throw LuaError("the object is read-only");
    return {static_cast<char*>(handle->address) + candidate.offset, candidate.owner, handle};
}

}  // namespace kage::lua
