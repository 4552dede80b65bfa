// A player's plate: the local player's own (ROLE) and other players' (PLAYER, TEAM_PLAYER, ENEMY_PLAYER), with a name
// coloured by the relation to the local player, an HP bar with a two-part shield, an MP and a will bar, a title, a
// leader flag, rank, guild, adversary, banner, squad, PK and chase marks, a carried-resource count, a revive overlay
// for healers in the faction battle, a speech bubble, emoticons and an animated emoji.
#pragma once

#include <cstdint>
#include <string>

#include "ui/hud/hud.h"

namespace kage {

class GameSceneObj;
class Image;
class InlineManager;
class InlineText;
class RectTransform;
class Sprite;
class TextLabel;
struct TitleItem;

class HUDRole : public HUD {
public:
    // Speech and emoji timeouts and the bar refresh, by frame number.
    static constexpr int kEmojiFrames = 150;
    static constexpr int kSpeechFrames = 180;
    static constexpr int kBarFrames = 3;

    // ---- Set-up and state (hud_role.cpp)

    // `Inname`: the name shown; `hp` over `maxHp` fills the bar until the owner's properties do.
    void InitHUD(Ref<SceneTransform> owner, std::string Inname, int hp, int maxHp, HUDManager::HUDType type) override;
    using HUD::InitHUD;
    void Release() override;
    void ShowChildrenStatus(bool val) override;
    // `_mask` 1 is the leader of the local player's own team, 2 that of another team.
    void IsLeader(bool val, int _mask) override;
    void ChangeGuild(std::string guildName, int job) override;
    void UpdateGuild() override;
    // Hangs the plate lower while the owner hangs.
    void SetHangState(bool val) override;
    // Hides names and bars of players when the role-name display setting is off; the argument is not read.
    void OnRoleHudVisbleChange(const Any& obj);

    // ---- Bars (hud_role_bars.cpp)

    // Fills from the owner's properties; the argument is not read.
    void UpdateHp(int hpRatio) override;
    void UpdateMp(int mp, int maxMp) override;
    void UpdateShield(int shield) override;
    // A shield within the maximum HP fills from the left of the bar's end, one beyond it from the right.
    void SetShield(int shield);
    // The MP bar is the local player's alone; others' will bar takes its place.
    void UpdateMpStatus();
    void CheckShowWill();
    void UpdateWill();

    // ---- The name line and relations (hud_role_name.cpp)

    void ReBuildName();
    // These rebuild the name line and its marks; UpdateGrayStatus also re-places the name and the title, and the
    // others leave that to the next range test that shows the plate.
    void UpdateInfomation() override;
    void UpdateGrayStatus();
    void SetGuildHostileHud();
    void ShowQueltoBattleGather();
    // Keeps an enemy plate an enemy while `flag` is set; otherwise takes the kind and rebuilds the name.
    void ChangeTeam(HUDManager::HUDType type, bool flag) override;
    // On the local player's plate, rebuilds and re-places every shown player plate; on a PLAYER plate, this one.
    void UpdatePKMode();
    void OnChangeNameSuccess(std::string mRoleName);
    void UpdateTextColor(std::string Inname);
    void UpdateHudText();
    // Guild mates of the local player are spared, unless the local player has switched that off.
    bool IsGuildProtect(Ref<IUnitObject> roleObj, Ref<IUnitObject> playerObj) const;
    bool IsTeamProtect(Ref<IUnitObject> roleObj) const;
    // Without the local player's own server suffix, on a cross-server fight server.
    std::string SetFightServerName(std::string name, HUDManager::HUDType type) const;
    // The name of a convoy, filled with its guild's name; also picks the convoy's bar.
    std::string SetLordNameAndHp(std::string curName);

    // ---- Marks (hud_role_marks.cpp)

    void UpdateRiskTitle();
    // Squad types 1 to 4 show their icon.
    void OnQueltoWarTeamChange(int teamType);
    void GatherNumShow();
    void SetGatherObjPos();
    void ShowPK(bool show);
    void ShowChase(bool show);
    // Raises the hired killer's chase of the owner.
    void OnClickChaseHandler();
    // The revive overlay over a fallen faction-battle ally of a healer.
    void SetPlayerCureTeamIcon();
    bool GetPlayerCureTeamStatus() const;
    void HideHpUnit();
    void ChangeAdversaryIma();
    void RemoveAdversaryIma();
    // Whether the local player keeps `name` among its enemies.
    bool CheckIsAdversaryByName(std::string name) const;
    bool CheckIsHostileGuild() const;
    bool CheckIsToKillGuild() const;
    // No row hides the banner.
    void ChangeBannerId(int id);
    // 1 below an evil value of 1, 2 below 60, 3 from 60.
    int GetEvilType(Shared<GameSceneObj> sceneObj) const;

