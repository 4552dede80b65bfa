// Callbacks that can be compared, and that fall silent when their target dies.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/dispatch.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

template <class Signature>
class Delegate;

//   {this, &Panel::Close}     a method of a Tracked object (or of a Ref); equal to any other of the same pair
//   {shared, &Row::Reload}    a method of a Shared object, which it keeps alive; equal likewise
//   &Free                     a function or static method; equal to any other of the same function
//   {this, [=] { ... }}       a closure that runs only while `this` lives; equal to its own copies
//   [=] { ... }               a closure that always runs, so it must not capture `this`; equal to its own copies
//
// Calling an empty or dead delegate does nothing and gives a default result. The callee may overwrite or destroy the
// delegate that is calling it.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, Delegate> && std::is_invocable_r_v<Result, Function&, Args...>)
        Delegate(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            if (!function) return;
            Store(function);
            mInvoke = &CallFunction<Function>;
        } else {
            mState = std::make_shared<Function>(std::move(function));
            mInvoke = &CallClosure<Function>;
        }
    }

    template <class T, class Function>
    Delegate(T* target, Function function) : Delegate(Ref<T>(target), std::move(function)) {}

    template <class T, class Function>
    Delegate(Ref<T> target, Function function) {
        if (!target) return;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Store(function);
            mInvoke = &CallTracked<T, Function>;
        } else {
            *this = Delegate(std::move(function));
        }
        mTarget = target.Id();
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(const Shared<T>& target, Method method) {
        if (!target) return;
        Store(method);
        mState = target.Pointer();
        mInvoke = &CallShared<T, Method>;
    }

    // Each way of calling checks its own target, so that a method's target is looked up once.
    Result operator()(Args... args) const {
        if (!mInvoke) return Result();
        return mInvoke(*this, std::forward<Args>(args)...);
    }

    // Whether a call would reach anything.
    explicit operator bool() const { return mInvoke && (!mTarget || mTarget.Resolve()); }

    bool operator==(const Delegate& other) const {
        return mTarget == other.mTarget && mState == other.mState && mCode == other.mCode;
    }

    // The Shared target or the closure; the Lua bridge finds its own functions again by it.
    const std::shared_ptr<void>& State() const { return mState; }

private:
    template <class Code>
    void Store(Code code) {
        static_assert(sizeof code <= sizeof mCode);
        std::memcpy(mCode.data(), &code, sizeof code);
    }
    template <class Code>
    Code Load() const {
        Code code;
        std::memcpy(&code, mCode.data(), sizeof code);
        return code;
    }

    template <class Function>
    static Result CallFunction(const Delegate& self, Args... args) {
        if (self.mTarget && !self.mTarget.Resolve()) return Result();
        return static_cast<Result>(self.Load<Function>()(std::forward<Args>(args)...));
    }
    template <class Closure>
    static Result CallClosure(const Delegate& self, Args... args) {
        if (self.mTarget && !self.mTarget.Resolve()) return Result();
        const std::shared_ptr<void> closure = self.mState;
        return static_cast<Result>((*static_cast<Closure*>(closure.get()))(std::forward<Args>(args)...));
    }
    template <class T, class Method>
    static Result CallTracked(const Delegate& self, Args... args) {
        T* target = static_cast<T*>(self.mTarget.Resolve());
        if (!target) return Result();
        return static_cast<Result>((target->*self.Load<Method>())(std::forward<Args>(args)...));
    }
    template <class T, class Method>
    static Result CallShared(const Delegate& self, Args... args) {
        const std::shared_ptr<void> target = self.mState;
        return static_cast<Result>((static_cast<T*>(target.get())->*self.Load<Method>())(std::forward<Args>(args)...));
    }

    Result (*mInvoke)(const Delegate&, Args...) = nullptr;
    TrackedId mTarget;
    std::array<uintptr_t, 2> mCode{};
    std::shared_ptr<void> mState;
};

using Action = Delegate<void()>;

template <class Result, class... Args>
inline constexpr bool kCallableInPlace<Delegate<Result(Args...)>> = true;

template <class Signature>
class Event;

// A list of delegates, raised by the rule of DispatchList: those added during a raise are called in it too, those
// removed before their turn are not, and one that throws is logged while the rest are still called.
template <class... Args>
class Event<void(Args...)> {
public:
    using Handler = Delegate<void(Args...)>;

    // Also forgets the handlers whose targets have died.
    void Add(Handler handler) {
        if (!handler) return;
        mHandlers.RemoveIf([](const Handler& listed) { return !listed; });
        mHandlers.Add(std::move(handler));
    }
    // Removes the last equal handler, if there is one.
    void Remove(const Handler& handler) { mHandlers.RemoveLast(handler); }
    // Makes `handler` the only one.
    void Set(Handler handler) {
        Clear();
        Add(std::move(handler));
    }
    void Clear() { mHandlers.Clear(); }

    bool Contains(const Handler& handler) const { return mHandlers.Contains(handler); }
    int Count() const { return mHandlers.Count(); }
    explicit operator bool() const { return Count() > 0; }

    void operator()(Args... args) const {
        mHandlers.Dispatch("event", typeid(Event), [&](const Handler& handler) { handler(args...); });
    }

private:
    DispatchList<Handler> mHandlers;
};

}  // namespace kage
