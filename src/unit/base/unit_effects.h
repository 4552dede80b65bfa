// Effects, marks and flags that a unit holds: will, camp marks, markers and a quest-flow NPC's story state.
#pragma once

#include <cstdint>

#include "base/ref.h"

namespace kage {

class SceneObject;

struct UnitEffects {
    // mCurrentWill / mMaxWill, read by the will bars.
    float mWillRate = 0;
    bool mShowWill = false;
    // Will regains frame by frame, mWillFrameAdd a tick.
    bool mWillAdding = false;
    float mWillFrameAdd = 0;

    // The group-PK and team-PK camps that the camp marks were last set for.
    int groupPKCamp = 0;
    int teamPKCamp = 0;
    // The world-war seal or charge effect over the unit.
    Ref<SceneObject> mWorldSealEffect;
    // The PK flag over a player, placed and removed by the registry.
    Ref<SceneObject> mPkFlagEffect;

    // The can-gather marker on a gatherable NPC's model.
    Ref<SceneObject> CanGatherEffect;
    // Meant to be shown; the finders skip units where it is false.
    bool SelfVisible = true;
    // For scripts.
    bool IsPlayEffect = false;

    // A quest-flow NPC: the story bubble type it plays, 2 once it has reached its goal, 0 when its story finished.
    int FlowInStory = 0;
    bool FlowIsReach = false;
    // Server time in whole seconds when it last started a story bubble.
    int64_t LastWaitStoryTime = 0;
};

}  // namespace kage
