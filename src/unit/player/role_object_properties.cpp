// The local player's own property handlers and bindings, and the tuning that its model reads from the game data.
#include <array>

#include "base/numbers.h"
#include "base/text.h"
#include "common/client_event_manager.h"
#include "config/core/game_data.h"
#include "net/model/game_scene_obj.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/anim/fight_component.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using Events = ClientEventDefine;

// The levels at which the attribution service hears that the player has reached one.
constexpr std::array kTrackedLevels{4, 6, 10, 15, 20, 25, 30};
// At this or above, being attacked is told to the panels.
constexpr int kBeAttackedFrom = 2;
// The two defaults stand in for a model whose game data holds no usable value.
constexpr float kDefaultRotateLerp = 0.3f;
constexpr float kDefaultRotateLiftLerp = 0.1f;
// Values closer to zero than this count as not set.
constexpr float kNearZero = 1e-6f;
constexpr int kBasicSkillCount = 8;

// Without an event manager the event is dropped silently, so the handlers need no test of their
// own.
void Raise(uint16_t id, const Any& argument = {}) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

// A missing key and an empty entry look the same to callers: both give an empty string.
std::string GameText(std::string_view key) { return GameData::GetGameData(key).value_or(std::string()); }

// The basic-skill list of each model that has one.
const Map<std::string, std::string>& BasicSkillKeys() {
    // Built on the first call and kept. Two models may share one list, as 10020002 and 10020003
    // do.
    static const Map<std::string, std::string> keys{
        {"10110013", "QueltoBasicSkill"}, {"10110015", "DremicBasicSkill"},      {"10010002", "ArrowBasicSkill"},
        {"10020002", "LolitaBasicSkill"}, {"10020003", "LolitaBasicSkill"},      {"10010001", "YoungKeshBasicSkill"},
        {"10020001", "LadyBasicSkill"},   {"10010009", "StartQueltoBasicSkill"}, {"10010099", "StartQuelto2BasicSkill"},
    };
    return keys;
}

}  // namespace

// ---- Handlers of its own properties

void RoleObject::OnRoleLevelChange(const std::string& /*prop*/) {
    mFirstLevelChange = false;
    Raise(Events::TaskChanged);
}

void RoleObject::OnAppTrack_LevelUp(const std::string& /*prop*/) {
    if (!DataObject) return;
    const int level = DataObject->QueryPropInt("Level");
    for (const int tracked : kTrackedLevels) {
        // The level must match exactly. A rise from 5 straight to 7 reads 7 here and raises
        // nothing for 6.
        if (level == tracked) Raise(Events::AppTrack_LevelUp, level);
    }
}

void RoleObject::OnChargeChange(const std::string& /*prop*/) {
    Raise(Events::Role_SkillChargeNum, DataObject ? DataObject->QueryPropInt("Charge") : 0);
}

void RoleObject::OnSkillStarChange(const std::string& /*prop*/) { Raise(Events::SkillEnergy_Change); }

void RoleObject::OnAngerChange(const std::string& /*prop*/) { Raise(Events::SkillAnger_Change); }

// The value passed on is WillRecoverTime, or 0 without data.
void RoleObject::OnFightStateChange(const std::string& /*prop*/) {
    SetWillInfo(DataObject ? DataObject->QueryPropInt("WillRecoverTime") : 0);
}

void RoleObject::OnBeAttackStateChange(const std::string& /*prop*/) {
    // Nothing is raised when the state falls below 2, so a listener gets no signal from here that
    // the attack has ended.
    if (DataObject && DataObject->QueryPropInt("BeAttackState") >= kBeAttackedFrom) Raise(Events::Role_BeHurt, true);
}

void RoleObject::OnGroupIDChange(const std::string& /*prop*/) {
    // Without data the last group stays, unlike the charge, which is reported as 0.
    if (DataObject) mGroupID = DataObject->QueryPropInt("GroupID");
}

// The change affects the display over other players too, so all player objects in the registry
// refresh theirs; the cast leaves out the NPCs.
void RoleObject::OnChaseChange(const std::string& /*prop*/) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return;
    for (const Ref<IUnitObject>& unit : units->UnitObjects().Values()) {
        if (const Ref<PlayerObject> player = unit.As<PlayerObject>()) player->SetChaseHud();
    }
}

