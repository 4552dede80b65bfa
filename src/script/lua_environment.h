// A Lua state in which every class of the class table is a global. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "script/lua_handles.h"

namespace kage {

namespace lua {
class State;
}

// Whatever runs a script throws LuaError if the script fails. Handles and delegates may outlive it.
class LuaEnvironment : public Tracked {
public:
    // The source of a module, or nothing to let the next loader try.
    using Loader = std::function<std::optional<std::string>(std::string_view module)>;

    LuaEnvironment();
    LuaEnvironment(const LuaEnvironment&) = delete;
    LuaEnvironment& operator=(const LuaEnvironment&) = delete;
    ~LuaEnvironment() override;

    // Only source text is taken: Lua does not check byte code, and a bad byte can crash it.
    LuaFunction Compile(std::string_view source, std::string_view chunkName = "chunk");
    // Gives the chunk's first result.
    Any Run(std::string_view source, std::string_view chunkName = "chunk");

    LuaTable Globals();
    LuaTable NewTable();
    // A table that reads what it lacks from the globals: the environment of a panel's or a cell's chunk.
    LuaTable NewScope();

    // `require` asks the loaders in the order they were added, and last looks for "<module>.lua" among the built-in
    // assets and in the packaged folder.
    NO_SCRIPT void AddLoader(Loader loader);

    // Once a frame: lets go of the tables and functions that C++ no longer holds.
    void Tick();
    void CollectGarbage();
    int64_t MemoryBytes() const;
    // The incremental collector's pace: a cycle starts once the heap has grown to `pause` percent of what the last
    // one left, and works at `stepMultiplier` percent of the speed at which the scripts allocate (Lua's defaults are
    // 200 and 100).
    NO_SCRIPT void SetCollectorPace(int pause, int stepMultiplier);

private:
    std::shared_ptr<lua::State> mState;
};

}  // namespace kage
