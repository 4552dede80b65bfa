/*
 * Runs log-in, payment, analytics, notification and sharing code against a web server on the
 * loopback address and, where a test needs the Android side, against a host that records its
 * calls. The fixture points the client's service paths at that server, which answers by path and
 * keeps each request. The server works on threads of its own, so one mutex guards the pages and
 * the requests. A test sets its pages with Serve, starts an action and then steps frames until an
 * event or a request turns up. Await takes the event out of its list, so a list that is empty
 * afterwards shows that nothing further has come.
 */
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "base/files.h"
#include "base/hash.h"
#include "base/json.h"
#include "common/client_event_define.h"
#include "common/global_data.h"
#include "config/core/notification_data.h"
#include "config/core/text_data.h"
#include "config/items/shop_define.h"
#include "engine/canvas/image.h"
#include "engine/core/folders.h"
#include "engine/render/texture.h"
#include "host/android_host.h"
#include "host/sdk_services.h"
#include "net/model/game_scene_obj.h"
#include "net/session/safe_http_manager.h"
#include "net/session/time_sync_manager.h"
#include "platform/app_track_manager.h"
#include "platform/capture_screenshot_mgr.h"
#include "platform/channel_mgr.h"
#include "platform/config_url_data.h"
#include "platform/login_manager.h"
#include "platform/maple_mgr.h"
#include "platform/notification_manager.h"
#include "platform/payment_manager.h"
#include "platform/plugins_manager.h"
#include "platform/qr_tools.h"
#include "platform/sdk_interface.h"
#include "scene/game_scene_manager.h"
#include "support/base/log_capture.h"
#include "support/base/loopback.h"
#include "support/game/app_test.h"
#include "support/game/recording_sender.h"
#include "support/game/table_files.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;
using Events = ClientEventDefine;

// The & in the account shows whether it is escaped on its way into a query. The password holds the
// word that the fixture's destructor looks for in the log.
constexpr const char* kAccount = R"({"ErrCode":200,"Data":{"Account":"a&b","Password":"secret-pass"}})";
constexpr const char* kServers =
    R"({"code":"0","servers":[{"server_id":1,"server_flag":3}],"districts":[{"district_id":1}]})";

// Keeps each call as "method|argument|...".
struct ScriptedHost final : AndroidHost {
    bool HasClass(std::string_view) const override { return true; }
    // A method with a scripted answer returns it and leaves no trace in calls; the others are
    // recorded and return an empty value.
    Any Call(std::string_view, std::string_view method, const List<Any>& arguments) override {
        if (answers.Contains(method)) return answers.At(method);
        calls.emplace_back(method);
        for (const Any& argument : arguments) calls.back() += "|" + argument.ToString();
        return {};
    }

    Map<std::string, Any> answers;
    std::vector<std::string> calls;
};

