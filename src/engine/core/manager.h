// The base of a component of which there is one, reached through its class.
#pragma once

#include "engine/core/component.h"
#include "engine/core/installed.h"
#include "engine/core/scene_object.h"

namespace kage {

// class TimerManager : public Manager<TimerManager>. The one created last is the instance, from just before its
// OnCreated until it is destroyed. A class that names an `Interface` (engine/core/installed.h) is installed as it while
// it is the instance.
template <class T>
class Manager : public Component {
public:
    static Ref<T> Instance() { return sInstance; }

private:
    void BecomeInstance() final {
        sInstance = static_cast<T*>(this);
        if constexpr (requires { typename T::Interface; }) Installed<typename T::Interface>::Install(*sInstance.Get());
    }

    static inline Ref<T> sInstance;
};

}  // namespace kage