void RoleObject::OnMirethaneChange(const std::string& /*prop*/) { Raise(Events::MirethaneChangeEvent); }

void RoleObject::OnNatureEnergyChange(const std::string& /*prop*/) { Raise(Events::NatureEnergyChange); }

void RoleObject::OnZLLevelChange(const std::string& /*prop*/) { Raise(Events::ZhanLingLevelChangeEvent); }

void RoleObject::OnZLExpChange(const std::string& /*prop*/) { Raise(Events::ZhanLingExpChangeEvent); }

void RoleObject::OnZLSeasonChange(const std::string& /*prop*/) { Raise(Events::ZhanLingSeasonChangeEvent); }

void RoleObject::OnContSignChange(const std::string& /*prop*/) { Raise(Events::ContSignChangeEvent); }

void RoleObject::OnShootDiceChange(const std::string& /*prop*/) { Raise(Events::ShootDiceEvent); }

// ---- Its global bindings

void RoleObject::OnRoleInfoChange(Shared<GameSceneObj> /*sceneObj*/) {
    Raise(Events::MainPanel_RoleInfoMsg, Any::Of(Ident));
}

void RoleObject::OnRoleCantUseSkillChange(Shared<GameSceneObj> /*sceneObj*/) { Raise(Events::RoleUseSkillChange); }

void RoleObject::OnRoleCantUseSkillChangeAdd(Shared<GameSceneObj> /*sceneObj*/) { Raise(Events::RoleUseSkillChange); }

void RoleObject::OnRoleHideChange(Shared<GameSceneObj> /*sceneObj*/) {
    // Runs for hiding and showing alike: a value of 0 makes the unit visible again.
    if (DataObject && FightComponent) FightComponent->SetInvisible(DataObject->QueryPropInt("RoleHide") > 0);
}

void RoleObject::OnUpdateGuildHostile(Shared<GameSceneObj> /*sceneObj*/) {
    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) units->SetGuildHostileHud();
}

void RoleObject::OnSitDownChange(Shared<GameSceneObj> sceneObj) { OnSitDownObjChange(sceneObj); }

// ---- The model's tuning

void RoleObject::SetRotateLerpData(const std::string& modelId) {
    mRotateLerp = FloatOr(GameText("RotateLerp_" + modelId));
    if (std::abs(mRotateLerp) < kNearZero) mRotateLerp = kDefaultRotateLerp;
    mRotateLiftLerp = FloatOr(GameText("RotateLiftLerp_" + modelId));
    if (std::abs(mRotateLiftLerp) < kNearZero) mRotateLiftLerp = kDefaultRotateLiftLerp;
}

// Unlike the turning values, there is no default: an empty entry leaves mAtkUpTime as it was,
// perhaps from an earlier model, and a written 0 is accepted.
void RoleObject::SetAtkUpTimeData(const std::string& modelId) {
    const std::string value = GameText("AtkUpTime_" + modelId);
    if (!value.empty()) mAtkUpTime = FloatOr(value);
}

// An unknown model or a list of fewer than eight fields leaves all the ids unchanged, so they are
// never half replaced. Fields after the eighth are ignored.
void RoleObject::BindModelSkill(const std::string& modelId) {
    const std::string* key = BasicSkillKeys().Find(modelId);
    if (!key) return;
    const List<std::string> fields = Split(GameText(*key), ',');
    if (fields.Count() < kBasicSkillCount) return;
    // The order here is the field order of the data and must not change alone. In a list that
    // starts "11, 12", mAttackId becomes 11 and mRollId becomes 12, once the blank is trimmed.
    int64_t* const ids[kBasicSkillCount] = {&mAttackId,   &mRollId,   &mStuntId,  &mDashId,
                                            &mRollBackId, &mAngerId1, &mAngerId2, &mArtifactId};
    for (int i = 0; i < kBasicSkillCount; ++i) *ids[i] = Int64Or(Trim(fields[i]));
}

// Genre 1 selects the first id. Any other genre, or no data, selects the second.
int64_t RoleObject::GetAngerId() const {
    return DataObject && DataObject->QueryPropInt("SkillGenre") == 1 ? mAngerId1 : mAngerId2;
}

}  // namespace kage