class PlatformTest : public AppTest {
protected:
    PlatformTest() {
        // Runs on the server's threads, hence the lock. A path without a page gets a 404, which
        // several tests rely on as their failure.
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mMutex);
            mRequests[request.path].push_back(request);
            std::tie(response.status, response.body) = mPages.Get(request.path, {404, "missing"});
        };
        mServer.Get(".*", answer).Post(".*", answer);
        // The port is bound before the thread starts, so the address is known here and tests do
        // not compete for a fixed port.
        const std::string url = fmt::format("http://127.0.0.1:{}", mServer.bind_to_any_port("127.0.0.1"));
        mThread = std::jthread([this] { mServer.listen_after_bind(); });
        EXPECT_TRUE(Eventually([this] { return mServer.is_running(); }));

        GlobalData::LoginServerPath = GlobalData::LoginVisitorsPath = GlobalData::LoginVerifyPath =
            GlobalData::ServerStatusPath = url;
        GlobalData::CollectPingUrl = url + "/ping";
        GlobalData::AppTrackPath = url + "/gather?jsonData=";
        SdkSettings::addressService = url + "/ip";
        // The rows must be there before ConfigUrlData::Init reads them. They give the paths that
        // tests serve, such as /login and /servers.
        mTables.AddRows("configurl", "ConfigUrls/ConfigUrl",
                        {R"(Id="loginserver" Val="/login")", R"(Id="loginvisitors" Val="/visit")",
                         R"(Id="serverstatus" Val="/servers")"});
        ConfigUrlData::Init();
        // The first argument is the key that Signs appends when it checks a request.
        SafeHttpManager::Instance().Init("key", "device", true, true);
        mLaunch->AddComponent<MapleMgr>();
        mChannel->InitWithCallbackObject("Launch");
    }
    ~PlatformTest() override {
        mServer.stop();
        // Holds for each test of the fixture: the passwords and tokens used here contain this
        // word, so one that reaches the log fails the test.
        EXPECT_FALSE(mLog.Contains("secret"));
        // The device's own services again, for the next test.
        AndroidHost::Use({});
        PushService::Use({});
        GlobalData::UsePlatform(mPlatform);
    }

    void Serve(const std::string& path, std::string body, int status = 200) {
        const std::lock_guard lock(mMutex);
        mPages.Set(path, {status, std::move(body)});
    }
    // Returns a copy, since the server may add to the list as soon as the lock is gone.
    std::vector<httplib::Request> Requests(const std::string& path) {
        const std::lock_guard lock(mMutex);
        return mRequests[path];
    }
    // Gives the first request ever made to the path, not the latest; a test that expects a second
    // one has to look at Requests.
    httplib::Request AwaitRequest(const std::string& path) {
        EXPECT_TRUE(StepUntil([&] { return !Requests(path).empty(); }));
        return Requests(path).at(0);
    }
    Any Await(const Shared<List<Any>>& events) {
        EXPECT_TRUE(StepUntil([&] { return !events->IsEmpty(); }));
        return events->RemoveAt(0);
    }
    // The signature is the MD5 of the signed text, the random value sent along with it and the
    // key. The text is the plain fields joined without separators, so their order matters.
    static bool Signs(const httplib::Request& request, const std::string& text) {
        return request.get_param_value("kotrelverf") == Md5Hex(text + request.get_param_value("kotrelrand") + "key");
    }
    void SpawnPlayer() {
        const Ref<RoleObject> player = Spawn<UnitObjectManager>()->mRoleObject = Spawn<RoleObject>();
        // 2^32 + 7 = 4294967303, which a cut to 32 bits would turn into 7.
        player->RGuid = (int64_t{1} << 32) + 7;
    }
    Shared<ScriptedHost> ScriptHost() {
        const auto host = MakeShared<ScriptedHost>();
        AndroidHost::Use(host);
        return host;
    }

    const PlatformType mPlatform = GlobalData::DevicePlatform();
    LogCapture mLog;
    TableFiles mTables;
    Ref<PluginsManager> mPlugins = mLaunch->AddComponent<PluginsManager>();
    Ref<LoginManager> mLogin = mLaunch->AddComponent<LoginManager>();
    Ref<ChannelMgr> mChannel = mLaunch->AddComponent<ChannelMgr>();
    Shared<List<Any>> mTips = RecordEvents(Events::TipsPanel_ShowTip);
    Shared<List<Any>> mLogins = RecordEvents(Events::Login_Account_Succeed);
    Shared<List<Any>> mCloses = RecordEvents(Events::CloseReconWaitPanel);

private:
    std::mutex mMutex;
    Map<std::string, std::pair<int, std::string>> mPages;
    Map<std::string, std::vector<httplib::Request>> mRequests;
    httplib::Server mServer;
    // Declared last, so that it is joined first, while the server, the pages and the mutex that
    // its handlers use are still alive.
    std::jthread mThread;
};

