/*
 * Client events drive the element's canvas group: the clear event leads to Play, the restore event
 * to ResetPanel. The two listeners go on the bus on the first frame, and bRegistEvent keeps adding
 * and removing them paired. ResetPanel also asks the GUI manager which panels are loaded, so a
 * restore that comes while one of them is still up leaves the element hidden until ResetPanel is
 * called again.
 */
#include "fx/panel_hide_tween.h"

#include <array>
#include <string_view>

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "game_tools/game_tools.h"
#include "ui/view/gui_manager.h"

namespace kage {
namespace {

// While one of these is loaded the screen stays cleared; the dialogue only holds back the restore.
constexpr std::array<std::string_view, 3> kClearingPanels{"SerialCGPanel", "VideoPlayerPanel", "StoryPlotPanel"};
constexpr std::string_view kDialoguePanel = "TalkDialogPanel";

bool IsLoaded(std::string_view panel) {
    // Without a GUI manager each panel counts as not loaded, so nothing then holds back a restore.
    const Ref<GUIManager> views = GUIManager::Instance();
    return views && views->HasView(panel);
}

bool IsScreenCleared() {
    for (const std::string_view panel : kClearingPanels) {
        if (IsLoaded(panel)) return true;
    }
    return false;
}

}  // namespace

void PanelHideTween::OnFirstFrame() {
    mGroup = Object()->GetOrAddComponent<CanvasGroup>();
    mRect = RectTransform::Of(Transform());
    if (mRect) mPos = mRect->AnchoredPosition();
    AddEvent();
    // The clear event may have gone out before this element listened, so the state is read from
    // the loaded panels instead. A loaded dialogue alone does not hide it here.
    if (IsScreenCleared()) Play();
}

// Whatever listenerEvent says by now, nothing may stay on the bus.
void PanelHideTween::OnDestroyed() { Unregister(); }

void PanelHideTween::AddEvent() {
    if (!listenerEvent || bRegistEvent) return;
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    if (!events) return;
    // Set only once the bus is found, so that an AddEvent made too early can be repeated.
    bRegistEvent = true;
    events->AddEventListener(ClientEventDefine::UniqueClearScreen, {this, &PanelHideTween::OnClearScreenPanel});
    events->AddEventListener(ClientEventDefine::UniqueRestoreScreen, {this, &PanelHideTween::OnRestoreScreenPanel});
}

void PanelHideTween::RemoveEvent() {
    // With listenerEvent off this leaves listeners that are already on the bus in place; they then
    // go at destruction.
    if (listenerEvent) Unregister();
}

void PanelHideTween::Unregister() {
    if (!bRegistEvent) return;
    bRegistEvent = false;
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    if (!events) return;
    events->RemoveEventListener(ClientEventDefine::UniqueClearScreen, {this, &PanelHideTween::OnClearScreenPanel});
    events->RemoveEventListener(ClientEventDefine::UniqueRestoreScreen, {this, &PanelHideTween::OnRestoreScreenPanel});
}

void PanelHideTween::Play() {
    if (!mGroup) return;
    mGroup->interactable = false;
    mGroup->blocksHits = false;
    GameTools::HideAllUIEffect(Transform(), false);
    mGroup->SetAlpha(0);
}

void PanelHideTween::ResetPanel() {
    if (!mGroup || IsScreenCleared() || IsLoaded(kDialoguePanel)) return;
    mGroup->SetAlpha(1);
    mGroup->interactable = true;
    mGroup->blocksHits = true;
    GameTools::HideAllUIEffect(Transform(), true);
}

void PanelHideTween::OnClearScreenPanel(const Any&) { Play(); }

void PanelHideTween::OnRestoreScreenPanel(const Any&) { ResetPanel(); }

}  // namespace kage
