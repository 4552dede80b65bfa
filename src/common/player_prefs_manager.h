// The settings that are kept from run to run: their keys, types and defaults. Installed clients hold these keys, so the
// spellings stay.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/shared.h"
#include "engine/core/manager.h"
#include "engine/core/preferences.h"

namespace kage {

struct SettingInfo;

class PlayerPrefsManager : public Manager<PlayerPrefsManager> {
public:
    struct ServerInfo {
        std::string server_name;
        std::string server_ip;
        int server_port = 0;
        int server_id = 0;
        int district_id = 0;
    };

    // ---- The account and its servers

    // Writing it also sets GlobalData::UserAccount.
    PROPERTY std::string Account() const { return Preferences::GetString("Account"); }
    void SetAccount(std::string_view value);
    PROPERTY std::string TempAccount() const { return Preferences::GetString("TempAccount"); }
    void SetTempAccount(std::string_view value) { Preferences::SetString("TempAccount", value); }
    PROPERTY std::string TempUID() const { return Preferences::GetString("TempUID"); }
    void SetTempUID(std::string_view value) { Preferences::SetString("TempUID", value); }
    PROPERTY std::string TempPrefix() const { return Preferences::GetString("TempPrefix"); }
    void SetTempPrefix(std::string_view value) { Preferences::SetString("TempPrefix", value); }
    PROPERTY std::string Password() const { return ProtectedStore::GetString("Password"); }
    void SetPassword(std::string_view value) { ProtectedStore::SetString("Password", value); }
    PROPERTY std::string TempPassword() const { return ProtectedStore::GetString("TempPassword"); }
    void SetTempPassword(std::string_view value) { ProtectedStore::SetString("TempPassword", value); }
    PROPERTY std::string TempToken() const { return ProtectedStore::GetString("TempToken"); }
    void SetTempToken(std::string_view value) { ProtectedStore::SetString("TempToken", value); }
    // Writing it also sets GlobalData::ServerId and ServerName.
    PROPERTY ServerInfo Server() const;
    void SetServer(const ServerInfo& server);
    // Keeps no id and no district.
    PROPERTY ServerInfo FightServer() const;
    void SetFightServer(const ServerInfo& server);
    PROPERTY std::string SelectServerIp() const { return Preferences::GetString("SelectServerIp"); }
    void SetSelectServerIp(std::string_view value) { Preferences::SetString("SelectServerIp", value); }
    PROPERTY int SelectServerPort() const { return Preferences::GetInt("SelectServerPort"); }
    void SetSelectServerPort(int value) { Preferences::SetInt("SelectServerPort", value); }
    PROPERTY int RoleIndex() const { return Preferences::GetInt("RoleIndex"); }
    void SetRoleIndex(int value) { Preferences::SetInt("RoleIndex", value); }
    PROPERTY std::string LastLoginType() const { return Preferences::GetString("LastLoginType"); }
    void SetLastLoginType(std::string_view value) { Preferences::SetString("LastLoginType", value); }
    PROPERTY std::string SaveFirstLogin() const { return Preferences::GetString("SaveFirstLogin"); }
    void SetSaveFirstLogin(std::string_view value) { Preferences::SetString("SaveFirstLogin", value); }
    PROPERTY std::string LastAppVersion() const { return Preferences::GetString("LastAppVersion"); }
    void SetLastAppVersion(std::string_view value) { Preferences::SetString("LastAppVersion", value); }
    PROPERTY bool IsFirstEnterGame() const { return GetSwitch("IsFirstEnterGame"); }
    void SetIsFirstEnterGame(bool value) { SetSwitch("IsFirstEnterGame", value); }
    PROPERTY bool AntiAddiction() const { return GetSwitch("AntiAddiction"); }
    void SetAntiAddiction(bool value) { SetSwitch("AntiAddiction", value); }
    PROPERTY std::string SelectLanguage() const { return Preferences::GetString("SelectLanguage", "en"); }
    void SetSelectLanguage(std::string_view value) { Preferences::SetString("SelectLanguage", value); }

    // Marker files, for each server and account. Any write sets the mark for good.
    PROPERTY bool GuideFight() const;
    void SetGuideFight(bool ignored);
    PROPERTY bool QueltoFight() const;
    void SetQueltoFight(bool ignored);

