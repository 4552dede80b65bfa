// The name plates, bars and bubbles over units.
#pragma once

#include "base/delegate.h"
#include "engine/core/manager.h"

namespace kage {

class HUDManager : public Manager<HUDManager> {
public:
    // The looks of name plates.
    enum class HUDType : int {
        NONE = 0,
        ITEM = 1,
        NPC = 2,
        PLAYER = 3,
        TEAM_PLAYER = 4,
        ENEMY_PLAYER = 5,
        BOSS = 6,
        ROLE = 7,
        MONSTER = 8,
        KILLSTARNPC = 9,
        GUILDWORLDNPC = 10,
        BOSSHUD = 11,
    };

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
