#include "engine/core/scene_object.h"
#include "game_tools/game_tools.h"
#include "net/model/game_client.h"
#include "net/model/game_scene_obj.h"
#include "net/session/net_manager.h"
#include "net/transport/game_command.h"
#include "ui/hud/hud_role.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/fsm_define.h"
#include "unit/npc/player_object.h"

namespace kage {
namespace {

// "MoveType" while a player follows another on its hands, and once that follow stops.
constexpr int MMODE_MOTION_HANDSTAND_FOLLOW = 15104;
constexpr int MMODE_MOTION_HANDSTAND_FOLLOW_STOP = 15360;
// Seconds, scaled by the game's time scale, before a follower that stopped stands idle.
constexpr float kDelayStandSeconds = 0.25f;

bool IsHandstandMode(int mode) {
    return mode == MMODE_MOTION_HANDSTAND_FOLLOW || mode == MMODE_MOTION_HANDSTAND_FOLLOW_STOP;
}

}  // namespace

void PlayerObject::MoveState(bool move) {
    if (mIsBeEmbrace() || mEmbraceIng || !AnimatorComponent || AnimatorComponent->isRunAttack()) return;
    // A seated player's pose is the seat's until it stands up: the end of the walk that brought it to the bench,
    // drawn here after the seat, would otherwise stand it up on the plank.
    if (mSitDownState) return;
    const Ref<kage::AnimatorComponent> driver = AnimatorComponent;
    // A carrier walks and stops with its load in its hands, whatever pose it shows: the stop or the next step of the
    // walk that brought it to the load can come in the frame in which the carry's pose was asked for, before the
    // animator shows it. A walk takes over only from the poses that it would take over from anyway.
    const bool walksOn =
        driver->isIdle() || driver->isFightIdle() || driver->isRun() || driver->isCarryState() || driver->isLiftState();
    if (isHandStand == 0 && (!move || walksOn) && ShowCarryPose(move)) {
        CancelInvoke("DelayStand");
        return;
    }
    if (DataObject && DataObject->QueryPropInt64("TeamFollowRGUID") != 0) {
        if (move) {
            driver->PlayerPlayRun();
            CancelInvoke("DelayStand");
        } else {
            Invoke("DelayStand", kDelayStandSeconds * GameTools::TimeScale());
        }
        return;
    }
    CancelInvoke("DelayStand");
    if (!move) {
        if (isHandStand != 0) {
            GameCommand::SendHandStandStopToServer(Position());
            driver->PlayerHandstandIdle();
        } else if (!FSMComponent || (!FSMComponent->InState(FSMDefine::FSMSTATE_HURT) &&
                                     !FSMComponent->InState(FSMDefine::FSMSTATE_SKILL))) {
            driver->PlayerPlayIdle();
        }
        return;
    }
    if (driver->isIdle() || driver->isFightIdle() || driver->isRun() || driver->isBackSkill() || mIsCarrier) {
        if (isHandStand == 0) driver->PlayRun();
    } else if (driver->isLiftState()) {
        driver->PlayLiftWalk();
    } else if (mSMoveType == MMODE_MOTION_HANDSTAND_FOLLOW) {
        isHandStand = 1;
        driver->PlayerHandstandWalk();
    } else if (driver->isCarryIdle() || driver->isCarryWalk()) {
        driver->CarryWalk();
    } else if (driver->isEmbraceMoveAIdle()) {
        driver->PlayerEmbraceWalk();
    }
}

void PlayerObject::DelayStand() {
    if (AnimatorComponent) AnimatorComponent->PlayerPlayIdle();
}

void PlayerObject::OnHandstandChange(const std::string& propName) {
    const int m = DataObject ? DataObject->QueryPropInt(propName) : 0;
    if (m != 0 && !IsHandstandMode(m)) return;
    const int j = justMovetype;
    if (AnimatorComponent) {
        if (m == MMODE_MOTION_HANDSTAND_FOLLOW && !IsHandstandMode(j)) {
            isHandStand = 1;
            AnimatorComponent->ForcePlaySocialAction("ToHandstand");
        } else if (m == 0 && IsHandstandMode(j)) {
            AnimatorComponent->ForcePlaySocialAction("HandstandTo");
            isHandStand = 0;
        } else if (isHandStand != 0) {
            AnimatorComponent->HandstandWalk();
        }
    }
    justMovetype = isHandStand != 0 ? m : 0;
}

void PlayerObject::OnFightStateChange(const std::string&) {
    if (!DataObject) return;
    SetWillInfo(DataObject->QueryPropInt("WillRecoverTime"));
    const Ref<NetManager> net = NetManager::Instance();
    const Shared<GameObj> scene = net && net->GameClient ? net->GameClient->GetCurrentScene() : nullptr;
    mShowWill = (scene && scene->QueryPropInt("PlayerFightState") == 1) || DataObject->QueryPropInt("FightState") == 1;
}

void PlayerObject::OnRoleHideChange(Shared<GameSceneObj> sceneObj) {
    const int h = sceneObj ? sceneObj->QueryPropInt("RoleHide") : 0;
    SetInvisible(h > 0);
    if (CircleShadow) CircleShadow->SetActive(h < 1);
}

void PlayerObject::OnSitDownChange(Shared<GameSceneObj> sceneObj) { OnSitDownObjChange(sceneObj); }

}  // namespace kage
