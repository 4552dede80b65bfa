// A pooled queue of calls that run one at a time, each after a wait of some frames.
#pragma once

#include <memory>

#include "base/any.h"
#include "base/delegate.h"
#include "base/list.h"

namespace kage {

class AsyncOperator : public std::enable_shared_from_this<AsyncOperator> {
public:
    using DelayCall = Delegate<void(const Any&)>;

    static Shared<AsyncOperator> Retrieve();
    // Whether it is in the pool.
    static bool Contains(Shared<AsyncOperator> candidate);
    // Back to the pool; its owner must not use it again.
    void Release();

    // Does not start it.
    void Push(DelayCall call, Any param = {}) { mDelayCalls.Add({std::move(call), std::move(param)}); }
    void Pop(int count);
    void ClearQueue() { mDelayCalls.Clear(); }

    // It stops by itself when a wait ends with nothing to call.
    void Play();
    void Stop(bool clearAll);
    PROPERTY bool Running() const { return mRunning; }

    // The ticks that pass before each call.
    int WaitFrame = kDefaultWait;

private:
    static constexpr int kDefaultWait = 2;

    struct AsyncParams {
        DelayCall callback;
        Any oParams;
    };

    Shared<AsyncOperator> Self() { return shared_from_this(); }
    void Tick();

    int mFrameLoop = 0;
    List<AsyncParams> mDelayCalls;
    bool mRunning = false;
};

}  // namespace kage
