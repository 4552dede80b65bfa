// How a component hears of what touches its object's colliders.
#pragma once

#include "base/annotations.h"
#include "base/math.h"
#include "base/ref.h"

namespace kage {

class Collider;

struct Contact {
    // The other one.
    Ref<Collider> collider;
    Vector3 point;
    // Away from the other one.
    Vector3 normal;
};

// class Door : public Component, public ContactReceiver. Both sides of a contact hear of it.
//
// A contact needs a Rigidbody on one side; for a trigger a CharacterController will do. Contacts are found at each
// fixed step. One whose collider is disabled or destroyed ends without an exit.
class NO_SCRIPT ContactReceiver {
public:
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}

    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionStay(const Contact&) {}
    virtual void OnCollisionExit(const Contact&) {}

    // Inside CharacterController::Move, on the character's side only, for each thing that it ran into.
    virtual void OnControllerHit(const Contact&) {}

protected:
    ~ContactReceiver() = default;
};

}  // namespace kage
