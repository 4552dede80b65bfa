/*
 * Watches the distance to the local player each tick and reports a hit to the server. The model's
 * children, read once when it is ready, decide which of two checks OnUpdate runs. One check
 * depends on a flag that animation callbacks open and close, the other on a tick counter.
 */
#include "unit/npc/trap_npc_object.h"

#include "common/log_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "net/model/custom_header.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/game_command.h"
#include "unit/anim/animator_reciever_component.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

void TrapNpcObject::InstantiateComplete(Ref<SceneObject> go) {
    NpcObject::InstantiateComplete(go);
    const Ref<SceneTransform> model = ModelObject ? ModelObject->Transform() : nullptr;
    const float range = DataObject ? DataObject->QueryPropFloat("TriggerRange") : 0;
    // "dc" takes precedence over "xz". With neither child the type stays kNoTrap, no check runs,
    // and the range stays 0 whatever the data says, which also triggers the log below.
    if (const Ref<SceneTransform> dc = model ? model->Find("dc") : nullptr) {
        mType = kWindowTrap;
        mComponent = dc->GetComponent<AnimatorRecieverComponent>();
        mRange = range;
    } else if (model && model->Find("xz")) {
        mType = kContinuousTrap;
        mRange = range;
    }
    if (mRange == 0) LogManager::LogFight("这个陷阱的范围是0啊老铁:", ConfigId());
    if (mComponent) {
        mComponent->mStartCallBack = {this, &TrapNpcObject::StartEvent};
        mComponent->mEndCallBack = {this, &TrapNpcObject::EndEvent};
    }
    AddMoveBase();
}

void TrapNpcObject::OnUpdate() {
    NpcObject::OnUpdate();
    if (IsDestroyed) return;
    if (mType == kContinuousTrap) {
        CheckTrigger2();
    } else if (mType == kWindowTrap) {
        CheckTrigger1();
    }
}

bool TrapNpcObject::PlayerInRange() const {
    const Ref<RoleObject> role = LocalPlayer();
    return role && !role->IsDead() && Vector3::Distance(role->Position(), Position()) <= mRange;
}

void TrapNpcObject::SendTrap(std::string_view log) {
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_TRAP_EVENT, Ident);
    LogManager::LogFight(log, Ident.ToString());
}

void TrapNpcObject::CheckTrigger1() {
    if (!mComponent || !mCheckHurt || !PlayerInRange()) return;
    SendTrap("send trap1:");
    // Closing the window here limits the trap to one message per StartEvent, even if the player
    // stays in range.
    EndEvent();
}

void TrapNpcObject::CheckTrigger2() {
    if (mTrigger2Check) {
        if (!PlayerInRange()) return;
        SendTrap("send trap2:");
        mTrigger2Check = false;
        mTrigger2Index = 0;
        return;
    }
    // After a hit, 30 ticks raise the index from 0 to 30, the 31st finds 30 > 29 and re-arms, and
    // the 32nd is the first to test the range again.
    if (mTrigger2Index > kRearmTicks) {
        mTrigger2Index = 0;
        mTrigger2Check = true;
        return;
    }
    ++mTrigger2Index;
}

}  // namespace kage