    // ---- Sound

    PROPERTY int Music() const { return Preferences::GetInt("Music", 1); }
    void SetMusic(int value) { Preferences::SetInt("Music", value); }
    // Volumes run from 0 to 1, and are brought into that range when written and read. A music volume too low to
    // hear is stored as 0.
    PROPERTY float MusicVolume() const { return GetVolume("MusicVolume"); }
    void SetMusicVolume(float value);
    PROPERTY int Audio() const { return Preferences::GetInt("Audio", 1); }
    void SetAudio(int value) { Preferences::SetInt("Audio", value); }
    PROPERTY float AudioVolume() const { return GetVolume("AudioVolume"); }
    void SetAudioVolume(float value) { SetVolume("AudioVolume", value); }
    PROPERTY int Voice() const { return Preferences::GetInt("Voice", 1); }
    void SetVoice(int value) { Preferences::SetInt("Voice", value); }
    PROPERTY float VoiceVolume() const { return GetVolume("VoiceVolume"); }
    void SetVoiceVolume(float value) { SetVolume("VoiceVolume", value); }
    // The microphone and the speaker of the voice chat.
    PROPERTY int MacState() const { return Preferences::GetInt("MacState"); }
    void SetMacState(int value) { Preferences::SetInt("MacState", value); }
    PROPERTY int SpeakerState() const { return Preferences::GetInt("SpeakerState"); }
    void SetSpeakerState(int value) { Preferences::SetInt("SpeakerState", value); }

    // ---- Graphics. Levels are the names of GameDefine::GameQuality, and the setting row gives their defaults.

    // What the device test chose.
    PROPERTY std::string GameOptions_DefaultQuality() const;
    void SetGameOptions_DefaultQuality(std::string_view quality);
    // The row of the setting table for that quality; a blank one if the table lacks it.
    Shared<SettingInfo> GetSettingConf() const;
    // A change is applied and announced.
    PROPERTY std::string GameOptions_Quality() const;
    void SetGameOptions_Quality(std::string_view quality);
    // Of the effects of other units.
    PROPERTY std::string GameOptions_OtherQuality() const { return "Low"; }
    std::string GameOptions_High = "High";
    // The stored "High" reads as "Mid".
    PROPERTY std::string EffectQuality() const;
    void SetEffectQuality(std::string_view quality);
    PROPERTY std::string PerformCfg() const;
    void SetPerformCfg(std::string_view level);
    PROPERTY std::string ShadowPrecision() const;
    void SetShadowPrecision(std::string_view level);
    PROPERTY std::string RenderingPrecision() const;
    void SetRenderingPrecision(std::string_view level);
    PROPERTY bool Anti_Aliasing() const;
    void SetAnti_Aliasing(bool on);
    // A write is lost unless the main camera has image effects.
    PROPERTY bool SceneProcess() const;
    void SetSceneProcess(bool on);
    // How many other players are shown. A write also tells the server and the units.
    PROPERTY int ScreenPlayer() const;
    void SetScreenPlayer(int count);
    void synchScreenPlayerNum(int value);
    // Lays low levels over the player's own for a demanding scene, or lifts them. Only its cap on ScreenPlayer is
    // stored.
    void SetAutoRender(bool low);

    PROPERTY int SetCamRainState() const { return Preferences::GetInt("SetCamRainState", 1); }
    void SetSetCamRainState(int value) { Preferences::SetInt("SetCamRainState", value); }
    PROPERTY int TargetFrameRate() const { return Preferences::GetInt("TargetFrameRate", 30); }
    void SetTargetFrameRate(int value);
    PROPERTY bool UseHighRes() const { return GetSwitch("UseHighRes"); }
    void SetUseHighRes(bool value) { SetSwitch("UseHighRes", value); }
    PROPERTY bool ChoooseUseHighRes() const { return GetSwitch("ChoooseUseHighRes"); }
    void SetChoooseUseHighRes(bool value) { SetSwitch("ChoooseUseHighRes", value); }
    // The screen has a notch.
    PROPERTY bool UserBangs() const { return GetSwitch("UserBangs"); }
    void SetUserBangs(bool value);

