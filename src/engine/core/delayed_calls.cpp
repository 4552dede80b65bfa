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

std::vector<DelayedCall> gCalls;

void RunDueCalls() {
    for (size_t i = 0, count = gCalls.size(); i < count; ++i) {
        if (!gCalls[i].target || gCalls[i].due > Time::Now()) continue;
        const DelayedCall call = gCalls[i];
        if (call.interval > 0) {
            gCalls[i].due = std::max(call.due + call.interval, Time::Now());
        } else {
            gCalls[i].target = nullptr;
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
    gCalls.push_back({this, std::move(method), Time::Now() + delay, interval});
}

void Component::CancelInvoke(std::string_view method) {
    for (DelayedCall& call : gCalls) {
        if (call.Matches(this, method)) call.target = nullptr;
    }
}

bool Component::IsInvoking(std::string_view method) const {
    return std::ranges::any_of(gCalls, [&](const DelayedCall& call) { return call.Matches(this, method); });
}

}  // namespace kage
