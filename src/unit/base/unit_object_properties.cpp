// The properties of a unit that do more than keep a value.
#include "base/dynamic_cast.h"
#include "config/world/npc_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "net/model/custom_header.h"
#include "net/model/game_client.h"
#include "net/model/game_scene.h"
#include "net/model/game_scene_obj.h"
#include "net/session/net_manager.h"
#include "net/transport/game_command.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

bool IUnitObject::IsDead() const { return !DataObject || mIsDead; }

Vector3 IUnitObject::Position() const { return mTransform ? mTransform->Position() : Vector3{}; }

void IUnitObject::SetPosition(Vector3 position) {
    if (!mTransform) return;
    mTransform->SetPosition(position);
    if (mJoyLockGo && DynamicCast<RoleObject>(this)) mJoyLockGo->Transform()->SetPosition(position);
}

// Callers read it only on units that have a holder.
Quaternion IUnitObject::Rotation() const { return mTransform ? mTransform->Rotation() : Quaternion{}; }

void IUnitObject::SetRotation(Quaternion rotation) {
    if (mTransform) mTransform->SetRotation(rotation);
}

Vector3 IUnitObject::Scale() const { return ModelObject ? ModelObject->Transform()->LocalScale() : Vector3{}; }

void IUnitObject::SetScale(Vector3 scale) {
    if (ModelObject) ModelObject->Transform()->SetLocalScale(scale);
}

int IUnitObject::UnitType() const {
    if (DynamicCast<const RoleObject>(this)) return 0;
    if (DynamicCast<const PlayerObject>(this)) return 1;
    return 2;
}

void IUnitObject::SetConfigId(int64_t configId) {
    mConfig = configId;
    if (mNpcConfigData || !DynamicCast<NpcObject>(this)) return;
    mNpcConfigData = NpcData::GetNpcItem(configId);
    SetNpcItemInfo();
}

// A unit without a data object is read only by callers that have none to ask: it answers the first range.
float IUnitObject::mParabolaDistance() const {
    const int genre = DataObject ? DataObject->QueryPropInt("SkillGenre") : 0;
    return genre == 0 || genre == 1 ? mParabolaDistance1 : mParabolaDistance2;
}

void IUnitObject::SetIsMoving(bool moving) {
    mIsMoving = moving;
    if (!moving) return;
    if (auto* role = DynamicCast<RoleObject>(this)) role->mIsInCollision = false;
}

void IUnitObject::SetIsFindingPath(bool finding) {
    if (finding != mIsFindingPath)
        GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_AUTO_FINDPATH_STATE, finding ? 1 : 0);
    mIsFindingPath = finding;
}

namespace {

// A capped player who starts to embrace, to be embraced or to carry must show its real model.
void ShowRealModelFor(IUnitObject& unit, bool stored, bool next) {
    if (stored || !next || !DynamicCast<PlayerObject>(&unit)) return;
    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) units->FreshUnitEmptyRes();
}

}  // namespace

void IUnitObject::SetmIsEmbrace(bool embrace) {
    ShowRealModelFor(*this, mEmbrace, embrace);
    mEmbrace = embrace;
}

void IUnitObject::SetmIsBeEmbrace(bool embraced) {
    ShowRealModelFor(*this, mBeEmbrace, embraced);
    mBeEmbrace = embraced;
}

void IUnitObject::SetisCarryState(bool carrying) {
    ShowRealModelFor(*this, mIsCarryState, carrying);
    mIsCarryState = carrying;
}

bool IUnitObject::PlayerStateShowWill() const {
    if (!DataObject) return false;
    const Ref<NetManager> net = NetManager::Instance();
    const Shared<GameScene> scene = net && net->GameClient ? net->GameClient->GetCurrentScene() : nullptr;
    if (scene && scene->QueryPropInt("PlayerFightState") == 1) return true;
    return DataObject->QueryPropInt("FightState") == 1;
}

// The name is fetched once and kept, so that later changes of the server property do not change the unit's kind.
const std::string& IUnitObject::ScriptText() const {
    if (!mScript.empty() || !DataObject) return mScript;
    mScript = DataObject->QueryPropString("Script");
    return mScript;
}

Ref<SceneTransform> IUnitObject::JoyLockTrans() const { return mJoyLockGo ? mJoyLockGo->Transform() : nullptr; }

bool IUnitObject::AutoFight() const { return AutoFightComponent && AutoFightComponent->AutoFight(); }

}  // namespace kage