TEST_F(PlatformTest, AVisitorLoginEndsWithTheServerListAndAPrivateCard) {
    Serve("/visit", kAccount);
    Serve("/servers", kServers);
    mLogin->Login(2, "", "");

    EXPECT_EQ(Await(mLogins).As<Shared<LoginManager::Data>>()->Prefix, "self_");
    EXPECT_EQ(AwaitRequest("/visit").get_param_value("devideid"), GlobalData::DeviceUID());
    EXPECT_TRUE(mLog.Contains("VisitorsLogin:"));
    // The log-in is logged, but the device's identifier must stay out of the line.
    EXPECT_FALSE(mLog.Contains(GlobalData::DeviceUID()));
    EXPECT_EQ(AwaitRequest("/servers").get_param_value("open_id"), "a&b");
    // The signature covers the account as it is, "a&b", not its escaped form.
    EXPECT_TRUE(Signs(AwaitRequest("/servers"), GlobalData::AppVersion() + "a&bandroid"));
    // The client puts a district of its own, 99, ahead of the one that the server listed.
    EXPECT_EQ((*GlobalData::DistrictsServerList.As<Shared<DistrictsServerList>>()->districtsList)[0]->district_id, 99);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(Folders::Data() + "/AccountCard.txt").permissions(),
              perms::owner_read | perms::owner_write);
}

// A reply that came but is no answer of the service's is told apart from one that did not come.
TEST_F(PlatformTest, EveryFailedLoginEndsInATip) {
    // The codes reach their words in two ways: 51002 by a name, 7 by the number itself. Code 8 has
    // no words and shows as its number, and 54005 shows as its bare name.
    TextData::mSystemDic.Set("CAS_ERR_ACCOUNT_PSWD", "Wrong password");
    TextData::mSystemDic.Set("7", "Error seven");
    constexpr const char* kNoList = nullptr;
    // Reply body, its status, the server list and the expected tip. A null list is served as a
    // 404, which matters only where the log-in itself succeeds, as in the last three cases.
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {R"({"ErrCode":51002})", 200, kNoList, "Wrong password"},
        {R"({"ErrCode":7})", 200, kNoList, "Error seven"},
        {R"({"ErrCode":8})", 200, kNoList, "8"},
        {R"({"ErrCode":54005})", 200, kNoList, "CAS_ERR_ACCOUNT_EXIST"},
        {R"({"ErrCode":200})", 200, kNoList, "sys_network_unusable"},
        {"<html>", 200, kNoList, "sys_network_unusable"},
        {R"({"ErrCode":)", 200, kNoList, "sys_network_unusable"},
        {kAccount, 202, kNoList, "sys_network_unusable"},
        {kAccount, 500, kNoList, "sys_network_001"},
        // The server list is missing.
        {kAccount, 200, kNoList, "sys_network_001"},
        {kAccount, 200, "<html>", "sys_network_unusable"},
        {kAccount, 200, R"({"code": 0, "servers": [)", "sys_network_unusable"},
    };
    const auto listFailed = RecordEvents(Events::Default_Login_Failed);
    for (const auto& [body, status, list, tip] : cases) {
        Serve("/login", body, status);
        Serve("/servers", list ? list : "", list ? 200 : 404);
        mLogin->Login(1, "user", "secret-pass");
        // Takes out one tip for each case, so a case that gave two would upset the next one's
        // check.
        EXPECT_EQ(Await(mTips).Text(), tip) << body << status << (list ? list : "");
    }
    EXPECT_TRUE(mLogins->IsEmpty());
    // Only a missing server list leaves the login screen waiting for it, and so is announced.
    EXPECT_EQ(listFailed->Count(), 3);
    Serve("/visit", "<html>");
    mLogin->Login(2, "", "");
    EXPECT_EQ(Await(mTips).Text(), "sys_network_unusable");

    Serve("/login", R"({"ErrCode":51002})");
    mLogin->DefaultLogin = true;
    mLogin->Login(1, "user", "secret-pass");
    // Recording starts after the log-in was sent, which works because the reply is handled in a
    // later frame. A failed default log-in gives this event in place of a tip and clears the flag.
    Await(RecordEvents(Events::Default_Login_Failed));
    EXPECT_TRUE(mTips->IsEmpty());
    EXPECT_FALSE(mLogin->DefaultLogin);
}

// The player is told, so the log has warnings, and no error.
TEST_F(PlatformTest, AServerListThatDoesNotComeIsAWarning) {
    Serve("/login", kAccount);
    mLogin->Login(1, "user", "secret-pass");
    EXPECT_EQ(Await(mTips).Text(), "sys_network_001");
    EXPECT_THAT(mLog.Errors(), testing::IsEmpty());
    EXPECT_TRUE(mLog.Contains("the server list did not come"));
}

