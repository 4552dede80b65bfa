#include "common/remote_config.h"

#include "base/json.h"
#include "base/log.h"
#include "base/numbers.h"
#include "common/global_data.h"

namespace kage {
namespace {

using G = GlobalData;

// Published configurations rely on a JSON boolean being off.
bool IsOn(const Json& value) { return value.IsText() && value.AsText() == "true"; }

// The members of one JSON object, in each of the forms that a setting takes.
struct Keys {
    const Json& object;
    // Stands before a missing key in the log.
    std::string_view path = "";
    bool required = true;

    const Json* Find(std::string_view key) const {
        const Json* value = object.Find(key);
        if (!value && required) Log::Error("config eror:{}{}", path, key);
        if (value && value->IsNull()) throw FormatError(fmt::format("{}{} is null", path, key));
        return value;
    }

    void Text(std::string_view key, auto& setting) const {
        if (const Json* value = Find(key)) setting = value->AsText();
    }
    void Switch(std::string_view key, bool& setting) const {
        if (const Json* value = Find(key)) setting = IsOn(*value);
    }
    void One(std::string_view key, bool& setting) const {
        if (const Json* value = Find(key)) setting = ParseInt(value->AsText()) == 1;
    }
    void Integer(std::string_view key, int& setting) const {
        if (const Json* value = Find(key)) setting = ParseInt(value->AsText());
    }
    void Lenient(std::string_view key, int& setting) const {
        if (const Json* value = Find(key)) setting = IntOr(value->AsText());
    }
    void Lenient(std::string_view key, float& setting) const {
        if (const Json* value = Find(key)) setting = FloatOr(value->AsText());
    }
};

Shared<Map<std::string, std::string>> TextsOf(const Json& object) {
    const auto texts = MakeShared<Map<std::string, std::string>>();
    for (const auto& [name, value] : object.Members()) texts->Set(name, value.AsText());
    return texts;
}

void ReadPlatformKeys(const Keys& keys, PlatformType platform) {
    const bool isAndroid = platform == PlatformType_Android;
    const bool isIos = platform == PlatformType_iOS;
    if (!isAndroid && !isIos && platform != PlatformType_Editor && platform != PlatformType_WinStandalone) return;

    if (const Json* block = keys.Find(isAndroid ? "androidres" : isIos ? "iosres" : "windowres")) {
        Keys{*block}.Text("resserver", G::mResourceServer);
        if (!isIos) {
            const Keys extras{.object = *block, .required = !isAndroid};
            extras.Text("zip_resserver", G::mZipResourceServer);
            extras.Text("onlineresserver", G::mOnlineResServer);
            extras.Text("highresserver", G::mHighResServer);
        }
    }
    if (isIos) {
        keys.Text("iosGoogleAppid", G::IosGoogleAppid);
        keys.Text("iosFacebookAppid", G::IosFacebookAppid);
    }
}

}  // namespace

void ApplyRemoteConfig(const Json& config, const RemoteConfigActions& actions, PlatformType platform) {
    const Keys keys{config};
    const Keys optional{.object = config, .required = false};

    keys.Text("gameid", G::mGameID);
    keys.Text("language", G::mLanguageVersion);
    keys.Switch("debug", G::mDebug);
    keys.Switch("trace", G::mTrace);
    keys.Switch("globalxml", G::mGlobalXML);
    keys.One("hotfixenable", G::mHotfixEnable);
    if (const Json* fps = keys.Find("fps")) G::SetisStatus(IsOn(*fps));
    keys.Lenient("stateservergroup", G::StateServerGroup);
    keys.Lenient("heartbeat", G::HeartBeat);
    keys.Lenient("timeoutbeat", G::TimeoutBeat);
    keys.Lenient("pausetime", G::PauseTime);
    keys.Switch("createguide", G::CreateGuide);
    if (const Json* inspect = keys.Find("zorvikremotedebug")) G::SetZorvikRemoteDebug(IsOn(*inspect));
    keys.Lenient("reconnectinterval", G::ReConnectInterval);
    keys.Lenient("reconnectcount", G::ReConnectCount);
    if (const Json* codes = keys.Find("QrCode")) G::QrCodeMap = TextsOf(*codes);
    keys.Text("registerserver", G::RegisterServerPath);
    keys.Text("loginserver", G::LoginServerPath);
    keys.Text("serverstatus", G::ServerStatusPath);
    keys.Text("retrieveserver", G::RetrieveServerPath);
    keys.Text("loginvisitors", G::LoginVisitorsPath);
    keys.Text("loginthirdverify", G::LoginVerifyPath);
    keys.Text("usercenterlanguage", G::UserCenterLanguage);
    ReadPlatformKeys(keys, platform);
    if (const Json* block = keys.Find("forceupdate")) {
        const Keys update{*block, "forceupdate->"};
        update.Switch("forceupdate", G::mForceUpdate);
        update.Text("version", G::mTargetVersion);
        update.Text("url", G::mForceUpdateUrl);
    }
    if (const Json* sandbox = keys.Find("ChannelSandBox")) {
        G::ChannelSandbox = IsOn(*sandbox);
        actions.initChannelSdk(G::ChannelSandbox);
    }
    keys.Text("GameSpritePath", G::GameSpritePath);
    keys.Text("LanguageSelectionSwitch", G::LanguageSelectionSwitch);
    keys.Text("NationalFlagSelectionSwitch", G::NationalFlagSelectionSwitch);
    optional.Lenient("CollectPingDuring", G::CollectPingDuring);
    optional.Text("CollectPingUrl", G::CollectPingUrl);
    optional.Lenient("CollectPingCount", G::CollectPingCount);
    keys.One("ShowHighRes", G::ShowHighRes);
    keys.One("QueltoQOESwitch", G::mQueltoQOESwitch);
    keys.Integer("HighBuffEffectMax", G::HighBuffEffectMax);
    keys.Integer("MidBuffEffectMax", G::MidBuffEffectMax);
    keys.Integer("LowBuffEffectMax", G::LowBuffEffectMax);
    keys.Integer("OtherMaxSkillStep", G::OtherMaxSkillStep);
    keys.Integer("OtherMaxPartnerNpcObject", G::OtherMaxPartnerNpcObject);
    keys.Integer("ServerQueue", G::ServerQueue);
    keys.One("LoadAsync", G::LoadAsync);
    keys.Integer("LeftMemory", G::LeftMemory);
    keys.Integer("UsedMemory", G::UsedMemory);
    keys.Integer("SendPosFrame", G::SendPosFrame);
    Keys{config, " "}.One("KotrelEncode", G::KotrelEncode);
    keys.Text("AppTrackPath", G::AppTrackPath);
    keys.Text("CDKURL", G::CDKUrl);
    keys.Lenient("WebRequestTimeOut", G::WebRequestTimeOut);
    keys.Text("WenJuanTen", G::WenJuanTen);
    keys.Text("QuiryScore", G::QuiryScore);
    keys.Text("CallCenter", G::CallCenter);
    keys.Text("VietnamIDServerPath", G::VietnamIDServerPath);
    keys.Text("VietnamIDWebPath", G::VietnamIDWebPath);
    keys.Text("VietnamChargePath", G::VietnamChargePath);
    keys.Text("OppoChargePath", G::OppoChargePath);
    keys.Text("VivoChargePath", G::VivoChargePath);
    keys.One("canUseChinese", G::CanUseChinese);

    if (config.Contains("hotfixluafile")) {
        const std::string address = config["hotfixip"].AsText();
        int port = 0;
        optional.Integer("hotfixport", port);
        if (port != 0 && !address.empty()) actions.startScriptPush(address, port);
    }
}

}  // namespace kage
