// The process-wide settings and session values. The remote configuration (remote_config.h), the tables, the session and
// the scripts write them, and nothing resets them. Many are kept only for the scripts, under the names that those use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/any.h"
#include "base/list.h"
#include "base/map.h"
#include "base/shared.h"
#include "common/web_documents.h"

namespace kage {

class Material;

enum PlatformType : int {
    PlatformType_Unknown,
    PlatformType_Editor,
    PlatformType_iOS,
    PlatformType_Android,
    PlatformType_WinStandalone,
    PlatformType_Max,
};

struct PreLoadResData {
    // The scenes that preload it; none means all.
    List<int> sceneId;
    std::string resPath;
};

class GlobalData {
public:
    GlobalData() = delete;

    // ---- Identity and versions

    static inline std::string mLanguageVersion = "CN";
    static inline std::string ResVersion;
    static inline std::string mDistrictId = "0";
    static inline std::string mGameID;
    static inline std::string mChannelID;
    static inline std::string ChannelName;
    PROPERTY static std::string AppVersion();
    PROPERTY static std::string AppBuildVersion();

    // ---- Switches

    // The LogManager writes only while this is on.
    static inline bool mTrace = true;
    PROPERTY static bool isTrace() { return mTrace; }
    // Picks the constants table "global", and not "globaltest".
    static inline bool mGlobalXML = true;
    static inline bool mHotfixEnable = false;
    PROPERTY static bool HotFixEnable() { return mHotfixEnable; }
    static void SetHotFixEnable(bool enable) { mHotfixEnable = enable; }
    // The frame-rate display, which follows at once.
    PROPERTY static bool isStatus() { return sIsStatus; }
    static void SetisStatus(bool shown);
    // Once on it stays on for the engine's life. Only a development build starts the server.
    PROPERTY static bool ZorvikRemoteDebug();
    static void SetZorvikRemoteDebug(bool on);
    // The same switch, under the name that game code sets it by.
    PROPERTY static bool RemoteInspection() { return ZorvikRemoteDebug(); }
    static void SetRemoteInspection(bool on) { SetZorvikRemoteDebug(on); }
    // Development mode: no forced update, no patching, more logging.
    static inline bool mDebug = false;
    static inline bool CreateGuide = false;
    static inline bool ChannelSandbox = false;
    static inline bool ShowHighRes = false;
    static inline bool mQueltoQOESwitch = false;
    static inline bool LoadSync = false;
    static inline bool LoadAsync = true;
    static inline bool mForceUpdate = false;
    // Set in an arena or a tower, for the next return to a normal scene.
    static inline bool MaskNinjaSports = false;
    static inline bool MaskTowerScene = false;
    static inline bool Test = false;
    static inline bool BaptizeLockIgnore = false;
    static inline bool BaptizeLackIgnore = false;
    static inline bool IsFrist = true;
    // Frames to the game server carry the check number.
    static inline bool KotrelEncode = false;
    static inline bool CanUseChinese = false;
    static inline bool PlayStartCG = false;
    static inline bool VoiceEnterRoomState = false;
    static inline bool VoiceExitRoomState = false;
    static inline bool UseLuaBytes = true;
    PROPERTY static bool useLua() { return true; }

    // ---- Timing, in seconds, and limits

    static inline int StateServerGroup = 0;
    static inline int HeartBeat = 0;
    static inline int TimeoutBeat = 0;
    static inline int WebRequestTimeOut = 10;
    // A longer stay in the background ends the session.
    static inline float PauseTime = 0;
    static inline float ReConnectInterval = 0;
    static inline int ReConnectCount = 0;
    static inline int CollectPingDuring = 3;
    static inline int CollectPingCount = 100;
    static inline int ChatBtnLimLevel = 12;
    static inline int ServerQueue = 9;
    // The player's position goes out every so many frames.
    static inline int SendPosFrame = 1;
    static inline int EnterChapterId = 0;
    // While not 0, the next external login binds that account instead of logging in.
    static inline int SaveBind = 0;

