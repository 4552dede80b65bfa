// Components whose looks hang on fields that scripts may write directly, looked at once a frame before the canvases
// build.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/roster.h"

namespace kage {

// A component joins in its OnEnabled; once a frame, just before the canvases build in the same phase, `Follow` runs on
// every running member, so that a field written since the last frame is drawn in the frame it was written.
template <class T, void (T::*Follow)()>
class BeforeBuilding {
public:
    static void Join(T* member) {
        (void)&sSystem;
        Members().Join(member);
    }

private:
    static Roster<T>& Members() {
        static Roster<T> members;
        return members;
    }

    static void FollowAll() {
        Members().ForEach("Follow", [](T& member) { (member.*Follow)(); });
    }

    // The canvases build at order 0 of the phase.
    static inline const FrameSystem sSystem{FramePhase::Layout, &FollowAll, -1};
};

}  // namespace kage
