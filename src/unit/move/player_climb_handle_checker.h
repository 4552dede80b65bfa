// Watches, every tenth frame, whether the local player stands within reach of one of the scene's climbing points, and
// asks the interface to show or hide the climb handle by event 224 (ShowClibmingHandle): with the point to show it,
// with nothing to hide it. The listeners of that event mark the handle as showing; this checker clears the mark.
#pragma once

#include "base/math.h"
#include "base/shared.h"
#include "config/core/rows.h"
#include "scene/scene_func_checker.h"

namespace kage {

struct PlayerClimbingItem;
class RoleObject;

class PlayerClimbHandleChecker : public CheckerBase {
public:
    PlayerClimbHandleChecker() { Name = "PlayerClimbHandleChecker"; }

    // Takes the points of the first climbing scene that holds the scene and suits the player's level; without a
    // player or such points it stops itself.
    void Play(int sceneID) override;
    void OnUpdate() override;

    // The climbing points of the current scene.
    Shared<RowList<PlayerClimbingItem>> mPlayerClimbingItem;

private:
    // Whether the player may be offered a climb from the ground now.
    static bool MayStartClimb(const RoleObject& player);
    // The first point whose foot (or, while climbing, whose place up in the tree) lies within its reach.
    Shared<PlayerClimbingItem> PointInReach(Vector3 player, bool climbing) const;
    static void Show(const Shared<PlayerClimbingItem>& point);
    static void Hide();
};

}  // namespace kage