    static inline int HighBuffEffectMax = 6;
    static inline int MidBuffEffectMax = 5;
    static inline int LowBuffEffectMax = 3;
    // The one of those three that the game quality picks.
    static int GetBuffEffectMax();
    static inline int OtherMaxSkillStep = 6;
    static inline int OtherMaxPartnerNpcObject = 3;
    static inline int LeftMemory = 1024;
    static inline int UsedMemory = 1280;

    // ---- Services and links

    static inline std::string mOnlineResServer;
    static inline std::string mHighResServer;
    static inline std::string mResourceServer;
    static inline std::string mZipResourceServer;
    static inline std::string mLuaServer;
    static inline std::string mErrorUploadPath;
    static inline std::string mCrashReportServer;
    static inline std::string RegisterServerPath;
    static inline std::string RetrieveServerPath;
    static inline std::string LoginServerPath;
    static inline std::string LoginVisitorsPath;
    static inline std::string LoginVerifyPath;
    static inline std::string UserCenterLanguage;
    static inline std::string ServerStatusPath;
    static inline std::string ActivityPath;
    static inline std::string NoticePath;
    static inline std::string GameSpritePath;
    static inline std::string LanguageSelectionSwitch = "1";
    static inline std::string NationalFlagSelectionSwitch = "1";
    static inline std::string mTargetVersion;
    static inline std::string mForceUpdateUrl;
    static inline std::string CollectPingUrl = "http://127.0.0.1:8080/api/collectPing";
    static inline std::string AppTrackPath = "http://127.0.0.1:8080/main/gather?jsonData=";
    static inline std::string CDKUrl;
    static inline std::string OppoChargePath;
    static inline std::string VivoChargePath;
    static inline std::optional<std::string> WenJuanTen;
    static inline std::optional<std::string> QuiryScore;
    static inline std::optional<std::string> CallCenter;
    static inline std::optional<std::string> community_wenjuan;
    static inline std::optional<std::string> community_dianjing;
    static inline std::optional<std::string> community_video;
    static inline std::optional<std::string> community_member;
    static inline std::optional<std::string> community_blog;
    static inline std::optional<std::string> ContinuousSignAward;
    static inline std::optional<std::string> VietnamIDServerPath;
    static inline std::optional<std::string> VietnamIDWebPath;
    static inline std::optional<std::string> VietnamChargePath;
    static inline std::optional<std::string> IosGoogleAppid;
    static inline std::optional<std::string> IosFacebookAppid;
    // By language code; QrCode is the entry of the selected language.
    static inline Shared<Map<std::string, std::string>> QrCodeMap;
    PROPERTY static std::string QrCode();

    static inline std::optional<std::string> ChannelSdkAppId;
    static inline std::optional<std::string> ChannelSdkAppKey;
    static inline std::string VoiceAppId;
    static inline std::string VoiceAppKey;
    static inline std::string AndroidCrashReportAppId;
    static inline std::string iPhoneCrashReportAppId;
    // The voice service's user, and the one it was last started for.
    static inline std::string openId;
    static inline std::string VoiceInitMask = "-1";

    // ---- The session

    static inline std::string UserAccount;
    // The account and token of a reconnect.
    static inline std::string UserChargeAccount;
    static inline std::string LoginStr;
    static inline std::string FightLoginStr;
    static inline std::string FightServerId;
    static inline std::string RoleName;
    static inline int64_t RoleRGuid = 0;
    static inline std::string OpenID;
    static inline bool FirstLogin = false;
    static inline std::string ServerId;
    static inline std::string ServerName;
    // Each holds nothing, or a Shared of the server-status record of its name.
    static inline Any ServerList;
    static inline Any DistrictsServerList;
    static inline Any FriendsList;
    static inline Shared<List<std::string>> Languages;
    // A role whose camera view mode the current role takes over, once.
    static inline int64_t PassCameraSettingToNewRGuid = 0;

    // ---- The device

