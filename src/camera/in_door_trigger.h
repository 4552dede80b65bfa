// A house's inside: the local player standing in it is indoors, and the rain moves off when the player walks in.
#pragma once

#include "base/math.h"
#include "engine/core/component.h"
#include "engine/physics/contact_receiver.h"

namespace kage {

class InDoorTrigger : public Component, public ContactReceiver {
public:
    // How far the rain moves, horizontally, away from the trigger toward the player who enters.
    static constexpr float kRainPush = 7.5f;

    // The push for a player at `player` entering at `anchor`; none when they stand level with each other.
    static Vector3 RainPush(Vector3 anchor, Vector3 player);

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
};

}  // namespace kage
