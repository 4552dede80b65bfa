// The clients of the web services against a real HTTP server.
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "base/date_time.h"
#include "base/errors.h"
#include "base/hash.h"
#include "base/json.h"
#include "common/global_data.h"
#include "common/remote_config.h"
#include "config/core/game_help_data.h"
#include "config/core/text_data.h"
#include "config/items/shop_define.h"
#include "engine/canvas/image.h"
#include "engine/core/scene_transform.h"
#include "host/launch_settings.h"
#include "net/session/http_get_ima.h"
#include "net/session/safe_http_manager.h"
#include "net/session/web_stream_manager.h"
#include "platform/plugins_manager.h"
#include "scene/quality_manager.h"
#include "support/base/log_capture.h"
#include "support/base/loopback.h"
#include "support/game/app_test.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Lists = ServerStatusManager;

constexpr int64_t kCompleted = -1;

class WebServicesTest : public AppTest {
protected:
    WebServicesTest() {
        WallClock::SetZone("Asia/Shanghai");
        WallClock::Set(DateTime(1970, 1, 2));
        SafeHttpManager::Instance().Init("secret-key", "device", true, false);
        mLaunch->AddComponent<PluginsManager>();
        mLaunch->AddComponent<QualityManager>();

        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mMutex);
            mRequests.push_back(request);
            std::tie(response.status, response.body) = mPages.Get(request.path, {404, ""});
        };
        mServer.Get(".*", answer).Post(".*", answer);
        mUrl = fmt::format("http://127.0.0.1:{}", mServer.bind_to_any_port("127.0.0.1"));
        mThread = std::jthread([this] { mServer.listen_after_bind(); });
        EXPECT_TRUE(Eventually([this] { return mServer.is_running(); }));
    }
    ~WebServicesTest() override {
        mServer.stop();
        EXPECT_FALSE(mLog.Contains("secret"));
        // The preloads of the served configuration add to those there.
        GlobalData::mPreLoadResDataList.Clear();
    }

    void Serve(const std::string& path, std::string body, int status = 200) {
        const std::lock_guard lock(mMutex);
        mPages.Set(path, {status, std::move(body)});
    }
    std::vector<httplib::Request> Requests() {
        const std::lock_guard lock(mMutex);
        return mRequests;
    }
    void ExpectSigned(const httplib::Request& request, const std::string& text) {
        EXPECT_EQ(request.get_param_value("kotrelverf"),
                  Md5Hex(text + request.get_param_value("kotrelrand") + "secret-key"));
    }

    static std::string Document(std::string_view name, std::string_view root = "/a/") {
        return fmt::format("{}{}/0/{}", root, GlobalData::AppVersion(), name);
    }
    void ServeDocuments() {
        Serve(Document("Config.json"), R"({"heartbeat": "30"})");
        Serve(Document("Quality.json"), "{}");
        Serve(Document("Shop.json"), R"({"RmbItem": [{"Name": "gem", "Price": 6}, {"Name": "free"}]})");
        Serve(Document("preload_res.xml"), R"(<preload_ress><preload_res Res="all"/><preload_res Res="none" SceneId=""/>
                                              <preload_res Res="some" SceneId="3,x,5"/></preload_ress>)");
    }
    // The error code, or kCompleted.
    int64_t LoadConfiguration() {
        std::optional<int64_t> outcome;
        mLoader->LoadAllWebConfig([&] { outcome = kCompleted; }, [&](int64_t code) { outcome = code; });
        EXPECT_TRUE(StepUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(0);
    }
    Shared<Lists::ServerList> PullServers(bool byPost) {
        std::optional<Shared<Lists::ServerList>> outcome;
        if (byPost) {
            mStatus->PullServerStatusWithAccount(
                true, mUrl + "/status", 7, "secret?", "a&b",
                [&](const Any&, Shared<Lists::ServerList> list, bool) { outcome = list; }, {});
        } else {
            mStatus->PullServerStatusWithAccount(mUrl + "/status/", 7, "secret?", "a#b",
                                                 [&](const Any&, Shared<Lists::ServerList> list) { outcome = list; },
                                                 {});
        }
        EXPECT_TRUE(StepUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(nullptr);
    }

    LogCapture mLog;
    Ref<WebStreamManager> mLoader = mLaunch->AddComponent<WebStreamManager>();
    Ref<Lists> mStatus = mLaunch->AddComponent<Lists>();
    Ref<HttpGetIma> mPanel = Spawn<HttpGetIma>();
    std::string mUrl;

private:
    std::mutex mMutex;
    Map<std::string, std::pair<int, std::string>> mPages;
    std::vector<httplib::Request> mRequests;
    httplib::Server mServer;
    std::jthread mThread;
};

TEST_F(WebServicesTest, TheConfigurationComesFromTheFirstServerThatHasIt) {
    ServeDocuments();
    Serve(Document("Config.json", "/b/"), "", 204);
    Serve("/notice", R"({"Notice": {"NoticeNumber": [{"useCustomSysInfo": "1", "title": "T"}, {"title": "T"}]}})");
    TextData::mTextDic.Set("T", "News");
    GlobalData::NoticePath = mUrl + "/notice";
    LaunchSettings::configRoot = fmt::format("{0}/c/|{0}/b/|{0}/a/", mUrl);

    EXPECT_EQ(LoadConfiguration(), 100);
    EXPECT_EQ(LoadConfiguration(), 204);
    ASSERT_EQ(LoadConfiguration(), kCompleted);
    // A day and eight hours, in buckets of five minutes.
    EXPECT_EQ(Requests()[0].get_param_value("p"), "384");
    EXPECT_EQ(GlobalData::HeartBeat, 30);
    EXPECT_THAT(GlobalData::GetInstResList(5), ElementsAre("all", "some"));
    EXPECT_THAT(GlobalData::GetInstResList(4), ElementsAre("all"));
    ASSERT_TRUE(StepUntil([] { return bool(GlobalData::NoticeList); }));
    EXPECT_EQ((*GlobalData::NoticeList)[0]->title, "News");
    EXPECT_EQ((*GlobalData::NoticeList)[1]->title, "T");

    ASSERT_EQ(LoadConfiguration(), kCompleted);
    ASSERT_EQ(ShopDefine::mRmbList.Count(), 2);
    EXPECT_EQ(ShopDefine::mRmbList[0]->Price, "6");
    EXPECT_EQ(ShopDefine::mRmbList[1]->Price, "0");
}

TEST_F(WebServicesTest, NoBadDocumentLeavesStartUpWaiting) {
    LaunchSettings::configRoot = mUrl + "/a/";
    const std::tuple<const char*, const char*, int, int64_t> cases[] = {
        {"Config.json", "", 200, 200},
        {"Config.json", "<html>", 200, 200},
        {"Config.json", R"({"ServerQueue": "x"})", 200, 200},
        {"Config.json", R"({"gameid": null})", 200, 200},
        {"Config.json", "", 500, 100},
        {"Quality.json", "<html>", 200, kCompleted},
        {"Shop.json", "", 200, 200},
        {"Shop.json", "<html>", 200, 200},
        {"Shop.json", R"({"RmbItem": [{}]})", 200, 200},
        {"Shop.json", "", 204, 204},
        {"Shop.json", "{}", 200, kCompleted},
        {"preload_res.xml", "<a>", 200, 200},
        {"preload_res.xml", "<html><body>gone</body></html>", 200, 200},
        {"preload_res.xml", "<preload_ress/>", 200, kCompleted},
        {"preload_res.xml", "", 500, 100},
    };
    for (const auto& [name, body, status, outcome] : cases) {
        ServeDocuments();
        Serve(Document(name), body, status);
        EXPECT_EQ(LoadConfiguration(), outcome) << name << " " << body;
    }
}

TEST_F(WebServicesTest, EachPlatformReadsItsOwnResourceServers) {
    const Json config = *Json::Parse(R"({"androidres": {"resserver": "a", "highresserver": "ah"},
        "iosres": {"resserver": "i", "highresserver": "ih"}, "windowres": {"resserver": "w", "highresserver": "wh"}})");
    for (const auto& [platform, servers] : {std::pair{PlatformType_Android, "a ah"},
                                            {PlatformType_iOS, "i ah"},
                                            {PlatformType_Editor, "w wh"},
                                            {PlatformType_Unknown, "w wh"}}) {
        ApplyRemoteConfig(config, {}, platform);
        EXPECT_EQ(GlobalData::mResourceServer + " " + GlobalData::mHighResServer, servers);
    }
}

