/*
 * Owns one Lua state and offers the ways to compile source, make tables and load modules. Compile
 * and the table makers go through Take, which runs a push inside Protected and reads the top of
 * the stack into a holder that refers to it. The constructor opens the globals before it replaces
 * the searchers, which live in the package table. From then on `require` reaches Search, which
 * finds the loaders through the State.
 */
#include "script/lua_environment.h"

#include <algorithm>

#include "base/files.h"
#include "engine/assets/built_in_assets.h"
#include "engine/assets/text_asset.h"
#include "engine/core/folders.h"
#include "script/internal/values.h"

namespace kage {
namespace {

void PushChunk(lua_State* L, std::string_view source, std::string_view name) {
    // Lua skips this mark only in files it opens itself; in a buffer it would be a syntax error.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());
    // The leading "=" makes Lua show the name unchanged in messages, rather than as [string
    // "name"].
    const std::string shownAsIs = "=" + std::string(name);
    if (luaL_loadbufferx(L, source.data(), source.size(), shownAsIs.c_str(), "t") != LUA_OK) lua_error(L);
}

// What `push` leaves on top of the stack.
template <class Holder, class Push>
Holder Take(lua_State* L, Push push) {
    Holder holder;
    lua::Protected(L, [&] {
        push(L);
        lua::Read(L, lua_gettop(L), reflect::ValueOf(holder));
    });
    return holder;
}

std::optional<std::string> ReadPackagedModule(std::string_view module) {
    if (const Shared<TextAsset> builtIn = BuiltInAssets::Load<TextAsset>(module)) return builtIn->Text();
    std::string path(module);
    // "ui.menu" is looked up as "ui/menu.lua" in the folder, but among the built-in assets under
    // its dotted name.
    std::ranges::replace(path, '.', '/');
    const auto file = JoinInside(Folders::Packaged(), path + ".lua");
    return file ? ReadTextFile(*file) : std::nullopt;
}

// The one entry of package.searchers besides that for package.preload.
int Search(lua_State* L) {
    const std::string module = luaL_checkstring(L, 1);
    // A copy, so that a loader may add loaders while the loop runs, and the packaged lookup can be
    // put last for this search alone.
    std::vector<LuaEnvironment::Loader> loaders = lua::State::Of(L).loaders;
    loaders.push_back(&ReadPackagedModule);
    for (const LuaEnvironment::Loader& loader : loaders) {
        if (const std::optional<std::string> source = loader(module)) return PushChunk(L, *source, module), 1;
    }
    // `require` takes a string from a searcher as the reason it found nothing, and adds it to its
    // error message.
    lua_pushliteral(L, "no loader has it, and it is not packaged");
    return 1;
}

// Lua's own searchers would load whatever lies in the working directory, native libraries included.
void ReplaceSearchers(lua_State* L) {
    lua_getglobal(L, "package");
    lua_createtable(L, 2, 0);
    lua_getfield(L, -2, "searchers");
    // Lua's first searcher is the one for package.preload. It stays in slot 1, ahead of Search.
    lua_rawgeti(L, -1, 1);
    lua_rawseti(L, -3, 1);
    lua_pop(L, 1);
    lua_pushcfunction(L, &lua::Guard<Search>);
    lua_rawseti(L, -2, 2);
    lua_setfield(L, -2, "searchers");
}

}  // namespace

LuaEnvironment::LuaEnvironment() : mState(std::make_shared<lua::State>()) {
    lua::Protected(mState->main, [L = mState->main] {
        lua::OpenGlobals(L);
        ReplaceSearchers(L);
    });
}

LuaEnvironment::~LuaEnvironment() {
    Retire();
    // The State is shared and may outlive this object, so it is closed here and not left to its
    // last owner.
    mState->Close();
}

LuaFunction LuaEnvironment::Compile(std::string_view source, std::string_view chunkName) {
    return Take<LuaFunction>(mState->main, [&](lua_State* L) { PushChunk(L, source, chunkName); });
}

Any LuaEnvironment::Run(std::string_view source, std::string_view chunkName) {
    return Compile(source, chunkName).Call<Any>();
}

LuaTable LuaEnvironment::Globals() {
    return Take<LuaTable>(mState->main, [](lua_State* L) { lua_pushglobaltable(L); });
}

LuaTable LuaEnvironment::NewTable() {
    return Take<LuaTable>(mState->main, [](lua_State* L) { lua_newtable(L); });
}

LuaTable LuaEnvironment::NewScope() {
    const LuaTable scope = NewTable();
    const LuaTable metatable = NewTable();
    // Only reads fall back to the globals: `x = 1` in a chunk with this environment sets x in the
    // scope.
    metatable.Set("__index", Globals());
    scope.SetMetatable(metatable);
    return scope;
}

void LuaEnvironment::AddLoader(Loader loader) { mState->loaders.push_back(std::move(loader)); }

void LuaEnvironment::Tick() {
    lua::Protected(mState->main, [this] { mState->FreeDropped(); });
}

void LuaEnvironment::CollectGarbage() {
    // References that C++ dropped are freed first, so that this same collection can take what they
    // held.
    Tick();
    lua_gc(mState->main, LUA_GCCOLLECT);
}

void LuaEnvironment::SetCollectorPace(int pause, int stepMultiplier) {
    // Lua leaves a setting as it is when given 0, here the step size.
    lua_gc(mState->main, LUA_GCINC, pause, stepMultiplier, 0);
}

int64_t LuaEnvironment::MemoryBytes() const {
    // Lua gives whole kibibytes and the rest apart: 3 and 100 make 3172 bytes. Widening first
    // keeps the product from overflowing an int.
    return int64_t{lua_gc(mState->main, LUA_GCCOUNT)} * 1024 + lua_gc(mState->main, LUA_GCCOUNTB);
}

}  // namespace kage
