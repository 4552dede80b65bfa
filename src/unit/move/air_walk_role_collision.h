// The probe sphere that travels with the local player and records whether it touches an air wall, so that the mover
// refuses to start a path move while it does. The probe is active only while the player's character collision is off.
#pragma once

#include <cstdint>

#include "base/any.h"
#include "engine/core/component.h"
#include "engine/physics/contact_receiver.h"

namespace kage {

class RoleObject;
class Rigidbody;
class SceneTransform;

class AirWalkRoleCollision : public Component, public ContactReceiver {
public:
    // The probe's size and height, until its owner resets its transform.
    static constexpr float kProbeScale = 0.2f;
    static constexpr float kProbeHeight = 0.2f;
    static constexpr float kProbeRadius = 0.1f;

    // The id by which an air wall's disabling or destruction (event 198) names the transform of its object.
    NO_SCRIPT static int64_t InstanceIdOf(const Ref<SceneTransform>& transform);

    // Event 198 (RemoveCollistion): the barrier whose id it carries is gone, so a probe touching it lets go.
    void OnRemoveCollistion(const Any& arg);

    Ref<SceneTransform> mCacheTransform;
    Ref<Rigidbody> mBody;
    // The local player's unit, looked up on first need.
    Ref<RoleObject> myRole;
    // The barrier touched, 0 when none.
    int64_t mInstaceID = 0;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnCollisionExit(const Contact& contact) override;
    // Switched off, the probe touches nothing: its leaving a wall would go untold, and the mover would refuse every
    // path move for good to a player whose walk ended against one.
    void OnDisabled() override;

    Ref<RoleObject> Role();
    void LetGo();
};

}  // namespace kage
