// The name plates, bars and bubbles over units.
#pragma once

#include <cstdint>

#include "base/delegate.h"
#include "engine/core/manager.h"

namespace kage {

class HUD;

class HUDManager : public Manager<HUDManager> {
public:
    // Kept in plates and used as pool keys.
    enum HUDType : int32_t {
        NONE = 0,
        ITEM = 1,
        NPC = 2,
        PLAYER = 3,
        TEAM_PLAYER = 4,
        ENEMY_PLAYER = 5,
        BOSS = 6,
        // The local player's own plate.
        ROLE = 7,
        MONSTER = 8,
        KILLSTARNPC = 9,
        GUILDWORLDNPC = 10,
        BOSSHUD = 11,
    };

    Ref<HUD> GetHUDByOwner(Ref<SceneTransform> trans) const;
    // Floats a number or a text image over the anchor, styled by the skill-effect type and whether it is the local
    // player's.
    void ShowBloodNumber(bool isRole, Ref<SceneTransform> anchor, int num, int type);

    void LoadHUDTemplates(Action callback);

    void CleanCache();
    void OnDestroy();

    void PreloadHUD();
    // How far from the player each is shown.
    float CameraDistance = 0;
    float NpcNameDistance = 0;
    float FuncIconDistance = 0;
};

}  // namespace kage
