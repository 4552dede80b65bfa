/*
 * Builds, searches, switches and tears down the tree of objects that World owns. An object starts
 * dormant with only its transform; once it is awake, its activity follows from its own flag and
 * from the objects above it. RefreshActivity works that out after a change, spreads it down the
 * tree and has the affected components reconcile. Destruction marks the whole tree, runs the
 * components' last steps and then moves the objects to World's lists of the dead. Steps may
 * switch, move or destroy other objects, so the walks that run them hold Refs and test them again.
 */
#include "engine/core/scene_object.h"

#include "base/log.h"
#include "engine/core/internal/world.h"
#include "engine/core/layers.h"

namespace kage {
namespace {

uint64_t gHierarchyVersion = 0;

// A list of components to walk, lent for one call and kept for reuse: pooled objects are switched on and off and moved
// at every use. The steps that run while one is walked may switch and move other objects, which borrow lists of their
// own.
class ScratchComponents {
public:
    ScratchComponents() : list(Borrow()) {}
    ~ScratchComponents() {
        list.Clear();
        --sDepth;
    }
    ScratchComponents(const ScratchComponents&) = delete;
    ScratchComponents& operator=(const ScratchComponents&) = delete;

    List<Ref<Component>>& list;

private:
    static List<Ref<Component>>& Borrow() {
        static List<std::unique_ptr<List<Ref<Component>>>> lists;
        // The outermost walk borrows lists[0], and a step in it that switches another object
        // borrows lists[1]. The lists are held by pointer so that adding one here does not move
        // those already lent.
        if (sDepth == lists.Count()) lists.Add(std::make_unique<List<Ref<Component>>>());
        return *lists[sDepth++];
    }
    static inline int sDepth = 0;
};

bool Anything(const Component*) { return true; }

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneTransform> parent) {
    const Ref<SceneObject> object = CreateDormant(std::move(name));
    object->Wake(parent);
    return object;
}

Ref<SceneObject> SceneObject::CreateDormant(std::string name) {
    auto& objects = World::Get().objects;
    SceneObject& object = *objects.emplace_back(new SceneObject);
    // An iterator into a std::list stays valid while others come and go, so Bury can move the
    // object out without a search.
    object.mPlaceInWorld = std::prev(objects.end());
    object.mName = std::move(name);
    object.mHome = {Home::Dormant};
    // The transform has to come first: ParentObject reads through mTransform, and Attach expects
    // it at mComponents[0] when another kind of transform replaces it.
    object.AddComponent<SceneTransform>();
    return &object;
}

void SceneObject::Wake(Ref<SceneTransform> parent) {
    if (mHome.kind != Home::Dormant || ParentObject()) return;
    // The home changes before the activity is worked out, since RefreshActivity holds a dormant
    // root to be inactive.
    mHome = {Home::Scene, World::Get().activeScene};
    mTransform->SetParent(parent, false);
    RefreshActivity();
}

bool SceneObject::IsDormant() const {
    // The root's home decides for its whole tree; the home of a child is not looked at.
    return ParentObject() ? ParentObject()->IsDormant() : mHome.kind == Home::Dormant;
}

void SceneObject::KeepAcrossScenes() {
    if (mHome.kind == Home::Scene) mHome = {Home::Lasting};
}

void SceneObject::Destroy(Ref<SceneObject> object, float delay) { World::Get().Doom(object, delay); }

void SceneObject::Destroy(Ref<Component> component, float delay) { World::Get().Doom(component, delay); }

void SceneObject::DestroyImmediate(Ref<SceneObject> object) {
    if (!object || object->mDestroyed) return;
    SceneObject& doomed = *object;
    const Ref<SceneObject> parent = doomed.ParentObject();

    // The whole tree stays readable until its last component has been told.
    doomed.MarkDestroyed();
    // Gathered before the first step runs, because the steps set off by RefreshActivity may
    // already rearrange the tree.
    const List<Ref<Component>> components = doomed.Collect(&Anything, Reach::AllChildren);
    doomed.RefreshActivity();
    for (const Ref<Component> component : components) {
        // A step may have moved part of the tree elsewhere, and OnMovedFrom then clears mDestroyed
        // there. Such objects live on, so their components are passed over.
        if (component && component->mObject->mDestroyed) component->TearDown();
    }
    // A step may have destroyed the parent too, whose Bury takes this object along. Its Ref is
    // null then, and it must not be buried a second time.
    if (!object) return;
    doomed.mTransform->Link(nullptr);
    doomed.Bury();
    if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::DestroyImmediate(Ref<Component> component) {
    if (!component || component->mLife == Component::Life::Destroyed) return;
    SceneObject& object = *component->mObject;
    if (component == object.mTransform) {
        Log::Error("the transform of {} can only be destroyed with its object", object.mName);
        return;
    }
    NoteHierarchyChange();
    component->TearDown();
    if (!component) return;
    // The index is looked up only after TearDown, whose steps may add or remove components and so
    // shift the list.
    const int index = object.mComponents.FindIndex([&](const auto& listed) { return component == listed.get(); });
    component->Retire();
    // Ownership passes to World instead of ending here, so the component's memory outlasts a call
    // that is still running inside it.
    World::Get().deadComponents.push_back(object.mComponents.RemoveAt(index));
}

void SceneObject::MarkDestroyed() {
    mDestroyed = true;
    for (SceneTransform* child : mTransform->mChildren) child->mObject->MarkDestroyed();
}

void SceneObject::Bury() {
    // Children are buried before their parent. The exchange empties the child list first, so the
    // dead parent keeps no pointers to them.
    for (SceneTransform* child : std::exchange(mTransform->mChildren, {})) child->mObject->Bury();
    mTransform->mParent = nullptr;
    for (const auto& component : mComponents) component->Retire();
    Retire();
    World& world = World::Get();
    world.deadObjects.splice(world.deadObjects.end(), world.objects, mPlaceInWorld);
}

Ref<SceneObject> SceneObject::Find(std::string_view name) {
    const bool fromRoot = name.starts_with('/');
    // "/Canvas/Panel/Icon" is split into the name "Canvas", which must belong to a root, and the
    // rest "Panel/Icon", which is looked up below it. Without the leading slash, the first name
    // may match an object at any depth. A match that is inactive, or lacks the rest, does not end
    // the search.
    if (fromRoot) name.remove_prefix(1);
    const size_t slash = name.find('/');
    const std::string_view rest = slash == name.npos ? "" : name.substr(slash + 1);

    for (const auto& object : World::Get().objects) {
        if (!object->mActiveInHierarchy || object->mName != name.substr(0, slash)) continue;
        if (fromRoot && object->ParentObject()) continue;
        const Ref<SceneTransform> found = object->mTransform->Find(rest);
        if (found && found->mObject->mActiveInHierarchy) return found->mObject;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) { return FindAllWithTag(tag).Get(0); }

List<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
    List<Ref<SceneObject>> found;
    for (const auto& object : World::Get().objects) {
        if (object->mActiveInHierarchy && object->mTag == tag) found.Add(object.get());
    }
    return found;
}

void SceneObject::SetLayer(int layer) {
    // Every bit of kEverything is set, so this is purely a range test: 0 and 31 pass, -1 and 32 do
    // not.
    if (Layers::IsInMask(layer, Layers::kEverything)) {
        if (std::exchange(mLayer, layer) != layer && World::Get().layerChanged) World::Get().layerChanged(*this);
    } else {
        Log::Error("{} cannot be put on layer {}", mName, layer);
    }
}

void SceneObject::SetActive(bool active) {
    // Counted here as well, because below an inactive parent RefreshActivity finds no change and
    // returns early, though searches that go by mActiveSelf now give another result.
    if (std::exchange(mActiveSelf, active) != active) NoteHierarchyChange();
    RefreshActivity();
}

uint64_t SceneObject::HierarchyVersion() { return gHierarchyVersion; }

void SceneObject::NoteHierarchyChange() { ++gHierarchyVersion; }

Ref<Component> SceneObject::AddFrom(Component::Maker make) {
    std::unique_ptr<Component> component = make();
    component->mMaker = make;
    return Attach(std::move(component));
}

Ref<Component> SceneObject::Attach(std::unique_ptr<Component> component) {
    if (mDestroyed) return nullptr;
    NoteHierarchyChange();
    Component& added = *component;
    added.mObject = this;

    auto* transform = dynamic_cast<SceneTransform*>(&added);
    if (transform && mTransform) {
        // Only a plain SceneTransform gives way, and only to a derived kind. In the other cases
        // the new component is dropped and the caller gets the transform that is already there.
        if (typeid(*mTransform) != typeid(SceneTransform) || typeid(added) == typeid(SceneTransform)) return mTransform;
        mTransform->TearDown();
        transform->TakePlaceOf(*mTransform);
        mTransform = transform;
        // The new transform takes over slot 0, and the old one goes to World's dead components, so
        // a pointer still in use on the stack does not dangle.
        World::Get().deadComponents.push_back(std::exchange(mComponents[0], std::move(component)));
        transform->OnAttached(true);
    } else {
        if (transform) mTransform = transform;
        mComponents.Add(std::move(component));
    }
    // Comes last, when mObject and mTransform are set, so that whatever steps it runs find the
    // object complete.
    added.Reconcile();
    return &added;
}

void SceneObject::SendMessage(std::string_view method, const Any& argument) { Send(Reach::Self, method, argument); }

void SceneObject::BroadcastMessage(std::string_view method, const Any& argument) {
    Send(Reach::ActiveChildren, method, argument);
}

void SceneObject::Send(Reach reach, std::string_view method, const Any& argument) {
    if (!mActiveInHierarchy) return;
    // The receivers are gathered before the first call: a component added by a handler is not
    // called, and one destroyed by a handler is skipped through its null Ref.
    for (const Ref<Component> component : Collect(&Anything, reach)) {
        if (Component* receiver = component.Get()) {
            Guarded(typeid(*receiver), method, [&] { receiver->CallByName(method, argument); });
        }
    }
}

Component* SceneObject::First(Filter filter) const {
    for (const auto& component : mComponents) {
        if (filter(component.get())) return component.get();
    }
    return nullptr;
}

Component* SceneObject::FirstInChildren(Filter filter, Reach reach) const {
    if (Component* found = First(filter)) return found;
    for (int i = 0; i < mTransform->mChildren.Count(); ++i) {
        const SceneObject& child = *mTransform->mChildren[i]->mObject;
        // Only children are tested, so the object where the search starts counts even while it is
        // switched off. A child that is switched off hides everything below it.
        if (reach != Reach::AllChildren && !child.mActiveSelf) continue;
        if (Component* found = child.FirstInChildren(filter, reach)) return found;
    }
    return nullptr;
}

Component* SceneObject::FirstUpwards(Filter filter) const {
    Component* found = First(filter);
    return found || !ParentObject() ? found : ParentObject()->FirstUpwards(filter);
}

List<Ref<Component>> SceneObject::Collect(Filter filter, Reach reach) const {
    List<Ref<Component>> found;
    CollectInto(found, filter, reach);
    return found;
}

void SceneObject::CollectInto(List<Ref<Component>>& found, Filter filter, Reach reach) const {
    for (const auto& component : mComponents) {
        if (filter(component.get())) found.Add(component.get());
    }
    if (reach == Reach::Self) return;
    for (const SceneTransform* child : mTransform->mChildren) {
        if (reach == Reach::AllChildren || child->mObject->mActiveSelf)
            child->mObject->CollectInto(found, filter, reach);
    }
}

List<Ref<Component>> SceneObject::CollectEverywhere(Filter filter) {
    List<Ref<Component>> found;
    for (const auto& object : World::Get().objects) {
        // Every object stands in World's list itself, so each gives only its own components; going
        // down into children would list theirs twice.
        if (object->mActiveInHierarchy) object->CollectInto(found, filter, Reach::Self);
    }
    return found;
}

SceneObject* SceneObject::ParentObject() const { return mTransform->mParent ? mTransform->mParent->mObject : nullptr; }

void SceneObject::RefreshActivity() {
    // A root has nothing above it and counts as active unless it is dormant.
    const bool above = ParentObject() ? ParentObject()->mActiveInHierarchy : mHome.kind != Home::Dormant;
    const bool active = above && mActiveSelf && !mDestroyed;
    if (active == mActiveInHierarchy) return;
    NoteHierarchyChange();

    // All flags change before any step runs, so that each step sees the whole tree as it will be.
    const ScratchComponents scratch;
    List<Ref<Component>>& affected = scratch.list;
    SpreadActivity(active, affected);
    for (int i = 0; i < affected.Count(); ++i) {
        const Ref<Component> component = affected[i];
        // Routines end before the component reconciles. Ending one runs the destructors of its
        // locals, which may destroy the component, so the Ref is tested again on the next line.
        if (component && !active) component->StopAllRoutines();
        if (component) component->Reconcile();
    }
}

void SceneObject::SpreadActivity(bool active, List<Ref<Component>>& affected) {
    mActiveInHierarchy = active;
    CollectInto(affected, &Anything, Reach::Self);
    for (const SceneTransform* child : mTransform->mChildren) {
        SceneObject& object = *child->mObject;
        const bool childActive = active && object.mActiveSelf && !object.mDestroyed;
        // A child whose state stays the same is skipped with all below it: if it is switched off
        // itself, its subtree was inactive before and remains so.
        if (childActive != object.mActiveInHierarchy) object.SpreadActivity(childActive, affected);
    }
}

void SceneObject::OnMovedFrom(Ref<SceneObject> oldParent) {
    if (mDestroyed) {
        // It leaves a tree that is being destroyed, unless its own turn has come already.
        if (mTransform->mLife == Component::Life::Destroyed) return mTransform->Link(oldParent->mTransform);
        // Moved out in time, the object is spared with its whole subtree. Each object has at least
        // a transform, so going through the components reaches every one of them.
        for (const Ref<Component> saved : Collect(&Anything, Reach::AllChildren)) saved->mObject->mDestroyed = false;
    }
    const Ref<SceneObject> newParent = ParentObject();
    // The components hear of the new parent while they still have their old activity;
    // RefreshActivity switches them afterwards if the new place calls for it.
    if (mActiveInHierarchy) {
        const ScratchComponents scratch;
        CollectInto(scratch.list, &Anything, Reach::ActiveChildren);
        for (int i = 0; i < scratch.list.Count(); ++i) {
            Component* component = scratch.list[i].Get();
            if (!component || component->mLife != Component::Life::Created) continue;
            Guarded(typeid(*component), "OnParentChanged", [&] { component->OnParentChanged(); });
        }
    }
    RefreshActivity();
    // Both parents are held as Refs and tested only now, since the steps above may have destroyed
    // either.
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (newParent) newParent->NotifyChildrenChanged();
}

void SceneObject::NotifyChildrenChanged() {
    // The count is read anew in each round because a handler may add or remove components.
    for (int i = 0; i < mComponents.Count(); ++i) {
        Component& component = *mComponents[i];
        if (component.mLife != Component::Life::Created) continue;
        Guarded(typeid(component), "OnChildrenChanged", [&] { component.OnChildrenChanged(); });
    }
}

}  // namespace kage
