// A script's call of a generated method, against the leanest hand-written binding of it: luaL_checkudata, and a plain
// table as __index, which could serve no field.
#include <lua.hpp>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "lua_call_reflected.h"
#include "script/lua_environment.h"
#include "support/measure.h"

namespace kage {
namespace {

constexpr const char* kLoop = "local tally = ... for i = 1, 10000 do tally:Add(i, 0.5) end";

int AddByHand(lua_State* L) {
    Tally& tally = **static_cast<Tally**>(luaL_checkudata(L, 1, "Tally"));
    lua_pushinteger(L,
                    tally.Add(static_cast<int>(luaL_checkinteger(L, 2)), static_cast<float>(luaL_checknumber(L, 3))));
    return 1;
}

double SecondsByHand(Tally& tally) {
    lua_State* L = luaL_newstate();
    luaL_loadstring(L, kLoop);
    *static_cast<Tally**>(lua_newuserdatauv(L, sizeof(Tally*), 0)) = &tally;
    luaL_newmetatable(L, "Tally");
    lua_newtable(L);
    lua_pushcfunction(L, &AddByHand);
    lua_setfield(L, -2, "Add");
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    const double seconds = SecondsPerCall([L] {
        lua_pushvalue(L, 1);
        lua_pushvalue(L, 2);
        lua_call(L, 1, 0);
    });
    lua_close(L);
    return seconds;
}

double SecondsGenerated(Ref<Tally> tally) {
    LuaEnvironment environment;
    const LuaFunction loop = environment.Compile(kLoop);
    return SecondsPerCall([&] { loop.Call(tally); });
}

}  // namespace
}  // namespace kage

int main() {
    using namespace kage;
    const Engine engine(Engine::ClockKind::Manual);
    const Ref<Tally> tally = SceneObject::Create("Tally")->AddComponent<Tally>();
    ReportAtMost("lua_call", SecondsGenerated(tally) / SecondsByHand(*tally), 1.25);
    return BenchmarkStatus();
}
