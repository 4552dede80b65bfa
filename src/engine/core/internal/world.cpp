/*
 * Lists the components that want each kind of step and calls them in the order they were listed.
 * The lists may change in the middle of a walk: newcomers go at the end, and a leaver's place
 * becomes null until the list is compacted before its next run. Destruction is staged too: targets
 * wait in one list until due, and the dead wait in others until FreeDead.
 */
#include "engine/core/internal/world.h"

#include "engine/core/time.h"

namespace kage {

// Never destroyed: an asset that some static still holds may let go of its template at exit.
World& World::Get() {
    static World& world = *new World;
    return world;
}

// Each set bit of mSkippedTicks leaves out one kind: 5 (binary 101) skips kinds 0 and 2. The
// component must not be listed already, or its earlier slots would be lost.
void World::StartTicking(Component& component) {
    for (int kind = 0; kind < Component::kTickKinds; ++kind) {
        if (component.mSkippedTicks >> kind & 1) continue;
        component.mTickSlots[kind] = static_cast<int32_t>(mTickLists[kind].components.size());
        mTickLists[kind].components.push_back(&component);
    }
}

void World::StopTicking(Component& component) {
    for (int kind = 0; kind < Component::kTickKinds; ++kind) Unlist(component, static_cast<Component::TickKind>(kind));
}

void World::Unlist(Component& component, Component::TickKind kind) {
    // The slot becomes -1 here, so a second call does nothing.
    const int32_t slot = std::exchange(component.mTickSlots[kind], -1);
    if (slot < 0) return;
    mTickLists[kind].components[slot] = nullptr;
    mTickLists[kind].hasGaps = true;
}

void World::CloseGaps(Component::TickKind kind) {
    TickList& list = mTickLists[kind];
    if (!std::exchange(list.hasGaps, false)) return;
    std::erase(list.components, nullptr);
    // The rest have moved up and need new slots: of A, null, C, the slot of C goes from 2 to 1.
    int32_t slot = 0;
    for (Component* component : list.components) component->mTickSlots[kind] = slot++;
}

void World::RunFirstFrames() {
    std::vector<Component*>& waiting = mTickLists[Component::kFirstFrame].components;
    // The size is read afresh each time, so a component that starts during another's OnFirstFrame
    // still gets its own in this pass.
    for (size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i];
        if (!component) continue;
        component->Skip(Component::kFirstFrame);
        Guarded(typeid(*component), "OnFirstFrame", [component] { component->OnFirstFrame(); });
    }
    waiting.clear();
}

void World::Run(Component::TickKind kind, void (Component::*step)(), std::string_view name) {
    RunFirstFrames();
    CloseGaps(kind);
    const std::vector<Component*>& components = mTickLists[kind].components;
    // The count is taken once, so what a step adds waits for the next run, after its first frame.
    // Adding may also move the vector's storage, hence the index.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i]) Guarded(typeid(*component), name, [&] { (component->*step)(); });
    }
}

void World::RunFixedSteps() { Run(Component::kFixedStep, &Component::OnFixedStep, "OnFixedStep"); }

void World::RunFrames() { Run(Component::kFrame, &Component::OnFrame, "OnFrame"); }

void World::RunLateFrames() { Run(Component::kLateFrame, &Component::OnLateFrame, "OnLateFrame"); }

template <class Step>
void World::TellAll(std::string_view name, Step step) {
    for (const Ref<Component> listed : SceneObject::FindComponents<Component>()) {
        if (Component* component = listed.Get()) Guarded(typeid(*component), name, [&] { step(*component); });
    }
}

void World::TellPause(bool paused) {
    TellAll("OnAppPause", [paused](Component& component) { component.OnAppPause(paused); });
}

void World::TellFocus(bool focused) {
    TellAll("OnAppFocus", [focused](Component& component) { component.OnAppFocus(focused); });
}

void World::TellQuit() {
    TellAll("OnAppQuit", [](Component& component) { component.OnAppQuit(); });
}

void World::Doom(Ref<Tracked> target, float delay) {
    // Without a delay it is due at 0, a time that has come whenever DestroyDoomed looks; a delay
    // of 2 at time 10 makes it due at 12.
    if (target) mDoomed.push_back({target, delay > 0 ? Time::Now() + delay : 0});
}

void World::DestroyDoomed() {
    // Destroying may doom more, so the size is read afresh and no reference into the list is kept
    // across the calls.
    for (size_t i = 0; i < mDoomed.size(); ++i) {
        if (mDoomed[i].due > Time::Now()) continue;
        const Ref<Tracked> target = std::exchange(mDoomed[i].target, nullptr);
        SceneObject::DestroyImmediate(target.As<SceneObject>());
        SceneObject::DestroyImmediate(target.As<Component>());
    }
    std::erase_if(mDoomed, [](const Doomed& doomed) { return !doomed.target; });
}

void World::FreeDead() {
    // A destructor may drop the last hold on a template, which then dies too.
    while (!deadComponents.empty() || !deadObjects.empty()) {
        // Emptied through a temporary, so that what dies meanwhile lands in a fresh list and the
        // loop comes round for it.
        std::exchange(deadComponents, {}).clear();
        std::exchange(deadObjects, {}).clear();
    }
}

List<Ref<SceneObject>> World::RootsOf(int sceneNumber) const {
    List<Ref<SceneObject>> roots;
    for (const auto& object : objects) {
        if (object->ParentObject() || object->mHome.kind != SceneObject::Home::Scene) continue;
        if (sceneNumber == kEveryScene || object->mHome.sceneNumber == sceneNumber) roots.Add(object.get());
    }
    return roots;
}

// Works in two passes, so that every root has its scene, and the active ones have spread their
// activity, before the first component is reconciled.
void World::WakeInto(int sceneNumber, const List<Ref<SceneObject>>& roots) {
    List<Ref<Component>> affected;
    for (const Ref<SceneObject> root : roots) {
        if (!root) continue;
        root->mHome = {SceneObject::Home::Scene, sceneNumber};
        if (root->mActiveSelf) root->SpreadActivity(true, affected);
    }
    for (const Ref<Component> component : affected) {
        if (component) component->Reconcile();
    }
}

void World::DestroyEverything() {
    // Newest first, so that the managers outlast what they manage.
    while (!objects.empty()) SceneObject::DestroyImmediate(objects.back()->Transform()->Root()->Object());
    mDoomed.clear();
    FreeDead();
    activeScene = 0;
}

}  // namespace kage
