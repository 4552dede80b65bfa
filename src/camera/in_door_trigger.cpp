/*
 * Marks a role indoors when its collider enters and outdoors when it leaves, and on entry shifts
 * the rain's transform horizontally.
 */
#include "camera/in_door_trigger.h"

#include "camera/box_rain.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "unit/player/role_object.h"

namespace kage {

Vector3 InDoorTrigger::RainPush(Vector3 anchor, Vector3 player) {
    const Vector3 h{player.x - anchor.x, 0, player.z - anchor.z};
    const float length = h.Magnitude();
    // Also keeps the division below from a zero length. An offset of (3, 0, 4) has length 5 and is
    // scaled by 1.5 to (4.5, 0, 6), which is 7.5 long.
    if (length <= 0) return {};
    return h * (kRainPush / length);
}

void InDoorTrigger::OnTriggerEnter(Ref<Collider> other) {
    if (!other) return;
    const Ref<RoleObject> role = other->Object()->GetComponent<RoleObject>();
    // A role already indoors is left alone, so a second overlapping trigger does not push the rain
    // again.
    if (!role || role->InDoor()) return;
    role->SetInDoor(true);
    const Ref<BoxRain> rain = BoxRain::Instance();
    if (!rain) return;
    Vector3 anchor = Transform()->Position();
    if (const Ref<BoxCollider> box = other.As<BoxCollider>()) anchor += box->Center();
    const Ref<SceneTransform> volume = rain->Transform();
    volume->SetPosition(volume->Position() + RainPush(anchor, role->Position()));
}

void InDoorTrigger::OnTriggerExit(Ref<Collider> other) {
    if (!other) return;
    const Ref<RoleObject> role = other->Object()->GetComponent<RoleObject>();
    if (role && role->InDoor()) role->SetInDoor(false);
}

}  // namespace kage
