/*
 * Gathers facts about the device, the session and the connection, and posts them to the analytics
 * service in two shapes. The start, entry and ping reports send form fields together with a text
 * to verify, while activation, registration, login and logout build a JSON record that
 * SendAppTrackInfo appends to the address. Both shapes end in Post. RegisterAllEvent ties handlers
 * to client events and starts the lookup of the address that later pings carry. A level-up goes to
 * the channel instead.
 */
#include "platform/app_track_manager.h"

#include <utility>

#include "base/hash.h"
#include "base/json.h"
#include "base/numbers.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "common/interfaces/i_game_scene_manager.h"
#include "common/interfaces/i_unit_object_manager.h"
#include "common/log_manager.h"
#include "common/timer_manager.h"
#include "common/unix_time.h"
#include "engine/core/device.h"
#include "engine/core/installed.h"
#include "engine/core/screen.h"
#include "engine/core/web_request.h"
#include "host/sdk_services.h"
#include "net/session/ping_samples.h"
#include "net/session/safe_http_manager.h"
#include "platform/channel_mgr.h"
#include "platform/config_url_data.h"
#include "platform/plugins_manager.h"

namespace kage {
namespace {

using Form = Map<std::string, std::string>;

constexpr std::string_view kPingTimer = "CollectPingDataTimer";
constexpr int kForEver = -1;
constexpr int kLevelTrack = 1;
// These are exact counts, not minimums: a list of any other length is ignored without a log line.
// A new field therefore needs a change here as well as in the record that holds it.
constexpr int kRegisterTexts = 2;
constexpr int kSessionTexts = 9;
// The engine does not know the display's own.
constexpr int kRefreshRate = 60;

// A snapshot: each initialiser runs its query when the object is built, two of them through the
// plug-ins. One object per report keeps the values alike wherever that report uses them.
struct DeviceReport {
    std::string id = GlobalData::DeviceUID();
    std::string type = GlobalData::sDevicePlatform();
    std::string model = GlobalData::DeviceModel();
    std::string operators = PluginsManager::Instance()->CollectMobileOperator();
    std::string network = PluginsManager::Instance()->CollectMobileNetworkType();
    // A screen of 1080 by 2400 gives "1080 x 2400 @ 60Hz".
    std::string resolution = fmt::format("{} x {} @ {}Hz", Screen::Width(), Screen::Height(), kRefreshRate);
    std::string system = GlobalData::DeviceOperatingSystem();
};

// An empty value is sent as its field's name, or `spelling`, followed by "NULL".
void Fill(Form& form, std::string_view field, const std::string& value, std::string_view spelling = {}) {
    form.Set(field, value.empty() ? fmt::format("{}NULL", spelling.empty() ? field : spelling) : value);
}

std::string LoginServer() { return GlobalData::LoginServerPath + ConfigUrlData::GetData("loginserver"); }

std::string NewGuid() {
    // Shapes sixteen random bytes into a version 4 UUID: the high half of byte 6 becomes 4, and
    // the top two bits of byte 8 become 10. So 0xAB in byte 6 turns into 0x4B, and 0xFF in byte 8
    // into 0xBF.
    Bytes bytes = SecureRandomBytes(16);
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    std::string text = ToHex(bytes);
    // The positions already count the dashes put in before them. The 32 digits split after 8, 12,
    // 16 and 20, and each earlier dash moves the next place by one, so the order must stay
    // ascending. The result has 36 characters.
    for (const size_t position : {8, 13, 18, 23}) text.insert(position, "-");
    return text;
}

// A null list and one of the wrong length both come back as null, so after one test the caller may
// use every index below `count`.
Shared<List<std::string>> Texts(const Any& argument, int count) {
    const auto texts = argument.As<Shared<List<std::string>>>();
    return texts && texts->Count() == count ? texts : nullptr;
}

std::string SessionRecord(const List<std::string>& texts, std::string timeName, std::string_view type,
                          const std::string& mark) {
    // Indices 0 to 8 rely on the length that Texts has checked. The role id is read with 64 bits,
    // the other numbers as int.
    const Json record = Json::Object({
        {"deviceID", GlobalData::DeviceUID()},
        {"account", texts[0]},
        {"serverId", texts[1]},
        {"serverName", texts[2]},
        {"roleName", texts[3]},
        {"RGUID", Int64Or(texts[4])},
        {"career", IntOr(texts[5])},
        {"sex", IntOr(texts[6])},
        {"level", IntOr(texts[7])},
        {"scene", IntOr(texts[8])},
        {timeName, UnixSeconds()},
        {"dataType", type},
        {"lifeSpan", mark},
    });
    return record.Dump();
}

}  // namespace

// Only the first failure is logged: a service that is down would otherwise fill the log with pings. The address is
// not logged, since a record may travel in it with the device's id.
Routine AppTrackManager::Post(std::string kind, std::string url, std::string verifyText, Form form) {
    const Shared<WebRequest> request =
        SafeHttpManager::Instance().Post(url, verifyText, std::move(form), 0, Define::EncodeURI::MD5);
    // The caller goes on while this waits, which is why the parameters are taken by value: `kind`
    // is still needed after the reply.
    co_await request->Send();
    // The exchange stands behind the ||, so it runs only for a failed request. It sets the flag
    // and yields the old value, which is false for the first failure alone. All kinds of report
    // share this one flag.
    if (request->IsOk() || std::exchange(mReportFailed, true)) co_return;
    LogManager::LogWarning("the analytics ", kind, " report failed: ", request->ErrorText().value_or("no reply"));
}

void AppTrackManager::RegisterAllEvent() {
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    events->AddEventListener(ClientEventDefine::AppTrack_DeviceActive,
                             {this, &AppTrackManager::OnAppTrackDeviceActive});
    events->AddEventListener(ClientEventDefine::AppTrack_LoginGame, {this, &AppTrackManager::AppLoginCollectData});
    events->AddEventListener(ClientEventDefine::AppTrack_CollectPing, {this, &AppTrackManager::AppCollectPingData});
    events->AddEventListener(ClientEventDefine::AppTrack_LevelUp, {this, &AppTrackManager::OnAppTrackLevelUp});
    LookUpAddress();
}

Routine AppTrackManager::LookUpAddress() {
    const Shared<WebRequest> request = WebRequest::Get(SdkSettings::addressService);
    co_await request->Send();
    // Until a reply arrives, or if the request fails, the address stays empty and a ping's form
    // carries "ipNULL".
    if (request->IsOk()) ipAddress = request->Text();
}

void AppTrackManager::AppStartCollectData() {
    const DeviceReport device;
    Form form;
    Fill(form, "deviceID", device.id);
    Fill(form, "deviceType", device.type);
    Fill(form, "deviceModel", device.model);
    Fill(form, "cpuType", GlobalData::DeviceProcessorType());
    Fill(form, "cpuCore", std::to_string(GlobalData::DeviceProcessorCount()));
    Fill(form, "cpuFrequency", std::to_string(Device::Facts().processorMegahertz));
    Fill(form, "memory", FloatText(GlobalData::DeviceMemory()));
    Fill(form, "resolution", device.resolution);
    Fill(form, "system", device.system);
    Fill(form, "operators", device.operators);
    Fill(form, "network", device.network);
    // The device id alone is the text to verify here, whereas a ping joins many fields.
    Post("start", LoginServer() + "/collect/start", device.id, form);
}

void AppTrackManager::AppLoginCollectData(const Any&) {
    Post("entry", LoginServer() + "/collect/entry", GlobalData::DeviceUID(), {{"deviceID", GlobalData::DeviceUID()}});
}

void AppTrackManager::SendAppTrackInfo(std::string_view json) {
    // The record travels in the address itself, so it must be encoded: its quotes and braces may
    // not stand there as they are. The form stays empty, and the text to verify is a fixed word.
    const std::string url = GlobalData::AppTrackPath + ConfigUrlData::GetData("AppTrackPath") + UrlEncode(json);
    if (!url.empty()) Post("gathered", url, "collectdata", {});
}

void AppTrackManager::OnAppTrackDeviceActive(const Any&) {
    const DeviceReport device;
    // The keys go out exactly as spelt, activaTime included, so tidying one changes what the
    // service receives.
    const Json record = Json::Object({
        {"deviceID", device.id},
        {"deviceType", device.type},
        {"deviceModel", device.model},
        {"operators", device.operators},
        {"network", device.network},
        {"resolution", device.resolution},
        {"system", device.system},
        {"activaTime", UnixSeconds()},
        {"dataType", AppTrackDefine::AppTrackDataType_DeviceActive},
    });
    SendAppTrackInfo(record.Dump());
}

void AppTrackManager::OnAppTrackRegister(const Any& texts) {
    const auto given = Texts(texts, kRegisterTexts);
    if (!given) return;
    const Json record = Json::Object({
        {"deviceID", GlobalData::DeviceUID()},
        {"account", (*given)[0]},
        {"mail", (*given)[1]},
        {"registerTime", UnixSeconds()},
        {"dataType", AppTrackDefine::AppTrackDataType_Register},
    });
    SendAppTrackInfo(record.Dump());
}

void AppTrackManager::OnAppTrackLogin(const Any& texts) {
    const auto given = Texts(texts, kSessionTexts);
    if (!given) return;
    // Must be drawn before the record is built, since the logout record repeats it. The next login
    // replaces it.
    mGUID = NewGuid();
    SendAppTrackInfo(SessionRecord(*given, "loginTime", AppTrackDefine::AppTrackDataType_Login, mGUID));
}

void AppTrackManager::OnAppTrackLogout(const Any& texts) {
    const auto given = Texts(texts, kSessionTexts);
    if (given) SendAppTrackInfo(SessionRecord(*given, "logoutTime", AppTrackDefine::AppTrackDataType_Logout, mGUID));
}

void AppTrackManager::OnAppTrackLevelUp(const Any& level) {
    // Level 12 is logged as "lv12".
    ChannelMgr::Instance()->LogEvent(fmt::format("lv{}", level.As<int>()), nullptr, kLevelTrack);
}

void AppTrackManager::AppCollectPingData(const Any&) {
    // An interval of zero or less turns the pings off.
    if (GlobalData::CollectPingDuring <= 0) return;
    // SendPing removes the timer by this same name.
    TimerManager::Instance()->AddRepeatTimer(kPingTimer, static_cast<float>(GlobalData::CollectPingDuring), kForEver,
                                             Action(this, &AppTrackManager::SendPing));
}

void AppTrackManager::SendPing() {
    // A tick without a player ends before the count, so time spent outside the game uses up no
    // pings. It also guards the player lookup below.
    if (!IUnitObjectManager::HasPlayerIfInstalled()) return;
    const IUnitObjectManager& player = Installed<IUnitObjectManager>::Get();
    // Compares first and adds afterwards: with a CollectPingCount of 3, the ticks that find 0, 1,
    // 2 and 3 send a ping, and the one that finds 4 removes the timer.
    if (pingCount++ > GlobalData::CollectPingCount) return TimerManager::Instance()->RemoveTimer(kPingTimer);

    const DeviceReport device;
    // Read once, because the form and the signed text must hold the same number.
    const std::string ping = std::to_string(LastPingMs());
    Form form;
    Fill(form, "deviceid", device.id);
    // The key is in lower case but the placeholder is not: an empty type is sent as
    // "deviceTypeNULL" under devicetype.
    Fill(form, "devicetype", device.type, "deviceType");
    Fill(form, "devicemodel", device.model, "deviceModel");
    Fill(form, "operators", device.operators);
    Fill(form, "network", device.network);
    Fill(form, "resolution", device.resolution);
    Fill(form, "system", device.system);
    // The form carries the whole id, unlike the signed text: 4294967301 is sent in full here and
    // signed as 5.
    Fill(form, "roleid", std::to_string(player.PlayerRGuid()));
    Fill(form, "rolename", player.PlayerName());
    Fill(form, "sceneid", std::to_string(Installed<IGameSceneManager>::Get().GetSceneId()));
    Fill(form, "ping", ping);
    Fill(form, "ip", ipAddress);

    // The service signs only the low half of the role id.
    const std::string verifyText =
        device.id + device.type + device.model + device.operators + device.network + device.resolution + device.system +
        std::to_string(static_cast<int32_t>(player.PlayerRGuid())) + player.PlayerName() + ping + ipAddress;
    Post("ping", GlobalData::CollectPingUrl + ConfigUrlData::GetData("CollectPingUrl"), verifyText, form);
}

}  // namespace kage
