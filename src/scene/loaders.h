// The work that a scene switch does while the loading screen shows: tables first, then assets.
#pragma once

#include "base/any.h"
#include "base/list.h"
#include "base/ref.h"

namespace kage {

class ILoadingBase : public Tracked {
public:
    virtual void Init() {}
    // Once a frame until LoadComplete.
    virtual void OnUpdate();
    // Pauses the work for `t` seconds of game time.
    virtual void YieldReturn(float t);
    virtual void Destroy() {}
    // The switch has been given another target, so whatever was finished for the old one counts no more.
    virtual void Restart() { LoadComplete = false; }

    bool LoadComplete = false;
    bool Excute = true;

protected:
    // Counts this frame; false while the work is paused.
    bool BeginTick();
    // The loading screen stays up for a second at least, so that it never merely flashes.
    bool HasRunLongEnough() const { return mTotalIndex >= mTotalTime; }

private:
    float mTime = 0;
    float stopTime = 0;
    float mTotalTime = 1;
    float mTotalIndex = 0;
};

// For "Start".
class LoadingLogin : public ILoadingBase {
public:
    void Init() override;
    void OnUpdate() override;
    void OnLoadingLoginComplete(const List<Any>& args = {});
};

// For the game scenes and the role scene.
class LoadingGame : public ILoadingBase {
public:
    void Init() override;
    void OnUpdate() override;
    void Restart() override;
    void OnLoadingGameComplete(const List<Any>& args = {});

private:
    bool mTimerArmed = false;
};

}  // namespace kage
