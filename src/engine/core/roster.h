// The running components of one class, for a FrameSystem to walk.
#pragma once

#include <string_view>

#include "base/errors.h"
#include "base/list.h"
#include "base/ref.h"

namespace kage {

// A component joins in its OnEnabled, and drops out by itself once it is disabled or destroyed.
template <class T>
class Roster {
public:
    void Join(T* component) { mMembers.AddUnique(component); }

    // Those that join meanwhile wait for the next walk. An exception is logged under `name`, and the walk goes on.
    template <class Step>
    void ForEach(std::string_view name, Step step) {
        mMembers.RemoveIf([](Ref<T> member) { return !IsRunning(member); });
        for (int i = 0, count = mMembers.Count(); i < count; ++i) {
            const Ref<T> member = mMembers[i];
            if (IsRunning(member)) Guarded(typeid(T), name, [&] { step(*member); });
        }
    }

private:
    static bool IsRunning(Ref<T> member) { return member && member->IsActiveAndEnabled(); }

    List<Ref<T>> mMembers;
};

}  // namespace kage
