// Component's calls by name after a delay.
#include <algorithm>
#include <vector>

#include "base/log.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace kage {
namespace {

struct DelayedCall {
    Ref<Component> target;
    std::string method;
    double due;
    // Zero for a single call.
    float interval;

    bool Matches(const Component* component, std::string_view name) const {
        return target == component && (name.empty() || method == name);
    }
};

// Calls are added at the end and dropped when due, so a search from the end finds those just armed first. A dead entry
// is erased at the next frame.
std::vector<DelayedCall> gCalls;

}  // namespace

struct DelayedCalls {
    static void Forget(DelayedCall& call) {
        if (Component* component = call.target.Get()) --component->mPendingCalls;
        call.target = nullptr;
    }
    static void Arm(Component& component, std::string method, double due, float interval) {
        ++component.mPendingCalls;
        gCalls.push_back({&component, std::move(method), due, interval});
    }
    // Visits the calls of `component` named `method` (every one for an empty name), newest first, until `visit`
    // says stop or none is left to find.
    template <class Visit>
    static void Search(const Component& component, std::string_view method, Visit visit) {
        int left = component.mPendingCalls;
        for (size_t i = gCalls.size(); i-- > 0 && left > 0;) {
            if (gCalls[i].target != &component) continue;
            --left;
            if (gCalls[i].Matches(&component, method) && !visit(gCalls[i])) return;
        }
    }
};

namespace {

void RunDueCalls() {
    for (size_t i = 0, count = gCalls.size(); i < count; ++i) {
        if (!gCalls[i].target || gCalls[i].due > Time::Now()) continue;
        const DelayedCall call = gCalls[i];
        if (call.interval > 0) {
            gCalls[i].due = std::max(call.due + call.interval, Time::Now());
        } else {
            DelayedCalls::Forget(gCalls[i]);
        }
        Component& target = *call.target;
        Guarded(typeid(target), call.method, [&] {
            if (!target.CallByName(call.method)) Log::Error("{} has no {}", TypeName(typeid(target)), call.method);
        });
    }
    std::erase_if(gCalls, [](const DelayedCall& call) { return !call.target; });
}

const FrameSystem kDelayedCalls(FramePhase::Update, &RunDueCalls);

}  // namespace

void Component::Invoke(std::string method, float delay) { InvokeRepeating(std::move(method), delay, 0); }

void Component::InvokeRepeating(std::string method, float delay, float interval) {
    DelayedCalls::Arm(*this, std::move(method), Time::Now() + delay, interval);
}

void Component::CancelInvoke(std::string_view method) {
    DelayedCalls::Search(*this, method, [](DelayedCall& call) { return DelayedCalls::Forget(call), true; });
}

bool Component::IsInvoking(std::string_view method) const {
    bool found = false;
    DelayedCalls::Search(*this, method, [&](DelayedCall&) { return found = true, false; });
    return found;
}

}  // namespace kage
