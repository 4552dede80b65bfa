/*
 * Client events drive the skill warnings, the warning line and the combo count, while the frame
 * update follows the progress buff and runs the combo's clock. Widgets are looked up once, before
 * the first update registers the listeners, and most uses tolerate a missing one. Each warning
 * raises its widget's use number and starts a routine that waits and then hides it; a routine
 * whose number is out of date leaves the widget to the newer warning. The combo has no routine:
 * its end time is compared with game time on each tick.
 */
#include "screens/combat/joy_stick_other_panel.h"

#include <string>

#include "base/numbers.h"
#include "base/text.h"
#include "combat/buff.h"
#include "combat/buff_component.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "config/combat/skill_data.h"
#include "config/core/text_data.h"
#include "engine/animation/animator.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "engine/tween/tween_animation.h"
#include "fx/tween_manager.h"
#include "resources/resources_define.h"
#include "ui/widgets/custom_image_number.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_tweens.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr float kSmallShowSeconds = 0.2f;
constexpr double kSmallHoldSeconds = 2.5;
constexpr float kSmallFadeSeconds = 1;
// Counted from the start of the fade, so it must stay longer than kSmallFadeSeconds or the image
// would vanish before it has faded.
constexpr double kSmallGoneSeconds = 1.5;
constexpr double kBigHoldSeconds = 2.5;
constexpr std::string_view kBigState = "UI_boss_skilltext";
constexpr float kLineMargin = 120;
constexpr float kLineHeight = 55;
constexpr float kLineMostWidth = 265;
constexpr float kLineY = 135;
constexpr float kProgressWidth = 100;
constexpr float kProgressHeight = 11;
constexpr int kComboFrom = 3;
constexpr double kComboSeconds = 4;
constexpr float kComboPop = 3;
// The pop shrinks by this much a second.
constexpr float kComboShrink = 25;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 5;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
constexpr Vector2 kOffScreen{999, 999};
constexpr int kHideCombo = 1;

template <class T>
void SetShown(const Ref<T>& widget, bool shown) {
    if (widget) widget->Object()->SetActive(shown);
}

// Climbs from a nested picture or bar to the widget that is shown and hidden as a whole: from
// "BuffProgress/Bar/Progress" to "BuffProgress". Null when either level is missing.
Ref<SceneTransform> Grandparent(const Ref<SceneTransform>& at) {
    return at && at->Parent() ? at->Parent()->Parent() : nullptr;
}

}  // namespace

void JoyStickOtherPanel::OnPreView() {
    IView::OnPreView();
    mSmallSkill = GetChild<GUIImageLoader>("LT/EnemySkillName/SmallSkill");
    mBigSkill1 = GetChild<GUIImageLoader>("LT/EnemySkillName/UI_boss_skilltext/st/text");
    mBigSkill2 = GetChild<GUIImageLoader>("LT/EnemySkillName/UI_boss_skilltext/st/t");
    mDBM = GetChildTransform("CC/DBM");
    mBuffProgress = GetChildRectTransform("RT/BuffProgress/Bar/Progress");
    mBuffProgressIcon = GetChild<GUIImageLoader>("RT/BuffProgress/tiaoyuetou");
    mComboIma = GetChildGameObject("RT/Combo/Combo");
    mComboImgIma = GetChildRectTransform("RT/Combo/Combo/ComboImg");
    mComboNumCus = GetChild<CustomImageNumber>("RT/Combo/Combo/ComboNum");
    mImageNumTrans = mComboNumCus ? mComboNumCus->Transform() : nullptr;
    mRT = GetChildRectTransform("RT/Combo");
    // The resting place that OnShiZhuangPanelOpenFlag puts the combo group back to after moving it
    // off screen.
    if (mRT) mOrigPos = mRT->AnchoredPosition();
    if (mComboImgIma) {
        // Read before any shake has moved the image, because UpdateCombo returns it to this point
        // on every hit.
        const Vector2 rest = mComboImgIma->AnchoredPosition();
        mCombocharPos = {rest.x, rest.y, 0};
    }
    mPrepared = true;
}

