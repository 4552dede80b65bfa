#include <cmath>

#include "engine/physics/character_controller.h"
#include "net/transport/game_command.h"
#include "unit/move/internal/move_unit.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"

namespace kage {
namespace {

// Asks the server to set the unit's speed.
constexpr int CLIENT_CUSTOMMSG_RESET_MOVESPEED = 20;
// Steps shorter than this are not reported.
constexpr float kLeastReported = 0.03f;
// A drop deeper than this under the local player starts a fall.
constexpr float kFallDepth = 0.7f;
// The motions that the server has sent for the player itself: hit back, into the air, to the ground, dead, dash,
// passive, drag, spurt.
constexpr int kServerMotions[] = {6400, 6656, 6912, 7424, 8192, 8448, 8704, 12288};
constexpr int kQteBalance = 4;

}  // namespace

void MoveComponent::PustMotion(int mode, float orient, Vector3 dest, float speed, float jumpSpeed) {
    if (UnitObject) UnitObject->OnMoving(mode, orient, dest, speed, jumpSpeed);
}

std::optional<MotionData> MoveComponent::PopMotion() {
    if (mMotionList.IsEmpty()) return std::nullopt;
    return mMotionList.RemoveAt(0);
}

void MoveComponent::SendCustomSpeedToServer(float speed, int state) {
    GameCommand::SendCustom(CLIENT_CUSTOMMSG_RESET_MOVESPEED, speed, state);
}

bool MoveComponent::UploadPosition(Vector3 prev, Vector3 now) {
    const Ref<RoleObject> role = UnitObject.As<RoleObject>();
    if (!role) return true;
    const int mode = role->CurrentMotionMode;
    bool imposed = false;
    for (const int listed : kServerMotions) imposed = imposed || listed == mode;
    const Ref<RoleControlManager> control = detail::Control();
    if (Vector3::Distance(prev, now) > kLeastReported && !imposed && role->mQteType != kQteBalance && control) {
        control->SendPosition2Server(prev, now, mSpeed, role->mCarrierRotateSpeed);
    }
    if (!UnitObject) return false;

    if (!(mode == ClientConstDefine::MMODE_MOTION || role->IsFindingPath() || detail::StickMoves())) return true;
    const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance();
    const Vector3 position = Transform()->Position();
    const float ground = nav ? nav->GetGroundHeight(position, 0.5f) : position.y;
    const bool loose = CharacterEnabled() ? mCFlag == CollisionFlags::None : true;
    if (!loose || position.y - ground <= kFallDepth) return true;
    if (!CharacterEnabled()) SetCharacterEnabled(true);
    mJumpSpeed = 0;
    mIsFly = true;
    mIsDown = true;
    mIsJump = ClientConstDefine::STEP_1;
    GameCommand::SendJumpToServer(ClientConstDefine::MMODE_SINK, position, {position.x, ground, position.z},
                                  mToServerFlySpeed, mToServerJumpSpeed, std::abs(mGravity), mIsJump);
    if (const Ref<AnimatorComponent> animator = detail::AnimatorOf(UnitObject)) animator->PlayJumpDown(true);
    return false;
}

}  // namespace kage
