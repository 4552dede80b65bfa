/*
 * Fits elements by comparing the screen's aspect ratio with a reference one. Side anchors do so on
 * creation and again at each SuitBangs event, until they are destroyed and unsubscribe.
 */
#include "ui/widgets/screen_anchors.h"

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "engine/core/screen.h"

namespace kage {

namespace {

// The screen's shape over that of width by height, whichever way the screen is held.
float Wideness(int width, int height) {
    const Vector2 screen = Screen::Size();
    // A 2000 by 750 screen against 1000 by 500 gives 2 / 1.5, about 1.33; above 1 the screen is
    // the wider one.
    return (std::max(screen.x, screen.y) / width) / (std::min(screen.x, screen.y) / height);
}

}  // namespace

void SDEFINE::Suit(Ref<RectTransform> rect, bool scale, int offset) {
    if (!rect) return;
    const float shrink = 1 / Wideness(mStandWidth, mStandHeight);
    if (scale && shrink < 1) rect->SetLocalScale({shrink, shrink, 1});
    rect->SetAnchoredPosition({static_cast<float>(offset), 0});
}

void SideAnchor::Suit() {
    const Ref<PlayerPrefsManager> settings = PlayerPrefsManager::Instance();
    // Without settings there is no shift. mNotchOffset is a reference, so a changed SDEFINE value
    // counts from the next call.
    SDEFINE::Suit(Rectangle(), mScale, mOffset && settings && settings->UserBangs() ? mNotchOffset : 0);
}

void SideAnchor::OnCreated() {
    Suit();
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->AddEventListener(ClientEventDefine::SuitBangs, {this, &SideAnchor::OnUserSuitBangs});
}

void SideAnchor::OnDestroyed() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->RemoveEventListener(ClientEventDefine::SuitBangs, {this, &SideAnchor::OnUserSuitBangs});
}

void InVisibleDiSuit::OnFirstFrame() { Transform()->SetLocalScale({Wideness(mStandW, mStandH), 1, 1}); }

}  // namespace kage
