// Raising an event against a plain loop over std::function, and what a raise, one whose listeners edit the list, and a
// timer tick allocate.
#include <functional>
#include <vector>

#include "app/core/client_event_manager.h"
#include "app/core/timer_manager.h"
#include "engine/core/engine.h"
#include "support/measure.h"
#include "support/turns.h"

namespace kage {
namespace {

constexpr int kListeners = 16;
constexpr int kRaises = 1000;
constexpr int kTimers = 100;
constexpr uint16_t kEvent = ClientEventDefine::SwitchScene;
constexpr uint16_t kChurnEvent = ClientEventDefine::Show_Panel;

struct Counter : Component {
    [[gnu::noinline]] void Hear(const Any&) { ++mHeard; }

    int mHeard = 0;
};

struct Rejoiner : Component {
    [[gnu::noinline]] void Hear(const Any&) {
        ClientEventManager::Instance()->RemoveEventListener(kChurnEvent, mPartner);
        ClientEventManager::Instance()->AddEventListener(kChurnEvent, mPartner);
    }

    ObjectDelegate mPartner;
};

void MeasureEvents(Ref<SceneObject> launch) {
    const Ref<ClientEventManager> events = launch->AddComponent<ClientEventManager>();
    std::vector<std::function<void(const Any&)>> functions;
    for (int i = 0; i < kListeners; ++i) {
        Counter* counter = launch->AddComponent<Counter>().Get();
        events->AddEventListener(kEvent, {counter, &Counter::Hear});
        functions.emplace_back([counter](const Any& argument) { counter->Hear(argument); });
    }
    for (uint16_t id = 1; id <= ClientEventDefine::PlayWeaponShowEvent; ++id) {
        if (id != kEvent) events->AddEventListener(id, nullptr);
    }

    const Any argument = 42;
    const auto raise = [&] {
        for (int i = 0; i < kRaises; ++i) ClientEventManager::Instance()->DispatchEvent(kEvent, argument);
    };
    const auto loop = [&] {
        for (int i = 0; i < kRaises; ++i) {
            for (const auto& function : functions) function(argument);
        }
    };
    // The two take turns, so that both meet the same load.
    const Turns timed = InTurn(loop, raise);
    ReportAtMost("event_dispatch", timed.Median([](double loop, double raise) { return raise / loop; }), 2);
    ReportAtMost("event_dispatch_allocations", static_cast<double>(AllocationsIn(raise)), 0);

    // Listeners that, as panels do, take another off the list and put it back during the raise: once the list has
    // reached its size, the holes they leave cost nothing.
    Counter* partner = launch->AddComponent<Counter>().Get();
    for (int i = 0; i < kListeners; ++i) {
        Rejoiner* rejoiner = launch->AddComponent<Rejoiner>().Get();
        rejoiner->mPartner = {partner, &Counter::Hear};
        events->AddEventListener(kChurnEvent, {rejoiner, &Rejoiner::Hear});
        events->AddEventListener(kChurnEvent, rejoiner->mPartner);
    }
    const auto churn = [&] {
        for (int i = 0; i < kRaises; ++i) ClientEventManager::Instance()->DispatchEvent(kChurnEvent, argument);
    };
    churn();
    ReportAtMost("event_dispatch_churn_allocations", static_cast<double>(AllocationsIn(churn)), 0);
}

void MeasureTimers(Engine& engine, Ref<SceneObject> launch) {
    const Ref<TimerManager> timers = launch->AddComponent<TimerManager>();
    for (int i = 0; i < kTimers; ++i) {
        const std::string key = "a key too long for a short string " + std::to_string(i);
        timers->AddRepeatTimer(key + "repeat", 0, TimerManager::kForever, [] {});
        timers->AddOnceTimer(key + "once", 1, [] {});
        timers->AddDelayTimer(key + "delay", 2, [](double, const List<Any>&) {});
    }
    timers->OnUpdate();

    const size_t allocations = AllocationsIn([&] {
        for (int second = 0; second < 4; ++second) {
            engine.PassTime(1);
            timers->OnUpdate();
        }
    });
    ReportAtMost("timer_tick_allocations", static_cast<double>(allocations), 0);
}

}  // namespace
}  // namespace kage

int main() {
    using namespace kage;
    Engine engine(Engine::ClockKind::Manual);
    const Ref<SceneObject> launch = SceneObject::Create("Launch");
    MeasureEvents(launch);
    MeasureTimers(engine, launch);
    return BenchmarkStatus();
}
