// Idle unit plates, one first-in first-out queue for each plate kind, and the templates they are copied from.
#pragma once

#include <cstdint>

#include "base/list.h"
#include "base/map.h"
#include "base/ref.h"
#include "ui/hud/hud_manager.h"

namespace kage {

class HUD;
class SceneObject;

// The three kinds of other players share the PLAYER queue; every other kind has a queue of its own.
class HUDPool {
public:
    // How many of each kind are made while the login scene loads.
    enum CacheHUDNum : int32_t {
        HUD_BOSS_NUM = 3,
        HUD_ENEMY_PLAYER_NUM = 15,
        HUD_ITEM_NUM = 2,
        HUD_KILLSTARNPC_NUM = 1,
        HUD_MONSTER_NUM = 30,
        HUD_NPC_NUM = 30,
        HUD_PLAYER_NUM = 15,
        HUD_ROLE_NUM = 1,
        HUD_TEAM_PLAYER_NUM = 15,
        HUD_GUILDWORLDNPC_NUM = 5,
        HUD_BOSSHUD_NUM = 3,
    };

    // Active and of that kind: pooled, or copied from its family's template. None only for NONE or no kind at all.
    Ref<HUD> GetCacheHUD(HUDManager::HUDType type);
    // Releases and queues it (once) and takes it off the shown list.
    void FreeHud(Ref<HUD> hud);
    // Runs once.
    void PreloadHUd();
    // Trims every queue to its preload count; `roleHUD`, the local player's plate, is spared and stays queued.
    void RemoveCache(Ref<HUD> roleHUD);
    // Destroys from the front of the queue until `remainCount` are left, sparing `except`, which is then queued.
    void RemoveHUDByCount(HUDManager::HUDType hType, Ref<HUD> except, int remainCount);
    // How many lie in the queue of that key.
    int QueuedCount(HUDManager::HUDType type) const;

    void UnInit();
    void Release();

    // Set from the loaded templates; none until they arrive.
    Ref<SceneObject> mPlayerTemplate;
    Ref<SceneObject> mNpcTemplate;
    Ref<SceneObject> mItemTemplate;
    Ref<SceneObject> mMonsterTemplate;
    Ref<SceneObject> mKillStarNpcTemplate;
    Ref<SceneObject> mGuildWorldNpcTemplate;
    Ref<SceneObject> mBossTemplate;
    bool bPreloaded = false;

private:
    Ref<HUD> MakeHUD(HUDManager::HUDType type);
    List<Ref<HUD>>& Queue(HUDManager::HUDType key);

    Map<HUDManager::HUDType, List<Ref<HUD>>> mPools;
    bool mWarned[HUDManager::BOSSHUD + 1] = {};
};

}  // namespace kage
