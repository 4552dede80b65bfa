// Raising an event costs at most three times the instructions of a plain loop over std::function that calls the same
// listeners, and neither a raise, nor one whose listeners edit the list, nor a timer tick allocates.
//
// The two sides are counted in instructions under callgrind, each in a run of its own (`bench_event_dispatch --count
// raise`, or `loop`, runs that side's calls alone in `CountedCalls`): work done, which load does not change. Both are
// a few small functions called thousands of times, whose time on a loaded machine moves with what shares the core's
// caches and predictors, and not with the code. The two timed in turn are printed beside it for information.
//
// A raise does what the loop cannot: it finds the event's list, passes over the holes that removals leave, and looks
// up each listener's component to call only a live one. Those look-ups are loads that run beside the calls, so about
// 2.6 times the loop's instructions take 1.7 times its time on an unloaded machine. The aim was at most twice the
// time; counted, it is at most three times the instructions, about the same room above the code as it stands.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "common/client_event_manager.h"
#include "common/timer_manager.h"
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
constexpr std::string_view kRaise = "raise";
constexpr std::string_view kLoop = "loop";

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

// The same listeners on the bus, among listeners of every other event, and in a plain list of std::function.
struct Listeners {
    explicit Listeners(Ref<SceneObject> launch) : events(launch->AddComponent<ClientEventManager>()) {
        for (int i = 0; i < kListeners; ++i) {
            Counter* counter = launch->AddComponent<Counter>().Get();
            events->AddEventListener(kEvent, {counter, &Counter::Hear});
            functions.emplace_back([counter](const Any& argument) { counter->Hear(argument); });
        }
        for (uint16_t id = 1; id <= ClientEventDefine::PlayWeaponShowEvent; ++id) {
            if (id != kEvent) events->AddEventListener(id, nullptr);
        }
    }

    void Raise() const {
        for (int i = 0; i < kRaises; ++i) ClientEventManager::Instance()->DispatchEvent(kEvent, argument);
    }

    void Loop() const {
        for (int i = 0; i < kRaises; ++i) {
            for (const auto& function : functions) function(argument);
        }
    }

    Ref<ClientEventManager> events;
    std::vector<std::function<void(const Any&)>> functions;
    const Any argument = 42;
};

// The calls counted; kept out of line so that the instruction counter can tell them apart.
[[gnu::noinline]] void CountedCalls(const std::function<void()>& calls) { calls(); }

void MeasureEvents(Ref<SceneObject> launch, double raiseCounted, double loopCounted) {
    const Listeners listeners(launch);
    const auto raise = [&listeners] { listeners.Raise(); };
    const auto loop = [&listeners] { listeners.Loop(); };
    // The two take turns, so that both meet the same load.
    const Turns timed = InTurn(loop, raise);
    fmt::print(stderr,
               "event_dispatch: a listener's call takes {:.0f} instructions raised and {:.0f} in the loop; {:.1f} ns "
               "and {:.1f} ns (ratio {:.2f} in turn, for information)\n",
               raiseCounted / kRaises / kListeners, loopCounted / kRaises / kListeners,
               Median(timed.second) / kRaises / kListeners * 1e9, Median(timed.first) / kRaises / kListeners * 1e9,
               timed.Median([](double loop, double raise) { return raise / loop; }));
    ReportAtMost("event_dispatch", raiseCounted / loopCounted, 3);
    ReportAtMost("event_dispatch_allocations", static_cast<double>(AllocationsIn(raise)), 0);

    // Listeners that, as panels do, take another off the list and put it back during the raise: once the list has
    // reached its size, the holes they leave cost nothing.
    Counter* partner = launch->AddComponent<Counter>().Get();
    for (int i = 0; i < kListeners; ++i) {
        Rejoiner* rejoiner = launch->AddComponent<Rejoiner>().Get();
        rejoiner->mPartner = {partner, &Counter::Hear};
        listeners.events->AddEventListener(kChurnEvent, {rejoiner, &Rejoiner::Hear});
        listeners.events->AddEventListener(kChurnEvent, rejoiner->mPartner);
    }
    const auto churn = [&] {
        for (int i = 0; i < kRaises; ++i)
            ClientEventManager::Instance()->DispatchEvent(kChurnEvent, listeners.argument);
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

int main(int argc, char** argv) {
    using namespace kage;
    Engine engine(Engine::ClockKind::Manual);
    const Ref<SceneObject> launch = SceneObject::Create("Launch");
    // `--count raise` (or `loop`) makes the listeners, calls them once that way to warm up, and then again alone for
    // the instruction counter.
    if (argc == 3 && std::string_view(argv[1]) == "--count") {
        const std::string_view side = argv[2];
        if (side != kRaise && side != kLoop) {
            fmt::print(stderr, "event_dispatch: no side {}\n", side);
            return 2;
        }
        const Listeners listeners(launch);
        const std::function<void()> calls = [&] { side == kRaise ? listeners.Raise() : listeners.Loop(); };
        calls();
        CountedCalls(calls);
        return 0;
    }

    const std::vector<std::optional<double>> counted =
        CountedInstructionsEach("CountedCalls", {{"--count", std::string(kRaise)}, {"--count", std::string(kLoop)}});
    if (!counted[0] || !counted[1]) return 1;
    MeasureEvents(launch, *counted[0], *counted[1]);
    MeasureTimers(engine, launch);
    return BenchmarkStatus();
}
