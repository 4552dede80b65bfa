/*
 * Runs the gathering part of the main panel: it offers the gather that the quest manager names,
 * starts it on a click, a shake or the end of a countdown, and sends begin, break and finish
 * messages. While the player is not gathering, OnGatherUpdate calls CheckHaveCanGather at
 * intervals, which refreshes mGatherSubTask and mGatherUnit and lays out the prompt. Once he
 * gathers, UpdateGather runs instead and adds mDelay to mGatherProgressTime until the criteria's
 * time is reached. The layout is made when mGather goes from hidden to shown, so hiding it first
 * is the way to get a fresh one.
 */
#include <algorithm>

#include "base/numbers.h"
#include "common/timer_manager.h"
#include "config/core/text_data.h"
#include "config/world/quest_criteria_item.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/tween/tween_animation.h"
#include "game_tools/game_tools.h"
#include "quest/quest_data_provider.h"
#include "quest/quest_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "screens/main/internal/main_panel_units.h"
#include "screens/main/main_panel.h"
#include "social/social_action_data_provider.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/gui_event_listener.h"
#include "ui/widgets/gui_image_loader.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"

namespace kage {

using namespace main_panel;

namespace {

// The social actions that the server plays on the player: none, and the default gather.
constexpr int kNoAction = 0;
constexpr int kDefaultGatherAction = 5;
// Finish kinds of the gather protocol.
constexpr int kUnitTarget = 10;
constexpr int kPositionTarget = 11;
constexpr int kCountdownStart = 3;
constexpr float kAutoGatherSeconds = 1;
constexpr float kShowAgainSeconds = 5;
// Widths of the progress: the check lays it out on the bar's frame, the running gather on the bar itself.
constexpr float kCheckedProgressWidth = 207;
constexpr float kRunningProgressWidth = 200;
// Above the view's own order.
constexpr int kRingOrderAbove = 2;
constexpr std::string_view kRingEffect = "UI_ZJM_commonring";
constexpr std::string_view kDefaultGatherIcon = "Hud_PickUp01";
constexpr std::string_view kDefaultGatherText = "QuestString_Button_04";

// Reads ClientGathering, which can differ from IsGathering. CheckHaveCanGather treats a gather
// flagged here but not there as one to break off.
bool ServerGathering(const IUnitObject& player) { return player.ClientGathering == 1; }

void PlayAction(int action) { SocialActionDataProvider::SendPlayAction(action); }

// Null in gives null out, so the two helpers below accept a widget that the panel lacks without a
// test at the call.
Ref<SceneObject> ObjectOf(const Ref<Component>& component) { return component ? component->Object() : nullptr; }

void SetShownC(const Ref<Component>& component, bool shown) { SetShown(ObjectOf(component), shown); }

bool IsShownC(const Ref<Component>& component) { return IsShown(ObjectOf(component)); }

Ref<TimerManager> Timers() { return TimerManager::Instance(); }

Ref<QuestManager> Quests() { return QuestManager::Instance(); }

}  // namespace

void MainPanel::InitGather() {
    const Ref<IResManager> resources = IResManager::Instance();
    // The flag goes up before the load starts, so a second call while it is under way asks for
    // nothing. Without a resource manager it stays down, and a later call can still ask.
    if (!resources || mRoundEffectRequested) return;
    mRoundEffectRequested = true;
    const Ref<MainPanel> self = this;
    const LoadComplete arrived = [self](const Any& asset, const Any& /*user*/) {
        // An asset of another type becomes null and is dropped, which leaves mGatherRoundEffect as
        // it was.
        const Ref<SceneObject> loaded = asset.Is<Ref<SceneObject>>() ? asset.As<Ref<SceneObject>>() : nullptr;
        if (!self || !loaded) return;
        self->mGatherRoundEffect = loaded;
        GameTools::SetRendererOrderByParent(loaded, self->SortOrder() + kRingOrderAbove);
    };
    resources->LoadUIAsset(ResourcesDefine::mUIEffectPath + std::string(kRingEffect), arrived, {}, IResExtend::Prefab,
                           true);
}

// A gathering player goes on to UpdateGather at each call, while one who is not gathering reaches
// the check once mGatherReadyTime has come to 1. With an mDelay of 0.25, four calls add up to 1,
// and the fifth sets it back to 0 and checks.
void MainPanel::OnGatherUpdate() {
    const Ref<IUnitObject> player = Player();
    const bool gathering = player && player->IsGathering;
    // A change of ClientGathering re-arms the break message of UpdateGather. Without this, a
    // second gather that no quest asked for could go unanswered when it follows the first
    // directly.
    if (player && player->ClientGathering != mGatherLatch.clientGathering) {
        mGatherLatch.clientGathering = player->ClientGathering;
        mGatherLatch.breakSent = false;
    }
    if (!gathering) mGatherLatch.breakSent = false;
    if (mGatherReadyTime < 1) {
        mGatherReadyTime += mDelay;
        if (!gathering) return;
    } else {
        mGatherReadyTime = 0;
        if (!gathering) return CheckHaveCanGather();
    }
    SetShownC(mGatherBar, true);
    UpdateGather();
}

void MainPanel::SetProgressWidth(float width) {
    // The size is set as a pair, so the present height is read and put back.
    if (mGatherProgress) mGatherProgress->SetSizeDelta({width, mGatherProgress->SizeDelta().y});
}

// CheckHaveCanGather calls this again while a single-button prompt stands, and the HasTimer test
// keeps those calls from restarting or doubling the countdown. The timer repeats without end, so
// whoever takes the prompt down has to stop it.
void MainPanel::StartAutoGatherTimer() {
    const Ref<TimerManager> timers = Timers();
    if (timers && !timers->HasTimer(kAutoGatherTimer))
        timers->AddRepeatTimer(kAutoGatherTimer, kAutoGatherSeconds, TimerManager::kForever,
                               Action{this, &MainPanel::onTimerGather});
}

void MainPanel::StopAutoGatherTimer() {
    // Also one added since the last tick: a countdown started and stopped in one frame must not click later.
    if (const Ref<TimerManager> timers = Timers()) timers->RemoveTimer(kAutoGatherTimer, true);
}

// The tweens are restarted in both cases and, when play is false, paused straight after, so that
// the prompt rests at its start and not where it happened to be.
void MainPanel::ResetShakePrompt(bool play) {
    if (!mGatherYaoyiyao) return;
    for (const Ref<TweenAnimation>& tween : mGatherYaoyiyao->Object()->GetComponents<TweenAnimation>()) {
        tween->Restart();
        if (!play) tween->Pause();
    }
}

// Shows the root but does not choose what it holds: the caller follows with LayOutGatherRoot, or
// sets the timer or the bar itself. A standing GatherPanel view is destroyed first, so the two are
// not up together.
void MainPanel::ShowGatherRoot() {
    if (const Ref<QuestManager> quests = Quests(); quests && !quests->isGathering) quests->isGathering = true;
    if (const Ref<GUIManager> views = GUIManager::Instance(); views && views->HasView("GatherPanel"))
        views->DestroyView("GatherPanel");
    SetShownC(mGather, true);
}

// Makes the row match the icons. The button at place 2 is named "2", and OnClickGather parses that
// name back to pick the text, action and icon. Buttons are kept in mGatherBtnListArr and reused:
// with three kept and two icons, 0 and 1 show and 2 is hidden. The count must not exceed the icon
// list, which it indexes, and mGatherSubTask must be set.
void MainPanel::LayOutGatherButtons(int count) {
    const List<std::string> icons = mGatherSubTask->GatherBtnList();
    for (int index = 0; index < mGatherBtnListArr.Count(); ++index) SetShown(mGatherBtnListArr[index], index < count);
    const Ref<SceneTransform> row = mGatherBtnList ? mGatherBtnList->Transform() : nullptr;
    for (int index = 0; index < count; ++index) {
        const std::string name = std::to_string(index);
        Ref<SceneObject> button;
        if (index < mGatherBtnListArr.Count()) {
            const Ref<SceneTransform> child = row ? row->Find(name) : nullptr;
            button = child ? child->Object() : mGatherBtnListArr[index];
        } else {
            if (!mGatherTempBtn || !row) return;
            button = SceneObject::Instantiate(mGatherTempBtn, row);
            // Ending here, instead of going on to the next index, keeps a button's place in
            // mGatherBtnListArr equal to its name.
            if (!button) return;
            button->Transform()->SetLocalScale(Vector3::One());
            button->Transform()->SetLocalPosition({});
            button->SetName(name);
            GUIEventListener::Get(button)->onClick = {this, &MainPanel::OnClickGather};
            if (mGatherRoundEffect) {
                const Ref<SceneObject> effect = SceneObject::Instantiate(mGatherRoundEffect, button->Transform());
                if (effect) {
                    effect->Transform()->SetLocalScale(Vector3::One());
                    effect->Transform()->SetLocalPosition({});
                    GameTools::SetRendererOrder(effect, SortOrder() + kRingOrderAbove);
                    effect->SetName("effect");
                }
            }
            mGatherBtnListArr.Add(button);
        }
        if (!button) continue;
        SetShown(button, true);
        if (const Ref<SceneTransform> image = button->Transform()->Find("Image"))
            if (const Ref<GUIImageLoader> loader = image->Object()->GetComponent<GUIImageLoader>())
                loader->SetImagePath(ResourcesDefine::mJiaoHuPath + icons[index]);
        // A button made before the ring's template arrived has no ring.
        if (const Ref<SceneTransform> effect = button->Transform()->Find("effect"))
            SetShown(effect->Object(), index == mGatherSubTask->NeedGatherIndex);
    }
}

// Picks one of three layouts: the shake prompt, a single button for no icon or one, or a row for
// two and more. The branches set the same four widgets, so nothing of the layout before stays up.
// The shake handler is registered in the first branch and dropped in the other two. The single
// button alone gets the countdown, as a row needs the player's choice.
void MainPanel::LayOutGatherRoot() {
    const List<std::string> icons = mGatherSubTask->GatherBtnList();
    if (mGatherSubTask->GatherIsShake == 1) {
        SetShownC(mGatherYaoyiyao, true);
        SetShownC(mGatherBtnList, false);
        SetShownC(mGatherBtn, false);
        SetShownC(mGatherBar, false);
        GameTools::RegisterShakeDevice({this, &MainPanel::GatherShake});
        if (mShaking) {
            ResetShakePrompt(false);
            mShaking = false;
        }
    } else if (icons.Count() < 2) {
        SetShownC(mGatherYaoyiyao, false);
        SetShownC(mGatherBtnList, false);
        SetShownC(mGatherBtn, true);
        SetShownC(mGatherBar, false);
        if (mGatherBtnIcon)
            mGatherBtnIcon->SetImagePath(ResourcesDefine::mJiaoHuPath +
                                         (icons.IsEmpty() ? std::string(kDefaultGatherIcon) : icons[0]));
        GameTools::UnregisterShakeDevice();
        StartAutoGatherTimer();
    } else {
        SetShownC(mGatherYaoyiyao, false);
        SetShownC(mGatherBtnList, true);
        SetShownC(mGatherBtn, false);
        SetShownC(mGatherBar, false);
        GameTools::UnregisterShakeDevice();
        LayOutGatherButtons(icons.Count());
    }
}

// Looks up the present gather and brings the panel in line with it. The criteria and the unit are
// stored before the layout, because LayOutGatherRoot reads mGatherSubTask. Then one case applies:
// a unit that is not visible hides the prompt, a gather flagged by the server is kept or broken
// off, a free player is offered the prompt, and without criteria the prompt is taken down.
void MainPanel::CheckHaveCanGather() {
    const Ref<QuestManager> quests = Quests();
    // Both stay null without a quest manager, which then takes the same path as having nothing to
    // gather.
    Ref<IUnitObject> unit;
    Shared<QuestCriteriaItem> criteria;
    if (quests) quests->GetGatherUnit(unit, criteria);
    if (criteria != mGatherSubTask) {
        PlayAction(kNoAction);
        mGatherSubTask = criteria;
    }
    if (unit != mGatherUnit) {
        PlayAction(kNoAction);
        mGatherUnit = unit;
    }
    const Ref<IUnitObject> player = Player();
    const bool server = player && ServerGathering(*player);
    const bool local = player && player->IsGathering;
    // UpdateGather set the tweens playing and raised mShaking; this check puts them back to rest.
    if (mShaking) {
        ResetShakePrompt(false);
        mShaking = false;
    }
    // No button is chosen until a click or a shake. UpdateGather reads the -1 as 0.
    mGatherIndex = -1;

    if (criteria) {
        const List<std::string> icons = criteria->GatherBtnList();
        const List<std::string> texts = criteria->GatherDesc();
        const bool shake = criteria->GatherIsShake == 1;
        const bool single = !shake && icons.Count() < 2;
        if (!icons.IsEmpty() && IsShownC(mGatherBar)) SetShownC(mGatherBar, false);
        if (mGatherDesc) mGatherDesc->SetText(TextData::GetQuestText(texts.IsEmpty() ? kDefaultGatherText : texts[0]));
        if (unit && !unit->SelfVisible) {
            SetShownC(mGather, false);
            GameTools::UnregisterShakeDevice();
            StopAutoGatherTimer();
        } else if (server) {
            // The server's flag is set though the player no longer gathers, so the progress and
            // countdown start over and a break is sent. A single button gets its timer back, while
            // a shake or a row waits for the player.
            if (!local) {
                mGatherProgressTime = 0;
                mGatherCutTime = kCountdownStart;
                PlayAction(kNoAction);
                SetProgressWidth(0);
                QuestDataProvider::SendBreakGatherMsg();
                if (shake || icons.Count() > 1)
                    SetShownC(mGatherBar, false);
                else
                    StartAutoGatherTimer();
            }
            if (!IsShownC(mGather)) {
                ShowGatherRoot();
                if (single)
                    StartAutoGatherTimer();
                else
                    SetShownC(mGatherBar, false);
            }
        } else {
            if (!IsShownC(mGather)) {
                ShowGatherRoot();
                LayOutGatherRoot();
            } else if (single) {
                StartAutoGatherTimer();
            }
            // A GatherTime below 1 gives width 0, which also avoids dividing by zero. With a
            // GatherTime of 4 and a progress of 1 the width is 1 / 4 * 207 = 51.75.
            SetProgressWidth(criteria->GatherTime < 1 ? 0
                                                      : mGatherProgressTime / static_cast<float>(criteria->GatherTime) *
                                                            kCheckedProgressWidth);
            if (single) StartAutoGatherTimer();
        }
    } else {
        if (quests && quests->isGathering) quests->isGathering = false;
        if (server && !local) {
            PlayAction(kNoAction);
            QuestDataProvider::SendBreakGatherMsg();
            StopAutoGatherTimer();
            mGatherProgressTime = 0;
            mGatherCutTime = kCountdownStart;
            SetProgressWidth(0);
        }
        // The action is reset when the prompt goes down and not on each later check, since those
        // find the root hidden.
        if (IsShownC(mGather)) {
            SetShownC(mGather, false);
            PlayAction(kNoAction);
            StopAutoGatherTimer();
            GameTools::UnregisterShakeDevice();
            mGatherCutTime = kCountdownStart;
        }
    }
    // The count is written here and not in onTimerGather, so the text shows its value at the
    // latest check. A count below 0 leaves the text as it stands.
    if (mGatherCutTime >= 0 && mGatherCutTimeText) {
        SetShownC(mGatherCutTimeText, true);
        mGatherCutTimeText->SetText(std::to_string(mGatherCutTime));
    }
}

// Begins a gather, from a button or, with null, from onTimerGather. Null, a name that is not a
// number, a negative number and a shake criteria all give index 0. The texts, actions and icons
// may differ in length, so each list is tested by itself.
void MainPanel::OnClickGather(Ref<SceneObject> clicked) {
    const Ref<IUnitObject> player = Player();
    if (!player || !mGatherSubTask) return;
    // The timer repeats, so without this stop it would go on to click again during the gather.
    StopAutoGatherTimer();
    const bool server = ServerGathering(*player);
    mGatherProgressTime = 0;
    const bool shake = mGatherSubTask->GatherIsShake == 1;
    int index = 0;
    if (!shake && clicked) index = std::max(0, TryParseInt(clicked->Name()).value_or(0));
    mGatherIndex = index;
    const List<std::string> texts = mGatherSubTask->GatherDesc();
    const List<int> actions = mGatherSubTask->GatherAction();
    const List<std::string> icons = mGatherSubTask->GatherBtnList();
    if (index < texts.Count() && mGatherDesc) mGatherDesc->SetText(TextData::GetQuestText(texts[index]));
    // A button without an action of its own plays the default one; a shake criteria without one
    // plays nothing.
    if (index < actions.Count())
        PlayAction(actions[index]);
    else if (!shake)
        PlayAction(kDefaultGatherAction);
    if (index < icons.Count() && mGatherIcon) mGatherIcon->SetImagePath(ResourcesDefine::mJiaoHuPath + icons[index]);
    // A click during a gather flagged by the server sets the progress back to 0 but sends no
    // second begin.
    if (!server) QuestDataProvider::SendBeginGatherMsg();
}

// The handler that LayOutGatherRoot registers for the shake device. As with a click, a shake
// during a flagged gather restarts the progress without another begin message.
void MainPanel::GatherShake() {
    const Ref<IUnitObject> player = Player();
    if (!player) return;
    mGatherProgressTime = 0;
    if (!ServerGathering(*player)) {
        mGatherIndex = 0;
        QuestDataProvider::SendBeginGatherMsg();
    }
}

// One tick of the countdown. From 3 the ticks find 3, 2 and 1, and the third one clicks, because
// the value before the decrement is tested. A player in neither idle state puts the count back to
// 3, so the click waits for three idle ticks in a row. Without an animator the count simply goes
// on.
void MainPanel::onTimerGather() {
    const Ref<IUnitObject> player = Player();
    if (!player) return;
    const Ref<AnimatorComponent> animator = player->AnimatorComponent;
    if (animator && !animator->isNormalIdle() && !animator->isFightIdle()) {
        mGatherCutTime = kCountdownStart;
        return CheckHaveCanGather();
    }
    const int before = mGatherCutTime--;
    if (before <= 1) OnClickGather(nullptr);
}

// Advances a gather under way and finishes it when its time is full. A shake criteria animates its
// prompt in place of the bar.
void MainPanel::UpdateGather() {
    if (!mGatherSubTask) {
        // The server began a gather that no quest of ours asked for: break it off once, not on every frame.
        if (mGatherLatch.breakSent) return;
        mGatherLatch.breakSent = true;
        PlayAction(kNoAction);
        QuestDataProvider::SendBreakGatherMsg();
        return;
    }
    SetShownC(mGatherCutTimeText, false);
    mGatherProgressTime += mDelay;
    const Shared<QuestCriteriaItem> criteria = mGatherSubTask;
    const bool shake = criteria->GatherIsShake == 1;
    const float needed = static_cast<float>(criteria->GatherTime);
    if (shake) {
        SetShownC(mGatherBar, false);
        // The tweens are started once per gather; restarting them at each update would hold them
        // at their first frame.
        if (!mShaking) {
            ResetShakePrompt(true);
            mShaking = true;
        }
    } else {
        SetShownC(mGatherBar, true);
        if (IsShownC(mGatherYaoyiyao)) {
            SetShownC(mGatherYaoyiyao, false);
            GameTools::UnregisterShakeDevice();
        }
        SetShownC(mGatherProgress, needed >= 1);
        // The last step can overshoot, so the share is capped: 3.2 of 3 gives 200 and not about
        // 213.
        SetProgressWidth(needed < 1 ? 0 : std::min(mGatherProgressTime / needed, 1.f) * kRunningProgressWidth);
    }
    // A GatherTime of 0 is reached at the first update.
    if (mGatherProgressTime < needed) return;
    if (!shake) PlayAction(kNoAction);
    const int index = std::max(mGatherIndex, 0);
    // The finish carries the unit's config id when there is a unit, or else the criteria's ID, and
    // the kind tells which of the two it is.
    if (const Ref<IUnitObject> unit = mGatherUnit) {
        QuestDataProvider::SendFinishGatherMsg(kUnitTarget, unit->ConfigId(), index);
        if (criteria->GatherDontHideObj != 1) {
            unit->ShowModel(false);
            // The Ident in the timer's name lets several hidden units wait side by side. The
            // callback gets the Ident and not the unit, which may be gone when the time is up.
            if (const Ref<TimerManager> timers = Timers())
                timers->AddOnceTimer(GatherTimerID + unit->Ident.ToString(), kShowAgainSeconds,
                                     TimerCallback{this, &MainPanel::OnTimerCreateGatherUnit}, {Any::Of(unit->Ident)});
        }
    } else {
        QuestDataProvider::SendFinishGatherMsg(kPositionTarget, criteria->ID, index);
    }
    // Without this the next update would find the time still full and send the finish again.
    mGatherProgressTime = 0;
    mGatherCutTime = kCountdownStart;
    // The root is hidden before the check, so that the check brings it up anew if there is more to
    // gather. A shake criteria keeps its prompt up.
    if (criteria->GatherIsShake == 0) {
        SetShownC(mGather, false);
        CheckHaveCanGather();
    }
}

void MainPanel::OnTimerCreateGatherUnit(const List<Any>& args) {
    if (args.IsEmpty()) return;
    // An argument of another type becomes a null id, for which FindUnit gives null, and nothing is
    // shown.
    if (const Ref<IUnitObject> unit = FindUnit(args[0].TryAs<ObjID>().value_or(ObjID{}))) unit->ShowModel(true);
}

// A root left up would keep the buttons of the old quest state, since CheckHaveCanGather lays out
// on showing. If the root is hidden already, the regular check picks the change up.
void MainPanel::WhenQuestUpdate(const Any& /*arg*/) {
    if (!IsShownC(mGather)) return;
    SetShownC(mGather, false);
    CheckHaveCanGather();
}

}  // namespace kage
