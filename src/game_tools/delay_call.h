// Calls back at intervals, for as long as its owner calls OnUpdate in every frame.
#pragma once

#include "base/any.h"
#include "base/delegate.h"
#include "base/list.h"

namespace kage {

class DelayCall {
public:
    using OnTick = Delegate<void(const List<Any>& args)>;

    // `delay` is the least time between two calls: in game seconds, or with `ignoreTimeScale` in unscaled ones.
    DelayCall(OnTick onTick, float delay, bool once, bool ignoreTimeScale, List<Any> args = {});
    DelayCall(float delay, bool once, bool ignoreTimeScale, List<Any> args = {});

    void SetCall(OnTick onTick) { mOnTick = std::move(onTick); }
    // The delay counts from the last call, or from start-up, so the first call usually comes at once.
    void Play() { mLoop = true; }
    void Stop() { mLoop = false; }
    void Destroy();
    void OnUpdate();

private:
    OnTick mOnTick;
    List<Any> mArgs;
    float mDelay;
    bool mOnce;
    bool mIgnore;
    bool mLoop = false;
    double mLastTime = 0;
};

}  // namespace kage
