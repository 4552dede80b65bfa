// Code that rides on a state of an animator controller.
#pragma once

#include <string_view>

#include "base/ref.h"

namespace kage {

class Animator;

// A state as it stood when it was asked for. All zero for no state.
struct AnimatorStateInfo {
    // Animator::Hash of its name.
    int nameHash = 0;
    // The rounds played since it began. It runs on past 1 even if the state does not loop.
    float normalizedTime = 0;
    // The seconds that a round takes at speed 1.
    float length = 0;
    bool loop = false;

    bool IsName(std::string_view name) const;
};

// A controller names a subclass by its class name. Each animator makes its own for each state, and makes them afresh
// when its controller changes or its object is activated again; the old ones then hear no OnStateExit.
//
// In a cross-fade the new state is entered at the start, and the old one is left at the end.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Ref<Animator> /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    // At each step between those two in which time passes.
    virtual void OnStateUpdate(Ref<Animator> /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Ref<Animator> /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace kage
