// Offers a dungeon when the player walks up to its door in an ordinary scene, once for each visit to the door, and
// keeps which doors the player stands at so that the quest driver can ask. It also watches the one dungeon that a
// quest step leads to, whose door offers that dungeon's level information as well.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "base/shared.h"
#include "scene/scene_func_checker.h"

namespace kage {

struct CopyItem;

class CopyEntryChecker : public CheckerBase {
public:
    CopyEntryChecker() { Name = "CopyEntryChecker"; }

    void Play(int sceneID) override;
    void Stop() override;
    // Every tenth frame while it checks; the doors are looked at on one frame in twenty.
    void OnUpdate() override;
    // A dungeon id as text makes that dungeon the watched one; "0", or any text that names none, clears it.
    void SendMessage(std::string_view data) override;

    // Whether the player stood in the dungeon's door zone at the last check.
    bool IsOpen(int64_t id) const { return mOpenDic.Get(id); }
    void SetOpen(int64_t id, bool val) { mOpenDic.Set(id, val); }
    bool CheckNearCopyID(int64_t id) const { return IsOpen(id); }
    void CheckOpenUI(int64_t copyID, bool showInfo);
    void UpdateUINpc();

    Map<int64_t, bool> mOpenDic;
    // The scene of the watched dungeon's door, and the scene whose doors are watched.
    int mSceneID = 0;
    int mCurrSceneID = 0;
    // The table's list of them.
    Shared<List<Shared<CopyItem>>> mDoors;
    Shared<CopyItem> mItem;
    // The player's position on the ground plane, as last compared with the watched door.
    Vector3 mTempRolePos;
};

}  // namespace kage
