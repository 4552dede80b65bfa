// From the splash to Main, through a real configuration and real patches.
#include <csignal>

#include <spawn.h>
#include <sys/wait.h>

#include "app/main.h"
#include "base/files.h"
#include "base/numbers.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "engine/canvas/text_label.h"
#include "engine/core/folders.h"
#include "engine/core/preferences.h"
#include "engine/core/scene_object.h"
#include "host/device_services.h"
#include "host/launch_settings.h"
#include "net/session/server_status_manager.h"
#include "net/session/web_stream_manager.h"
#include "patch/connect_res_server_manager.h"
#include "patch/patch_server.h"
#include "patch/small_disk.h"
#include "patch/store_layout.h"
#include "patch/version_list.h"
#include "platform/app_track_manager.h"
#include "platform/channel_mgr.h"
#include "platform/crash_report_manager.h"
#include "platform/maple_mgr.h"
#include "platform/payment_manager.h"
#include "resources/atlas_manager.h"
#include "resources/cache_manager.h"
#include "resources/res_manager.h"
#include "scene/movie_player_manager.h"
#include "scene/quality_manager.h"
#include "support/base/log_capture.h"
#include "support/game/client_fixture.h"

namespace kage {
namespace {

const std::string kList = "ResVersion1.0.0.xml";
constexpr std::string_view kError = "content/CC/NetError";
constexpr std::string_view kPrompt = "content/CC/ResLoad";

class StartUp : public ClientTest {
protected:
    StartUp() { LaunchSettings::configRoot = mServer.Root() + "/"; }
    // A configuration leaves out what it does not turn on, so what one test's turns on would hold in the next; and a
    // start takes the store's version only while no patch of this process has set one.
    ~StartUp() override {
        GlobalData::ResVersion.clear();
        GlobalData::ShowHighRes = false;
        GlobalData::mForceUpdate = false;
        GlobalData::mTargetVersion.clear();
        GlobalData::mForceUpdateUrl.clear();
        DeviceServices::Use({});
    }

    void Configure(std::string_view moreKeys = "") {
        mServer.Put("/1.0.0/0/Config.json",
                    fmt::format(R"({{ {} "androidres": {{"resserver": "res", "highresserver": "{}/high"}} }})",
                                moreKeys, mServer.Root()));
        mServer.Put("/1.0.0/0/Quality.json", "{}");
        mServer.Put("/1.0.0/0/Shop.json", R"({"RmbItem": []})");
        mServer.Put("/1.0.0/0/preload_res.xml", "<preload_ress/>");
    }

    // The installed files, and `more`, as the next version.
    void PublishWith(NamedFiles more, std::string_view version = "9.0") {
        const VersionList installed = VersionList::Read(mFolder / "packed/server" / kList).value();
        for (const auto& [name, entry] : installed.entries) {
            more.emplace_back(name, AsText(ReadFile(mFolder / "packed/server" / StorePathOf(*entry)).value()));
        }
        mServer.Publish("/res", version, more);
    }

    bool Shows(std::string_view part) {
        return StepUntil([&] { return SceneObject::Find("UIRoot") && ScreenPart(part)->ActiveInHierarchy(); });
    }
    static void Press(std::string_view dialog, std::string_view button) {
        Click(ScreenPart(fmt::format("{}/{}", dialog, button)));
    }
    static bool HasMain() { return static_cast<bool>(SceneObject::FindComponent<Main>()); }