TEST_F(WebServicesTest, ActivitiesKeepTheirTimesAndADamagedDocumentChangesNothing) {
    GlobalData::ActivityPath = "root";
    mLoader->LoadActivityComplete(R"({"ActivityAnnouncement": {"ActivityNumber": [
        {"imagepath": "a.png", "key": "k", "beginTime": "1700000000000", "endTime": 1800000000000}]}})");
    mLoader->LoadActivityComplete(R"({"ActivityAnnouncement": {"ActivityNumber": [{"key": "k"}]}})");
    const ActivtyPanelItem& activity = *(*GlobalData::mActivityList)[0];
    EXPECT_EQ(fmt::format("{} {} {} {}", activity.Id, activity.imapath, activity.beginTime, activity.endTime),
              "1 root/a.png 1700000000000 1800000000000");
}

TEST_F(WebServicesTest, ServerListsAreSignedEscapedAndGrouped) {
    const std::string reply = R"({"Ok": true, "Districts": [{"DistrictId": 1}],
        "Servers": [{"DistrictId": 1, "ServerId": 1, "RecommendStatus": 2}, {"DistrictId": 1, "ServerId": 2}],
        "MyServers": [{"DistrictId": 1, "ServerId": 1, "RoleLevel": 9}, {"DistrictId": 1, "ServerId": 2}]})";
    Serve("/status", reply);
    Serve("/friends", R"({"Friends": [{"DistrictId": 1, "ServerId": 1, "RoleLevel": 5},
                                      {"DistrictId": 1, "ServerId": 2, "RoleLevel": 4}]})");
    const auto heard = RecordEvents(ClientEventDefine::Friends_Server_Info);
    mStatus->PullFriendsServer(mUrl + "/friends", "me", "x,y");
    ASSERT_TRUE(StepUntil([&] { return heard->Count() == 1; }));
    ExpectSigned(Requests().back(), "mex,y");

    const auto list = PullServers(true);
    ExpectSigned(Requests().back(), "7secret?a&b0");
    EXPECT_EQ(Requests().back().get_param_value("account"), "a&b");
    std::string shown;
    for (const auto& district : *list->Districts) shown += fmt::format("{} ", district->DistrictId);
    for (const auto& at : *list->Servers)
        shown += fmt::format("| {}.{}={} ", at->DistrictId, at->ServerId, at->RoleLevel);
    EXPECT_EQ(shown, "97 98 99 1 | 1.1=9 | 1.2=4 | 99.1=0 | 98.1=9 | 97.2=4 ");

    EXPECT_FALSE(PullServers(false));
    EXPECT_THAT(Requests().back().target, StartsWith("/status/7/secret%3F/a%23b/0?:timezone=8&p=384&kotrelrand="));
    ExpectSigned(Requests().back(), "serverstatus");
    for (const char* damaged : {"", "[]", R"({"Servers": 3})", R"({"Servers": [{"ServerId": "x"}]})"}) {
        Serve("/status", damaged);
        EXPECT_FALSE(PullServers(true)) << damaged;
    }
}

