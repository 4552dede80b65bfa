#include "unit/move/jump_pointer_renderer.h"

#include "config/social/contest_data.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {

float JumpPointerRenderer::GetDistance() const {
    const Ref<RoleObject> player = LocalPlayer();
    if (!player || !mItem) return kNoPlayerDistance;
    return Vector3::Distance(player->Position(), mItem->Position);
}

}  // namespace kage
