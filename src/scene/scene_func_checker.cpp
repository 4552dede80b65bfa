/*
 * Keeps checkers in lists by scene mode and drives the list of the current mode. StartCheck takes
 * the mode from the scene object and plays its checkers, OnUpdate ticks them, and StopCheck pauses
 * them. Messages and lookups find a checker by its name.
 */
#include "scene/scene_func_checker.h"

#include "engine/core/time.h"
#include "net/model/game_obj.h"
#include "scene/copy_entry_checker.h"
#include "scene/internal/neighbours.h"

namespace kage {
namespace {

constexpr int kFramesPerTick = 10;

}  // namespace

void SceneFuncChecker::AddChecker(int mode, Shared<CheckerBase> checker) {
    if (checker) mFuncCheckerDic[mode].AddUnique(std::move(checker));
}

void SceneFuncChecker::RemoveChecker(int mode, Shared<CheckerBase> checker) {
    if (auto* checkers = mFuncCheckerDic.Find(mode)) checkers->Remove(checker);
}

Shared<CheckerBase> SceneFuncChecker::GetChecker(int mode, std::string_view checkerName) const {
    return CheckersOf(mode).FirstWhere(
        [&](const Shared<CheckerBase>& checker) { return checker->Name == checkerName; });
}

void SceneFuncChecker::StartCheck() {
    const Shared<GameObj> scene = CurrentSceneData();
    // Without scene data the earlier mode and running state stay as they were.
    if (!scene) return;
    _check = true;
    mMode = scene->QueryPropInt("SceneType");
    // A checker that joins the mode after this loop is not played by it, and Pause starts out
    // true.
    for (const Shared<CheckerBase>& checker : CheckersOf(mMode)) checker->Play(scene->QueryPropInt("ID"));
}

void SceneFuncChecker::StopCheck() {
    _check = false;
    // mMode is kept, so Notify still reaches these checkers after the stop.
    for (const Shared<CheckerBase>& checker : CheckersOf(mMode)) checker->Stop();
}

void SceneFuncChecker::OnUpdate() {
    // Frame 120 ticks and frames 121 to 129 do not. Mode 0 has no ticks even if checkers are
    // listed under it.
    if (!_check || mMode == 0 || Time::FrameCount() % kFramesPerTick != 0) return;
    for (const Shared<CheckerBase>& checker : CheckersOf(mMode)) checker->OnTick();
}

void SceneFuncChecker::Send(int mode, std::string_view checkerName, std::string_view data) const {
    for (const Shared<CheckerBase>& checker : CheckersOf(mode)) {
        // The loop goes on after a match, so checkers that share a name all get the message,
        // whereas GetChecker returns the first.
        if (checker->Name == checkerName) checker->SendMessage(data);
    }
}

bool SceneFuncChecker::CheckNearCopyID(int64_t id) const {
    const auto checker = GetChecker(mMode, "CopyEntryChecker").As<CopyEntryChecker>();
    return checker && checker->CheckNearCopyID(id);
}

}  // namespace kage