TEST_F(PlatformTest, ASignInIsVerifiedAndALaterOneBinds) {
    Serve("/oppo/verify", kAccount);
    Serve("/servers", kServers);
    // The token has to arrive unchanged: unescaped, its + would be read as a space, and the & and
    // # would cut it short.
    mChannel->OnOppoLoginSuccessCallback(R"({"result":"0","token":"secret+&#","ssoid":"s"})");
    Await(mLogins);
    EXPECT_EQ(AwaitRequest("/oppo/verify").get_param_value("token"), "secret+&#");
    EXPECT_TRUE(Signs(AwaitRequest("/oppo/verify"), "secret+&#s" + GlobalData::DeviceUID()));

    Serve("/facebook/bind", R"({"ErrCode":5,"Data":{"BindChannels":"google"}})");
    // Turns the next sign-in into a bind. It goes to the bind path with the current account as its
    // code, and the channels in the reply are taken over even though the reply carries an error
    // code.
    GlobalData::SaveBind = 1;
    mChannel->OnLoginSuccessCallback(R"({"result":"0","logintype":"facebook","token":"secret","userid":"u"})");
    EXPECT_EQ(Await(mTips).Text(), "sys_bind_tips_02");
    EXPECT_EQ(AwaitRequest("/facebook/bind").get_param_value("code"), "a&b");
    EXPECT_EQ(mLogin->GetLoginResult()->Data->BindChannels, "google");
}

TEST_F(PlatformTest, TheDesktopRefusesToSignInOrPayAndThatEndsABind) {
    const auto payments = RecordEvents(Events::PaySuccessOrFailEvent);
    GlobalData::SaveBind = 1;
    mChannel->Login(1, "1");
    mChannel->Purchase("gem", 1, "1", 0, 0, "", "");
    // The refusal must not come inside the call but in a later frame; after two frames there is
    // one close for the log-in and one for the purchase.
    EXPECT_TRUE(mCloses->IsEmpty());
    Step(2);
    EXPECT_EQ(mCloses->Count(), 2);
    EXPECT_EQ(GlobalData::SaveBind, 0);
    EXPECT_TRUE(payments->IsEmpty());
}

TEST_F(PlatformTest, TheStoreShapesTheRequests) {
    const Shared<ScriptedHost> host = ScriptHost();
    host->answers.Set("getConfig", "none");
    mChannel->Login(1, "1");
    mChannel->Purchase("gem", 1, "1", 0, 0, "", "");
    // The getConfig answers select the store and, being scripted, do not show up in the calls.
    // With this one, log-in and payment name the Oppo callbacks.
    host->answers.Set("getConfig", "2");
    GlobalData::OppoChargePath = "charge";
    mChannel->Login(2, "0");
    mChannel->Purchase("gem", 6.5, "7", 0, 0, "name", "desc");
    SDKInterface::Instance().getFriendsList(1, 20, true, false);
    EXPECT_THAT(host->calls, ElementsAre("logout|", "login|facebook|0|OnOppoLoginSuccessCallback",
                                         "doPay|charge|gem|6.5|7|UI_Auction_022|desc|0|OnOppoPayCallback",
                                         R"(getFriendsList|{"type":"1","limit":"20","isNext":"1","fromBegin":"0"})"));
}

TEST_F(PlatformTest, EachStoreHasItsReceiptAndAnUnsentOneIsNoSuccess) {
    const auto sender = RecordingSender::Install();
    const auto payments = RecordEvents(Events::PaySuccessOrFailEvent);
    SpawnPlayer();
    // One answer carries the fields of all the stores, each with its own letter, so the receipts
    // show which were read: 'o' 'p' 't' for google, but 'n' 's' 'q' for ios.
    const char* answer =
        R"({"result":"0","orderId":"o","productId":"p","token":"t","orderno":"n","sign":"s","productid":"q","transactionId":"i","transaction":"x"})";
    mChannel->OnPaySuccessCallback(answer);
    mChannel->OnHuaweiPayCallback(answer);
    mChannel->OnonApplePaySuccessCallback(answer);
    Spawn<PaymentManager>()->OnPaymentPayCallback(answer);
    // Lacks the transaction and the product, so it adds no fifth receipt to the four expected
    // below.
    PaymentManager::Instance()->OnPaymentPayCallback(R"({"transactionId":"i"})");
    EXPECT_THAT(sender->TakeCustoms(),
                ElementsAre("462 1 4294967303L 'google' 'o' 'p' 't' 0", "462 1 4294967303L 'huawei' 'o' 't' 'p'",
                            "462 1 4294967303L 'ios' 'n' 's' 'q'", "462 1 1L 'i' 'x' 'p' 'ios'"));

    sender->accepts = false;
    // A receipt that the sender refuses must not be reported as a payment, yet the waiting panel
    // has to close. Both counts below cover the whole test.
    mChannel->OnPaySuccessCallback(answer);
    EXPECT_EQ(payments->Count(), 3);
    EXPECT_EQ(mCloses->Count(), 1);
}

TEST_F(PlatformTest, PricesComeFromTheListAndFromTheStore) {
    ShopDefine::mRmbList = {MakeShared<RmbItem>(RmbItem{"gem", "6.99", {}})};
    EXPECT_EQ(ShopDefine::GetProductSymbolPrice(0), "$6.99");
    // An index outside the list gives a zero price.
    EXPECT_EQ(ShopDefine::GetProductSymbolPrice(-1), "$0.00");
    mChannel->OnQuerySuccessCallback(R"({"gem":"7 EUR"})");
    // A second answer for the same item must not displace the first price.
    mChannel->OnQuerySuccessCallback(R"({"gem":""})");
    EXPECT_EQ(ShopDefine::GetProductSymbolPriceByChannel(0), "7 EUR");
}

TEST_F(PlatformTest, OnlyAndroidAsksThePlugIn) {
    ScriptHost()->answers = {
        {"getCurrentProcessMemory", int64_t{3'000'000'000}}, {"getServerRes", "a|b"}, {"getDeviceLanguage", "xx"}};
    // Above 2147483647, so a 32-bit signed result would not survive.
    EXPECT_EQ(mPlugins->GetUsedMemory(), 3'000'000'000);
    EXPECT_THAT(mPlugins->GetResServer(), ElementsAre("a", "b"));
    EXPECT_EQ(mPlugins->GetDeviceLanguage(), "en");
    // The host still has its answer for getServerRes; getting the fallback root shows that it is
    // no longer asked.
    GlobalData::UsePlatform(PlatformType_iOS);
    EXPECT_EQ(mPlugins->GetLeftMemory(), 0);
    EXPECT_THAT(mPlugins->GetResServer(), ElementsAre(SdkSettings::fallbackRoot));
}

TEST_F(PlatformTest, AnalyticsEscapeTheirRecordsAndStopPinging) {
    const Ref<AppTrackManager> track = Spawn<AppTrackManager>();
    track->RegisterAllEvent();
    track->OnAppTrackRegister(Any::Of(List<std::string>{"a&b#", "mail"}));
    EXPECT_EQ(Json::Parse(AwaitRequest("/gather").get_param_value("jsonData")).value()["account"].AsText(), "a&b#");

    Spawn<GameSceneManager>()->SetEnabled(false);
    SpawnPlayer();
    GlobalData::CollectPingCount = 0;
    mEvents->DispatchEvent(Events::AppTrack_CollectPing);
    // The timers are advanced by hand along with the frames, long enough for the ping timer to
    // remove itself after its single request.
    for (int frame = 0; frame < 300; ++frame) Step(), mTimers->OnUpdate();
    EXPECT_FALSE(mTimers->HasTimer("CollectPingDataTimer"));
    EXPECT_EQ(AwaitRequest("/ping").get_param_value("roleid"), "4294967303");
    // No page is served at /ip, so the ping goes out with the placeholder address.
    EXPECT_EQ(AwaitRequest("/ping").get_param_value("ip"), "ipNULL");
    EXPECT_EQ(Requests("/ping").size(), 1u);
}

TEST_F(PlatformTest, OnlyTheFirstFailedReportIsLogged) {
    const Ref<AppTrackManager> track = Spawn<AppTrackManager>();
    track->AppStartCollectData();
    EXPECT_TRUE(StepUntil([&] { return mLog.Contains("the analytics start report failed: HTTP status 404"); }));

    // A report that succeeds in between must not make the next failure count as a first one again.
    Serve("/login/collect/entry", "{}");
    track->AppLoginCollectData({});
    track->AppStartCollectData();
    AwaitRequest("/login/collect/entry");
    EXPECT_TRUE(StepUntil([&] { return Requests("/login/collect/start").size() == 2; }));
    // The server sees a request before the client handles its reply, so these frames give a second
    // warning time to appear.
    for (int frame = 0; frame < 10; ++frame) Step();
    EXPECT_EQ(mLog.Lines(LogLevel::Warning).size(), 1u);
}

TEST_F(PlatformTest, NotificationsCoverTheRestOfTheDay) {
    struct Push final : PushService {
        void Init(std::string_view) override {}
        void AddLocal(const LocalNotification& added) override { delays.push_back(added.delaySeconds); }
        void ClearLocal() override { delays.clear(); }
        // Starts with a value that no row gives: if the old notifications were not cleared first,
        // the -1 would still be there.
        std::vector<int64_t> delays{-1};
    };
    const auto push = MakeShared<Push>();
    PushService::Use(push);
    WallClock::SetZone("UTC");
    WallClock::Set(DateTime(2026, 1, 5, 12, 0, 0, 300));
    Spawn<TimeSyncManager>();
    int id = 0;
    // The clock stands at 12:00:00.3 on a Monday. "never" is no time, 11:00 has passed, and week 0
    // is not this day. The last row is 90.7 seconds ahead, which gives 90 with the fraction
    // dropped.
    for (const auto& [week, time] : {std::pair{-1, "never"}, {-1, "11:00"}, {0, "13:00"}, {1, "12:01:31"}}) {
        NotificationData::mNotificationDatas.Set(
            ++id, MakeShared<NotificationInfoData>(NotificationInfoData{1, "", "", "", week, time}));
    }
    Spawn<NotificationManager>()->RegisterAllNotification();
    EXPECT_THAT(push->delays, ElementsAre(90));
}

TEST_F(PlatformTest, TheLastScreenshotIsSharedOnceAfterHalfASecond) {
    const Shared<ScriptedHost> host = ScriptHost();
    const Ref<CaptureScreenshotMgr> capture = Spawn<CaptureScreenshotMgr>();
    capture->MyShareCaptureScreen("first");
    // Replaces the first request before its half second is over. The backslash must come out as a
    // slash in the shared path.
    capture->MyShareCaptureScreen("shots\\second");
    // Still short of the half second, so nothing may have been shared yet.
    StepSeconds(0.4);
    EXPECT_TRUE(host->calls.empty());
    StepSeconds(1);
    EXPECT_THAT(host->calls, ElementsAre("ShowShare|" + Folders::Data() + "/shots/second.jpg"));
    EXPECT_TRUE(Texture::Decode(ReadFile(capture->Sharepath).value()));
}

TEST_F(PlatformTest, TheShownQrCodeIsTurnedButNotMirrored) {
    const Ref<BarcodeCam> cam = Spawn<BarcodeCam>();
    cam->mRawIma = Spawn<RawImage>();
    cam->GenerateEnc("木叶");
    // The code is 21 * 4 = 84 pixels wide, which leaves a margin of (120 - 84) / 2 = 18. Rows
    // count from the bottom, so its top row is 18 + 84 - 1 = 101, and row 102 is already margin.
    const List<Color32> upright = QRTools::Encode("木叶", 120, 120);
    // The outer corner of the upper left finder: 21 modules of 4 pixels, centred.
    EXPECT_EQ(upright[101 * 120 + 18].r, 0);
    EXPECT_EQ(upright[102 * 120 + 18].r, 255);
    // A quarter turn takes the pixel (x, y) to (119 - y, x); merely swapping x and y would mirror
    // the code. Dark modules are the opaque pixels of the shown texture.
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x)
            ASSERT_EQ(cam->mRawIma->Texture()->GetPixel(119 - y, x).a == 1, upright[y * 120 + x].r == 0);
    }
}

}  // namespace
}  // namespace kage
