/*
 * Runs the background downloaders against a local patch server, stepping the engine by hand until
 * a condition holds. Each downloader first compares the server's version list with what is stored,
 * then loads the missing files through a shared MutiThreadManager. The tests count requests and
 * look at the data folder to see what was tried, kept or recorded. Some state belongs to the whole
 * process, such as the free-space override, the file size limit and the texts, so a test that
 * changes it puts it back.
 */
#include <csignal>

#include <sys/resource.h>

#include "base/files.h"
#include "base/write_failures.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "engine/core/folders.h"
#include "patch/high_res_updater_manager.h"
#include "patch/online_updater_manager.h"
#include "patch/patch_server.h"
#include "platform/plugins_manager.h"
#include "resources/res_manager.h"
#include "scene/loading_manager.h"
#include "support/base/log_capture.h"
#include "support/base/loopback.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;
using testing::UnorderedElementsAre;
using Fault = PatchServer::Fault;

class CountingResources : public IResManager {
public:
    void CombineOnlineManifest() override { ++combined; }
    int combined = 0;

private:
    // Takes the place of the resource manager, so the downloader's call to combine the manifest
    // lands in the counter.
    void OnCreated() override { SetInstance(this); }
};

class Background : public EngineTest {
protected:
    // Serves the files with a list of version 2.0, spawns a downloader and steps until its check
    // is done. The requests made by the check are dropped at the end, so that a test counts only
    // those of the loading.
    template <class Downloader>
    Ref<Downloader> Checked(const std::string& listName, const NamedFiles& files) {
        mServer.PutFiles("", files);
        mServer.Put("/" + listName, ListOf("2.0", files));
        const Ref<Downloader> downloader = Spawn<Downloader>();
        bool checked = false;
        downloader->OnConnectResServerSuccessEvent = [&] { checked = true; };
        downloader->PrepareResource(mServer.Root());
        EXPECT_TRUE(StepUntil([&] { return checked; }));
        mServer.TakeRequests();
        return downloader;
    }

    LogCapture mLog;
    PatchServer mServer;
};

TEST_F(Background, TheHighResolutionSetLoadsPausesAndIsAnnouncedOnce) {
    int announced = 0;
    Spawn<ClientEventManager>()->AddEventListener(ClientEventDefine::FinashHighResLoad,
                                                  [&](const Any&) { ++announced; });
    const NamedFiles packs = {{"one", PackOf({{"a", "a"}})}, {"chars/two", PackOf({{"b/c", std::string(20000, 'c')}})}};
    const auto downloader = Checked<HighResUpdaterManager>("HighResVersionZip.xml", packs);
    EXPECT_TRUE(downloader->NeedOnlineLoad());

    downloader->StartLoadOnline();
    // Clearing the flag pauses: the pack under way is still finished and recorded, but in 50
    // further steps the second is not requested.
    downloader->IsLoading = false;
    ASSERT_TRUE(StepUntil([&] { return FileExists(Folders::Data() + "/HighRes/HighResVersionZip.xml"); }));
    EXPECT_FALSE(StepUntil([&] { return downloader->UpdatedNumber() == 2; }, 50));
    EXPECT_EQ(mServer.TakeRequests().size(), 1u);

    downloader->StartLoadOnline();
    ASSERT_TRUE(StepUntil([&] { return downloader->HasHighRes(); }));
    Step(3);
    // The extra steps would reveal a second announcement.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(downloader->UpdatedSize(), 1 + 19);
    // The packs' contents are stored, not the packs. The folder "chars" of the second pack appears
    // in the list only; its file is unpacked to b/c directly under HighRes.
    EXPECT_THAT(FilesIn(Folders::Data() + "/HighRes"),
                ElementsAre(Pair("HighResVersionZip.xml", testing::HasSubstr("p=\"chars\"")), Key("a"), Key("b/c")));
    // A new downloader finds the set complete from the saved list, without loading. It also uses
    // the existing thread manager instead of adding one.
    EXPECT_TRUE(Checked<HighResUpdaterManager>("HighResVersionZip.xml", packs)->HasHighRes());
    EXPECT_EQ(SceneObject::FindComponents<MutiThreadManager>().Count(), 1);
}

