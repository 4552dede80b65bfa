// The seal and charge marks of the world-war units, and the three staged seal effects of a sealable boss.
#include <cmath>

#include "config/core/game_data.h"
#include "config/world/npc_data.h"
#include "engine/core/scene_object.h"
#include "fx/effect_manager.h"
#include "game_tools/string_parse_until.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "ui/hud/hud_boss.h"
#include "ui/hud/hud_monster.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kSealRecord = "WorldWarSealMemberRec";
constexpr std::string_view kChargeRecord = "WorldWarChargeMemberRec";
// A sealable boss plays its stages.
constexpr int kStagedSeal = 2;
// Divides the seal maximum and is also the least number of seal entries needed.
constexpr int kStages = 3;
constexpr int kBossNpcType = 3;

// A looping stage that arrives after the unit's teardown goes back to the pool rather than stay on the holder.
EffectCallBack SealStageArrival(Ref<NpcObject> unit) {
    return [unit](Ref<SceneObject> effect) {
        // Keeps the effect in the unit's list, from which ClearSealEffect later returns it to the
        // pool.
        if (unit && !unit->IsDestroyed) return unit->LoadEffectCallBack(effect);
        if (const Ref<PoolManager> pool = PoolManager::Instance(); pool && effect) pool->AddPool(effect, false);
    };
}

}  // namespace

// Parses the IDs once. The entries also hold the flags for stages already played, so rebuilding a
// filled list would let stages play again; an empty list is tried again at the next call.
void NpcObject::GetSealGameData() {
    if (!mSealData.IsEmpty()) return;
    const std::optional<std::string> ids = GameData::GetGameData("SealBoosData");
    if (!ids) return;
    for (const int id : StringParseUntil::ParseStr2IntList(*ids, ','))
        mSealData.Add(GameDefine::SealBoosItem{.id = id, .sealEffectState = false});
}

// Updates the seal bar for any unit with a monster plate, then starts at most one stage effect for
// those with staged seals.
void NpcObject::OnNpcSealPointsChange(Shared<GameSceneObj>) {
    if (!DataObject) return;
    const Shared<NpcItem> row = NpcData::GetNpcItem(ConfigId());
    if (!row) return;
    const int64_t seal = DataObject->QueryPropInt64("WorldWarSealPoints");
    const int64_t most = row->WarSealMaxNum;
    if (auto* plate = DynamicCast<HUDMonster>(HudComponent.Get())) plate->SetSealRate(seal, most);
    if (row->WarSealType != kStagedSeal) return;
    GetSealGameData();
    if (mSealData.Count() < kStages) return;
    // Rounded down, so a maximum of 100 gives 33 and the stages begin at 33, 66 and 100.
    const int64_t third = static_cast<int64_t>(std::floor(static_cast<double>(most) / kStages));
    int stage = -1;
    // One stage is taken per call, the earliest unplayed first. A jump from 0 to 70 plays the
    // first stage now and the second at the next change.
    if (third <= seal && !mSealData[0].sealEffectState) {
        stage = 0;
    } else if (seal >= 2 * third && !mSealData[1].sealEffectState) {
        stage = 1;
    } else if (seal == most && !mSealData[2].sealEffectState) {
        // The last stage needs the points to equal the maximum.
        stage = 2;
    }
    if (stage < 0) return;
    // Marked before the effect is requested, so another change during loading does not start the
    // same stage twice.
    mSealData[stage].sealEffectState = true;
    if (const Ref<EffectManager> effects = EffectManager::Instance())
        effects->PlayEffect(Position(), mSealData[stage].id, Transform(), true, SealStageArrival(this));
}

void NpcObject::LoadEffectCallBack(Ref<SceneObject> obj) {
    if (obj) mSealEffectList.Add(obj);
}

// The list is emptied even without a pool, and the played flags stay set.
void NpcObject::ClearSealEffect() {
    const Ref<PoolManager> pool = PoolManager::Instance();
    for (const Ref<SceneObject>& effect : mSealEffectList) {
        if (effect && pool) pool->AddPool(effect, false);
    }
    mSealEffectList.Clear();
}

// The charge bar exists on monster plates; with another plate this does nothing.
void NpcObject::OnChargePointChange(Shared<GameSceneObj>) {
    if (!DataObject) return;
    const Shared<NpcItem> row = NpcData::GetNpcItem(ConfigId());
    if (!row) return;
    if (auto* plate = DynamicCast<HUDMonster>(HudComponent.Get()))
        plate->SetChargeRate(DataObject->QueryPropInt64("WorldWarChargePoints"), row->WarChargeMaxNum);
}

void NpcObject::WorldChargeStatus(Shared<GameSceneObj>) {
    // Just the value 1 counts as charging. Without a DataObject the last status stands.
    if (DataObject) mChargeStatus = DataObject->QueryPropInt("WorldWarChargeStatus") == 1;
}

// Record changes arrive by name, and names other than the two above are ignored. Nothing is played
// without a local player or a plate.
void NpcObject::WorldOperateNumberChangeRec(const std::string& strRecordName) {
    if (strRecordName != kSealRecord && strRecordName != kChargeRecord) return;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units || !units->mRoleObject || !HudComponent) return;
    if (strRecordName == kSealRecord) {
        // Boss types look for a boss plate and the rest for a monster plate; a plate of another
        // class is passed over.
        if (NpcType == kBossNpcType) {
            if (auto* boss = DynamicCast<HUDBoss>(HudComponent.Get())) boss->SetSealEffect();
        } else if (auto* monster = DynamicCast<HUDMonster>(HudComponent.Get())) {
            monster->SetSealEffect();
        }
        return;
    }
    // Reached for the charge record, whose effect is played on monster plates whatever the NPC
    // type.
    if (auto* monster = DynamicCast<HUDMonster>(HudComponent.Get())) monster->SetChargeEffect();
}

}  // namespace kage