TEST_F(WebServicesTest, TheRecommendedDistrictIsAddedOnce) {
    const auto list = DistrictsServerList::FromJson(
        *Json::Parse(R"({"servers": [{"server_flag": 3}, {"server_flag": 3}], "districts": [{"district_id": 1}]})"));
    list->GetDistrictsList();
    ASSERT_EQ(list->districtsList->Count(), 2);
    EXPECT_EQ((*list->districtsList)[0]->district_id, 99);
}

TEST_F(WebServicesTest, HelpItemsAreLoadedAndAnnounced) {
    GlobalData::GameSpritePath = mUrl;
    const auto answers = RecordEvents(ClientEventDefine::GameHelpDataEvent);
    const auto ask = [&] {
        answers->Clear();
        mPanel->GetGameHelpSeverData("a&b");
        EXPECT_TRUE(StepUntil([&] { return answers->Count() == 1; }));
        const auto data = (*answers)[0].As<HttpGetIma::Data>();
        return data.Key + " " + data.Content;
    };
    Serve("/query", R"({"Code": 200, "C": "<Object><Property ID='5' FristTabType='null' Count='null'/></Object>",
        "K": "<Object><Property ID='4' FristTabType='1' Count='first'/><Property ID='4' Count='second'/></Object>"})");
    EXPECT_EQ(ask(), "first 4");
    EXPECT_THAT(Requests().back().target, StartsWith("/query?lang=en&&key=a%26b&kotrelrand="));
    ExpectSigned(Requests().back(), "en");
    EXPECT_EQ(mPanel->GetHelpItemData(4)->Count, "first");
    EXPECT_THAT(mPanel->GetHelpItemType1DataList(0), ElementsAre(mPanel->GetHelpItemData(5)));

    Serve("/query", R"({"Code": 1})");
    EXPECT_EQ(ask(), "UI_GameHelp_001 0");
}

