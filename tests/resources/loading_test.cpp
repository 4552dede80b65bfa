/*
 * Exercises asset loading through the fixture's default manager, then through AssetsBundleManager3
 * and AssetDataManager, which take over once they are spawned. LoadNow returns its result
 * directly, while LoadLater and Record collect callbacks in mAnswers as frames are ticked. Test
 * files are added first, and Start or Install then makes them loadable, so the order of those
 * calls matters. Bundle use counts, the two caches and the error log are what the tests look at to
 * see how a result came about.
 */
#include "engine/canvas/sprite.h"
#include "resources/ab_manifest.h"
#include "resources/asset_data_manager.h"
#include "resources/assets_bundle_manager3.h"
#include "resources/resources_fixture.h"

namespace kage {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// An upper bound on the frames an asynchronous load may take, not an exact duration.
constexpr int kEnoughFrames = 20;

using Loading = ResourcesTest;

TEST_F(Loading, OpensDependenciesAndCachesAllButSynchronousSprites) {
    mFiles.Start(mEngine);
    const Ref<CacheManager> caches = CacheManager::Instance();
    // A request without a callback leaves nothing in the cache.
    Resources()->LoadAsset("UI/Panel", nullptr, {}, IResExtend::Prefab, true, false);
    EXPECT_FALSE(caches->InCache("ui/panel"));

    EXPECT_TRUE(LoadNow("Art/Dot", IResExtend::Png).Is<Shared<Sprite>>());
    // A sprite loaded synchronously is handed out but not cached, whereas the prefab below is.
    // Cache keys are in lower case whatever the caller wrote.
    EXPECT_FALSE(caches->InCache("art/dot"));
    const Any panel = LoadNow("UI/Panel");
    EXPECT_TRUE(panel.As<Ref<SceneObject>>()->Transform()->Find("Row"));
    EXPECT_EQ(caches->GetCacheObject("ui/panel"), panel);
    // One use comes from the sprite's own load above and one from the panel, which needs it as a
    // dependency.
    EXPECT_EQ(UsesOf("art/dot"), 2);
    EXPECT_EQ(UsesOf("ui/row"), 1);

    caches->Clear();
    // Clearing the cache does not unload the panel: the same object comes back, and this second
    // load does not file it again.
    EXPECT_EQ(LoadNow("UI/Panel"), panel);
    EXPECT_FALSE(caches->InCache("ui/panel"));
    // An empty path and an unknown asset both give null without an error in the log.
    EXPECT_TRUE(LoadNow("").IsNull());
    EXPECT_TRUE(LoadNow("UI/Nothing").IsNull());
    EXPECT_THAT(mLog.Errors(), IsEmpty());
}

TEST_F(Loading, FallsBackFromAMissingHighResolutionAsset) {
    mFiles.Add("assets/HighRes/UI/Row.prefab", R"({"name": "Fine"})");
    mFiles.Start(mEngine);
    EXPECT_EQ(LoadNow("HighRes/UI/Row").As<Ref<SceneObject>>()->Name(), "Fine");
    // There is no high-resolution panel, so the plain path is used and both requests yield the
    // same object.
    EXPECT_EQ(LoadNow("HighRes/UI/Panel"), LoadNow("UI/Panel"));
}

TEST_F(Loading, AsynchronousCallersShareALoadAndAreAnsweredInOrder) {
    mFiles.Start(mEngine);
    LoadLater("UI/Panel", 1);
    Resources()->LoadAsset(
        "UI/Panel", [](const Any&, const Any&) { throw Error("clumsy"); }, {}, "", true, true);
    LoadLater("ui/panel", 2);
    // The loop stops at the first answer, yet two are expected right after it. All callers of a
    // shared load must therefore be answered in the same frame, and the one that throws in between
    // must not cost the next its answer.
    for (int frame = 0; frame < kEnoughFrames && mAnswers.IsEmpty(); ++frame) Tick();
    ASSERT_EQ(mAnswers.Count(), 2);
    EXPECT_EQ(mAnswers[1].userObject, Any(2));
    EXPECT_TRUE(mAnswers[0].asset.As<Ref<SceneObject>>());
    // Three callers, one of them with another spelling of the path, add up to one use of the panel
    // and one of its dependency.
    EXPECT_EQ(UsesOf("ui/panel") + UsesOf("art/dot"), 2);
    EXPECT_THAT(mLog.Errors(), ElementsAre(HasSubstr("clumsy")));

    LoadLater("UI/Panel");
    EXPECT_EQ(mAnswers.Count(), 3) << "a cached asset is answered at once";
    // With this setting off, even an asynchronous request is answered within the call.
    GlobalData::LoadAsync = false;
    LoadLater("UI/Row");
    EXPECT_EQ(mAnswers.Count(), 4);
}

TEST_F(Loading, PanelsGoIntoTheStaticCacheWhateverTheSetting) {
    mFiles.Start(mEngine);
    GlobalData::LoadAsync = false;
    LoadNow("UI/Row");
    Resources()->LoadUIAsset("UI/Row", Record(), {}, IResExtend::Prefab, true);
    // Neither the setting nor the load just done makes a panel request answer within the call; it
    // still takes a frame or two.
    EXPECT_TRUE(mAnswers.IsEmpty());
    Tick(2);
    CacheManager::Instance()->Clear();
    EXPECT_EQ(CacheManager::Instance()->GetStaticCacheObject("ui/row"), mAnswers[0].asset);
}

TEST_F(Loading, ACallerMayAskAgainFromItsCallback) {
    mFiles.Start(mEngine);
    // The inner request is for the very asset being answered, so the manager must cope with its
    // list of waiting callers changing during the callback.
    const auto askAgain = [this](const Any&, const Any&) { LoadLater("Art/Dot", {}, IResExtend::Png); };
    Resources()->LoadAsset("Art/Dot", askAgain, {}, IResExtend::Png, false, true);
    Tick(kEnoughFrames);
    ASSERT_EQ(mAnswers.Count(), 1);
    EXPECT_TRUE(mAnswers[0].asset.Is<Shared<Sprite>>());
    // Unlike the synchronous case, a sprite loaded asynchronously does enter the cache.
    EXPECT_TRUE(CacheManager::Instance()->InCache("art/dot"));
}

TEST_F(Loading, CyclesOfDependenciesLoad) {
    // A needs B, B needs C and C needs A. If each waited for its dependencies to finish, none ever
    // would, and asking for all three at once puts every bundle of the ring in flight.
    for (const auto& [name, next] : {std::pair{"A", "B"}, {"B", "C"}, {"C", "A"}}) {
        mFiles.Add(fmt::format("assets/{}.prefab.lua", name),
                   fmt::format("return Object {{ PrefabsCollector {{ prefabs = {{ '{}.prefab' }} }} }}", next));
    }
    mFiles.Start(mEngine);
    for (const char* name : {"A", "B", "C"}) LoadLater(name);
    Tick(kEnoughFrames);
    ASSERT_EQ(mAnswers.Count(), 3);
    for (const Answer& answer : mAnswers) EXPECT_FALSE(answer.asset.IsNull());
    EXPECT_THAT(mLog.Errors(), IsEmpty());
}

TEST_F(Loading, ADamagedBundleAnswersEachCallerOnceWithNothing) {
    mFiles.Start(mEngine);
    // The bundles are overwritten after Start, so the index still lists them and the failure shows
    // up when they are opened.
    for (const char* name : {"ui/row", "art/dot"}) WriteTextFile(Bundle::UrlOf(name), "torn");
    LoadLater("UI/Row");
    LoadLater("UI/Row");
    Tick(kEnoughFrames);
    ASSERT_EQ(mAnswers.Count(), 2);
    EXPECT_TRUE(mAnswers[1].asset.IsNull());
    EXPECT_THAT(mLog.Errors(), Contains("assetbundle null:ui/row"));
    EXPECT_TRUE(LoadNow("Art/Dot", IResExtend::Png).IsNull());
    // The panel's own bundle is whole, but it depends on damaged ones and so gives null too.
    EXPECT_TRUE(LoadNow("UI/Panel").IsNull());
}

TEST_F(Loading, SkipsADependencyThatTheIndexLacks) {
    mFiles.Start(mEngine);
    // "ghost" is named as a dependency but has no entry of its own. Unlike a damaged bundle, it is
    // logged and passed over, on the synchronous path for the row and the asynchronous one for the
    // panel.
    Bundle::SetManifest(
        MakeShared<ABManifest>(ABManifest{{{"ui/row", {"ghost", "art/dot"}}, {"ui/panel", {"ghost"}}}}));
    EXPECT_FALSE(LoadNow("UI/Row").IsNull());
    LoadLater("UI/Panel");
    Tick(kEnoughFrames);
    ASSERT_EQ(mAnswers.Count(), 1);
    EXPECT_FALSE(mAnswers[0].asset.IsNull());
    EXPECT_THAT(mLog.Errors(),
                ElementsAre(HasSubstr("ui/row depends on ghost"), HasSubstr("ui/panel depends on ghost")));
}

TEST_F(Loading, QueuedRequestsAndTasksKeepToTheirBudgets) {
    mFiles.Start(mEngine);
    std::string events;
    const auto progress = [&](float done) { events += fmt::format("{} ", done); };
    Resources()->LoadTask(
        {"UI/Panel", "b", "c", "d", "e"}, [&] { events += "first "; }, progress);
    Resources()->LoadTask(
        {}, [&] { events += "second "; }, nullptr);
    for (const char* name : {"x", "y"}) {
        const auto note = [&](const Any&, const Any& obj) { events += obj.Text() + " "; };
        Resources()->LoadAssetSync(name, note, name, IResExtend::Prefab, true);
    }
    for (int frame = 0; frame < 5; ++frame) {
        Tick();
        events += "| ";
    }
    // Each frame serves one queued request and two entries of a task. Five entries give progress
    // in steps of 0.2, so the last falls in the third frame, and the completion call comes a frame
    // later. The second task waits for the first, and needs neither entries nor a progress
    // callback.
    EXPECT_EQ(events, "x 0.2 0.4 | y 0.6 0.8 | 1 | first | second | ");
    EXPECT_TRUE(CacheManager::Instance()->InCache("ui/panel"));
}

class OlderManager : public ResourcesTest {
protected:
    // Prepare reports back through a callback, so frames are stepped until it has; loading before
    // that would run ahead of the lists.
    Ref<AssetsBundleManager3> Start() {
        const auto manager = Spawn<AssetsBundleManager3>();
        bool prepared = false;
        manager->Prepare([&] { prepared = true; }, nullptr);
        EXPECT_TRUE(StepUntil([&] { return prepared; }, kEnoughFrames));
        return manager;
    }
    // Rewrites the local list at `path`, with the manifest under another name.
    static void MoveList(const std::string& folder, const std::string& path, std::string_view manifestName) {
        // Takes just the file name from ListPath, so the list is read from `folder` even when the
        // current data folder is another.
        const std::string list =
            *ReadTextFile(std::filesystem::path(folder) / std::filesystem::path(ListPath()).filename());
        WriteTextFile(path, Replace(list, "ABManifest.xml", manifestName));
    }
};

TEST_F(OlderManager, ClosesABundleAtItsLastUse) {
    mFiles.Add("assets/A.prefab.lua",
               "return Object { PrefabsCollector { prefabs = { 'B.prefab', 'C_kept.prefab' } } }");
    mFiles.Add("assets/B.prefab.lua", "return Object { PrefabsCollector { prefabs = { 'A.prefab' } } }");
    mFiles.Add("assets/C_kept.prefab", "{}");
    mFiles.Install();
    const auto manager = Start();
    const Any a = LoadNow("A");
    // This second load gives "a" a second use, so it takes two UnLoad calls to close it.
    LoadNow("A");

    manager->UnLoad("a");
    // A and B refer to each other. The first call closes "b" but leaves "a" with a use; the second
    // closes "a", while "c_kept" stays open through both. The loaded object outlives its bundle.
    EXPECT_THAT(manager->mAssetsABDic.Keys(), ElementsAre("a", "c_kept"));
    manager->UnLoad(List<std::string>{"a"});
    EXPECT_THAT(manager->mAssetsABDic.Keys(), ElementsAre("c_kept"));
    EXPECT_FALSE(a.IsNull());

    LoadLater("Art/Gone", {}, IResExtend::Png);
    EXPECT_TRUE(mAnswers.IsEmpty());
    EXPECT_TRUE(mLog.Contains("not in md5:art/gone"));
}

TEST_F(OlderManager, ServesHighResolutionPathsFromTheirOwnStore) {
    mFiles.Install();
    const std::string data = Folders::Data(), high = data + "/HighRes";
    Folders::UseData(high);
    mFiles.Add("assets/UI/Row.prefab.lua", "return Object 'Fine' {}");
    mFiles.Install();
    // The high-resolution store has its own list and manifest names. The data folder is switched
    // back afterwards, so that the manager starts from the ordinary store.
    MoveList(high, high + "/HighResVersion.xml", "HighABManifest.xml");
    Folders::UseData(data);

    GlobalData::ShowHighRes = false;
    Start();
    EXPECT_TRUE(LoadNow("HighRes/UI/Panel").IsNull());

    // A fresh manager is started after the flag changes, so the high-resolution list is taken up
    // during its preparation.
    GlobalData::ShowHighRes = true;
    Start();
    const Any panel = LoadNow("HighRes/UI/Panel");
    EXPECT_TRUE(panel.As<Ref<SceneObject>>()->Transform()->Find("Fine"));
    // Once loaded, the high-resolution panel also answers for the plain path.
    EXPECT_EQ(LoadNow("UI/Panel"), panel);
}

TEST_F(OlderManager, MergesTheOnlineListAndManifest) {
    mFiles.Install();
    const auto manager = Start();
    manager->CombineOnlineManifest();
    EXPECT_TRUE(mLog.Contains("MergeOnlineMD5AssetsList file not exist:"));

    mFiles.Add("assets/UI/Late.prefab", R"({"template": "UI/Panel.prefab"})");
    mFiles.Install();
    MoveList(Folders::Data(), Folders::Data() + "/" + manager->GetOnlineRVL(), "OnlineABManifest.xml");
    // The new bundle is already on disk, but the running manager goes by the lists it holds in
    // memory until they are merged.
    EXPECT_TRUE(LoadNow("UI/Late").IsNull());
    manager->CombineOnlineManifest();
    EXPECT_FALSE(LoadNow("UI/Late").IsNull());
}

TEST_F(Loading, TheCacheOnlyManagerTakesPathsAsWritten) {
    Spawn<CacheManager>()->AddCacheObject("Known", "asset");
    Spawn<AssetDataManager>();
    EXPECT_EQ(LoadNow("Known"), Any("asset"));
    // Here the path is the cache key exactly as given, with no change of case, and a miss is null
    // since nothing is read from bundles.
    EXPECT_TRUE(LoadNow("known").IsNull());
    Resources()->LoadUIAsset("Known", Record(), {}, IResExtend::Prefab, false);
    EXPECT_TRUE(mAnswers.IsEmpty());
}

}  // namespace
}  // namespace kage
