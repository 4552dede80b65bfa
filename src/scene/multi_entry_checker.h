// Offers a multi-player dungeon when the player, in no group, walks up to its door.
#pragma once

#include "scene/scene_func_checker.h"

namespace kage {

struct MultiDataItem;

class MultiEntryChecker : public CheckerBase {
public:
    MultiEntryChecker() { Name = "MultiEntryChecker"; }

    void Play(int sceneID) override;
    void Stop() override;
    void OnUpdate() override;

    // Whether the dungeon has been offered since the player came to its door.
    bool IsOpen(int64_t id) const { return mOpenDic.Get(id); }
    void SetOpen(int64_t id, bool val) { mOpenDic.Set(id, val); }
    bool CheckNearCopyID(int64_t id) const { return IsOpen(id); }
    void CheckOpenUI(int multiID, bool showInfo);

private:
    Map<int64_t, bool> mOpenDic;
    Shared<List<Shared<MultiDataItem>>> mDoors;
};

}  // namespace kage
