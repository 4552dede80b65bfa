// Watches for the places of a scene that trigger something, through a list of checkers for each scene mode.
#pragma once

#include <string>
#include <string_view>

#include "base/list.h"
#include "base/map.h"
#include "engine/core/manager.h"

namespace kage {

class CheckerBase : public Tracked {
public:
    virtual void Play(int /*sceneID*/) { Pause = false; }
    virtual void Stop() { Pause = true; }
    // Every tenth frame.
    virtual void OnUpdate() {}
    virtual void SendMessage(std::string_view /*data*/) {}
    void OnTick() {
        if (!Pause) OnUpdate();
    }

    std::string Name;
    bool Pause = true;
};

class SceneFuncChecker : public Manager<SceneFuncChecker> {
public:
    void AddChecker(int mode, Shared<CheckerBase> checker);
    void RemoveChecker(int mode, Shared<CheckerBase> checker);
    Shared<CheckerBase> GetChecker(int mode, std::string_view checkerName) const;
    void Clear() { mFuncCheckerDic.Clear(); }

    // Takes the mode from the server's scene object.
    void StartCheck();
    void StopCheck();
    void OnUpdate();
    PROPERTY int Mode() const { return mMode; }

    void Notify(std::string_view checkerName, std::string_view data) { Send(mMode, checkerName, data); }
    void ClearData(std::string_view checkerName, int sMode) { Send(sMode, checkerName, "0"); }
    // Whether the player stands at the entrance of that dungeon.
    bool CheckNearCopyID(int64_t id) const;

private:
    // A copy, which the checkers cannot disturb.
    List<Shared<CheckerBase>> CheckersOf(int mode) const { return mFuncCheckerDic.Get(mode); }
    void Send(int mode, std::string_view checkerName, std::string_view data) const;

    Map<int, List<Shared<CheckerBase>>> mFuncCheckerDic;
    int mMode = 0;
    bool _check = false;
};

}  // namespace kage
