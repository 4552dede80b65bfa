// Bases for classes with one instance that is made at first use. Managers are not among them: Main creates those.
#pragma once

#include "base/errors.h"
#include "base/shared.h"
#include "engine/core/scene_object.h"

namespace kage {

// A subclass that has a creation step of its own calls this one's first.
template <class T>
class MonoSingleton : public Component {
public:
    // One that is in the scenes already, or else a new one on an object named after the class.
    static Ref<T> Instance() {
        if (!sInstance) sInstance = SceneObject::FindComponent<T>();
        if (!sInstance) sInstance = SceneObject::Create(TypeName(typeid(T)))->AddComponent<T>();
        return sInstance;
    }

    virtual void Init(Ref<SceneObject> parent, bool nodestory, bool /*show*/) {
        if (!parent) return;
        if (nodestory) parent->KeepAcrossScenes();
        Transform()->SetParent(parent->Transform());
    }
    virtual void Dispose() {}
    void Startup() {}

    void DestroySelf() {
        Dispose();
        sInstance = nullptr;
        // So that no search finds it during the rest of the frame.
        Object()->SetActive(false);
        SceneObject::Destroy(Object());
    }

protected:
    void OnCreated() override {
        if (!sInstance) sInstance = static_cast<T*>(this);
        Object()->KeepAcrossScenes();
    }

private:
    static inline Ref<T> sInstance;
};

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static Shared<T> instance() {
        if (!sInstance) {
            sInstance = MakeShared<T>();
            sInstance->Init();
        }
        return sInstance;
    }
    static void Release() { sInstance = nullptr; }

    virtual void Init() {}

private:
    static inline Shared<T> sInstance;
};

}  // namespace kage