    // ---- The camera

    PROPERTY bool GameOptions_CameraAnimation() const { return GetSwitch("CameraAnimation", true); }
    void SetGameOptions_CameraAnimation(bool value) { SetSwitch("CameraAnimation", value); }
    PROPERTY std::string ViewField() const { return Preferences::GetString("ViewField", "High"); }
    void SetViewField(std::string_view value) { Preferences::SetString("ViewField", value); }
    // The role's CameraMode.
    PROPERTY int ViewAngle() const;
    void SetViewAngle(int mode);
    // Puts the camera in that mode.
    void SetViewAngle();
    // The options of each mode: "None" for the defaults, or flags with commas between.
    PROPERTY std::string Camera3DPlus() const { return Preferences::GetString("3D+", "None"); }
    void SetCamera3DPlus(std::string_view value) { Preferences::SetString("3D+", value); }
    PROPERTY std::string Camera3D() const { return Preferences::GetString("3D", "None"); }
    void SetCamera3D(std::string_view value) { Preferences::SetString("3D", value); }
    PROPERTY std::string Camera2Dot5() const { return Preferences::GetString("2.5D", "None"); }
    void SetCamera2Dot5(std::string_view value) { Preferences::SetString("2.5D", value); }
    // Never stored.
    bool IsGoBlowRainState = false;

    // ---- Play

    PROPERTY bool GameOptions_RoleNameDisplay() const { return GetSwitch("RoleNameDisplay", true); }
    void SetGameOptions_RoleNameDisplay(bool value) { SetSwitch("RoleNameDisplay", value); }
    PROPERTY int AutomaticFollow() const { return Preferences::GetInt("AutomaticFollow", 1); }
    void SetAutomaticFollow(int value) { Preferences::SetInt("AutomaticFollow", value); }
    PROPERTY int AllowOthersView() const { return Preferences::GetInt("AllowOthersView", 1); }
    void SetAllowOthersView(int value) { Preferences::SetInt("AllowOthersView", value); }
    PROPERTY bool SkillStickCancelState() const { return GetSwitch("CancelStickValue"); }
    void SetSkillStickCancelState(bool value) { SetSwitch("CancelStickValue", value); }
    PROPERTY int delegateExpKind() const { return Preferences::GetInt("delegateExpKind"); }
    void SetdelegateExpKind(int value) { Preferences::SetInt("delegateExpKind", value); }
    PROPERTY bool FlyJump() const { return GetSwitch("FlyJump", true); }
    void SetFlyJump(bool value) { SetSwitch("FlyJump", value); }
    // Whether health and mana medicine is used by itself, and below what share.
    PROPERTY int RedMed() const { return Preferences::GetInt("RedMed", 1); }
    void SetRedMed(int value);
    PROPERTY int BlueMed() const { return Preferences::GetInt("BlueMed", 1); }
    void SetBlueMed(int value);
    PROPERTY float RedMedUseValue() const { return Preferences::GetFloat("RedMedUseValue", 0.6f); }
    void SetRedMedUseValue(float value) { Preferences::SetFloat("RedMedUseValue", value); }
    PROPERTY float BlueMedUseValue() const { return Preferences::GetFloat("BlueMedUseValue", 0.6f); }
    void SetBlueMedUseValue(float value) { Preferences::SetFloat("BlueMedUseValue", value); }
    // These four are kept for each role.
    PROPERTY std::string RedShortCut() const { return Preferences::GetString(RoleKey("RedShort_")); }
    void SetRedShortCut(std::string_view value) { Preferences::SetString(RoleKey("RedShort_"), value); }
    PROPERTY std::string BlueShortCut() const { return Preferences::GetString(RoleKey("BlueShort_")); }
    void SetBlueShortCut(std::string_view value) { Preferences::SetString(RoleKey("BlueShort_"), value); }
    PROPERTY std::string RedSort() const { return Preferences::GetString(RoleKey("RedSort_")); }
    void SetRedSort(std::string_view value);
    PROPERTY std::string BlueSort() const { return Preferences::GetString(RoleKey("BlueSort_")); }
    void SetBlueSort(std::string_view value);
    // 0 with no local player.
    int64_t getRoleRGuid() const;