void JoyStickOtherPanel::OnDestroy() {
    IView::OnDestroy();
    // Does nothing for a panel destroyed before its first update, since mRegistered is still false
    // then.
    RegisterEvents(false);
}

void JoyStickOtherPanel::RegisterEvents(bool add) {
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    // OnUpdate asks for registration every frame, so a repeated request has to be free. Without an
    // event manager the flag stays as it was, and the next frame tries again.
    if (!events || mRegistered == add) return;
    mRegistered = add;
    using D = ClientEventDefine;
    struct Row {
        uint16_t id;
        void (JoyStickOtherPanel::*handler)(const Any&);
    };
    // One table serves both adding and removing, so a handler listed here cannot be registered
    // without also being removed.
    static constexpr Row kRows[] = {
        {D::EnemySmallSkill, &JoyStickOtherPanel::OnEnemySmallSkill},
        {D::EnemyDBM, &JoyStickOtherPanel::OnEnemyDBM},
        {D::ServerDBM, &JoyStickOtherPanel::OnServerDBM},
        {D::EnemyBigSkill, &JoyStickOtherPanel::OnEnemyBigSkill},
        {D::HideControlByScene, &JoyStickOtherPanel::OnHideControl},
        {D::SwitchScene, &JoyStickOtherPanel::OnSwitchScene},
        {D::MainPanel_ComboMsg, &JoyStickOtherPanel::AddCombo},
        {D::ShiZhuangPanelOpenFlag, &JoyStickOtherPanel::OnShiZhuangPanelOpenFlag},
    };
    for (const Row& row : kRows) {
        const ObjectDelegate listener{this, row.handler};
        add ? events->AddEventListener(row.id, listener) : events->RemoveEventListener(row.id, listener);
    }
}

void JoyStickOtherPanel::OnUpdate() {
    IView::OnUpdate();
    // Listening only from the first frame keeps the event that created the overlay from arriving twice.
    if (mPrepared) RegisterEvents(true);
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    // Without a player unit neither the buff bar nor the combo clock advances; a count whose time
    // runs out meanwhile ends on the first tick after the unit is back.
    if (!units || !units->mRoleObject) return;
    ShowProgressBuff();
    if (mComboIma) TickCombo();
}

// ---- Enemy warnings

void JoyStickOtherPanel::OnEnemySmallSkill(const Any& argument) {
    const Shared<SkillInfo> row = SkillData::GetSkillInfo(argument.TryAs<int64_t>().value_or(0));
    if (!row || !mSmallSkill) return;
    SetShown(mSmallSkill, true);
    mSmallSkill->SetImagePath(row->mNameIconPath);
    if (const Ref<GUITweenColor> tint = mSmallSkill->Object()->GetComponent<GUITweenColor>()) {
        // A previous warning may still be fading. The tween is stopped before its duration goes
        // back from the fade's 1 s to the 0.2 s of the appearance, as both directions share that
        // one field.
        tint->Stop(true);
        tint->duration = kSmallShowSeconds;
        tint->DoColor();
    }
    // Raising the number here disowns the routine of any earlier warning, so the image gets its
    // full time again.
    FadeSmallSkill(++mSmallUse);
}

// The fade starts 2.5 s after the warning and the image is switched off at 4 s. Number and widget
// are checked again after each wait, because a newer warning or the loss of the widget can fall
// into either.
Routine JoyStickOtherPanel::FadeSmallSkill(uint32_t use) {
    co_await Seconds{kSmallHoldSeconds};
    if (use != mSmallUse || !mSmallSkill) co_return;
    if (const Ref<GUITweenColor> tint = mSmallSkill->Object()->GetComponent<GUITweenColor>()) {
        tint->duration = kSmallFadeSeconds;
        tint->Revert();
    }
    co_await Seconds{kSmallGoneSeconds};
    if (use == mSmallUse && mSmallSkill) SetShown(mSmallSkill, false);
}

