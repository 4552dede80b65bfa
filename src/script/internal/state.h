// The bridge's side of one Lua state, and the two ways across: into Lua under protection, and out of it under guard.
//
// The bridge itself reports by C++ exceptions. None may pass through Lua's frames, nor a Lua error through game code.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <lua.hpp>

#include "script/lua_environment.h"

namespace kage::lua {

using reflect::Class;
using reflect::Kind;
using reflect::Method;
using reflect::Parameter;
using reflect::Type;
using reflect::Value;

struct Binding;
class State;

// One script table or function as C++ holds it. There is at most one for each, so that its address is an identity.
class Reference final : public reflect::Callee {
public:
    Reference(std::shared_ptr<State> state, int slot) : mState(std::move(state)), mSlot(slot) {}
    ~Reference() override;

    // Null once the environment is gone.
    lua_State* Main() const;
    void Push(lua_State* L) const;
    void Call(const char* method, std::span<const Argument> arguments, Value result) override;

    // The objects that implement interfaces for this table.
    std::map<const Class*, std::weak_ptr<void>> proxies;

private:
    std::shared_ptr<State> mState;
    int mSlot;
};

struct Access {
    template <class Holder>
    static auto& ReferenceOf(Holder& holder) {
        return holder.mReference;
    }
};

class State : public std::enable_shared_from_this<State> {
public:
    State();
    ~State();
    void Close();

    static State& Of(lua_State* L) { return **static_cast<State**>(lua_getextraspace(L)); }

    std::shared_ptr<Reference> Hold(lua_State* L, int index);
    // An implementation of the interface by the table at `index`; the same one for as long as anything holds it.
    std::shared_ptr<void> Implement(lua_State* L, int index, const Class& interface);
    // Pushes the function or table that stands behind a delegate's state or a listener, if one does.
    bool PushBehind(lua_State* L, const void* standIn) const;

    // A Reference may die on any thread, and in the middle of a collection, so its slot is only noted.
    void Drop(int slot);
    void FreeDropped();

    lua_State* main;
    std::vector<LuaEnvironment::Loader> loaders;
    std::unordered_map<std::type_index, std::unique_ptr<Binding>> bindings;
    // Registry slots of tables: the userdata of each object, weakly, by its id or its address; the scripts'
    // replacements of methods, by "Class.Method".
    int trackedObjects = LUA_NOREF;
    int sharedObjects = LUA_NOREF;
    int replacements = LUA_NOREF;

private:
    using WeakReferences = std::unordered_map<const void*, std::weak_ptr<Reference>>;

    WeakReferences mByLuaAddress;
    // Each entry expires with its stand-in.
    WeakReferences mByStandIn;
    size_t mSweepAt = 0;

    std::mutex mDroppedLock;
    std::vector<int> mDropped;
};

// Runs `body` on an empty stack frame; a Lua error in it is thrown as a LuaError.
void Protected(lua_State* L, void (*body)(void* context), void* context);
template <class Body>
void Protected(lua_State* L, Body body) {
    Protected(
        L, [](void* context) { (*static_cast<Body*>(context))(); }, &body);
}

// Raises a Lua error: the script's line, `subject` if there is one, and the exception's text.
int Raise(lua_State* L, std::string_view subject, const std::exception& error);

// A function as Lua may call it.
template <int (*Function)(lua_State*)>
int Guard(lua_State* L) {
    try {
        return Function(L);
    } catch (const std::exception& error) {
        return Raise(L, {}, error);
    }
}

inline void PushText(lua_State* L, std::string_view text) { lua_pushlstring(L, text.data(), text.size()); }
inline void PushSlot(lua_State* L, int slot) { lua_rawgeti(L, LUA_REGISTRYINDEX, slot); }
// Empty unless it is a string or a number, which it turns into one.
inline std::string_view TextAt(lua_State* L, int index) {
    size_t length = 0;
    const char* text = lua_tolstring(L, index, &length);
    return text ? std::string_view(text, length) : "";
}

template <class T>
T& Upvalue(lua_State* L, int number) {
    return *static_cast<T*>(lua_touserdata(L, lua_upvalueindex(number)));
}

// The bridge's own globals: print, setfenv, the number widths and the like.
void OpenGlobals(lua_State* L);
// Takes the table on top of the stack.
void SetEnvironment(lua_State* L, int function);

}  // namespace kage::lua
