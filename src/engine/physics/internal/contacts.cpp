/*
 * Moves the rigidbodies, finds what they and the characters touch, and turns the difference
 * between two steps into enter, stay and exit calls. StepContacts sets the previous touches aside,
 * then StepBody and the character pass fill gTouches through FindTouches. Calls go out only once
 * all moving and searching is done, so neither list changes while it is compared. A pair is listed
 * once, whichever side found it, and Tell then addresses both sides.
 */
#include "engine/physics/internal/contacts.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/roster.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/internal/collision_world.h"
#include "engine/physics/rigidbody.h"

namespace kage {
namespace {

// Solids this near still touch, so a body that was pushed out of one stays in contact with it.
constexpr float kTouchingDistance = 0.01f;

// The values index the call tables in TellOneSide, so both must keep this order.
enum class Change { Enter, Stay, Exit };

struct Touch {
    Ref<Collider> collider;
    Contact contact;
    bool trigger;

    // Two moving bodies find each other from opposite sides, so A with B equals B with A. A
    // collider that switches isTrigger makes a new pair: the old one exits and the new one enters.
    bool IsPairOf(const Touch& other) const {
        return trigger == other.trigger &&
               ((collider == other.collider && contact.collider == other.contact.collider) ||
                (collider == other.contact.collider && contact.collider == other.collider));
    }
};

Roster<Rigidbody> gBodies;
Roster<CharacterController> gCharacters;
std::vector<Touch> gTouches;
std::vector<Touch> gEarlierTouches;

bool Includes(const std::vector<Touch>& touches, const Touch& touch) {
    return std::ranges::any_of(touches, [&](const Touch& listed) { return listed.IsPairOf(touch); });
}

// `body` is null for a collider that meets only triggers.
void FindTouches(Collider& collider, Rigidbody* body) {
    const Ref<SceneObject> object = collider.Object();
    // The filter borrows this lambda, so it needs a name that outlives the query.
    const auto meets = [&](const ColliderBody& other) {
        return (body || collider.isTrigger || other.collider.isTrigger) && other.collider.Object() != object &&
               Physics::LayersCollide(object->Layer(), other.Layer());
    };
    const BodyFilter filter(meets, CollidingLayers(object->Layer()));
    for (const auto& [contact, depth] : CollisionWorld::Get().Overlaps(collider, kTouchingDistance, filter)) {
        const Touch touch{&collider, contact, collider.isTrigger || contact.collider->isTrigger};
        // The touching distance is slack for solids only; a trigger that is merely near does not
        // count.
        if (touch.trigger && depth < 0) continue;
        // A pair already listed from the other side is not added again, but the push below still
        // applies to this body.
        if (!Includes(gTouches, touch)) gTouches.push_back(touch);
        // Past this line `body` is not null: `meets` lets two solids through only when there is a
        // body.
        if (touch.trigger || depth <= 0) continue;
        object->Transform()->Translate(contact.normal * depth, true);
        // Takes away only the speed into the surface. With normal (0, 1, 0), velocity (3, -5, 0)
        // becomes (3, 0, 0), while an upward velocity is kept.
        body->velocity -= contact.normal * std::min(Vector3::Dot(body->velocity, contact.normal), 0.0f);
    }
}

void StepBody(Rigidbody& body) {
    const Ref<SceneObject> object = body.Object();
    if (!body.isKinematic) {
        // Gravity changes the velocity before the move, so a body at rest already falls in its
        // first step: with a delta of 0.02 it reaches -0.1962 and sinks 0.003924.
        if (body.useGravity) body.velocity.y += Rigidbody::kGravity * Time::Delta();
        if (body.velocity != Vector3::Zero()) object->Transform()->Translate(body.velocity * Time::Delta(), true);
    }
    for (int i = 0; i < object->ComponentCount(); ++i) {
        if (const Ref<Collider> collider = object->ComponentAt(i).As<Collider>()) {
            FindTouches(*collider, body.isKinematic ? nullptr : &body);
        }
    }
}

void TellOneSide(Ref<Collider> collider, const Contact& contact, bool trigger, Change change) {
    using Receiver = ContactReceiver;
    constexpr std::array kTriggerCalls{&Receiver::OnTriggerEnter, &Receiver::OnTriggerStay, &Receiver::OnTriggerExit};
    constexpr std::array kCollisionCalls{&Receiver::OnCollisionEnter, &Receiver::OnCollisionStay,
                                         &Receiver::OnCollisionExit};
    const auto isLive = [](Ref<Collider> side) { return side && side->IsActiveAndEnabled(); };
    // Checked before each side is told, since an earlier receiver may have disabled or destroyed
    // either collider. A pair that ended that way gets no exit call.
    if (!isLive(collider) || !isLive(contact.collider)) return;
    TellReceivers(collider->Object(), trigger ? "OnTrigger" : "OnCollision", [&](Receiver& receiver) {
        if (trigger) return (receiver.*kTriggerCalls[static_cast<int>(change)])(contact.collider);
        (receiver.*kCollisionCalls[static_cast<int>(change)])(contact);
    });
}

void Tell(const Touch& touch, Change change) {
    TellOneSide(touch.collider, touch.contact, touch.trigger, change);
    // The normal leads from the other collider towards the one being told, so the second side gets
    // it reversed.
    TellOneSide(touch.contact.collider, {touch.collider, touch.contact.point, -touch.contact.normal}, touch.trigger,
                change);
}

void StepContacts() {
    std::swap(gTouches, gEarlierTouches);
    gTouches.clear();
    gBodies.ForEach("Step", StepBody);
    // Characters follow the bodies, so they are tested against the new positions; without a body
    // they meet only triggers.
    gCharacters.ForEach("Step", [](CharacterController& character) { FindTouches(character, nullptr); });

    // Exits come first, so that a move from one volume straight into the next ends inside.
    for (const Touch& touch : gEarlierTouches) {
        if (!Includes(gTouches, touch)) Tell(touch, Change::Exit);
    }
    for (const Touch& touch : gTouches) Tell(touch, Includes(gEarlierTouches, touch) ? Change::Stay : Change::Enter);
}

const FrameSystem kStepContacts(FramePhase::Physics, StepContacts);

}  // namespace

void WatchContacts(Rigidbody& body) { gBodies.Join(&body); }

void WatchContacts(CharacterController& character) { gCharacters.Join(&character); }

}  // namespace kage
