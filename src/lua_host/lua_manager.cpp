#include "lua_host/lua_manager.h"

#include <fmt/format.h>

#include "common/global_data.h"
#include "engine/core/time.h"
#include "resources/res_manager.h"

namespace kage {
namespace {

// Every value that the scripts are handed from C++ is a userdata with a finalizer, which keeps it, garbage, through
// the cycle after the one that found it dead: a cycle leaves behind what is live and all the garbage that the cycle
// before it found, and must mark and finalize that garbage while the scripts allocate more. At Lua's default pause
// of 200 % the next cycle waits until as much again has been allocated, so what each cycle leaves grows without end,
// and with it the copies that those userdata own on the C++ heap, which Lua does not count. With a shorter pause it
// levels off at a small multiple of what is live, and a quicker step ends each cycle sooner; a step stays a small
// slice of work spread over the frame's allocations.
constexpr int kCollectorPause = 150;
constexpr int kCollectorStepMultiplier = 200;

}  // namespace

std::string_view ChunkNameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

void LuaManager::OnCreated() {
    mLuaEnv = MakeShared<LuaEnvironment>();
    mLuaEnv->SetCollectorPace(kCollectorPause, kCollectorStepMultiplier);
}

void LuaManager::LuaStart() {
    if (!mLuaEnv) return;
    // The bundle's loader comes afterwards, so this is the module that is packaged with the application.
    ExcuteLua("require 'Lua/main'");
    RequiredGlobal("main").Call();
    mLuaEnv->AddLoader([self = Ref(this)](std::string_view module) { return self->GetSource(ChunkNameOf(module)); });
    if (const std::optional<Bytes> provider = IResManager::Instance()->LoadLua("CommonCustomProvider"))
        ExcuteLua(*provider);
}

void LuaManager::OnUpdate() {
    if (!mLuaEnv) return;
    mLuaEnv->Tick();
    if (Time::UnscaledNow() - mLastGCTime <= mGCInterval) return;
    mLastGCTime = Time::UnscaledNow();
    if (!mShowLuaPofiler) return;
    RequiredGlobal("traceMemory").Call();
    RequiredGlobal("traceProfiler").Call();
}

void LuaManager::ExcuteLua(std::string_view chunk) {
    if (mLuaEnv) mLuaEnv->Compile(chunk, "chunk").Call();
}

LuaFunction LuaManager::RequiredGlobal(std::string_view name) const {
    const LuaFunction function = GetGlobalLuaValue<LuaFunction>(name);
    if (!function) throw LuaError(fmt::format("the scripts do not define the global function '{}'", name));
    return function;
}

void LuaManager::RegistLuaCustomMsg() {
    RequiredGlobal("init_managers").Call();
    RequiredGlobal("register_callback").Call();
}

void LuaManager::UnRegistLuaCustomMsg() {
    RequiredGlobal("uninit_managers").Call();
    RequiredGlobal("unregister_callback").Call();
}

void LuaManager::ReplaceLuaString(std::string_view luaName, std::string_view source) {
    RequiredGlobal("replaceLuaFile").Call(luaName, source);
}

bool LuaManager::AutoMoving() { return RequiredGlobal("GetAutoMoveFlag").Call<Any>() == Any(true); }

void LuaManager::Setfenv(LuaFunction lfunc, LuaTable ltable) {
    if (const auto setfenv = GetGlobalLuaValue<LuaFunction>("setfenv")) setfenv.Call(lfunc, ltable);
}

bool LuaManager::HasUILua(std::string_view name) const {
    return GlobalData::UseLuaBytes ? mUILua.Contains(name) : mUILuaText.Contains(name);
}

void LuaManager::AddLuaScript(std::string_view name) {
    if (HasUILua(name)) return;
    if (GlobalData::UseLuaBytes) {
        mUILua.Set(name, IResManager::Instance()->LoadLua(name));
    } else {
        mUILuaText.Set(name, IResManager::Instance()->LoadLuaText(name));
    }
}

std::optional<Bytes> LuaManager::GetUILua(std::string_view name) {
    AddLuaScript(name);
    return mUILua.Get(name);
}

std::optional<std::string> LuaManager::GetUILuaText(std::string_view name) {
    AddLuaScript(name);
    return mUILuaText.Get(name);
}

std::optional<std::string> LuaManager::GetSource(std::string_view name) {
    if (!GlobalData::UseLuaBytes) return GetUILuaText(name);
    const std::optional<Bytes> bytes = GetUILua(name);
    return bytes ? std::optional(std::string(AsText(*bytes))) : std::nullopt;
}

void LuaManager::SetUILua(std::string_view name, Bytes source) {
    if (!HasUILua(name)) mUILua.TryAdd(name, std::move(source));
}

void LuaManager::SetUILuaText(std::string_view name, std::string source) {
    if (!HasUILua(name)) mUILuaText.TryAdd(name, std::move(source));
}

bool LuaManager::RunChunk(std::string_view name, LuaTable scope) {
    LuaFunction chunk = GetLuaFunction(name);
    if (!chunk) {
        const std::optional<std::string> source = GetSource(name);
        if (!source) return false;
        chunk = mLuaEnv->Compile(*source, name);
        AddLuaFunction(name, chunk);
    }
    Setfenv(chunk, scope);
    chunk.Call();
    return true;
}

}  // namespace kage
