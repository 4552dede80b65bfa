// The host of the downloaded scripts: it owns the one script environment, starts the scripts, keeps their chunks by
// name, and calls the global functions that they must define.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/map.h"
#include "engine/core/manager.h"
#include "script/lua_environment.h"

namespace kage {

// How the script debugger describes one value.
struct LuaValueInfo {
    std::string name;
    std::string valueType;
    std::string valueStr;
    bool isValue = false;
};

// An error in a script, or a missing global function, reaches the caller as a LuaError.
class LuaManager : public Manager<LuaManager> {
public:
    // Empty until the component is created.
    PROPERTY Ref<LuaEnvironment> Lua() const { return mLuaEnv.Get(); }

    void LuaStart();
    void OnUpdate();
    void ExcuteLua(std::string_view chunk);
    void ExcuteLua(ByteView chunk) { ExcuteLua(AsText(chunk)); }

    template <class T>
    T GetGlobalLuaValue(std::string_view key) const {
        return mLuaEnv->Globals().Get<T>(key);
    }
    template <class T>
    T GetPanelLuaValue(std::string_view panel, std::string_view key) const {
        const LuaTable table = mUITable.Get(panel);
        return table ? table.Get<T>(key) : T();
    }

    void RegistLuaCustomMsg();
    void UnRegistLuaCustomMsg();
    void ReplaceLuaString(std::string_view luaName, std::string_view source);
    bool AutoMoving();
    // Through the global "setfenv", which the environment provides and scripts may replace.
    void Setfenv(LuaFunction lfunc, LuaTable ltable);

    // Sources, in the cache that GlobalData::UseLuaBytes selects. A name that the bundle lacks is cached as nothing.
    bool HasUILua(std::string_view name) const;
    void AddLuaScript(std::string_view name);
    std::optional<Bytes> GetUILua(std::string_view name);
    std::optional<std::string> GetUILuaText(std::string_view name);
    // The source from whichever cache is in force.
    std::optional<std::string> GetSource(std::string_view name);
    // The first source of a name stays.
    void SetUILua(std::string_view name, Bytes source);
    void SetUILuaText(std::string_view name, std::string source);
    std::optional<Bytes> LoadLua(std::string_view /*key*/) { return std::nullopt; }

    // Here too, adding leaves a name that is taken as it is.
    void AddUITable(std::string_view panel, LuaTable table) { mUITable.TryAdd(panel, std::move(table)); }
    void RemoveUITable(std::string_view panel) { mUITable.Remove(panel); }
    bool HasUITable(std::string_view panel) const { return mUITable.Contains(panel); }
    void AddLuaFunction(std::string_view name, LuaFunction chunk) { mUIViewFunction.TryAdd(name, std::move(chunk)); }
    void RemoveLuaFunction(std::string_view name) { mUIViewFunction.Remove(name); }
    LuaFunction GetLuaFunction(std::string_view name) const { return mUIViewFunction.Get(name); }

    // Runs a panel's or a cell's chunk with `scope` as its globals, compiling it the first time. False if there is
    // none.
    bool RunChunk(std::string_view name, LuaTable scope);

    static constexpr std::string_view kControllerSuffix = "Ctrl";

    bool mShowLuaPofiler = false;

private:
    void OnCreated() override;
    LuaFunction RequiredGlobal(std::string_view name) const;

    Shared<LuaEnvironment> mLuaEnv;
    // Unscaled seconds between profiling traces, and the time of the last.
    float mGCInterval = 10;
    double mLastGCTime = 0;
    Map<std::string, std::optional<Bytes>> mUILua;
    Map<std::string, std::optional<std::string>> mUILuaText;
    Map<std::string, LuaTable> mUITable;
    Map<std::string, LuaFunction> mUIViewFunction;
};

// The script bundle is flat: "UI/Bag/BagCtrl" is its chunk "BagCtrl".
std::string_view ChunkNameOf(std::string_view path);

}  // namespace kage