TEST_F(WebServicesTest, APictureShowsAMomentAfterItHasCome) {
    const Bytes dot =
        *FromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
    Serve("/dot.png", std::string(AsText(dot)));
    const Ref<Image> image = mPanel->mIma = Spawn<Image>();
    mPanel->GetImaData(mUrl + "/dot.png");
    ASSERT_TRUE(StepUntil([&] { return bool(image->Sprite()); }));
    StepSeconds(0.2);
    EXPECT_EQ(image->Transform()->LocalScale().x, 0);
    StepSeconds(0.2);
    EXPECT_EQ(image->Transform()->LocalScale().x, 1);

    mPanel->GetLocalImaData("");
    StepSeconds(1);
    EXPECT_EQ(image->Transform()->LocalScale().x, 0);
}

TEST_F(WebServicesTest, ARedemptionCannotBreakOutOfItsJsonOrHangTheFrame) {
    for (const char* content :
         {"1,2,1,30,99,Hero", "1,2,1,30,9\"x\":1,Hero,A", "1,,1,30,99,Hero,A", "1,2,1,030,9,H,A"}) {
        EXPECT_THROW(mPanel->Post(mUrl + "/cdk", content), Error) << content;
    }
    mPanel->CDKPost(mUrl + "/cdk", "1,2,1,30,18446744073709551615,Hero,A\"C");
    ASSERT_TRUE(StepUntil([&] { return !Requests().empty(); }));
    EXPECT_EQ(Requests()[0].body, R"({"game_id":1,"server_id":2,"sex":1,"level":30,"RGuid":18446744073709551615,)"
                                  R"("role_name":"Hero","cdk":"A\"C"})");

    const LoopbackServer silent;
    GlobalData::WebRequestTimeOut = 1;
    EXPECT_THROW(mPanel->Post(silent.Url(), "1,2,1,30,99,Hero,A"), Error);
}

class WebConfigWithoutManagersTest : public AppTest {};

// The start-up stops at the missing quality manager before it asks the platform for the documents' path.
TEST_F(WebConfigWithoutManagersTest, TheQualityManagerIsMissedFirst) {
    const Ref<WebStreamManager> loader = mLaunch->AddComponent<WebStreamManager>();
    EXPECT_THAT([&] { loader->LoadAllWebConfig({}, {}); },
                testing::ThrowsMessage<NullReference>(testing::HasSubstr("QualityManager")));
}

}  // namespace
}  // namespace kage