void JoyStickOtherPanel::OnEnemyBigSkill(const Any& argument) {
    const Shared<SkillInfo> row = SkillData::GetSkillInfo(argument.TryAs<int64_t>().value_or(0));
    if (!row || !mBigSkill1 || !mBigSkill2) return;
    // Each warning waits for its own pictures; one that failed to load leaves nothing for the next.
    mLoad1Complete = mLoad2Complete = false;
    const uint32_t use = ++mBigUse;
    // A picture requested for an earlier warning may arrive late; its number no longer matches, so
    // it cannot mark the current warning's picture as loaded.
    const auto loaded = [this, use](bool& flag) {
        if (use != mBigUse) return;
        flag = true;
        BigSkillLoaded();
    };
    // The loaders report only a new picture, so a repeated one counts as loaded at once.
    const bool same1 = std::exchange(mBigPath1, row->mNameIconPath) == row->mNameIconPath;
    const bool same2 = std::exchange(mBigPath2, row->mNameIconPath2) == row->mNameIconPath2;
    // Both repeats are marked before either loader is called, so that a callback arriving during
    // SetImagePath already finds the other picture's true state.
    if (same1) mLoad1Complete = true;
    if (same2) mLoad2Complete = true;
    if (!same1) mBigSkill1->SetImagePath(row->mNameIconPath, {this, [loaded, this] { loaded(mLoad1Complete); }});
    if (!same2) mBigSkill2->SetImagePath(row->mNameIconPath2, {this, [loaded, this] { loaded(mLoad2Complete); }});
    // With two repeated pictures no callback comes, and this call alone shows the banner.
    // Otherwise it returns early, either because a picture is outstanding or because a callback
    // has already shown the banner and cleared the flags.
    BigSkillLoaded();
    HideBigSkill(use);
}

void JoyStickOtherPanel::BigSkillLoaded() {
    if (!mLoad1Complete || !mLoad2Complete) return;
    // Cleared at once so that one pair of pictures starts the animation only once.
    mLoad1Complete = mLoad2Complete = false;
    const Ref<SceneTransform> banner = Grandparent(mBigSkill1->Transform());
    if (banner) banner->Object()->SetActive(true);
    // The animator sits on the pictures' parent, inside the banner. The banner is activated first,
    // because an animator on an inactive object does not play.
    const Ref<SceneTransform> stage = mBigSkill1->Transform()->Parent();
    if (const Ref<Animator> animator = stage ? stage->Object()->GetComponent<Animator>() : nullptr) {
        // Starting at time 0 replays the state even if the last banner is still in it, and the
        // zero-length update applies the first pose now instead of a frame later.
        animator->Play(kBigState, Animator::kAnyLayer, 0.0f);
        animator->Update(0);
    }
}

Routine JoyStickOtherPanel::HideBigSkill(uint32_t use) {
    co_await Seconds{kBigHoldSeconds};
    if (use != mBigUse || !mBigSkill1) co_return;
    if (const Ref<SceneTransform> banner = Grandparent(mBigSkill1->Transform())) banner->Object()->SetActive(false);
}

// ---- The warning line

void JoyStickOtherPanel::OnEnemyDBM(const Any& argument) {
    const Shared<List<Any>> values = argument.TryAs<Shared<List<Any>>>().value_or(nullptr);
    if (!values || values->Count() == 0) return;
    const Shared<SkillInfo> row = SkillData::GetSkillInfo(values->Get(0).TryAs<int64_t>().value_or(0));
    if (!row || row->DBM.empty()) return;
    const std::string format = TextData::GetText(row->DBM);
    // A value that is not a string reads as empty. An empty parameter drops the warning if the
    // text has a "{0}" to fill; a text without one is still shown.
    const std::string parameter = values->Get(1).TryAs<std::string>().value_or("");
    // The parameter stands in literally: it is never read as a format of its own.
    if (parameter.empty() && format.find("{0}") != std::string::npos) return;
    ShowDBM(Replace(format, "{0}", parameter), row->DBMTime);
    // Runs after ShowDBM has activated the line, and replays its tweens even when an earlier line
    // was still showing. Server lines do not restart them.
    for (const Ref<TweenAnimation>& tween : TweenManager::GetTweenAnimations(mDBM ? mDBM->Object() : nullptr))
        tween->Restart();
}

