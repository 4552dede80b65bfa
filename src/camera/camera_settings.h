// The ten camera options that the player sets on the main screen, in the order in which it sends them.
#pragma once

namespace kage {

struct NO_SCRIPT CameraSettings {
    // The Task and Follow actions set their zoom distance.
    bool mSetAutoPathZoomIn = false;
    // Under auto-follow the camera keeps turning behind the player.
    bool mSetPathAutoRotate = false;
    // The Attack action zooms out to the attack distance.
    bool mSetFightAutoZoomOut = false;
    // The Boss action zooms out to the far distance.
    bool mSetBossAutoZoomOut = false;
    // A registered boss switches the camera to lock-on.
    bool mSetLockBoss = true;
    // Smart rotation while running.
    bool mSetSmartRotate = false;
    // The camera turns toward a newly created partner.
    bool mSetHorzRotate = false;
    // Pinch and scroll zoom.
    bool mSetMultFiguresZoom = false;
    // Touch changes the pitch in the 2.5D and 3D modes.
    bool mSetVertRotate = false;
    // Read by the triggers of skill camera animations.
    bool mPvpSkillCamera = false;
};

}  // namespace kage
