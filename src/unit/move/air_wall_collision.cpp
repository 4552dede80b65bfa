/*
 * Turns a touch by a collider of the local player's unit into BreakAutoPath, and the wall's own
 * end into RemoveCollistion. Entering and staying in contact both lead to Touch, so a path begun
 * while already against the wall is broken too.
 */
#include "unit/move/air_wall_collision.h"

#include <fmt/format.h>

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/physics/collider.h"
#include "unit/move/air_walk_role_collision.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

// Whether `transform` is the unit's own or lies under it.
bool IsOnUnit(Ref<SceneTransform> transform, const Ref<SceneTransform>& unit) {
    // The touching collider may sit on a child such as the probe, so the search climbs the parents
    // until it meets the unit or runs out.
    for (; transform; transform = transform->Parent()) {
        if (transform == unit) return true;
    }
    return false;
}

}  // namespace

void AirWallCollision::Touch(const Contact& contact) {
    const Ref<RoleObject> player = LocalPlayer();
    if (!player || !player->Transform() || !contact.collider || !player->IsFindingPath()) return;
    if (!IsOnUnit(contact.collider->Transform(), player->Transform())) return;
    const Vector3 at = player->Position();
    player->SetPosition(at);
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->DispatchEvent(ClientEventDefine::BreakAutoPath,
                              fmt::format("the air wall {} that the player's probe touches at ({:.2f}, {:.2f})",
                                          Object() ? Object()->Name() : std::string("?"), at.x, at.z));
    }
}

// Can run twice for one wall, on disabling and again on destruction. The probe forgets the id at
// the first event, so the second finds no match.
void AirWallCollision::Release() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::RemoveCollistion, AirWalkRoleCollision::InstanceIdOf(Transform()));
}

}  // namespace kage