void JoyStickOtherPanel::OnServerDBM(const Any& argument) {
    // The number is a text key, and the text holds the message and its seconds: "Run,3" shows
    // "Run" for 3 s. The message itself cannot contain a comma, and seconds that do not parse
    // count as 0.
    const std::string text = TextData::GetText(std::to_string(argument.TryAs<int64_t>().value_or(0)));
    if (text.empty() || text.find(',') == std::string::npos) return;
    const List<std::string> parts = Split(text, ',');
    ShowDBM(parts[0], TryParseFloat(Trim(parts[1])).value_or(0));
}

void JoyStickOtherPanel::ShowDBM(std::string text, float seconds) {
    if (!mDBM) return;
    mDBM->Object()->SetActive(true);
    const Ref<SceneTransform> labelAt = mDBM->Find("Text");
    const Ref<TextLabel> label = labelAt ? labelAt->Object()->GetComponent<TextLabel>() : nullptr;
    if (label) label->SetText(std::move(text));
    const Ref<SceneTransform> backAt = mDBM->Find("Bg");
    const Ref<RectTransform> back = backAt ? backAt->Object()->GetComponent<RectTransform>() : nullptr;
    float x = 0;
    if (back) {
        // The label already has its new text here, so the measured width belongs to this line and
        // not to the one before.
        back->SetSizeDelta({(label ? label->PreferredWidth() : 0) + kLineMargin, kLineHeight});
        // The width is not capped; a wide line is moved left by half its excess. A text 200 wide
        // gives a back of 320 and x = (265 - 320) / 2 = -27.5, while a text 100 wide gives 220 and
        // stays at 0.
        if (back->SizeDelta().x > kLineMostWidth) x = (kLineMostWidth - back->SizeDelta().x) * 0.5f;
    }
    if (const Ref<RectTransform> line = mDBM->Object()->GetComponent<RectTransform>())
        line->SetAnchoredPosition({x, kLineY});
    // Raised before HideDBM is called, since that routine takes the current number as its own.
    ++mLineUse;
    HideDBM(seconds);
}

Routine JoyStickOtherPanel::HideDBM(float seconds) {
    // Only the newest line's wait hides it: an older, shorter one must not cut a newer line short.
    const uint32_t use = mLineUse;
    co_await Seconds{seconds};
    if (use == mLineUse && mDBM) mDBM->Object()->SetActive(false);
}

// ---- The progress buff

void JoyStickOtherPanel::ShowProgressBuff() {
    const Ref<RoleObject> role = LocalPlayer();
    if (!mBuffProgress || !role || !role->BuffComponent) return;
    const Ref<SceneTransform> widget = Grandparent(mBuffProgress->Transform());
    const Shared<IBuff> buff = role->BuffComponent->GetProgressBuff();
    if (!buff) {
        // Forgetting the id makes the icon load again when a buff next appears, even if it is the
        // same one.
        mProgressBuffId = -1;
        if (widget && widget->Object()->ActiveSelf()) widget->Object()->SetActive(false);
        return;
    }
    // This runs every frame, so the icon is requested only when the buff's id changes.
    if (buff->mUnitId != mProgressBuffId) {
        const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
        if (mBuffProgressIcon && buff->mBuffInfo)
            mBuffProgressIcon->SetImagePath(ResourcesDefine::mBuffIconPath + "lan/" +
                                            (prefs ? prefs->SelectLanguage() : std::string()) + "/" +
                                            buff->mBuffInfo->mProgressIcon);
        mProgressBuffId = buff->mUnitId;
    }
    if (widget && !widget->Object()->ActiveSelf()) widget->Object()->SetActive(true);
    // A buff without a duration gives an empty bar instead of a division by zero. A share of 0.25
    // makes the bar 25 wide out of 100.
    const float share = buff->ContinueTime > 0 ? buff->ExcuteTime / buff->ContinueTime : 0;
    mBuffProgress->SetSizeDelta({share * kProgressWidth, kProgressHeight});
}