TEST_F(Background, AFileThatKeepsFailingIsNotRecordedAndStaysNext) {
    Spawn<ClientEventManager>();
    const std::string pack = PackOf({{"a", "a"}});
    const auto downloader = Checked<HighResUpdaterManager>("HighResVersionZip.xml", {{"one", pack}});
    for (const Fault fault : {Fault::WrongContent, Fault::Cut}) {
        // Packs are requested by the MD5 of their content, so that is the address to break.
        mServer.Break("/" + Md5Of(pack), fault);
        downloader->StartLoadOnline();
        ASSERT_TRUE(StepUntil([&] { return !downloader->IsLoading; }));
        // A pack that arrives damaged or cut short is requested three times before the loading
        // stops, and nothing of it is left on disk.
        EXPECT_EQ(mServer.TakeRequests().size(), 3u);
        EXPECT_THAT(FilesIn(Folders::Data()), testing::IsEmpty());
    }
    mServer.Break("/" + Md5Of(pack), Fault::None);
    // The failure was not recorded as done, so simply starting again fetches the same pack.
    downloader->StartLoadOnline();
    EXPECT_TRUE(StepUntil([&] { return downloader->HasHighRes(); }));
}

// Files may grow only to this many bytes while it lives, as on a disk that fills up during a download.
class FullDisk {
public:
    // Exceeding the limit raises SIGXFSZ, which by default ends the process; once ignored, the
    // write fails with an error instead. The hard limit is left alone so that the old soft limit
    // can be restored.
    explicit FullDisk(rlim_t bytes) : mSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &mLimit);
        const rlimit small{bytes, mLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        // The limit goes back first: while it is small, the signal has to stay ignored.
        setrlimit(RLIMIT_FSIZE, &mLimit);
        std::signal(SIGXFSZ, mSignal);
    }
    // A copy would restore the limit and the signal a second time, perhaps in the middle of
    // another limit's life.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit mLimit{};
    void (*mSignal)(int);
};

// A pack that cannot be stored stops the loading at once, as at start-up, and is counted as a failed write; where the
// disk has less room than the rest needs, the player is told so in the words of the start-up patch, once.
TEST_F(Background, APackThatCannotBeStoredStopsTheLoadingAndIsTold) {
    GlobalData::InitStringDic.Set("UI_Error_NoRoom", "No room in {0}: {1} MB");
    std::vector<std::string> tips;
    Spawn<ClientEventManager>()->AddEventListener(ClientEventDefine::TipsPanel_ShowTip,
                                                  [&](const Any& tip) { tips.push_back(tip.Text()); });
    const NamedFiles packs = {{"big", PackOf({{"b/c", std::string(20000, 'c')}})}};
    const auto downloader = Checked<HighResUpdaterManager>("HighResVersionZip.xml", packs);
    const std::string store = Folders::Data() + "/HighRes";
    struct Case {
        uint64_t freeBytes;
        size_t tipsAfter;
    };
    // With room enough by the disk's count, the failure is only counted; then twice with too little, told once: the
    // pack (1 KB by the list) takes a block, the version list, not yet saved, a block and a block for its draft.
    for (const Case& c : {Case{1 << 30, 0}, Case{1000, 1}, Case{1000, 1}}) {
        // Sets the free space that the game believes in. The write itself fails because of
        // FullDisk, whatever this number says.
        Folders::UseFreeBytes(c.freeBytes);
        const uint64_t failuresBefore = WriteFailureCount();
        {
            // The 20000 bytes of b/c cannot fit into 4096. The limit holds for the whole process,
            // so it lives only as long as the loading, and is lifted even if the ASSERT leaves the
            // test.
            const FullDisk full(4096);
            downloader->StartLoadOnline();
            ASSERT_TRUE(StepUntil([&] { return !downloader->IsLoading; }));
        }
        // One request only: a failed write is not tried again, unlike a damaged download with its
        // three attempts.
        EXPECT_EQ(mServer.TakeRequests().size(), 1u);
        EXPECT_GT(WriteFailureCount(), failuresBefore);
        // The count runs over all rounds, so 1 in the third means that no second tip was shown.
        EXPECT_EQ(tips.size(), c.tipsAfter);
        EXPECT_THAT(FilesIn(store), testing::IsEmpty());
        EXPECT_EQ(downloader->UpdatedNumber(), 0);
    }
    EXPECT_EQ(tips.at(0), fmt::format("No room in {}: 0.02 MB", store));
    EXPECT_TRUE(mLog.Contains("1000 bytes free"));
    EXPECT_TRUE(mLog.Contains("HttpResponseError:")) << "the line that names the file's address";

    // Returns to the disk's real free space, so the same downloader can now finish.
    Folders::UseFreeBytes(std::nullopt);
    downloader->StartLoadOnline();
    EXPECT_TRUE(StepUntil([&] { return downloader->HasHighRes(); }));
    GlobalData::InitStringDic.Remove("UI_Error_NoRoom");
}

