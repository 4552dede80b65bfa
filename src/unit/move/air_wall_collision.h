// An invisible barrier of a scene. It ends the local player's automatic path when the player's probe runs into it
// (event 69, BreakAutoPath); a walk that the player steers is only stopped by the barrier's collider. When it is
// disabled or destroyed it raises event 198 (RemoveCollistion), since a contact whose collider goes away ends without
// an exit, and a probe touching it must let go.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_receiver.h"

namespace kage {

class AirWallCollision : public Component, public ContactReceiver {
private:
    void OnCollisionEnter(const Contact& contact) override { Touch(contact); }
    void OnCollisionStay(const Contact& contact) override { Touch(contact); }
    void OnDisabled() override { Release(); }
    void OnDestroyed() override { Release(); }

    void Touch(const Contact& contact);
    void Release();
};

}  // namespace kage