// ---- The combo counter

void JoyStickOtherPanel::AddCombo(const Any&) {
    ++mComboNum;
    ShowCombo();
}

void JoyStickOtherPanel::OnShowCombo(const Any&) { ShowCombo(); }

void JoyStickOtherPanel::ShowCombo() {
    // The first two hits are counted but not shown, and set no end time of their own.
    if (mComboNum < kComboFrom) return;
    if (!mComboVisable) {
        mComboVisable = true;
        if (mComboIma) mComboIma->SetActive(true);
    }
    UpdateCombo();
    // Every hit from the third on moves the end to 4 s from now, so the count lasts as long as the
    // hits keep coming within that time.
    mComboEndTime = Time::Now() + kComboSeconds;
}

void JoyStickOtherPanel::UpdateCombo() {
    if (mComboNumCus) {
        // Up to 10 takes style 0, 11 to 20 style 1, and from 21 on style 2.
        mComboNumCus->StyleIndex = mComboNum <= 10 ? 0 : mComboNum <= 20 ? 1 : 2;
        mComboNumCus->SetNumber(mComboNum);
    }
    if (const Ref<TweenManager> tweens = TweenManager::Instance(); tweens && mComboImgIma) {
        // A hit can interrupt the previous shake halfway. The old tween is killed and the image
        // put back at rest before the next one starts; otherwise the offsets would add up and the
        // image would drift away.
        tweens->DoKill(mComboImgIma);
        mComboImgIma->SetAnchoredPosition3D(mCombocharPos);
        tweens->DOShakePosition(mComboImgIma, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, false,
                                true);
    }
    mScale = kComboPop;
    if (mImageNumTrans) mImageNumTrans->SetLocalScale({mScale, mScale, mScale});
}

void JoyStickOtherPanel::TickCombo() {
    // An end time of 0 means that none is set. Without that test the count would be reset every
    // frame and never reach the three hits that show it.
    if (mComboEndTime > 0 && Time::Now() > mComboEndTime) OnTimerCallBack();
    if (mScale > 1) {
        // From 3 down to 1 at 25 a second takes 0.08 s, about five frames at 60 a second. The
        // clamp keeps a long frame from shrinking the digits below their normal size.
        mScale -= kComboShrink * Time::Delta();
        if (mScale < 1) mScale = 1;
    }
    mVec = {mScale, mScale, mScale};
    if (mImageNumTrans) mImageNumTrans->SetLocalScale(mVec);
}

void JoyStickOtherPanel::OnTimerCallBack() {
    mComboEndTime = 0;
    mComboVisable = false;
    mComboNum = 0;
    if (mComboIma && mComboIma->ActiveSelf()) mComboIma->SetActive(false);
}

void JoyStickOtherPanel::OnHideControl(const Any& argument) {
    // Other values of this event leave the count running.
    if (argument.TryAs<int>().value_or(0) == kHideCombo) OnTimerCallBack();
}

void JoyStickOtherPanel::OnSwitchScene(const Any&) {
    // The visible mark and the end time stay, so the count still ends when its time is up.
    mComboNum = 0;
    if (mComboIma && mComboIma->ActiveSelf()) mComboIma->SetActive(false);
}

void JoyStickOtherPanel::OnShiZhuangPanelOpenFlag(const Any& argument) {
    if (!mRT) return;
    // The group is moved away, not deactivated, so the count and its timer carry on and the
    // widget's own shown state needs no restoring.
    mRT->SetAnchoredPosition(argument.TryAs<bool>().value_or(false) ? kOffScreen : mOrigPos);
}

}  // namespace kage
