/*
 * Switches the left column of the main screen between its own tabs and the activity panels that
 * are announced to it by name. An announcement goes through OnStorage to UICtrlLogic, which keeps
 * the shown names in mCurrPanelSequence, picks the tab and then has DynamicCtrlCurrentBtn lay out
 * the buttons. A panel shown while the column is collapsed also starts a timer that ends in
 * ShowCurrentLeftPanel, which slides the column back in. The remaining handlers set tabIndex or
 * move the collapse button directly, so the last of them to run decides where that button stands.
 */
#include "base/text.h"
#include "common/timer_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/tween/ease.h"
#include "fx/panel_hide_tween.h"
#include "fx/tween_manager.h"
#include "scene/scene_mode.h"
#include "screens/main/internal/main_left_parts.h"
#include "screens/main/main_left_panel.h"
#include "screens/main/quest_main_left_check.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/gui_event_listener.h"

namespace kage {
namespace {

constexpr float kExpandDelay = 1;
constexpr float kSlideSeconds = 0.5f;

// Where the collapse button and the quest view go for two or three tab buttons.
struct TabColumnLayout {
    int buttons;
    Vector2 hideButton;
    Vector2 taskView;
};
constexpr TabColumnLayout kLayouts[] = {
    {2, {-19, -324.6f}, {380, 229}},
    {3, {-19, -432}, {270.6f, 336}},
};

// These are local positions, while the hideButton values in kLayouts are anchored ones, so numbers
// can't be carried from one set to the other.
constexpr Vector3 kShinobidoHideButton{31, -374.6f, 0};
constexpr Vector3 kHuituHideButton{31, -483.1f, 0};

}  // namespace

void MainLeftPanel::OnStorage(const Any& announcement) {
    if (announcement.IsNull()) return;
    const List<std::string> parts = Split(announcement.ToString(), ':');
    // "Name:Show" shows and "Name:" with any other word hides. Text with no colon or with two
    // gives one or three parts and is dropped before the team data is refreshed; an unknown name
    // still refreshes it.
    if (parts.Count() != 2) return;
    if (StorageActName::IsKnown(parts[0])) UICtrlLogic(parts[0], parts[1] == "Show");
    updateTeamData();
}

void MainLeftPanel::UICtrlLogic(const std::string& name, bool show) {
    const Ref<GUIManager> gui = GUIManager::Instance();
    if (show) {
        tabIndex = 3;
        SetTabButtonStatus(true);
        if (name == StorageActName::TeamCompetitionPanel && mTaskIma) mTaskIma->Object()->SetActive(false);
        for (const std::string& shown : mCurrPanelSequence.Keys()) {
            const Ref<IView> view = gui ? gui->GetView(shown) : nullptr;
            if (view && view->ViewObject) view->ViewObject->SetActive(false);
        }
        // A name shown again goes last, so the last shown is always the current one.
        mCurrPanelSequence.Remove(name);
        mCurrPanelSequence.Set(name, true);
        if (QuestMainLeftCheck::MainLeftHide() && !bRotate && !bMove) {
            // With the handler gone, a click during the delay can't start a slide of its own;
            // ShowCurrentLeftPanel puts it back.
            if (mHideIma) GUIEventListener::Get(mHideIma->Object())->onClick = nullptr;
            if (const Ref<TimerManager> timers = TimerManager::Instance())
                timers->AddOnceTimer("showCurrentLeftPanel", kExpandDelay,
                                     Action{this, &MainLeftPanel::ShowCurrentLeftPanel});
        }
    } else {
        mCurrPanelSequence.Remove(name);
        // With A and then B shown, hiding B leaves A as the last key and tabIndex untouched. Only
        // an empty sequence returns to tab 1, even if the hidden name was never in it.
        if (mCurrPanelSequence.Count() == 0) {
            tabIndex = 1;
            SetTabButtonStatus(true);
        }
    }
    SetCurrentPanelVisble(true);
    DynamicCtrlCurrentBtn(mCurrPanelSequence.Count() > 0);
}

void MainLeftPanel::ShowCurrentLeftPanel() {
    QuestMainLeftCheck::SetMainLeftHide(false);
    if (mShortCurTras) {
        // Starts moveXDis to the left of the resting place, so the tween only has to bring x back
        // to startShortCutPos.x.
        mShortCurTras->SetAnchoredPosition({startShortCutPos.x - moveXDis, startShortCutPos.y});
        if (const Ref<TweenManager> tweens = TweenManager::Instance())
            tweens->DOAnchorPos(mShortCurTras, startShortCutPos.x, mShortCurTras->AnchoredPosition().y, kSlideSeconds,
                                Action{this, &MainLeftPanel::moveEnd}, static_cast<int>(Ease::Linear));
    }
    bShowAni = true;
    bRotate = true;
    bForward = false;
    bMove = true;
    currRotate = 180;
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer("showCurrentLeftPanel");
    if (mHideIma)
        GUIEventListener::Get(mHideIma->Object())->onClick = ElementDelegate{this, &MainLeftPanel::onClickHideHandler};
}

void MainLeftPanel::DynamicCtrlCurrentBtn(bool visible) {
    const Ref<GUIManager> gui = GUIManager::Instance();
    if (!gui || !gui->HasView("MainLeftPanel") || !mCurrentActivityIma || !mHideIma) return;
    // Set before the count below, which reads the active flags as they stand at that moment.
    mCurrentActivityIma->Object()->SetActive(visible);
    int active = 0;
    if (mSCLeftIma) {
        const Ref<SceneTransform> column = mSCLeftIma->Transform();
        for (int i = 0; i < column->ChildCount(); ++i) active += column->GetChild(i)->Object()->ActiveSelf() ? 1 : 0;
    }
    for (const TabColumnLayout& layout : kLayouts) {
        // Two active children put the button at (-19, -324.6) and size the quest view 380 by 229.
        // A count with no row, such as 1 or 4, or 0 without a column, leaves the earlier layout in
        // place.
        if (layout.buttons != active) continue;
        if (const Ref<RectTransform> button = mHideIma->Object()->GetComponent<RectTransform>())
            button->SetAnchoredPosition(layout.hideButton);
        if (const Ref<PanelHideTween> tween = mHideIma->Object()->GetComponent<PanelHideTween>())
            tween->SetpropPos(layout.hideButton);
        if (mTaskViewRect) mTaskViewRect->SetSizeDelta(layout.taskView);
    }
}

void MainLeftPanel::onClickCurrentActHandler(Ref<SceneObject> /*clicked*/) {
    if (mSceneType == static_cast<int>(SceneMode::TeamCompetition))
        Raise(ClientEventDefine::ShowHuituBossPanel, Any(false));
    tabIndex = 3;
    Activate(mCurrentActivityImaSelect, true);
    SetCurrentPanelVisble(true);
    SetTabButtonStatus(true);
    updateTeamData();
}

void MainLeftPanel::ShinobidoHandle(const Any& /*unused*/) {
    if (!mTaskIma || !mTaskIma->Object()->ActiveSelf()) return;
    mTaskIma->Object()->SetActive(false);
    if (mHideIma) mHideIma->Transform()->SetLocalPosition(kShinobidoHideButton);
}

void MainLeftPanel::HuituBossCtrl(const Any& inScene) {
    // An empty value or one that isn't a bool counts as false and takes the leaving branch.
    if (inScene.TryAs<bool>().value_or(false)) {
        tabIndex = 3;
        SetTabButtonStatus(true);
        onClickTaskButtonHandler(nullptr);
        Activate(mTaskIma, true);
        if (mHideIma) mHideIma->Transform()->SetLocalPosition(kHuituHideButton);
        return;
    }
    tabIndex = 1;
    SetTabButtonStatus(true);
    if (mHideIma) mHideIma->Transform()->SetLocalPosition(kShinobidoHideButton);
}

}  // namespace kage
