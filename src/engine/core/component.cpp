/*
 * Moves a component through creation, enabling, disabling and destruction. SetEnabled and TearDown
 * change the state, and Reconcile compares it with mRunning and runs the steps that are due.
 */
#include "engine/core/component.h"

#include "engine/core/internal/routine_scheduler.h"
#include "engine/core/internal/world.h"
#include "engine/core/scene_object.h"

namespace kage {

Ref<SceneObject> Component::Object() const { return mObject; }

Ref<SceneTransform> Component::Transform() const { return mObject ? mObject->Transform() : nullptr; }

void Component::SetEnabled(bool enabled) {
    if (std::exchange(mEnabled, enabled) == enabled) return;
    SceneObject::NoteHierarchyChange();
    if (mObject) Reconcile();
}

void Component::StopRoutine(std::string_view name) { StopRoutinesOf(TrackingId(), name); }

void Component::StopAllRoutines() { StopRoutinesOf(TrackingId()); }

void Component::Reconcile() {
    if (mLife == Life::New && mObject->ActiveInHierarchy()) {
        mLife = Life::Creating;
        BecomeInstance();
        Guarded(typeid(*this), "OnCreated", [this] { OnCreated(); });
        // OnCreated may have torn the component down, and that must not be undone.
        if (mLife == Life::Creating) mLife = Life::Created;
    }

    const bool running = mLife == Life::Created && mEnabled && mObject->ActiveInHierarchy();
    // Stored before the callbacks, so a SetEnabled from inside one compares with the new state.
    if (std::exchange(mRunning, running) == running) return;
    if (running) {
        World::Get().StartTicking(*this);
        Guarded(typeid(*this), "OnEnabled", [this] { OnEnabled(); });
    } else {
        World::Get().StopTicking(*this);
        Guarded(typeid(*this), "OnDisabled", [this] { OnDisabled(); });
    }
}

void Component::TearDown() {
    const Life was = std::exchange(mLife, Life::Destroyed);
    if (was == Life::New || was == Life::Destroyed) return;
    // With mLife at Destroyed this can only switch off, so OnDisabled comes before OnDestroyed.
    Reconcile();
    Guarded(typeid(*this), "OnDestroyed", [this] { OnDestroyed(); });
}

// Reached from the base versions of the tick steps, which unlists a component that does not
// override them.
void Component::Skip(TickKind kind) {
    mSkippedTicks |= 1 << kind;
    World::Get().Unlist(*this, kind);
}

}  // namespace kage
