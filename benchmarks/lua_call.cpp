// A script's call of a generated method, against the leanest hand-written binding of it: luaL_checkudata, and a plain
// table as __index, which could serve no field.
#include <lua.hpp>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "lua_call_reflected.h"
#include "script/lua_environment.h"
#include "support/measure.h"
#include "support/turns.h"

namespace kage {
namespace {

constexpr const char* kLoop = "local tally = ... for i = 1, 10000 do tally:Add(i, 0.5) end";

int AddByHand(lua_State* L) {
    Tally& tally = **static_cast<Tally**>(luaL_checkudata(L, 1, "Tally"));
    lua_pushinteger(L,
                    tally.Add(static_cast<int>(luaL_checkinteger(L, 2)), static_cast<float>(luaL_checknumber(L, 3))));
    return 1;
}

// The leanest binding, as a state of its own with the loop and the tally on its stack.
class ByHand {
public:
    explicit ByHand(Tally& tally) : mState(luaL_newstate()) {
        lua_State* L = mState;
        luaL_loadstring(L, kLoop);
        *static_cast<Tally**>(lua_newuserdatauv(L, sizeof(Tally*), 0)) = &tally;
        luaL_newmetatable(L, "Tally");
        lua_newtable(L);
        lua_pushcfunction(L, &AddByHand);
        lua_setfield(L, -2, "Add");
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, -2);
    }
    ~ByHand() { lua_close(mState); }
    ByHand(const ByHand&) = delete;
    ByHand& operator=(const ByHand&) = delete;

    void Loop() {
        lua_pushvalue(mState, 1);
        lua_pushvalue(mState, 2);
        lua_call(mState, 1, 0);
    }

private:
    lua_State* mState;
};

}  // namespace
}  // namespace kage

int main() {
    using namespace kage;
    const Engine engine(Engine::ClockKind::Manual);
    const Ref<Tally> tally = SceneObject::Create("Tally")->AddComponent<Tally>();
    LuaEnvironment environment;
    const LuaFunction loop = environment.Compile(kLoop);
    ByHand byHand(*tally);
    // The two loops run in turn, so that both meet the same load.
    const Turns timed = InTurn([&byHand] { byHand.Loop(); }, [&] { loop.Call(tally); });
    ReportAtMost("lua_call", timed.Median([](double byHand, double generated) { return generated / byHand; }), 1.25);
    return BenchmarkStatus();
}