    // The client is built for Android, and says so to the services wherever it runs.
    PROPERTY static PlatformType DevicePlatform() { return sPlatform; }
    NO_SCRIPT static void UsePlatform(PlatformType platform) { sPlatform = platform; }
    PROPERTY static std::string sDevicePlatform() { return "Android"; }
    PROPERTY static bool isiPhone() { return DevicePlatform() == PlatformType_iOS; }
    PROPERTY static bool isAndroid() { return DevicePlatform() == PlatformType_Android; }
    PROPERTY static bool isEditor() { return DevicePlatform() == PlatformType_Editor; }
    PROPERTY static bool isStandalone() { return DevicePlatform() == PlatformType_WinStandalone; }
    PROPERTY static bool isMobile() { return isiPhone() || isAndroid(); }
    PROPERTY static bool isiPhoneX() { return false; }

    PROPERTY static std::string DeviceModel();
    PROPERTY static std::string DeviceProcessorType();
    PROPERTY static std::string DeviceVendorName();
    PROPERTY static std::string DeviceOperatingSystem();
    PROPERTY static std::string DeviceUID();
    PROPERTY static int DeviceProcessorCount();
    // In thousands of MHz, and of MB.
    PROPERTY static float DeviceProcessorFrequency();
    PROPERTY static float DeviceMemory();
    PROPERTY static int DeviceBatteryStatus();
    // Whether it is charging.
    PROPERTY static bool DeviceBattery();
    PROPERTY static float DeviceBatteryLevel();
    // "4G", "WiFi" or "None".
    PROPERTY static std::string sDeviceNetwork();
    // The long side and the short side, however it is held.
    PROPERTY static int DeviceScreenWidth();
    PROPERTY static int DeviceScreenHeight();
    // The same before any change of resolution, and their ratio.
    static inline int DeviceDefaultScreenWidth = 0;
    static inline int DeviceDefaultScreenHeight = 0;
    static inline float WHRate = 0;

    // ---- Registries

    // The start-up texts. The first text for a key wins, and an unknown key is its own text.
    static inline Map<std::string, std::string> InitStringDic;
    static void AddInitString(std::string_view key, std::string val) { InitStringDic.TryAdd(key, std::move(val)); }
    static std::string GetInitString(std::string_view key);
    static void ClearInitString() { InitStringDic.Clear(); }

    // A text that belongs to a panel.
    static inline Map<std::string, std::string> mUIAssociated;
    static std::optional<std::string> GetUIAssociated(std::string_view uiName);
    static void SetUIAssociated(std::string_view uiName, std::optional<std::string> data);
    static void SetUIAssociated(uint16_t uiID, std::optional<std::string> data);
    // The panel whose opening positions the item-source view.
    static inline std::string ItemGetMethodOpenPanel;
    static std::string GetItemGetMethodOpenPanel() { return ItemGetMethodOpenPanel; }
    static void SetItemGetMethodOpenPanel(std::string panel) { ItemGetMethodOpenPanel = std::move(panel); }

    static inline List<Shared<PreLoadResData>> mPreLoadResDataList;
    static void AddPreLoadRes(Shared<PreLoadResData> data);
    // The paths to preload for a scene.
    static List<std::string> GetInstResList(int sceneId);

    static inline Shared<List<Shared<ActivtyPanelItem>>> mActivityList;
    // Reads as those that are running now on the server's clock; a write replaces them all.
    PROPERTY static Shared<List<Shared<ActivtyPanelItem>>> GetActivityList();
    static void SetGetActivityList(Shared<List<Shared<ActivtyPanelItem>>> all) { mActivityList = std::move(all); }
    static inline Shared<List<Shared<NoticePanelItem>>> NoticeList;

    // The one material that greys out whatever is drawn with it.
    PROPERTY static Shared<Material> GetGrayMat();

private:
    static inline PlatformType sPlatform = PlatformType_Android;
    static inline bool sIsStatus = false;
};

}  // namespace kage
