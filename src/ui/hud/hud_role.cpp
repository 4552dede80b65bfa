/*
 * Sets up a player's plate, ties it to an owner, refreshes it and clears it for the next one.
 * OnCreated finds the parts by their path in the template once, and the later methods work on
 * those references. InitHUD fills the plate for an owner, OnFrame then follows the owner's
 * properties and ends timed speech and emoji, and Release undoes what the owner left behind. Since
 * plates are pooled, a state that one owner can switch on has to be reset in Release or InitHUD.
 */
#include "ui/hud/hud_role.h"

#include "common/client_const_define.h"
#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "config/core/text_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "ui/hud/internal/hud_role_support.h"
#include "ui/widgets/gui_event_listener.h"
#include "ui/widgets/gui_sprite_animation.h"
#include "ui/widgets/inline_text.h"
#include "unit/base/i_unit_object.h"

namespace kage {

using namespace hud_role;

namespace {

// The speech bubble is a child of Frame, so its places are relative to it. While the owner hangs,
// the frame drops by 80 and the bubble moves from 76.4 to -111 within it.
constexpr Vector2 kSpeechAt{0, 76.4f};
constexpr Vector2 kHungSpeechAt{0, -111};
constexpr Vector2 kHungFrameAt{0, -80};

}  // namespace

void HUDRole::OnCreated() {
    HUD::OnCreated();
    const Ref<SceneTransform> root = Transform();
    mFrame = PartObject(root, "Frame");
    mAllowClose = PartObject(root, "Frame/AllowClose");
    mZudu = PartObject(root, "Frame/AllowClose/Zudu");
    mZudu1 = PartObject(root, "Frame/AllowClose/Zudu/1");
    mZudu2 = PartObject(root, "Frame/AllowClose/Zudu/2");
    mNameText = Part<TextLabel>(root, "Frame/AllowClose/Name");
    mHpBg = PartObject(root, "Frame/AllowClose/HPbg");
    mHp = Part<Image>(root, "Frame/AllowClose/HPbg/Hp");
    mShield1 = Part<Image>(root, "Frame/AllowClose/HPbg/Shield1");
    mShield2 = Part<Image>(root, "Frame/AllowClose/HPbg/Shield2");
    mMpBg = PartObject(root, "Frame/AllowClose/HPbg/mpBg");
    mMp = Part<Image>(root, "Frame/AllowClose/HPbg/mpBg/mp");
    mWillBg = PartObject(root, "Frame/AllowClose/HPbg/willBg");
    mWill = Part<Image>(root, "Frame/AllowClose/HPbg/willBg/will");
    mPKDi = PartObject(root, "Frame/AllowClose/Name/PKDi");
    mPKStatus = PartObject(root, "Frame/AllowClose/Name/PKDi/PKStatus");
    mRiskTitle = PartObject(root, "Frame/AllowClose/Name/RiskTitle");
    mHostileGuildSign = PartObject(root, "Frame/AllowClose/Name/HostileGuilgSign");
    mWarTeamIcon = PartObject(root, "Frame/AllowClose/Name/WarTeamIcon");
    mAdversary = PartObject(root, "Frame/AllowClose/Name/AdversaryIma");
    mBanner = PartObject(root, "Frame/AllowClose/Name/GuoQiIma");
    mWarUnit = PartObject(root, "Frame/WarUnit");
    mReviveImage = PartObject(root, "Frame/WarUnit/ReviveImage");
    mEmoji = PartObject(root, "Frame/Emoji");
    mEmojiPic = PartObject(root, "Frame/Emoji/pic");
    mSpeak = PartObject(root, "Frame/speak");
    mSpeakContent = Part<InlineText>(root, "Frame/speak/speakContent");
    mEmoticon = root->Find("Frame/AllowClose/emoticon");
    mPK = PartObject(root, "Frame/AllowClose/PK");
    mChase = PartObject(root, "Frame/chase");
    mTitleObj = PartObject(root, "Frame/AllowClose/TitleObj");
    mTitleText = Part<TextLabel>(root, "Frame/AllowClose/TitleObj/TitleText");
    mTitleImage = Part<Image>(root, "Frame/AllowClose/TitleObj/TitleImage");
    mToKill = PartObject(root, "Frame/AllowClose/ToKill");
    mGatherObj = PartObject(root, "Frame/AllowClose/GatherObj");
    mGatherText = Part<TextLabel>(root, "Frame/AllowClose/GatherObj/GatherText");
    mMercenary = PartObject(root, "Frame/yongb");
    // The two shields fill from opposite ends, and both start full.
    for (const auto& [shield, origin] :
         {std::pair{mShield1, FillOrigin::Left}, std::pair{mShield2, FillOrigin::Right}}) {
        if (!shield) continue;
        shield->SetType(ImageType::Filled);
        shield->SetFillMethod(FillMethod::Horizontal);
        shield->SetFillOrigin(origin);
        shield->SetFillAmount(1);
    }
    hudType = H::PLAYER;
    // The template's places are read before other code moves these parts; they are the positions
    // to return to.
    if (mNameText) namePos = RectTransform::Of(mNameText->Transform())->AnchoredPosition();
    mMpPos = AnchoredOf(mMpBg);
    mWillPos = AnchoredOf(mWillBg);
    if (mEmojiPic) {
        if (const Ref<GUISpriteAnimation> animation = mEmojiPic->GetComponent<GUISpriteAnimation>())
            animation->VoidOverDelegate = {this, &HUDRole::OnEmojiOver};
    }
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->AddEventListener(ClientEventDefine::RoleHudVisbleChange, {this, &HUDRole::OnRoleHudVisbleChange});
    if (mReviveImage) GUIEventListener::Get(mReviveImage)->onClick = {this, &HUDRole::OnReviveClick};
    // Comes last, as it needs mFrame and mSpeak to have been found.
    SetHangState(false);
}

// Takes back what OnCreated registered. The event listener is removed with the same object and
// method as it was added with, so that no event reaches a destroyed plate.
void HUDRole::OnDestroyed() {
    HUD::OnDestroyed();
    if (mReviveImage) {
        if (const Ref<GUIEventListener> listener = mReviveImage->GetComponent<GUIEventListener>())
            listener->onClick = {};
    }
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->RemoveEventListener(ClientEventDefine::RoleHudVisbleChange, {this, &HUDRole::OnRoleHudVisbleChange});
    mNameText = nullptr;
    mHp = nullptr;
    mInlineMgr = nullptr;
    mSpritlist.Clear();
}

// Does nothing for a part that the template lacks or that is already in the wanted state, so
// callers need not check either.
void HUDRole::SetActive(Ref<SceneObject> part, bool active) {
    if (part && part->ActiveSelf() != active) part->SetActive(active);
}

void HUDRole::InitHUD(Ref<SceneTransform> owner, std::string Inname, int hp, int maxHp, HUDManager::HUDType type) {
    mName = Inname;
    // Runs before the owner's data is read below, so that ownerUnit belongs to the new owner and
    // not to the last one.
    HUD::InitHUD(owner, Inname, hp, maxHp, type);
    Leader = false;
    SetActive(mZudu, false);
    Place(mSpeak, kSpeechAt);
    if (ownerUnit && ownerUnit->DataObject) {
        // The number is appended to the looked-up text, not to its key. Positions count from 0, so
        // position 0 shows as 1.
        mJobName =
            TextData::GetText("UI_Guild_05") + std::to_string(ownerUnit->DataObject->QueryPropInt("GuildPosition") + 1);
        ChangeTitle();
    } else {
        // Without owner data nothing would replace the last owner's title and guild, so they are
        // emptied.
        if (mTitleText) mTitleText->SetText("");
        mGuildName.clear();
        mJobName.clear();
    }
    UpdateMpStatus();
    // A plate with no maximum fills nothing rather than a number that is no number.
    if (mHp) mHp->SetFillAmount(Ratio(std::max(hp, 0), maxHp));
    ReBuildName();
    // The last use of Inname, which is why it may be moved from here and not earlier.
    UpdateTextColor(std::move(Inname));
    // The event reports changes only, so the current setting is applied by hand to a newly bound
    // plate.
    OnRoleHudVisbleChange({});
    SetGatherObjPos();
}

// Called by HUDPool::FreeHud before the plate is switched off and queued.
void HUDRole::Release() {
    HUD::Release();
    Leader = false;
    mGuildName.clear();
    mJobName.clear();
    mCurRiskName.clear();
    if (mNameText) mNameText->SetText("");
    SetHangState(false);
    SetActive(mMercenary, false);
    if (mNameText) SetActive(mNameText->Object(), true);
    SetActive(mGatherObj, false);
    SetActive(mWarUnit, false);
    // The next owner starts without this one's chase mark, emoji or timed speech, and with its name and bars shown.
    SetActive(mChase, false);
    SetActive(mAllowClose, true);
    SetActive(mEmoji, false);
    // Cleared together with the object; left set, it would have the next owner's emoji refused
    // until the window ended.
    mEmojiShow = false;
    // Takes down only a bubble that the timer would have ended.
    if (mStartCurrentSpeakTime) SetActive(mSpeak, false);
    mStartCurrentSpeakTime = false;
}

void HUDRole::ShowChildrenStatus(bool val) {
    HUD::ShowChildrenStatus(val);
    SetActive(mFrame, val);
    UpdateRiskTitle();
    // A nearby line still within its spell comes back with its plate, as an asked-for bubble does.
    if (mSpeak && (mSpeakShow || mStartCurrentSpeakTime || !val)) SetActive(mSpeak, val);
    // Showing the plate does not bring back an emoticon that was not up.
    if (mEmoticon) SetActive(mEmoticon->Object(), val && mEmoticonShow);
    if (!val) return;
    UpdateHudText();
    SetActive(mZudu, Leader);
}

// HUDPool::FreeHud calls this with false and 1, which hides the flag and puts its first variant
// back for the next owner.
void HUDRole::IsLeader(bool val, int _mask) {
    Leader = val;
    SetActive(mZudu, val);
    PlaceLeaderFlag();
    if (_mask == 1) {
        SetActive(mZudu1, true);
        SetActive(mZudu2, false);
    } else {
        SetActive(mZudu1, false);
        SetActive(mZudu2, true);
        ShowByScale(mRiskTitle, false);
    }
    UpdateRiskTitle();
}

// The guild name is not read, which is why UpdateGuild can pass an empty one. The job counts from
// 0 and is shown from 1.
void HUDRole::ChangeGuild(std::string, int job) {
    mJobName = TextData::GetText("UI_Guild_05") + std::to_string(job + 1);
    ReBuildName();
    UpdateHudText();
}

void HUDRole::UpdateGuild() {
    if (ownerUnit && ownerUnit->DataObject) ChangeGuild({}, ownerUnit->DataObject->QueryPropInt("GuildPosition"));
}

void HUDRole::SetHangState(bool val) {
    Place(mFrame, val ? kHungFrameAt : Vector2{});
    Place(mSpeak, val ? kHungSpeechAt : kSpeechAt);
}

void HUDRole::OnRoleHudVisbleChange(const Any&) {
    // Plates of team mates and enemies do not follow the setting. They start with name and bars
    // shown, as Release switches mAllowClose on.
    if (hudType != H::PLAYER && hudType != H::ROLE) return;
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    // Without the preferences manager names stay shown.
    SetActive(mAllowClose, !prefs || prefs->GameOptions_RoleNameDisplay());
}

void HUDRole::OnFrame() {
    const int frame = Time::FrameCount();
    // Every third frame is enough for the bars. The will bar is refreshed in the same block, so it
    // too waits for owner data and an HP bar.
    if (frame % kBarFrames == 0 && mHp && ownerUnit && ownerUnit->DataObject) {
        const Shared<GameSceneObj> data = ownerUnit->DataObject;
        // A dead owner shows an empty bar, whatever its HP property still says.
        const float fill = ownerUnit->IsDead() ? 0
                                               : Ratio(static_cast<double>(data->QueryPropInt64(ClientConstDefine::Hp)),
                                                       TotalHp(*data));
        // Leaves the image alone while the fill has not really changed.
        if (std::abs(mHp->FillAmount() - fill) > 1e-6f) mHp->SetFillAmount(fill);
        UpdateWill();
    }
    // The time on show depends on the starting frame: an emoji begun in frame 310 ends in frame
    // 450, after 140 frames. One begun in frame 450 itself lasts until 600.
    if (frame % kEmojiFrames == 0 && mEmojiShow && frame != mEmojiFrame) {
        SetActive(mEmoji, false);
        mEmojiShow = false;
    }
    // The same scheme with a period of 180: speech begun in frame 350 ends in 360, and speech
    // begun in 360 ends in 540.
    if (frame % kSpeechFrames == 0 && mStartCurrentSpeakTime && frame != mSpeechFrame) {
        SetActive(mSpeak, false);
        mStartCurrentSpeakTime = false;
    }
}

}  // namespace kage
