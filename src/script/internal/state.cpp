#include "script/internal/state.h"

#include "script/internal/objects.h"
#include "script/internal/values.h"

namespace kage::lua {
namespace {

int NewWeakTable(lua_State* L) {
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

// An error that has already been through C++ keeps its first traceback, which is the whole one.
int AddTraceback(lua_State* L) {
    const char* message = luaL_tolstring(L, 1, nullptr);
    if (TextAt(L, -1).find("\nstack traceback:") == std::string_view::npos) luaL_traceback(L, L, message, 1);
    return 1;
}

struct Job {
    void (*body)(void*);
    void* context;
};

int RunJob(lua_State* L) {
    // The job is copied and popped so that the body starts on an empty stack, where index 1 is its
    // own first value; Reference::Call relies on this.
    const Job job = *static_cast<Job*>(lua_touserdata(L, 1));
    lua_pop(L, 1);
    job.body(job.context);
    return 0;
}

}  // namespace

State::State() : main(luaL_newstate()) {
    if (!main) throw std::bad_alloc();
    *static_cast<State**>(lua_getextraspace(main)) = this;
    trackedObjects = NewWeakTable(main);
    sharedObjects = NewWeakTable(main);
    lua_newtable(main);
    replacements = luaL_ref(main, LUA_REGISTRYINDEX);
}

State::~State() = default;

void State::Close() {
    // main is null before lua_close runs the finalizers, so a Reference called from one of them
    // finds no state and does nothing.
    lua_close(std::exchange(main, nullptr));
    loaders.clear();
}

std::shared_ptr<Reference> State::Hold(lua_State* L, int index) {
    const void* address = lua_topointer(L, index);
    // While a Reference lives, its registry slot keeps the value from being collected, so no other
    // value can take its address. An expired entry is replaced below.
    if (std::shared_ptr<Reference> held = mByLuaAddress[address].lock()) return held;
    lua_pushvalue(L, index);
    const auto made = std::make_shared<Reference>(shared_from_this(), luaL_ref(L, LUA_REGISTRYINDEX));
    mByLuaAddress[address] = made;
    mByStandIn[static_cast<reflect::Callee*>(made.get())] = made;
    return made;
}

std::shared_ptr<void> State::Implement(lua_State* L, int index, const Class& interface) {
    const std::shared_ptr<Reference> table = Hold(L, index);
    std::shared_ptr<void> proxy = table->proxies[&interface].lock();
    if (!proxy) {
        table->proxies[&interface] = proxy = interface.implement(table);
        // This pointer leads to the table's Reference but shares the proxy's count, so the entry
        // expires with the proxy.
        mByStandIn[proxy.get()] = std::shared_ptr<Reference>(proxy, table.get());
    }
    return proxy;
}

bool State::PushBehind(lua_State* L, const void* standIn) const {
    const auto found = mByStandIn.find(standIn);
    const std::shared_ptr<Reference> reference = found == mByStandIn.end() ? nullptr : found->second.lock();
    if (reference) reference->Push(L);
    return reference != nullptr;
}

void State::Drop(int slot) {
    const std::lock_guard lock(mDroppedLock);
    mDropped.push_back(slot);
}

void State::FreeDropped() {
    const std::lock_guard lock(mDroppedLock);
    for (const int slot : mDropped) luaL_unref(main, LUA_REGISTRYINDEX, slot);
    mDropped.clear();
    // Sweeping at twice the surviving size spreads the cost: with 10 entries left, the next sweep
    // waits until there are more than 20.
    if (mByStandIn.size() <= mSweepAt) return;
    for (WeakReferences* references : {&mByLuaAddress, &mByStandIn}) {
        std::erase_if(*references, [](const auto& entry) { return entry.second.expired(); });
    }
    mSweepAt = 2 * mByStandIn.size();
}

Reference::~Reference() { mState->Drop(mSlot); }

lua_State* Reference::Main() const { return mState->main; }

void Reference::Push(lua_State* L) const {
    if (&State::Of(L) != mState.get()) throw LuaError("the value belongs to another script environment");
    PushSlot(L, mSlot);
}

void Reference::Call(const char* method, std::span<const Argument> arguments, Value result) {
    lua_State* L = Main();
    if (!L) return;
    // The call may drop the last holder of this Reference, so nothing of it is used afterwards.
    Protected(L, [&] {
        luaL_checkstack(L, static_cast<int>(arguments.size()) + LUA_MINSTACK, nullptr);
        Push(L);
        if (method) {
            if (lua_getfield(L, 1, method) == LUA_TNIL) return;
            // The function goes below the table, which becomes its first argument; with two more
            // arguments the top is 4, and three are passed.
            lua_insert(L, 1);
        }
        Loan loan;
        for (const Argument& argument : arguments) PushArgument(L, argument, loan);
        lua_call(L, lua_gettop(L) - 1, 1);
        if (result.type && !lua_isnil(L, 1)) ReadKept(L, 1, result);
    });
}

void Protected(lua_State* L, void (*body)(void*), void* context) {
    if (!lua_checkstack(L, 3)) throw LuaError("stack overflow");
    Job job{body, context};
    const int top = lua_gettop(L);
    lua_pushcfunction(L, &AddTraceback);
    lua_pushcfunction(L, &Guard<RunJob>);
    lua_pushlightuserdata(L, &job);
    const bool failed = lua_pcall(L, 1, 0, top + 1) != LUA_OK;
    // Copied before the stack is cut back, since the view points into the message there.
    const std::string message(failed ? TextAt(L, -1) : "");
    lua_settop(L, top);
    if (failed) throw LuaError(message);
}

int Raise(lua_State* L, std::string_view subject, const std::exception& error) {
    // This clears the stack, so subject must not point to text held only there. The result reads
    // like "main.lua:12: Actor.Move: it is read-only".
    lua_settop(L, 0);
    luaL_where(L, 1);
    PushText(L, subject);
    lua_pushstring(L, subject.empty() ? "" : ": ");
    lua_pushstring(L, error.what());
    lua_concat(L, 4);
    return lua_error(L);
}

}  // namespace kage::lua