    LogCapture mLog;
    PatchServer mServer;
};

TEST_F(StartUp, RetriesAsksOnceAndPatchesBothSets) {
    Preferences::SetInt("ChoooseUseHighRes", 1);
    WriteTextFile(Folders::Data() + "/HighRes/HighResVersionZip.xml", ListOf("1.0", {}));
    const NamedFiles packs = {{"pack", PackOf({{"sharp", "sharp"}})}};
    mServer.PutFiles("/high", packs);
    mServer.Put("/high/HighResVersionZip.xml", ListOf("3.0", packs));
    BootFromSplash();

    ASSERT_TRUE(Shows(kError));
    int activations = 0;
    ClientEventManager::Instance()->AddEventListener(ClientEventDefine::AppTrack_DeviceActive,
                                                     [&](const Any&) { ++activations; });
    Configure(R"("ShowHighRes": 1,)");
    Press(kError, "OK");
    ASSERT_TRUE(Shows(kError));
    EXPECT_EQ(ScreenPart("content/CC/NetError/Text2")->GetComponent<TextLabel>()->Text(), "Error [404]");
    PublishWith({{"new", BundleOf("new")}});
    Press(kError, "OK");
    ASSERT_TRUE(Shows(kPrompt));
    Press(kPrompt, "OK");

    ASSERT_TRUE(StepUntil(HasMain));
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(GlobalData::ResVersion, "3.0");
    EXPECT_EQ(ReadTextFile(Folders::Data() + "/" + Md5Of(BundleOf("new"))), BundleOf("new"));
    EXPECT_EQ(ReadTextFile(Folders::Data() + "/HighRes/sharp"), "sharp");
}

// The codes that the client gives for what came, where the start-up strings explain them, reach the player in words,
// and the log keeps each code. A status that a server answers with is shown as its number, whatever words that
// number has as one of the client's codes.
TEST_F(StartUp, AFailedPatchIsToldInWords) {
    mFiles.Add("builtin/Local/en/InitString.xml",
               "<InitStrings><s ID='UI_Error_Text2' Value='Error '/><s ID='UI_Error_200' Value='A garbled list'/>"
               "<s ID='UI_Error_401' Value='A damaged file'/><s ID='UI_Error_402' Value='A bad file'/></InitStrings>");
    Configure();
    const std::string versionList = "/res/AppResVersion1.0.0.xml";
    mServer.Put(versionList, "Welcome to the hotel");
    mServer.Break(versionList, PatchServer::Fault::Unauthorized);
    BootFromSplash();
    const auto detail = [] { return ScreenPart("content/CC/NetError/Text2")->GetComponent<TextLabel>()->Text(); };
    ASSERT_TRUE(Shows(kError));
    EXPECT_EQ(detail(), "Error [401]");

    mServer.Break(versionList, PatchServer::Fault::None);
    Press(kError, "OK");
    ASSERT_TRUE(Shows(kError));
    EXPECT_EQ(detail(), "A garbled list");
    EXPECT_TRUE(mLog.Contains("error 200"));

    PublishWith({{"scenes/village/root", "not a bundle"}});
    Press(kError, "OK");
    ASSERT_TRUE(Shows(kPrompt));
    Press(kPrompt, "OK");
    ASSERT_TRUE(Shows(kError));
    EXPECT_EQ(detail(), "A bad file");
    EXPECT_TRUE(mLog.Contains("error 402"));
    EXPECT_FALSE(FileExists(Folders::Data() + "/scenes/village/" + Md5Of("not a bundle")));
}

// A configuration document that came but cannot be used stops the start in words, where the start cannot go on
// without it; a quality document that does not read is passed over.
TEST_F(StartUp, AGarbledConfigurationIsToldInWords) {
    mFiles.Add("builtin/Local/en/InitString.xml",
               "<InitStrings><s ID='UI_Error_Text2' Value='Error '/>"
               "<s ID='UI_ConfigError_200' Value='Garbled settings'/></InitStrings>");
    constexpr std::string_view kPage = "<html><body><p>Welcome to the hotel</body></html>";
    BootFromSplash();
    PublishWith({});
    const auto detail = [] { return ScreenPart("content/CC/NetError/Text2")->GetComponent<TextLabel>()->Text(); };
    for (const char* document : {"Config.json", "Shop.json", "preload_res.xml"}) {
        Configure();
        mServer.Put(fmt::format("/1.0.0/0/{}", document), std::string(kPage));
        if (SceneObject::Find("UIRoot") && ScreenPart(kError)->ActiveInHierarchy()) Press(kError, "OK");
        ASSERT_TRUE(Shows(kError)) << document;
        EXPECT_EQ(detail(), "Garbled settings") << document;
    }
    EXPECT_TRUE(mLog.Contains("error 200"));

    Configure();
    mServer.Put("/1.0.0/0/Quality.json", std::string(kPage));
    Press(kError, "OK");
    EXPECT_TRUE(StepUntil(HasMain));
}

// A file that cannot be stored stops the patch; where the disk has less room than the rest of the patch needs, the
// words name the folder and the megabytes, rounded up, that the files and the list take in the disk's blocks.
TEST_F(StartUp, AFullDiskIsNamedWithTheRoomThatThePatchNeeds) {
    mFiles.Add("builtin/Local/en/InitString.xml",
               "<InitStrings><s ID='UI_Error_201' Value='Not stored'/>"
               "<s ID='UI_Error_NoRoom' Value='No room in {0}: {1} MB'/></InitStrings>");
    Configure();
    BootFromSplash();
    PublishWith({{"new", BundleOf("new")}, {"more", BundleOf("more")}});
    // A folder where the first file should go, so that it cannot be put there.
    WriteTextFile(Folders::Data() + "/" + Md5Of(BundleOf("new")) + "/in-the-way", "");
    const auto detail = [] { return ScreenPart("content/CC/NetError/Text2")->GetComponent<TextLabel>()->Text(); };
    ASSERT_TRUE(Shows(kPrompt));
    Press(kPrompt, "OK");
    ASSERT_TRUE(Shows(kError));
    EXPECT_EQ(detail(), "Not stored");

    // Two files and the list, of a block each: 12 KB.
    SmallDisk disk(Folders::Data(), 0);
    disk.Grow(disk.UsedBytes() + 2047);
    Press(kError, "OK");
    ASSERT_TRUE(Shows(kPrompt));
    Press(kPrompt, "OK");
    ASSERT_TRUE(Shows(kError));
    EXPECT_EQ(detail(), fmt::format("No room in {}: 0.02 MB", Folders::Data()));
    EXPECT_TRUE(mLog.Contains("0 bytes free, and the rest of the patch needs 12288"));

    // Strings that lack the words for it give those of the failed write, not the key.
    const std::string words = GlobalData::GetInitString("UI_Error_NoRoom");
    GlobalData::InitStringDic.Remove("UI_Error_NoRoom");
    Press(kError, "OK");
    ASSERT_TRUE(Shows(kPrompt));
    Press(kPrompt, "OK");
    ASSERT_TRUE(Shows(kError));
    EXPECT_EQ(detail(), "Not stored");

    // With room made, the folder in the way is a failed write again, not a full disk.
    GlobalData::InitStringDic.Set("UI_Error_NoRoom", words);
    disk.Grow(1 << 20);
    Press(kError, "OK");
    ASSERT_TRUE(Shows(kPrompt));
    Press(kPrompt, "OK");
    ASSERT_TRUE(Shows(kError));
    EXPECT_EQ(detail(), "Not stored");
    GlobalData::InitStringDic.Remove("UI_Error_NoRoom");
}

// The start-up object gets its early managers in their fixed order, some of them through the program, and Main last.
TEST_F(StartUp, TheEarlyManagersComeInTheirOrderAndMainLast) {
    Configure();
    BootFromSplash();
    PublishWith({});
    ASSERT_TRUE(StepUntil(HasMain));
    const Ref<SceneObject> launch = SceneObject::Find("Launch");
    ASSERT_TRUE(launch);
    const auto at = [&](Component* component) {
        for (int i = 0; i < launch->ComponentCount(); ++i) {
            if (launch->ComponentAt(i).Get() == component) return i;
        }
        return -1;
    };
    const List<int> places = {
        at(launch->GetComponent<LogManager>().Get()),
        at(launch->GetComponent<MoviePlayerManager>().Get()),
        at(launch->GetComponent<AtlasManager>().Get()),
        at(launch->GetComponent<PaymentManager>().Get()),
        at(launch->GetComponent<WebStreamManager>().Get()),
        at(launch->GetComponent<QualityManager>().Get()),
        at(launch->GetComponent<ServerStatusManager>().Get()),
        at(launch->GetComponent<MapleMgr>().Get()),
        at(launch->GetComponent<ConnectResServerManager>().Get()),
        at(launch->GetComponent<AppTrackManager>().Get()),
        at(launch->GetComponent<ChannelMgr>().Get()),
        at(launch->GetComponent<CacheManager>().Get()),
        at(launch->GetComponent<CrashReportManager>().Get()),
        at(launch->GetComponent<IResManager>().Get()),
        at(launch->GetComponent<Main>().Get()),
    };
    for (int i = 0; i < places.Count(); ++i) {
        EXPECT_GE(places[i], 0) << "component " << i << " is missing";
        if (i > 0) {
            EXPECT_LT(places[i - 1], places[i]) << "component " << i << " comes too early";
        }
    }
}

TEST_F(StartUp, RefusingTheDownloadQuits) {
    Configure();
    BootFromSplash();
    PublishWith({{"new", BundleOf("new")}});
    ASSERT_TRUE(Shows(kPrompt));
    Press(kPrompt, "Cancel");
    EXPECT_TRUE(Engine::IsQuitting());
}

// The store is installed, as on any start but the first: the screen shows its version while it asks for the next.
TEST_F(StartUp, ALaterStartShowsTheVersionOfTheStore) {
    Configure();
    BootFromSplash();
    PublishWith({{"new", BundleOf("new")}});
    ASSERT_TRUE(Shows(kPrompt));
    const std::string installed = VersionList::Read(Folders::Data() + "/" + kList).value().version;
    ASSERT_FALSE(installed.empty());
    EXPECT_EQ(ScreenPart("content/LB/ResVersion/Text")->GetComponent<TextLabel>()->Text(), installed);
}

// Once the download is over the screen shows the version that the store now holds, not the one it started from.
TEST_F(StartUp, AFinishedDownloadShowsTheVersionThatItBrought) {
    Configure();
    BootFromSplash();
    PublishWith({{"new", BundleOf("new")}}, "9.0");
    ASSERT_TRUE(Shows(kPrompt));
    const auto shown = [] { return ScreenPart("content/LB/ResVersion/Text")->GetComponent<TextLabel>()->Text(); };
    ASSERT_NE(shown(), "9.0");
    Press(kPrompt, "OK");
    ASSERT_TRUE(StepUntil(HasMain));
    EXPECT_EQ(shown(), "9.0");
}

struct RecordingServices : DeviceServices {
    void Vibrate() override {}
    void OpenUrl(const std::string& url) override { opened = url; }
    std::string opened;
};

struct ForcedUpdateCase {
    std::string version, url;
    bool opens, goesOn;
};

class ForcedUpdate : public StartUp, public testing::WithParamInterface<ForcedUpdateCase> {};

TEST_P(ForcedUpdate, OpensOnlyAStorePageAndOnlyForAHigherVersion) {
    const auto& [version, url, opens, goesOn] = GetParam();
    const auto device = MakeShared<RecordingServices>();
    DeviceServices::Use(device);
    Configure(fmt::format(R"("forceupdate": {{"forceupdate": "true", "version": "{}", "url": "{}"}},)", version, url));
    BootFromSplash();
    PublishWith({});

    ASSERT_TRUE(StepUntil(
        [&] { return HasMain() || !device->opened.empty() || mLog.Contains("not the address of a store page"); }));
    EXPECT_EQ(device->opened, opens ? url : "");
    EXPECT_EQ(HasMain(), goesOn);
}

INSTANTIATE_TEST_SUITE_P(StartUp, ForcedUpdate,
                         testing::Values(ForcedUpdateCase{"1.0.0.0", "market://kage", true, false},
                                         ForcedUpdateCase{"2.0", "file:///bin/sh", false, false},
                                         ForcedUpdateCase{"1.0.0", "market://kage", false, true}));

class KilledClient : public StartUp {
protected:
    pid_t Start(const std::string& dataFolder, const std::string& caller = "") {
        std::vector<std::string> words = {ProgramFolder() / "client", "--headless",        "--config-root",
                                          mServer.Root() + caller,    "--data-dir",        dataFolder,
                                          "--packaged-dir",           Folders::Packaged(), "--script",
                                          mFolder / "end.lua",        "--frames",          "3000"};
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        pid_t client = 0;
        if (posix_spawn(&client, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
            throw Error("the client does not run");
        return client;
    }

    static void AwaitFile(const std::string& path, int64_t size) {
        for (int tries = 0; FileSize(path) != size; ++tries) {
            ASSERT_LT(tries, 100'000) << path;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    static int StatusOf(pid_t client) {
        int status = 0;
        waitpid(client, &status, 0);
        return status;
    }
};

// Twenty clients with a store each. A client gets no further than a file of its own, and is killed just after it has
// stored the one before, which is about when it writes the list. They run side by side, since each spends its time
// waiting for frames.
TEST_F(KilledClient, EndsWithAWholeStoreAtItsNextStart) {
    constexpr int kKills = 20;
    NamedFiles oldFiles = {{"data/dropped.bin", "dropped"}}, newFiles;
    for (int i = 0; i < kKills; ++i) {
        const std::string name = i % 4 == 3 ? fmt::format("Video/cg/{}", i) : fmt::format("data/{}.bin", i);
        oldFiles.emplace_back(name, fmt::format("old {}", i));
        newFiles.emplace_back(name, std::string(300'000, static_cast<char>('a' + i)));
    }
    Configure();
    mFiles.Install();
    WriteTextFile(mFolder / "end.lua", "");
    PublishWith(oldFiles, "8.0");
    ASSERT_EQ(StatusOf(Start(Folders::Data())), 0);
    PublishWith(newFiles);
    const auto storeOf = [&](int kill) { return (mFolder / fmt::format("store{}", kill)).string(); };

    std::array<std::atomic<pid_t>, kKills> clients{};
    mServer.OnRequest([&](const std::string& path) {
        const int kill = ParseInt(path.substr(2, path.find('/', 1) - 2));
        const auto& [name, content] = newFiles.at(kill);
        if (!path.ends_with(StorePathOf({name, Md5Of(content)})) || !clients[kill]) return;
        if (kill > 0) {
            const auto& [lastName, lastContent] = newFiles.at(kill - 1);
            AwaitFile(storeOf(kill) + "/" + StorePathOf({lastName, Md5Of(lastContent)}), lastContent.size());
        }
        std::this_thread::sleep_for(std::chrono::microseconds(kill % 5 * 300));
        ::kill(clients[kill].exchange(0), SIGKILL);
    });
    for (const bool isKilled : {true, false}) {
        std::vector<pid_t> started;
        for (int kill = 0; kill < kKills; ++kill) {
            if (isKilled)
                std::filesystem::copy(Folders::Data(), storeOf(kill), std::filesystem::copy_options::recursive);
            started.push_back(Start(storeOf(kill), fmt::format("/@{}", kill)));
            if (isKilled) clients[kill] = started.back();
        }
        for (const pid_t client : started) EXPECT_EQ(StatusOf(client), isKilled ? SIGKILL : 0);
    }
    mServer.OnRequest(nullptr);

    for (int kill = 0; kill < kKills; ++kill) {
        const VersionList list = VersionList::Read(storeOf(kill) + "/" + kList).value();
        auto store = FilesIn(storeOf(kill));
        EXPECT_EQ(list.version, "9.0");
        for (const auto& [name, content] : newFiles) EXPECT_EQ(list.entries.At(name)->md5, Md5Of(content)) << kill;
        for (const auto& [name, entry] : list.entries) EXPECT_EQ(Md5Of(store[StorePathOf(*entry)]), entry->md5) << kill;
        EXPECT_FALSE(list.entries.Contains("data/dropped.bin"));
        for (const auto& [path, content] : store) EXPECT_FALSE(path.ends_with(".part")) << path;
    }
}

}  // namespace
}  // namespace kage
