// Adapts the interface to the mode of the scene that has just been set up.
#pragma once

#include "base/any.h"
#include "scene/scene_mode.h"

namespace kage {

class SwitchSceneManager {
public:
    static void SwitchScene(SceneMode mode);

    static inline SceneMode sCurrentMode = SceneMode::None;
    // The left panel has been moved out of sight, and must come back in the next scene of another mode.
    static inline bool sLastInLingdangScene = false;
};

// A second record of the mode, which the mini map reads. Only scripts bring it up to date.
struct SceneSwitch {
    static inline kage::SceneMode SceneMode = kage::SceneMode::None;
    static inline kage::SceneMode lastScene = kage::SceneMode::None;
    static inline int currScene = 0;
};

class SceneSwitchManager {
public:
    static SceneMode GetSceneMode() { return SceneSwitch::SceneMode; }
    // These two ask the server's scene object, and record the answer.
    static SceneMode GetRealSceneMode();
    static void OnEnterScene(const Any& o = {});
};

}  // namespace kage
