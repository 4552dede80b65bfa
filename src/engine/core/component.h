// A piece of behaviour on a scene object.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/any.h"
#include "base/ref.h"
#include "engine/core/routine.h"

namespace kage {

class SceneObject;
class SceneTransform;

// A subclass overrides the steps that it needs. It is not attached until after its constructor, so set-up belongs in
// OnCreated, and tear-down in OnDestroyed. An exception out of a step is logged and the frame goes on.
class Component : public Tracked {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    PROPERTY Ref<SceneObject> Object() const;
    PROPERTY Ref<SceneTransform> Transform() const;

    SAVED bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    PROPERTY bool IsActiveAndEnabled() const { return mRunning; }

    // The first T on the same object. Defined in scene_object.h.
    template <class T>
    Ref<T> GetComponent() const;
    Ref<Component> GetComponent(std::string_view type) const;

    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Calls the public method of that name, with the argument if it takes one; false if there is none.
    bool CallByName(std::string_view method, const Any& argument = {});
    // The same after `delay` seconds of game time, whether or not the component is enabled by then.
    void Invoke(std::string method, float delay);
    void InvokeRepeating(std::string method, float delay, float interval);
    // An empty name stands for every method.
    void CancelInvoke(std::string_view method = {});
    bool IsInvoking(std::string_view method = {}) const;

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class World;
    friend struct DelayedCalls;
    template <class T>
    friend class Manager;

    using Maker = std::unique_ptr<Component> (*)();
    enum TickKind { kFirstFrame, kFrame, kLateFrame, kFixedStep, kTickKinds };
    enum class Life : uint8_t { New, Creating, Created, Destroyed };

    // Once, as soon as the object is active: inside AddComponent, or at its first activation.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once, before the first OnFrame or OnFixedStep.
    virtual void OnFirstFrame() {}
    // These run while it is active and enabled, in the order of enabling. One that is not overridden costs nothing.
    virtual void OnFrame() { Skip(kFrame); }
    virtual void OnLateFrame() { Skip(kLateFrame); }
    virtual void OnFixedStep() { Skip(kFixedStep); }
    virtual void OnDisabled() {}
    // Only if OnCreated has run. References to the component and its object are still good.
    virtual void OnDestroyed() {}

    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    virtual void BecomeInstance() {}

    // Runs whichever of the creation, enable and disable steps the present state calls for.
    void Reconcile();
    void TearDown();
    void Skip(TickKind kind);

    SceneObject* mObject = nullptr;
    // Makes another of its class, which the class table may not list. Null if it was added by name.
    Maker mMaker = nullptr;
    // Its place in each of the world's tick lists, or -1.
    std::array<int32_t, kTickKinds> mTickSlots{-1, -1, -1, -1};
    uint8_t mSkippedTicks = 0;
    // How many delayed calls wait for it, so that cancelling none costs nothing and cancelling some stops early.
    uint16_t mPendingCalls = 0;
    Life mLife = Life::New;
    bool mEnabled = true;
    bool mRunning = false;
};

}  // namespace kage
