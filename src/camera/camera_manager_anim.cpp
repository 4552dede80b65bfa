#include "app/tools/game_tools.h"
#include "camera/camera_manager.h"
#include "camera/role_born_animation.h"
#include "net/model/game_scene_obj.h"
#include "unit/player/role_object.h"

namespace kage {

void CameraManager::StartCameraInitAnimation() {
    if (m_FirstIntoScene || !GameTools::IsBigWorldScene()) {
        m_FirstIntoScene = false;
        mCameraAnimFlag = false;
        return;
    }
    if (!mCameraAnimFlag || !mRole || !mRole->DataObject) return;
    // A player who follows a team leader arrives behind the leader, without the glide.
    if (mRole->DataObject->QueryPropInt64("TeamFollowRGUID") != 0) return;
    mCameraAnimFlag = false;
    if (!cameraAnim) cameraAnim = MakeShared<RoleBornAnimation>();
    mLinerToTarget = false;
    cameraAnim->InitAnimData(Ref<CameraManager>(this));
    cameraAnim->Play();
}

}  // namespace kage
