/*
 * Decides every few frames whether a quest cell's glow and round effect may show, and refreshes
 * its deadline text. OnFirstFrame looks up the cell's parts, and Check then combines the cell's
 * place in the list window, the canvas groups above it and the panel's state. The lookups that
 * depend on the hierarchy are cached and dropped by OnEnabled, so the next Check finds them
 * afresh.
 */
#include "screens/main/quest_main_left_check.h"

#include "base/text.h"
#include "config/core/text_data.h"
#include "config/world/hired_killer_data_info.h"
#include "config/world/quest_data_item.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "game_tools/game_tools.h"
#include "net/session/time_sync_manager.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "ui/widgets/custom_list.h"

namespace kage {

namespace {

constexpr int kCheckFrames = 10;
// How far below the top of the list window a cell may reach and still count as in view.
constexpr float kWindowDepth = 250;
constexpr int kEffectOrderAbove = 2;

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

}  // namespace

void QuestMainLeftCheck::OnFirstFrame() {
    mSelf = Object()->GetComponent<RectTransform>();
    if (const Ref<SceneTransform> button = Transform()->Find("bangzhu")) {
        mBangZhu = button->Object();
        mBangZhuTrans = RectTransform::Of(button);
    }
    if (Transform()->Parent()) mParent = RectTransform::Of(Transform()->Parent());
    if (const Ref<SceneTransform> time = Transform()->Find("Time"))
        mTimeText = time->Object()->GetComponent<TextLabel>();
    mRenderer = Object()->GetComponent<CustomCellRenderer>();
    if (const Ref<GUIManager> views = GUIManager::Instance()) panel = views->GetView("MainLeftPanel");
    deadLineTime = TextData::GetText("UI_Quest_DeadLine");
}

void QuestMainLeftCheck::OnEnabled() {
    canvasGroupArr.reset();
    taskRoundEffectTrans = nullptr;
    bangzhuEffect = nullptr;
    // The view may not have been there on the first frame, so the lookup is repeated while it is
    // still missing. Until it is found, Check treats the cell as hidden.
    if (!panel)
        if (const Ref<GUIManager> views = GUIManager::Instance()) panel = views->GetView("MainLeftPanel");
}

void QuestMainLeftCheck::OnFrame() {
    if (Time::FrameCount() % kCheckFrames != 0) return;
    Check();
    UpdateQuestDeadlineTime();
}

void QuestMainLeftCheck::Check() {
    if (!canvasGroupArr) {
        canvasGroupArr.emplace();
        // Starts at the cell itself and goes up to the root, because a group at any level can fade
        // the cell out. One with an alpha of 0 is enough.
        for (Ref<SceneTransform> at = Transform(); at; at = at->Parent())
            if (const Ref<CanvasGroup> group = at->Object()->GetComponent<CanvasGroup>()) canvasGroupArr->Add(group);
    }
    bool faded = false;
    for (const Ref<CanvasGroup>& group : *canvasGroupArr) faded = faded || (group && group->Alpha() == 0);
    const bool hidden = !panel || !panel->InShow() || mMainLeftHide || !GameTools::SelfSafeActive(Object());
    // The cell's offset plus that of its scrolled parent gives its top edge in the window, with 0
    // at the top and negative values below. A cell at -300 in a parent moved by 100 has its top at
    // -200.
    const float y = (mSelf ? mSelf->AnchoredPosition().y : 0) + (mParent ? mParent->AnchoredPosition().y : 0);
    const float height = mSelf ? mSelf->Size().y : 0;

    if (mBangZhu && mBangZhu->ActiveSelf()) {
        if (!bangzhuEffect && mBangZhu->Transform()->ChildCount() > 0)
            bangzhuEffect = mBangZhu->Transform()->GetChild(0);
        const Shared<CustomListData> data = mRenderer ? mRenderer->Data() : nullptr;
        const Shared<QuestDataItem> quest =
            data ? data->Data.TryAs<Shared<QuestDataItem>>().value_or(nullptr) : Shared<QuestDataItem>();
        // Holds the glow back only for a bounty quest whose CanFollow is not 1; a cell without
        // quest or bounty data may glow.
        const bool allowed = !(quest && quest->hiredKillerInfo && quest->hiredKillerInfo->CanFollow != 1);
        const float button = mBangZhuTrans ? mBangZhuTrans->Size().y : 0;
        // The distance from the cell's top to the lower edge of a button centred in it. For a
        // height of 60 and a button of 20 it is 40, and height - centre, here 20, reaches the
        // button's upper edge. The button counts as outside as soon as either edge leaves the
        // window.
        const float centre = (height + button) * 0.5f;
        const bool outside = y - (height - centre) > 0 || y - centre < -kWindowDepth;
        const Ref<SceneObject> glow = bangzhuEffect ? bangzhuEffect->Object() : nullptr;
        if (outside || faded || hidden) {
            if (glow && glow->ActiveSelf()) glow->SetActive(false);
        } else if (glow) {
            if (!glow->ActiveSelf() && allowed) glow->SetActive(true);
            // Set again on each check, so the glow follows when the panel's own sort order
            // changes: a panel at 10 puts it at 12.
            GameTools::SetRendererOrderByParent(glow, (panel ? panel->SortOrder() : 0) + kEffectOrderAbove);
        }
    }
    if (!taskRoundEffectTrans) taskRoundEffectTrans = Transform()->Find("RoundEffect");
    // The whole cell must fit in the window. With a height of 60 and its top at -200 the bottom is
    // at -260, below the limit of -250, so the effect is off.
    if (taskRoundEffectTrans)
        SetActive(taskRoundEffectTrans->Object(), !(y > 0 || y - height < -kWindowDepth || faded || hidden));
}

void QuestMainLeftCheck::UpdateQuestDeadlineTime() {
    const Shared<CustomListData> data = mRenderer ? mRenderer->Data() : nullptr;
    if (!data || data->Time <= 0 || !mTimeText) return;
    const Ref<TimeSyncManager> clock = TimeSyncManager::Instance();
    if (!clock) return;
    // The division drops the fraction, so a difference of 90500 becomes 90 seconds.
    const int64_t seconds = (data->Time - clock->ServerNowTicks()) / 1000;
    mTimeText->SetText(Replace(deadLineTime, "{0}", clock->CovertLongTimeToHms(seconds)));
}

}  // namespace kage
