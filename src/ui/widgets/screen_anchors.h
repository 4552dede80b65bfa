// Fits elements that hug an edge or the centre to screens that are wider than the reference canvas, or have a notch.
#pragma once

#include "engine/canvas/canvas_component.h"

namespace kage {

struct SDEFINE {
    // How far each anchor moves sideways for a notch.
    static inline int LT_OFFSET = 44;
    static inline int LC_OFFSET = 44;
    static inline int LB_OFFSET = 44;
    static inline int CT_OFFSET = 0;
    static inline int CB_OFFSET = 0;
    static inline int RT_OFFSET = -44;
    static inline int RC_OFFSET = -44;
    static inline int RB_OFFSET = -44;
    static inline float mStandRate = 1.78f;
    static inline int mStandWidth = 1334;
    static inline int mStandHeight = 750;

    // Puts it `offset` to the right of its anchor. With `scale`, a screen wider than the reference shrinks it.
    static void Suit(Ref<RectTransform> rect, bool scale, int offset);
};

class CentreAnchor : public CanvasComponent {
public:
    SAVED bool mScale = false;

private:
    void OnCreated() override { SDEFINE::Suit(Rectangle(), mScale, 0); }
};

class S_CC : public CentreAnchor {};

// Templates of these two store an mOffset, which has no effect.
class S_CT : public CentreAnchor {
public:
    SAVED bool mOffset = false;
};

class S_CB : public CentreAnchor {
public:
    SAVED bool mOffset = false;
};

// Fits itself again whenever the player switches the notch setting.
class SideAnchor : public CanvasComponent {
public:
    SAVED bool mScale = false;
    // Whether it gives way to a notch.
    SAVED bool mOffset = false;

    void Suit();
    void OnUserSuitBangs(const Any&) { Suit(); }

protected:
    explicit SideAnchor(const int& notchOffset) : mNotchOffset(notchOffset) {}

private:
    void OnCreated() override;
    void OnDestroyed() override;

    // One of SDEFINE's, which scripts may change.
    const int& mNotchOffset;
};

struct S_LT : SideAnchor {
    S_LT() : SideAnchor(SDEFINE::LT_OFFSET) {}
};
struct S_LC : SideAnchor {
    S_LC() : SideAnchor(SDEFINE::LC_OFFSET) {}
};
struct S_LB : SideAnchor {
    S_LB() : SideAnchor(SDEFINE::LB_OFFSET) {}
};
struct S_RT : SideAnchor {
    S_RT() : SideAnchor(SDEFINE::RT_OFFSET) {}
};
struct S_RC : SideAnchor {
    S_RC() : SideAnchor(SDEFINE::RC_OFFSET) {}
};
struct S_RB : SideAnchor {
    S_RB() : SideAnchor(SDEFINE::RB_OFFSET) {}
};

// Stretches its element sideways by as much as the screen is wider than the given shape.
class InVisibleDiSuit : public Component {
public:
    SAVED int mStandW = 1280;
    SAVED int mStandH = 720;

private:
    void OnFirstFrame() override;
};

}  // namespace kage
