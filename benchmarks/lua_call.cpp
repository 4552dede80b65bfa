// A script's call of a generated method, against the leanest hand-written binding of it: luaL_checkudata, and a plain
// table as __index, which could serve no field.
//
// Each side's loop is counted in instructions under callgrind, in a run of its own (`bench_lua_call --count
// by-hand`, or `generated`, runs it in `CountedLoop`): a loop of ten thousand small calls, whose time moves with what
// else shares the core. The two timed in turn are printed beside it for information.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <lua.hpp>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "lua_call_reflected.h"
#include "script/lua_environment.h"
#include "support/measure.h"
#include "support/turns.h"

namespace kage {
namespace {

constexpr std::string_view kByHand = "by-hand";
constexpr std::string_view kGenerated = "generated";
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

// Kept out of line so that the instruction counter can tell it apart.
[[gnu::noinline]] void CountedLoop(const std::function<void()>& loop) { loop(); }

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    using namespace kage;
    const Engine engine(Engine::ClockKind::Manual);
    const Ref<Tally> tally = SceneObject::Create("Tally")->AddComponent<Tally>();
    LuaEnvironment environment;
    const LuaFunction loop = environment.Compile(kLoop);
    ByHand byHand(*tally);
    const std::function<void()> byHandLoop = [&byHand] { byHand.Loop(); };
    const std::function<void()> generatedLoop = [&] { loop.Call(tally); };
    // `--count by-hand` (or `generated`) runs that loop once to warm up, and then again alone for the counter.
    if (argc == 3 && std::string_view(argv[1]) == "--count") {
        const std::string_view side = argv[2];
        if (side != kByHand && side != kGenerated) {
            fmt::print(stderr, "lua_call: no side {}\n", side);
            return 2;
        }
        const std::function<void()>& counted = side == kByHand ? byHandLoop : generatedLoop;
        counted();
        CountedLoop(counted);
        return 0;
    }
    const std::vector<std::optional<double>> counted = CountedInstructionsEach(
        "CountedLoop", {{"--count", std::string(kByHand)}, {"--count", std::string(kGenerated)}});
    if (!counted[0] || !counted[1]) return 1;

    // The two loops run in turn, so that both meet the same load.
    const Turns timed = InTurn(byHandLoop, generatedLoop);
    fmt::print(stderr,
               "lua_call: a loop takes {:.0f} instructions by hand and {:.0f} generated; {:.0f} us and {:.0f} us, a "
               "ratio of {:.2f} in turn (for information)\n",
               *counted[0], *counted[1], Median(timed.first) * 1e6, Median(timed.second) * 1e6,
               timed.Median([](double byHand, double generated) { return generated / byHand; }));
    ReportAtMost("lua_call", *counted[1] / *counted[0], 1.25);
    return BenchmarkStatus();
}
