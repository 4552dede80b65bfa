#include "common/callback_define.h"
#include "common/client_event_manager.h"
#include "common/interfaces/i_camera_manager.h"
#include "common/interfaces/i_game_command.h"
#include "common/interfaces/i_quality_manager.h"
#include "common/interfaces/i_setting_data.h"
#include "common/interfaces/i_unit_object_manager.h"
#include "common/player_prefs_manager.h"
#include "common/setting_info.h"
#include "engine/core/installed.h"

namespace kage {
namespace {

constexpr int kMostPlayersWhenLow = 10;

}  // namespace

std::string PlayerPrefsManager::GameOptions_DefaultQuality() const {
    if (mGameDefaultQuality.empty()) mGameDefaultQuality = Preferences::GetString("GameDefaultQuality");
    return mGameDefaultQuality;
}

void PlayerPrefsManager::SetGameOptions_DefaultQuality(std::string_view quality) {
    if (quality == Preferences::GetString("GameDefaultQuality")) return;
    mGameDefaultQuality = quality;
    Preferences::SetString("GameDefaultQuality", quality);
}

Shared<SettingInfo> PlayerPrefsManager::GetSettingConf() const {
    static const Map<std::string, int> kRows = {{"Low", 2}, {"Mid", 3}, {"High", 4}};
    const Shared<SettingInfo> row = Installed<ISettingData>::Get().InfoByID(kRows.Get(GameOptions_DefaultQuality(), 1));
    return row ? row : MakeShared<SettingInfo>();
}

std::string PlayerPrefsManager::GameOptions_Quality() const {
    if (!mOverrides.quality.empty()) return mOverrides.quality;
    if (mGameOptions_Quality.empty()) {
        mGameOptions_Quality = Preferences::GetString("GameQuality", GameOptions_DefaultQuality());
    }
    return mGameOptions_Quality;
}

void PlayerPrefsManager::SetGameOptions_Quality(std::string_view quality) {
    if (quality == GameOptions_Quality()) return;
    mOverrides.quality = mGameOptions_Quality = quality;
    Preferences::SetString("GameQuality", quality);
    Installed<IQualityManager>::Get().SetDeviceQuality(quality);
    ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::GameOption_QualityChange);
}

std::string PlayerPrefsManager::EffectQuality() const {
    if (!mOverrides.effects.empty()) return mOverrides.effects;
    const std::string quality = Preferences::GetString("EffectQuality", GameOptions_Quality());
    return quality.empty() || quality == "High" ? "Mid" : quality;
}

void PlayerPrefsManager::SetEffectQuality(std::string_view quality) {
    mOverrides.effects.clear();
    Preferences::SetString("EffectQuality", quality);
}

std::string PlayerPrefsManager::PerformCfg() const {
    if (!mOverrides.performance.empty()) return mOverrides.performance;
    const std::string level = Preferences::GetString("PerformCfg", GameOptions_Quality());
    if (!level.empty()) return level;
    Installed<IQualityManager>::Get().TestDeviceQuality();
    return GameOptions_DefaultQuality().empty() ? "High" : GameOptions_DefaultQuality();
}

void PlayerPrefsManager::SetPerformCfg(std::string_view level) {
    mOverrides.performance.clear();
    Preferences::SetString("PerformCfg", level);
}

std::string PlayerPrefsManager::ShadowPrecision() const {
    if (!mOverrides.shadows.empty()) return mOverrides.shadows;
    return Preferences::GetString("ShadowPrecision", GetSettingConf()->ShadowPrecision);
}

void PlayerPrefsManager::SetShadowPrecision(std::string_view level) {
    mOverrides.shadows.clear();
    Preferences::SetString("ShadowPrecision", level);
}

std::string PlayerPrefsManager::RenderingPrecision() const {
    if (!mOverrides.rendering.empty()) return mOverrides.rendering;
    return Preferences::GetString("RenderingPrecision", GetSettingConf()->RenderingPrecision);
}

void PlayerPrefsManager::SetRenderingPrecision(std::string_view level) {
    mOverrides.rendering.clear();
    Preferences::SetString("RenderingPrecision", level);
}

bool PlayerPrefsManager::Anti_Aliasing() const {
    return mOverrides.antiAliasing.value_or(GetSwitch("Anti_Aliasing", GetSettingConf()->AntiAliasing));
}

void PlayerPrefsManager::SetAnti_Aliasing(bool on) {
    mOverrides.antiAliasing.reset();
    SetSwitch("Anti_Aliasing", on);
}

bool PlayerPrefsManager::SceneProcess() const { return GetSwitch("SceneProcess", GetSettingConf()->SceneProcess); }

void PlayerPrefsManager::SetSceneProcess(bool on) {
    if (!Installed<ICameraManager>::Get().EnableImageEffects(on)) return;
    SetSwitch("SceneProcess", on);
}

int PlayerPrefsManager::ScreenPlayer() const {
    if (mScreenPlayer == -1) mScreenPlayer = Preferences::GetInt("ScreenPlayer", GetSettingConf()->ScreenPlayer);
    return mScreenPlayer;
}

void PlayerPrefsManager::SetScreenPlayer(int count) {
    synchScreenPlayerNum(count);
    mScreenPlayer = count;
    Preferences::SetInt("ScreenPlayer", count);
    if (Installed<IUnitObjectManager>::IsInstalled()) Installed<IUnitObjectManager>::Get().FreshUnitEmptyRes();
}

void PlayerPrefsManager::synchScreenPlayerNum(int value) {
    constexpr int kSetOption = 0;
    constexpr int kShownPlayers = 1;
    Installed<IGameCommand>::Get().SendCustomMessage(CallbackDefine::CLIENT_CUSTOMMSG_OPTION,
                                                     List<Any>{kSetOption, kShownPlayers, value});
}

void PlayerPrefsManager::SetAutoRender(bool low) {
    mOverrides = {};
    if (low) {
        const bool isStrong = GameOptions_DefaultQuality() == "High";
        mOverrides = {.quality = "Low",
                      .performance = "Low",
                      .shadows = "Low",
                      .rendering = isStrong ? "Mid" : "None",
                      .effects = "Low",
                      .antiAliasing = isStrong};
    }
    Installed<IQualityManager>::Get().SetDeviceQuality();
    Installed<IQualityManager>::Get().SetRenderPrec();
    ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::GameOption_QualityChange);
    if (low && ScreenPlayer() > kMostPlayersWhenLow) SetScreenPlayer(kMostPlayersWhenLow);
}

}  // namespace kage
