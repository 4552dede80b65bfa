/*
 * Lends out unit plates and takes them back, so that a unit coming into view seldom needs a new
 * copy. GetCacheHUD takes a plate from the front of its kind's queue, or has MakeHUD copy the
 * template and attach the class listed in kFamilies. FreeHud resets a plate, queues it again and
 * tells the manager to forget it. PreloadHUd fills the queues by making plates and freeing them at
 * once, and RemoveCache trims them later.
 */
#include "ui/hud/hud_pool.h"

#include <utility>

#include "base/log.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_boss.h"
#include "ui/hud/hud_guild_world_npc.h"
#include "ui/hud/hud_kill_star_npc.h"
#include "ui/hud/hud_monster.h"
#include "ui/hud/hud_npc.h"
#include "ui/hud/hud_prop_item.h"
#include "ui/hud/hud_role.h"

namespace kage {
namespace {

using Type = HUDManager::HUDType;

// How a kind is built. The source is a pointer to a member of the pool, not a template, so the
// table can exist before the templates load and MakeHUD reads whichever is set at that moment.
struct Family {
    Ref<SceneObject> HUDPool::*source;
    Ref<HUD> (*attach)(SceneObject& copy);
};

template <class T>
Ref<HUD> Attach(SceneObject& copy) {
    return copy.AddComponent<T>();
}

// By kind; NONE has no family.
const Family kFamilies[] = {
    {nullptr, nullptr},
    {&HUDPool::mItemTemplate, &Attach<HUDPropItem>},
    {&HUDPool::mNpcTemplate, &Attach<HUDNpc>},
    {&HUDPool::mPlayerTemplate, &Attach<HUDRole>},
    {&HUDPool::mPlayerTemplate, &Attach<HUDRole>},
    {&HUDPool::mPlayerTemplate, &Attach<HUDRole>},
    {&HUDPool::mMonsterTemplate, &Attach<HUDMonster>},
    {&HUDPool::mPlayerTemplate, &Attach<HUDRole>},
    {&HUDPool::mMonsterTemplate, &Attach<HUDMonster>},
    {&HUDPool::mKillStarNpcTemplate, &Attach<HUDKillStarNpc>},
    {&HUDPool::mGuildWorldNpcTemplate, &Attach<HUDGuildWorldNpc>},
    {&HUDPool::mBossTemplate, &Attach<HUDBoss>},
};

// Guards the indexing of kFamilies and mWarned, which both end at BOSSHUD.
bool IsKind(int type) { return type > HUDManager::NONE && type <= HUDManager::BOSSHUD; }

bool IsOtherPlayer(Type type) {
    return type == HUDManager::PLAYER || type == HUDManager::TEAM_PLAYER || type == HUDManager::ENEMY_PLAYER;
}

// Other players share one queue, so a plate freed as an enemy can come back as a team mate.
Type KeyOf(Type type) { return IsOtherPlayer(type) ? HUDManager::PLAYER : type; }

struct Count {
    Type type;
    int count;
};

// ROLE has no row, so the local player's plate is made on first request. The three kinds of other
// players make 15 each, and all 45 land in the PLAYER queue.
constexpr Count kPreload[] = {
    {HUDManager::BOSS, HUDPool::HUD_BOSS_NUM},
    {HUDManager::ENEMY_PLAYER, HUDPool::HUD_ENEMY_PLAYER_NUM},
    {HUDManager::ITEM, HUDPool::HUD_ITEM_NUM},
    {HUDManager::KILLSTARNPC, HUDPool::HUD_KILLSTARNPC_NUM},
    {HUDManager::MONSTER, HUDPool::HUD_MONSTER_NUM},
    {HUDManager::NPC, HUDPool::HUD_NPC_NUM},
    {HUDManager::PLAYER, HUDPool::HUD_PLAYER_NUM},
    {HUDManager::TEAM_PLAYER, HUDPool::HUD_TEAM_PLAYER_NUM},
    {HUDManager::GUILDWORLDNPC, HUDPool::HUD_GUILDWORLDNPC_NUM},
    {HUDManager::BOSSHUD, HUDPool::HUD_BOSSHUD_NUM},
};

// ROLE is listed here, unlike in kPreload, because RemoveCache hands the local player's plate to
// that row.
constexpr Count kRemain[] = {
    {HUDManager::BOSS, HUDPool::HUD_BOSS_NUM},
    {HUDManager::ENEMY_PLAYER, HUDPool::HUD_ENEMY_PLAYER_NUM},
    {HUDManager::ITEM, HUDPool::HUD_ITEM_NUM},
    {HUDManager::KILLSTARNPC, HUDPool::HUD_KILLSTARNPC_NUM},
    {HUDManager::MONSTER, HUDPool::HUD_MONSTER_NUM},
    {HUDManager::NONE, 0},
    {HUDManager::NPC, HUDPool::HUD_NPC_NUM},
    {HUDManager::PLAYER, HUDPool::HUD_PLAYER_NUM},
    {HUDManager::ROLE, HUDPool::HUD_ROLE_NUM},
    {HUDManager::TEAM_PLAYER, HUDPool::HUD_TEAM_PLAYER_NUM},
    {HUDManager::GUILDWORLDNPC, HUDPool::HUD_GUILDWORLDNPC_NUM},
    {HUDManager::BOSSHUD, HUDPool::HUD_BOSSHUD_NUM},
};

}  // namespace

List<Ref<HUD>>& HUDPool::Queue(Type key) {
    if (!mPools.Contains(key)) mPools.Set(key, {});
    return mPools.At(key);
}

int HUDPool::QueuedCount(Type type) const {
    const List<Ref<HUD>>* queue = mPools.Find(type);
    return queue ? queue->Count() : 0;
}

Ref<HUD> HUDPool::GetCacheHUD(Type type) {
    if (!IsKind(type)) return nullptr;
    List<Ref<HUD>>& queue = Queue(KeyOf(type));
    while (!queue.IsEmpty()) {
        const Ref<HUD> hud = queue.RemoveAt(0);
        // A null entry is skipped, not handed out.
        if (!hud) continue;
        hud->Object()->SetActive(true);
        // The queue's key does not tell the exact kind: a plate from the PLAYER queue becomes an
        // ENEMY_PLAYER here if that was asked for.
        hud->SetType(type);
        return hud;
    }
    return MakeHUD(type);
}

Ref<HUD> HUDPool::MakeHUD(Type type) {
    if (!IsKind(type)) return nullptr;
    const Family& family = kFamilies[type];
    const Ref<SceneObject> source = this->*family.source;
    Ref<SceneObject> copy;
    if (source) {
        copy = SceneObject::Instantiate(source);
    } else {
        // Without its template the plate has no parts, and each operation that needs one does nothing.
        if (!std::exchange(mWarned[type], true)) Log::Warning("no plate template for kind {}", static_cast<int>(type));
        copy = SceneObject::Create("HUD");
        copy->AddComponent<RectTransform>();
    }
    // The pool outlives a scene change, and so must its plates.
    copy->KeepAcrossScenes();
    const Ref<HUD> hud = family.attach(*copy);
    // Set for each copy, because one class can serve several kinds, as HUDRole does.
    hud->SetType(type);
    return hud;
}

void HUDPool::FreeHud(Ref<HUD> hud) {
    if (!hud) return;
    hud->Release();
    hud->Object()->SetActive(false);
    hud->Store();
    // The leader mark is cleared while the plate still has its old kind. Other players then become
    // PLAYER, since the queue is picked by the plate's kind in the next step.
    if (IsOtherPlayer(hud->Type()) || hud->Type() == HUDManager::ROLE) {
        hud->IsLeader(false, 1);
        if (hud->Type() != HUDManager::ROLE) hud->SetType(HUDManager::PLAYER);
    }
    // A plate freed twice is queued once, so it cannot be lent to two owners.
    Queue(hud->Type()).AddUnique(hud);
    if (const Ref<HUDManager> manager = HUDManager::Instance()) manager->RemoveHud(hud);
}

void HUDPool::PreloadHUd() {
    if (bPreloaded) return;
    bPreloaded = true;
    for (const Count& preload : kPreload) {
        List<Ref<HUD>> made;
        for (int i = 0; i < preload.count; ++i) made.Add(MakeHUD(preload.type));
        for (const Ref<HUD>& hud : made) FreeHud(hud);
    }
}

void HUDPool::RemoveCache(Ref<HUD> roleHUD) {
    for (const Count& remain : kRemain) {
        // Only the ROLE row spares a plate; the others may destroy whatever lies at the front.
        RemoveHUDByCount(remain.type, remain.type == HUDManager::ROLE ? roleHUD : nullptr, remain.count);
    }
}

void HUDPool::RemoveHUDByCount(Type hType, Ref<HUD> except, int remainCount) {
    List<Ref<HUD>>* queue = mPools.Find(hType);
    if (!queue) return;
    while (queue->Count() > remainCount) {
        const Ref<HUD> hud = queue->RemoveAt(0);
        // The spared plate leaves the queue here like the others but is not destroyed, and is
        // queued again after the loop. With a limit of 1, a queue of the spared plate and another
        // ends up holding both.
        if (hud && hud != except) SceneObject::Destroy(hud->Object());
    }
    if (except) queue->AddUnique(except);
}

// Lets go of the templates only; the queued plates stay until Release.
void HUDPool::UnInit() {
    mPlayerTemplate = mNpcTemplate = mItemTemplate = mMonsterTemplate = nullptr;
    mKillStarNpcTemplate = mGuildWorldNpcTemplate = mBossTemplate = nullptr;
}

void HUDPool::Release() { mPools.Clear(); }

}  // namespace kage
