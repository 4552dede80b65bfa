// Whether the local player follows its team captain, as the main-screen tracker and the mini map read and write it.
#pragma once

namespace kage {

struct FollowStatusInfo {
    // The player asked to follow the captain and the follow stands.
    bool IsFollow = false;
    // The last change was the player's own (cancel, break-off, death, auto-battle), so the tracker does not take
    // following up again by itself.
    bool Manul = true;
};

}  // namespace kage
