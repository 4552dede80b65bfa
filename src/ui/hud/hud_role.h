// A player's plate: the local player's own (ROLE) and other players' (PLAYER, TEAM_PLAYER, ENEMY_PLAYER), with a name
// coloured by the relation to the local player, an HP bar with a two-part shield, an MP and a will bar, a leader flag,
// PK and chase marks, a speech bubble, emoticons and an animated emoji.
#pragma once

#include <string>

#include "ui/hud/hud.h"

namespace kage {

class GameSceneObj;
class Image;
class InlineText;
class RectTransform;
class TextLabel;
struct TitleItem;

class HUDRole : public HUD {
public:
    // Speech and emoji timeouts, by frame number.
    static constexpr int kEmojiFrames = 150;
    static constexpr int kSpeechFrames = 180;
    static constexpr int kBarFrames = 3;

    void ShowChildrenStatus(bool val) override;
    void UpdateShield(int shield) override;
    void InitHUD(Ref<SceneTransform> owner, std::string Inname, int hp, int maxHp, HUDManager::HUDType type) override;
    using HUD::InitHUD;
    void Release() override;
    // Fills from the owner's properties; the argument is not read.
    void UpdateHp(int hpRatio) override;
    void UpdateMp(int mp, int maxMp) override;
    void UpdateInfomation() override;
    void IsLeader(bool val, int _mask) override;
    // The mini-emoji event: its sender's guid, the atlas, the tag and whether it repeats.
    void ShowEmoji(const Any& arg) override;
    void ShowEmoji(bool show, std::string emoji);
    // Keeps an enemy plate an enemy while `flag` is set; otherwise takes the kind and rebuilds the name.
    void ChangeTeam(HUDManager::HUDType type, bool flag) override;
    void ChangeGuild(std::string guildName, int job) override;
    void UpdateGuild() override;
    void ChangeTitle() override;
    void CurrentSpeakUI(std::string tx) override;
    void SetHangState(bool val) override;

    void SetShield(int shield);
    // Without a row the title hides.
    void SetTtiltData(Shared<TitleItem> titleData);
    void SetGatherObjPos();
    // Squad types 1 to 4 show their icon.
    void OnQueltoWarTeamChange(int teamType);
    void GatherNumShow();
    void ShowPK(bool show);
    void ShowChase(bool show);
    void UpdatePKMode();
    void SetGuildHostileHud();
    void UpdateGrayStatus();
    void ShowQueltoBattleGather();
    void OnChangeNameSuccess(std::string mRoleName);
    void ShowSpeakUI(bool show, std::string content);
    void OnRoleHudVisbleChange(const Any& obj);
    void ReBuildName();
    void UpdateTextColor(std::string Inname);
    void UpdateHudText();
    static int GetEvilType(Shared<GameSceneObj> sceneObj);
    // Without the local player's own server suffix, on a cross-server fight server.
    static std::string SetFightServerName(std::string name, HUDManager::HUDType type, std::string_view localName,
                                          bool crossServer);

    // The owner is shown as a team leader.
    bool Leader = false;
    std::string mGuildName;
    std::string mJobName;
    Vector2 namePos;
    Vector2 mMpPos;
    Vector2 mWillPos;
    bool mStartCurrentSpeakTime = false;
    bool mEmojiShow = false;

    void UpdateRiskTitle();
    void ChangeBannerId(int id);
    // Shows the healer mark of a player who heals the local player's party.
    void SetPlayerCureTeamIcon();
    // Hides the HP bar for good, as for a player whose plate shows no bar.
    void HideHpUnit();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void ActiveNameOnce() override;

private:
    void SetActive(Ref<SceneObject> part, bool active);
    void HideHpUnit(bool hidden);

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
    Ref<SceneObject> mWarUnit;
    Ref<SceneObject> mSpeak;
    Ref<InlineText> mSpeakContent;
    Ref<SceneTransform> mEmoticon;
    Ref<SceneObject> mPK;
    Ref<SceneObject> mChase;
    Ref<SceneObject> mTitleObj;
    Ref<TextLabel> mTitleText;
    Ref<Image> mTitleImage;
    Ref<SceneObject> mGatherObj;
    Ref<TextLabel> mGatherText;
    Ref<SceneObject> mWarTeamIcon;
    Ref<SceneObject> mMercenary;
    Ref<SceneObject> mEmoji;
};

}  // namespace kage
