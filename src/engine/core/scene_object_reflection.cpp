// What objects and components do through the class table: copies, calls by name, and components by the name of their
// class.
#include <fmt/format.h>

#include "base/reflection_values.h"
#include "engine/core/scene_object.h"

namespace kage {
namespace {

// Lets Collect and CollectEverywhere return their whole reach, which OfClass then narrows by a
// class known only at run time.
bool Anything(const Component*) { return true; }

// Turns a name into its entry in the class table. An unknown name and a class that does not derive
// from Component throw alike, so callers get a reference and have nothing to check.
const reflect::Class& ComponentClass(std::string_view name) {
    const reflect::Class* found = reflect::FindClass(name);
    if (!found || !reflect::DerivesFrom(*found->id, *reflect::FindClass(typeid(Component)))) {
        throw InvalidCast(fmt::format("there is no component named '{}'", name));
    }
    return *found;
}

std::unique_ptr<Component> MakeComponent(const std::type_info& type) {
    const reflect::Class* listed = reflect::FindClass(type);
    // Being listed is not enough, since an entry may have no construct function.
    if (!listed || !listed->lifetime.construct) throw InvalidCast(TypeName(type) + " cannot be created by name");
    // Allocated as `new` would, since it is deleted through its virtual destructor.
    std::unique_ptr<void, void (*)(void*)> room(::operator new(listed->lifetime.size), &::operator delete);
    // Until this returns, `room` frees the raw memory without running a destructor, so a
    // constructor that throws leaks nothing.
    listed->lifetime.construct(room.get());
    // The address is that of the whole object. CastToBase moves it to the Component part, which a
    // static_cast from void* could not do by itself.
    return std::unique_ptr<Component>(static_cast<Component*>(CastToBase(room.release(), type, typeid(Component))));
}

List<Ref<Component>> OfClass(const List<Ref<Component>>& components, std::string_view name) {
    // Looked up before the list is walked, so a wrong name throws even when there are no
    // components to test.
    const reflect::Class& wanted = ComponentClass(name);
    return components.Where([&](Ref<Component> listed) {
        const Component& component = *listed;
        // typeid of a reference gives the class the object really has, so classes derived from the
        // wanted one match too.
        return reflect::DerivesFrom(typeid(component), wanted);
    });
}

}  // namespace

bool Component::CallByName(std::string_view method, const Any& argument) {
    return reflect::CallByName(reflect::WholeOf(*this), method, {&argument, 1}).has_value();
}

Ref<Component> Component::GetComponent(std::string_view type) const { return Object()->GetComponent(type); }

Ref<Component> SceneObject::AddComponent(std::string_view type) {
    return Attach(MakeComponent(*ComponentClass(type).id));
}

Ref<Component> SceneObject::GetComponent(std::string_view type) const { return GetComponents(type).Get(0); }

Ref<Component> SceneObject::GetOrAddComponent(std::string_view type) {
    // A wrong name throws here, before anything is added.
    const Ref<Component> found = GetComponent(type);
    return found ? found : AddComponent(type);
}

List<Ref<Component>> SceneObject::GetComponents(std::string_view type) const {
    return OfClass(Collect(&Anything, Reach::Self), type);
}

List<Ref<Component>> SceneObject::GetComponentsInChildren(std::string_view type, bool includeInactive) const {
    return OfClass(Collect(&Anything, includeInactive ? Reach::AllChildren : Reach::ActiveChildren), type);
}

Ref<Component> SceneObject::GetComponentInChildren(std::string_view type, bool includeInactive) const {
    return GetComponentsInChildren(type, includeInactive).Get(0);
}

Ref<Component> SceneObject::GetComponentInParent(std::string_view type) const {
    // This object is asked before its parent, so the nearest match wins.
    const Ref<Component> found = GetComponent(type);
    return found || !ParentObject() ? found : ParentObject()->GetComponentInParent(type);
}

List<Ref<Component>> SceneObject::FindComponents(std::string_view type) {
    return OfClass(CollectEverywhere(&Anything), type);
}

Ref<SceneObject> SceneObject::Instantiate(Ref<SceneObject> original, Ref<SceneTransform> parent) {
    const Ref<SceneObject> copy = original->Copy();
    // Copy hands back an inactive root. Its flag must be set before Wake, which brings the tree
    // into the scene with its fields already filled.
    copy->mActiveSelf = original->mActiveSelf;
    copy->Wake(parent);
    return copy;
}

Ref<SceneObject> SceneObject::Instantiate(Ref<SceneObject> original, Vector3 position, Quaternion rotation,
                                          Ref<SceneTransform> parent) {
    const bool active = original->mActiveSelf;
    const Ref<SceneObject> copy = original->Copy();
    // Woken while still inactive, so the pose is in place before SetActive lets the components
    // run. The pose is a world one and is converted through the parent, so it can only be set once
    // Wake has attached the copy.
    copy->Wake(parent);
    copy->mTransform->SetPosition(position);
    copy->mTransform->SetRotation(rotation);
    copy->SetActive(active);
    return copy;
}

// Works in two passes. The structure comes first, so that by the time values are copied every
// object and component has its entry in `copies`, and a reference to something further down the
// tree can be remapped.
Ref<SceneObject> SceneObject::Copy() const {
    Map<uint64_t, TrackedId> copies;
    const Ref<SceneObject> copy = CopyStructure(copies);
    copy->mName += "(Clone)";
    // Only the root is switched off; the objects below keep the flags CopyStructure gave them.
    copy->mActiveSelf = false;

    // An id with no entry comes back as it is, so a reference to something outside the tree still
    // points to the same thing in the copy.
    const std::function<TrackedId(TrackedId)> remap = [&](TrackedId id) { return copies.Get(id.Bits(), id); };
    for (const Ref<Component> source : Collect(&Anything, Reach::AllChildren)) {
        Tracked* target = copies.Get(source.Id().Bits()).Resolve();
        if (source && target) reflect::CopySaved(reflect::WholeOf(*source), reflect::WholeOf(*target), remap);
    }
    return copy;
}

Ref<SceneObject> SceneObject::CopyStructure(Map<uint64_t, TrackedId>& copies) const {
    const Ref<SceneObject> copy = CreateDormant(mName);
    copy->mTag = mTag;
    copy->mLayer = mLayer;
    copy->mActiveSelf = mActiveSelf;
    // Objects are entered as well as components, since a saved reference may lead to either. The
    // one map is filled by the whole recursion.
    copies.Set(TrackingId().Bits(), copy.Id());
    for (const auto& listed : mComponents) {
        const Component& component = *listed;
        // A component that carries its maker is built with it; the rest go through the class
        // table, which throws for a class it cannot construct.
        const Ref<Component> added =
            component.mMaker ? copy->AddFrom(component.mMaker) : copy->Attach(MakeComponent(typeid(component)));
        copies.Set(component.TrackingId().Bits(), added.Id());
    }
    for (const SceneTransform* child : mTransform->mChildren) {
        // The child's whole subtree is built before it is attached. Link appends, so siblings keep
        // their order, and `false` leaves the local pose alone.
        child->mObject->CopyStructure(copies)->mTransform->SetParent(copy->mTransform, false);
    }
    return copy;
}

}  // namespace kage
