// A stopwatch over any clock, and a call that waits.
#pragma once

#include "base/delegate.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace kage {

class SystemHelper {
public:
    class NO_SCRIPT Timer {
    public:
        explicit Timer(float elapsed = 0) : mBanked(elapsed) {}
        virtual ~Timer() = default;

        virtual void start();
        virtual void pause();
        virtual void resume();
        virtual float CurrentTime() const = 0;

        float Elaspsed() const { return mPaused ? mBanked : CurrentTime() - mStartTime + mBanked; }

    private:
        float mStartTime = 0;
        // What had elapsed before the present span.
        float mBanked;
        bool mPaused = false;
    };

    // After that much game time, unless the owner has gone or been deactivated.
    static void DelayStart(Ref<Component> owner, float seconds, Action callback);
};

}  // namespace kage