    // ---- Reminders

    // True until it is written as true.
    PROPERTY bool FirstPlayIntroMovie() const { return Preferences::GetInt("FirstPlayIntroMovie") == 0; }
    void SetFirstPlayIntroMovie(bool played);
    PROPERTY std::string ActivityAmmountcementOutTime() const {
        return Preferences::GetString("ActivityAmmountcementOutTime", "0");
    }
    void SetActivityAmmountcementOutTime(std::string_view value) {
        Preferences::SetString("ActivityAmmountcementOutTime", value);
    }
    PROPERTY std::string ActivityAmmountcementTodadyNoShow() const {
        return Preferences::GetString("ActivityAmmountcementTodadyNoShow");
    }
    void SetActivityAmmountcementTodadyNoShow(std::string_view value) {
        Preferences::SetString("ActivityAmmountcementTodadyNoShow", value);
    }
    PROPERTY std::string GuildRecord() const { return Preferences::GetString("GuildRecord"); }
    void SetGuildRecord(std::string_view value) { Preferences::SetString("GuildRecord", value); }
    PROPERTY std::string LocalFriendCache() const { return Preferences::GetString("LocalFriendCache"); }
    void SetLocalFriendCache(std::string_view value) { Preferences::SetString("LocalFriendCache", value); }
    PROPERTY std::string WenJuanTen() const { return Preferences::GetString("WenJuanTen"); }
    void SetWenJuanTen(std::string_view value) { Preferences::SetString("WenJuanTen", value); }
    PROPERTY std::string DianJing() const { return Preferences::GetString("DianJing"); }
    void SetDianJing(std::string_view value) { Preferences::SetString("DianJing", value); }
    PROPERTY std::string Video() const { return Preferences::GetString("Video"); }
    void SetVideo(std::string_view value) { Preferences::SetString("Video", value); }
    PROPERTY std::string Member() const { return Preferences::GetString("Member"); }
    void SetMember(std::string_view value) { Preferences::SetString("Member", value); }
    PROPERTY std::string Blog() const { return Preferences::GetString("Blog"); }
    void SetBlog(std::string_view value) { Preferences::SetString("Blog", value); }
    PROPERTY std::string ZhanLingLevel() const { return Preferences::GetString("ZhanLingLevel"); }
    void SetZhanLingLevel(std::string_view value) { Preferences::SetString("ZhanLingLevel", value); }
    PROPERTY std::string NinJaSportSkillTipTime() const {
        return Preferences::GetString("NinJaSportSkillTipTime", "0");
    }
    void SetNinJaSportSkillTipTime(std::string_view value) { Preferences::SetString("NinJaSportSkillTipTime", value); }

    int GetChatSettingType(std::string_view key) const { return Preferences::GetInt(key); }
    void SetChatSettingType(std::string_view key, int value) { Preferences::SetInt(key, value); }
    void DeletePrefsKey(std::string_view keyName);

private:
    // What a scene lays over the stored levels; empty where it lays nothing.
    struct SceneOverrides {
        std::string quality;
        std::string performance;
        std::string shadows;
        std::string rendering;
        std::string effects;
        std::optional<bool> antiAliasing;
    };

    static bool GetSwitch(std::string_view key, bool fallback = false) {
        return Preferences::GetInt(key, fallback) == 1;
    }
    static void SetSwitch(std::string_view key, bool on) { Preferences::SetInt(key, on); }
    static float GetVolume(std::string_view key) { return std::clamp(Preferences::GetFloat(key, 1), 0.0f, 1.0f); }
    static void SetVolume(std::string_view key, float value) {
        Preferences::SetFloat(key, std::clamp(value, 0.0f, 1.0f));
    }
    std::string RoleKey(std::string_view prefix) const;
    std::string MarkerPath(std::string_view prefix) const;

    SceneOverrides mOverrides;
    // Copies of the settings that are read for every unit and effect.
    mutable std::string mGameDefaultQuality;
    mutable std::string mGameOptions_Quality;
    mutable int mScreenPlayer = -1;
};

}  // namespace kage
