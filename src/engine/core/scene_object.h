// A named node of the world that carries components.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/any.h"
#include "base/delegate.h"
#include "base/list.h"
#include "base/ref.h"
#include "engine/core/component.h"
#include "engine/core/scene_transform.h"

namespace kage {

// The world owns every object; all else holds a Ref. The memory of a destroyed object or component lasts to the end of
// the frame, so `this` outlives any call.
//
// A dormant tree is never active, is found by no search and outlasts scene loads. Templates are dormant trees, and so
// is whatever is being built: its components run no step until Wake, when all their fields have been filled.
class SceneObject final : public Tracked {
public:
    static Ref<SceneObject> Create(std::string name, Ref<SceneTransform> parent = nullptr);
    static Ref<SceneObject> CreateDormant(std::string name);
    // Brings a dormant root into the active scene, under `parent` if there is one, with its local pose unchanged.
    void Wake(Ref<SceneTransform> parent = nullptr);
    PROPERTY bool IsDormant() const;

    // A copy of the tree, named name + "(Clone)", that takes the SAVED members; references into the tree are remapped.
    static Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneTransform> parent = nullptr);
    static Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vector3 position, Quaternion rotation,
                                        Ref<SceneTransform> parent = nullptr);

    // At the end of the frame in which `delay` seconds of game time have passed. Nothing happens to nothing.
    static void Destroy(Ref<SceneObject> object, float delay = 0);
    static void Destroy(Ref<Component> component, float delay = 0);
    static void DestroyImmediate(Ref<SceneObject> object);
    static void DestroyImmediate(Ref<Component> component);
    // Lets a root, with all below it, survive scene loads.
    void KeepAcrossScenes();
    // True while the tree that holds it is being torn down: its components are being told, and nothing put under
    // it stays.
    NO_SCRIPT bool IsBeingDestroyed() const { return mDestroyed; }

    // These see only active objects. A name may be a path, and a leading "/" ties it to a root.
    static Ref<SceneObject> Find(std::string_view name);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static List<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
    template <class T>
    static List<Ref<T>> FindComponents() {
        return Cast<T>(CollectEverywhere(&IsA<T>));
    }
    template <class T>
    static Ref<T> FindComponent() {
        return FindComponents<T>().Get(0);
    }

    PROPERTY const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    PROPERTY const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    PROPERTY int Layer() const { return mLayer; }
    // A number that is no layer is refused.
    void SetLayer(int layer);
    PROPERTY Ref<SceneTransform> Transform() const { return mTransform; }

    PROPERTY bool ActiveSelf() const { return mActiveSelf; }
    PROPERTY bool ActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);

    // Grows whenever any tree may have changed its shape: an object shown, hidden, moved to another parent or place
    // among its siblings, or destroyed; a component added, destroyed, enabled or disabled; a scale turned to or from
    // zero. What walks trees every frame keeps what it found while this stays.
    NO_SCRIPT static uint64_t HierarchyVersion();
    NO_SCRIPT static void NoteHierarchyChange();

    // On an active object, the component's OnCreated and OnEnabled have run when this returns.
    template <class T>
    Ref<T> AddComponent() {
        return AddFrom(&Make<T>).template As<T>();
    }
    NO_SCRIPT Ref<Component> Attach(std::unique_ptr<Component> component);

    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(First(&IsA<T>));
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    template <class T>
    List<Ref<T>> GetComponents() const {
        return Cast<T>(Collect(&IsA<T>, Reach::Self));
    }
    // Depth first, from this object on. Inactive children are passed over unless asked for.
    template <class T>
    List<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Cast<T>(Collect(&IsA<T>, includeInactive ? Reach::AllChildren : Reach::ActiveChildren));
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(FirstInChildren(&IsA<T>, includeInactive ? Reach::AllChildren : Reach::ActiveChildren));
    }
    // The nearest, from this object upwards.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return static_cast<T*>(FirstUpwards(&IsA<T>));
    }

    // The same by the name of the class. A name that is no component's throws InvalidCast.
    Ref<Component> AddComponent(std::string_view type);
    Ref<Component> GetComponent(std::string_view type) const;
    Ref<Component> GetOrAddComponent(std::string_view type);
    List<Ref<Component>> GetComponents(std::string_view type) const;
    List<Ref<Component>> GetComponentsInChildren(std::string_view type, bool includeInactive = false) const;
    Ref<Component> GetComponentInChildren(std::string_view type, bool includeInactive = false) const;
    Ref<Component> GetComponentInParent(std::string_view type) const;
    static List<Ref<Component>> FindComponents(std::string_view type);

    // In the order they were added; the transform is the first.
    PROPERTY int ComponentCount() const { return mComponents.Count(); }
    Ref<Component> ComponentAt(int index) const { return mComponents[index].get(); }

    // Calls the method on each component that has one: of this object, or of it and all its active descendants.
    void SendMessage(std::string_view method, const Any& argument = {});
    void BroadcastMessage(std::string_view method, const Any& argument = {});

private:
    friend class SceneTransform;
    friend class World;

    using Filter = bool (*)(const Component*);
    enum class Reach { Self, ActiveChildren, AllChildren };

    // What a tree belongs to. Only a root's counts.
    struct Home {
        enum Kind { Scene, Lasting, Dormant } kind = Scene;
        int sceneNumber = 0;
    };

    SceneObject() = default;

    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::make_unique<T>();
    }
    Ref<Component> AddFrom(Component::Maker make);
    // A dormant tree of the same objects and components, still unfilled. `copies` leads from the old ids to the new.
    Ref<SceneObject> CopyStructure(Map<uint64_t, TrackedId>& copies) const;
    // A dormant and inactive copy.
    Ref<SceneObject> Copy() const;

    template <class T>
    static bool IsA(const Component* component) {
        return DynamicCast<const T>(component) != nullptr;
    }
    template <class T>
    static List<Ref<T>> Cast(const List<Ref<Component>>& components) {
        List<Ref<T>> cast;
        for (const Ref<Component> component : components) cast.Add(static_cast<T*>(component.Get()));
        return cast;
    }
    Component* First(Filter filter) const;
    Component* FirstUpwards(Filter filter) const;
    Component* FirstInChildren(Filter filter, Reach reach) const;
    List<Ref<Component>> Collect(Filter filter, Reach reach) const;
    void CollectInto(List<Ref<Component>>& found, Filter filter, Reach reach) const;
    static List<Ref<Component>> CollectEverywhere(Filter filter);

    SceneObject* ParentObject() const;
    void RefreshActivity();
    void SpreadActivity(bool active, List<Ref<Component>>& affected);
    void OnMovedFrom(Ref<SceneObject> oldParent);
    void NotifyChildrenChanged();
    void Send(Reach reach, std::string_view method, const Any& argument);
    void MarkDestroyed();
    void Bury();

    std::string mName;
    std::string mTag = "Untagged";
    int mLayer = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    bool mDestroyed = false;
    Home mHome;
    SceneTransform* mTransform = nullptr;
    List<std::unique_ptr<Component>> mComponents;
    std::list<std::unique_ptr<SceneObject>>::iterator mPlaceInWorld;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return Object()->GetComponent<T>();
}

}  // namespace kage