    // ---- Title (hud_role_title.cpp)

    void ChangeTitle() override;
    // Without a row the title hides.
    void SetTtiltData(Shared<TitleItem> titleData);

    // ---- Speech and emoji (hud_role_speech.cpp)

    void CurrentSpeakUI(std::string tx) override;
    void ShowSpeakUI(bool show, std::string content);
    // The mini-emoji event: its sender's guid, the atlas, the tag and a flag; with the flag clear, the local player's
    // emoji within the window of the last one is refused with a tip.
    void ShowEmoji(const Any& arg) override;
    using HUD::ShowEmoji;
    // The frames of the emoji `faceTag` in atlas `tag`; none without the atlas manager, the atlas or the emoji.
    Shared<List<Shared<Sprite>>> GetEmojiAnimation(uint8_t tag, std::string faceTag);

    // The owner is shown as a team leader.
    bool Leader = false;
    // For a second name line, which shows only while a guild name is kept.
    std::string mGuildName;
    std::string mJobName;
    // Where the template puts the name, the MP bar and the will bar.
    Vector2 namePos;
    Vector2 mMpPos;
    Vector2 mWillPos;
    // Function unlocks whose level gates the rank icon and the guild signs.
    int riskLockId = 25;
    int guildHostileLockId = 28;
    // The sprite that the rank icon shows, so that it is set only on change.
    std::string mCurRiskName;
    // The squad icons, by squad type less one.
    List<std::string> teamFlag{"xiaodui_ganzhi", "xiaodui_zhiliao", "xiaodui_fengyin", "xiaodui_qixi"};
    // A timed speech bubble is up until the next multiple of kSpeechFrames.
    bool mStartCurrentSpeakTime = false;
    // An emoji was shown, and the window in which another one is refused has not ended.
    bool mEmojiShow = false;
    // The frames in which the timed bubble and the emoji window began. A timeout that falls in that same frame would
    // take down what has not been drawn once, so it waits for the next multiple.
    int mSpeechFrame = -1;
    int mEmojiFrame = -1;
    // The frames of the emoji being played, given again at each end so that it loops.
    List<Shared<Sprite>> mSpritlist;
    // Found above the plate on first use.
    Ref<InlineManager> mInlineMgr;

protected:
    void OnCreated() override;
    Ref<TextLabel> NameLine() const override { return mNameText; }
    List<Ref<SceneObject>> ReadableBars() const override { return {mHpBg, mMpBg, mWillBg}; }
    Ref<SceneObject> SpeechBubble() const override { return mSpeak; }
    void OnDestroyed() override;
    void OnFrame() override;
    void ActiveNameOnce() override;

private:
    struct NameChoice;

    void SetActive(Ref<SceneObject> part, bool active);
    void SetBar(std::string_view sprite);
    void ChoosePlayerName(NameChoice& choice);
    // False when the rebuild ends early, as for a mercenary.
    bool ChooseTeamName(NameChoice& choice);
    // The leader's flag stands just left of the name's start, on its line, however long the name is.
    void PlaceLeaderFlag();
    void OnReviveClick(Ref<SceneObject> element);
    void OnEmojiOver();

    Ref<SceneObject> mFrame;
    Ref<SceneObject> mAllowClose;
    Ref<SceneObject> mZudu;
    Ref<SceneObject> mZudu1;
    Ref<SceneObject> mZudu2;
    Ref<TextLabel> mNameText;
    Ref<SceneObject> mHpBg;
    Ref<Image> mHp;
    Ref<Image> mShield1;
    Ref<Image> mShield2;
    Ref<SceneObject> mMpBg;
    Ref<Image> mMp;
    Ref<SceneObject> mWillBg;
    Ref<Image> mWill;
    Ref<SceneObject> mPKDi;
    Ref<SceneObject> mPKStatus;
    Ref<SceneObject> mRiskTitle;
    Ref<SceneObject> mHostileGuildSign;
    Ref<SceneObject> mWarTeamIcon;
    Ref<SceneObject> mAdversary;
    Ref<SceneObject> mBanner;
    Ref<SceneObject> mWarUnit;
    Ref<SceneObject> mReviveImage;
    Ref<SceneObject> mEmoji;
    Ref<SceneObject> mEmojiPic;
    Ref<SceneObject> mSpeak;
    Ref<InlineText> mSpeakContent;
    Ref<SceneObject> mPK;
    Ref<SceneObject> mChase;
    Ref<SceneObject> mTitleObj;
    Ref<TextLabel> mTitleText;
    Ref<Image> mTitleImage;
    Ref<SceneObject> mToKill;
    Ref<SceneObject> mGatherObj;
    Ref<TextLabel> mGatherText;
    Ref<SceneObject> mMercenary;
};

}  // namespace kage