TEST_F(Background, OnDemandFilesLoadInTheirSceneAlone) {
    Spawn<PluginsManager>();
    const Ref<LoadingManager> loading = Spawn<LoadingManager>();
    const Ref<CountingResources> resources = Spawn<CountingResources>();
    const auto downloader =
        Checked<OnlineUpdaterManager>("OnlineResVersion.xml", {{"ui/x", "x"}, {"Video/cg/a.mp4", "film"}});
    // Outside their scene, nothing starts by itself even after several steps.
    Step(3);
    EXPECT_FALSE(downloader->IsLoading);

    loading->CurrentSceneName = "10600001";
    Step();
    // The step before this one lets the loading begin. Leaving the scene does not break it off:
    // both files still arrive, and the manifest is combined once, after them.
    loading->CurrentSceneName = "elsewhere";
    ASSERT_TRUE(StepUntil([&] { return resources->combined == 1; }));
    // The file ui/x is stored under the MD5 of its content, while the video keeps its own name.
    EXPECT_THAT(FilesIn(Folders::Data()),
                UnorderedElementsAre(Key("OnlineResVersion.xml"), Pair("ui/" + Md5Of("x"), "x"),
                                     Pair("Video/cg/a.mp4", "film")));

    downloader->PrepareResource(mServer.Root());
    EXPECT_FALSE(downloader->IsLoading);
}

TEST_F(Background, AStalledJobIsCutOffOrTimesOutAndNeverHitsTheNext) {
    const Ref<MutiThreadManager> threads = Spawn<MutiThreadManager>();
    mServer.Put("/slow", "slow");
    mServer.Break("/slow", Fault::Stall);
    WriteTextFile(mFolder / "slow", "the old file");
    // Shared and atomic because the callbacks may run on another thread and outlive the test's
    // locals. A slot holds 0 until its job reports, then 1 plus the outcome, so that an outcome of
    // value 0 still shows.
    const auto outcomes = MakeShared<std::array<std::atomic<int>, 4>>();
    const auto load = [&](int job, double stallSeconds) {
        return threads->Load({mServer.Root(), "slow", mFolder.Path(), Md5Of("slow"), stallSeconds},
                             {[=](JobOutcome outcome) { (*outcomes)[job] = 1 + static_cast<int>(outcome); }});
    };

    EXPECT_TRUE(load(0, 60));
    // Refused while job 0 runs. Its callback is never called, which is checked further down.
    EXPECT_FALSE(load(1, 60));
    // Job 0 must have reached the stalled server, or Close would cut off a request that was never
    // made.
    ASSERT_TRUE(Eventually([&] { return !mServer.TakeRequests().empty(); }));
    threads->Close();
    EXPECT_TRUE(load(2, 1));
    // The late end of job 0 is reported to job 0 alone, and the manager still counts job 2 as
    // running.
    ASSERT_TRUE(Eventually([&] { return (*outcomes)[0] == 1 + static_cast<int>(JobOutcome::CutOff); }));
    EXPECT_EQ(threads->LoadStatus(), TreadStatus::EXCUTE);

    // This job may stall for one second only, so it fails by itself. The old file must survive a
    // load that never completed.
    ASSERT_TRUE(StepUntil([&] { return (*outcomes)[2] == 1 + static_cast<int>(JobOutcome::Failed); }, 30000));
    EXPECT_EQ(ReadTextFile(mFolder / "slow"), "the old file");
    EXPECT_EQ((*outcomes)[1], 0);

    EXPECT_TRUE(load(3, 60));
    SceneObject::Destroy(threads->Object());
    Step();
    // Destroying the manager ends the running job, and its callback still hears of it.
    EXPECT_NE((*outcomes)[3], 0);
}

}  // namespace
}  // namespace kage
