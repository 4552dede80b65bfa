// Game logic that spans frames, written as a coroutine.
#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <string>
#include <type_traits>

#include "base/annotations.h"
#include "base/delegate.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

// What a Routine can co_await, besides another Routine and a Shared request (anything with IsDone()).
struct NO_SCRIPT NextFrame {};
struct NO_SCRIPT EndOfFrame {};
struct NO_SCRIPT NextFixedStep {};
// Game time. Like RealSeconds, it waits at least until the next frame.
struct NO_SCRIPT Seconds {
    double count;
};
struct NO_SCRIPT RealSeconds {
    double count;
};
// Asked at once, and then once a frame.
struct NO_SCRIPT Until {
    Delegate<bool()> condition;
};

namespace detail {

struct RoutineState;

// Where in a frame routines are resumed.
enum class ResumePoint { FixedStep, Frame, EndOfFrame, AfterNested };

struct Wait {
    ResumePoint point = ResumePoint::Frame;
    double gameTime = 0;
    double realTime = 0;
    Delegate<bool()> condition;
    std::shared_ptr<RoutineState> nested;
};

struct Awaiter {
    RoutineState& state;
    bool ready;

    bool await_ready() const { return ready; }
    void await_suspend(std::coroutine_handle<> frame) const;
    void await_resume() const {}
};

class RoutinePromise;

}  // namespace detail

// A function that returns a Routine runs to its first wait at once. A method's routine belongs to its object: it is
// never resumed after that has died, or after a component's scene object was deactivated. Take arguments by value, and
// never write one as a capturing lambda. An exception ends the routine and is logged.
//
// The returned value is only a handle; dropping it lets the routine run on.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;

    PROPERTY bool IsRunning() const;
    // Ends it where it waits, with the routine that it waits for. One that stops itself runs on to its next wait.
    void Stop();
    // Lets Component::StopRoutine find it.
    Routine Named(std::string name) const;

private:
    friend class detail::RoutinePromise;

    std::shared_ptr<detail::RoutineState> mState;
};

namespace detail {

class RoutinePromise {
public:
    RoutinePromise() { Begin(nullptr); }
    template <class First, class... Rest>
    RoutinePromise(First&& first, Rest&&...) {
        // Asked of the pointer, since g++ 12 deduces a reference to a reference for *this.
        if constexpr (std::is_convertible_v<decltype(&first), const Tracked*>) {
            Begin(&first);
        } else {
            Begin(nullptr);
        }
    }
    ~RoutinePromise();

    Routine get_return_object() const;
    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;

    Awaiter await_transform(NextFrame) { return WaitFor({}); }
    Awaiter await_transform(EndOfFrame) { return WaitFor({.point = ResumePoint::EndOfFrame}); }
    Awaiter await_transform(NextFixedStep) { return WaitFor({.point = ResumePoint::FixedStep}); }
    Awaiter await_transform(Seconds seconds);
    Awaiter await_transform(RealSeconds seconds);
    Awaiter await_transform(const Until& until);
    Awaiter await_transform(const Routine& nested);
    template <class T>
    Awaiter await_transform(const Shared<T>& request) {
        return await_transform(Until{[request] { return !request || request->IsDone(); }});
    }

private:
    void Begin(const Tracked* owner);
    Awaiter WaitFor(Wait wait);

    std::shared_ptr<RoutineState> mState;
};

}  // namespace detail
}  // namespace kage
