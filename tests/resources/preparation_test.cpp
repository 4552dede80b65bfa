/*
 * Builds small stores of files in temporary folders, starts a resource manager on them and checks
 * what it serves, logs and calls back. Preparation reads the version list from the data folder,
 * finds the manifest through it and ends in one of two callbacks. The cases break that chain at
 * each link in turn, from a list that is not there to a manifest whose entry has no name. The last
 * tests need no manager: they parse version lists and manifests directly and fix how duplicates
 * and paths out of the store are treated.
 */
#include "engine/assets/text_asset.h"
#include "engine/video/video_player.h"
#include "resources/ab_manifest.h"
#include "resources/resources_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Preparation : public ResourcesTest {
protected:
    // The flag is static and outlives the test, so it is put back here even after a failed check;
    // otherwise later tests would get no manager.
    ~Preparation() override { GlobalData::mDebug = false; }

    // Which callbacks a new manager calls.
    std::string Prepare() {
        Spawn<IResManager>();
        std::string calls;
        Resources()->Prepare([&] { calls += "complete"; }, [&] { calls += "error"; });
        // Success must come in a later frame, not within the call. An error may come at once, so
        // only "complete" is ruled out here.
        EXPECT_NE(calls, "complete");
        // Calls are appended, so a callback that came twice within these frames would show as
        // "errorerror" and fail the comparison.
        Step(5);
        return calls;
    }
};

TEST_F(Preparation, ServesScriptsTablesFilmsAndScenes) {
    mFiles.Add("scripts/ui/Login.lua", "return 7");
    mFiles.Add("tables/Item.xml", "<items/>");
    mFiles.Add("assets/Video/cg/Intro.mp4", "film");
    mFiles.Add("builtin/Splash.mp4", "film");
    mFiles.Add("scenes/Start.scene", R"({"children": [{"name": "Stage"}]})");
    mFiles.Start(mEngine);

    EXPECT_EQ(Resources()->LoadLuaText("Login"), "return 7");
    EXPECT_EQ(Resources()->LoadLua("Logout"), std::nullopt);
    // A table is found whatever the case of its name: ITEM finds Item.xml. A film's path below
    // must match exactly.
    EXPECT_TRUE(LoadNow("Config/ITEM", IResExtend::Bytes).Is<Shared<TextAsset>>());
    EXPECT_TRUE(LoadNow("Config/gift", IResExtend::Bytes).IsNull());
    EXPECT_EQ(Resources()->GetVideoPath("video/cg/intro"), std::nullopt);
    EXPECT_EQ(Resources()->GetVideoPath("Video/cg/Intro"), Folders::Data() + "/Video/cg/Intro.mp4");
    // With the unpacked copy gone, the same path falls back to the package and is answered as a
    // jar address.
    RemoveFolder(Folders::Data() + "/Video");
    EXPECT_EQ(Resources()->GetVideoPath("Video/cg/Intro"), "jar:file://" + Folders::Packaged() + "/Video/cg/Intro.mp4");

    bool called = false;
    Resources()->LoadScene("Start", [&] { called = true; });
    EXPECT_TRUE(called);
    Step();
    EXPECT_TRUE(SceneObject::Find("/Stage"));
    EXPECT_THAT(mLog.Errors(), IsEmpty());

    Resources()->LoadVideo("Splash", Record(), {});
    EXPECT_EQ(mAnswers.Last().asset.As<Shared<VideoClip>>()->name, "Splash");
    // A film that does not exist is still answered, with the caller's 3 handed back, and is logged
    // by name.
    Resources()->LoadVideo("Logo", Record(), 3);
    EXPECT_EQ(mAnswers.Last().userObject, Any(3));
    EXPECT_TRUE(mLog.Contains("res null:Logo"));
}

TEST_F(Preparation, ReadsUnpatchedFilesFromThePackage) {
    mFiles.Install();
    // Read before the folders change, because ListPath follows the current data folder.
    const std::string list = *ReadTextFile(ListPath());
    // The old data folder becomes the package first; after UseData its path could no longer be had
    // from Folders::Data. The new data folder gets the list alone, so the manifest and the bundles
    // must come from the package.
    Folders::UsePackaged(Folders::Data());
    Folders::UseData(mFolder / "fresh");
    WriteTextFile(ListPath(), list);
    EXPECT_EQ(Prepare(), "complete");
    EXPECT_TRUE(mLog.Contains("WWW Manifest Success "));
    EXPECT_FALSE(LoadNow("UI/Panel").IsNull());
}

TEST_F(Preparation, ReportsEveryFailureOnce) {
    // With no list at all the caller hears of the error, but nothing is logged as one.
    EXPECT_EQ(Prepare(), "error");
    EXPECT_THAT(mLog.Errors(), IsEmpty());

    WriteTextFile(Folders::Data() + "/TORN", "<root><assetbundle/></root>");
    // TORN exists but its entry lacks a name, while no file GONE is written, so the last two cases
    // fail at different steps.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<root><as", "malformed"},
        {"<root><as n='ABManifest.xml' m='A'/></root>", "malformed"},
        {"<root/>", "does not list ABManifest.xml"},
        {"<root><as n='ABManifest.xml' m='GONE' s='1'/></root>", "WWW Manifest Error "},
        {"<root><as n='ABManifest.xml' m='TORN' s='1'/></root>", "has no name"},
    };
    for (const auto& [list, complaint] : cases) {
        mLog.Clear();
        WriteTextFile(ListPath(), list);
        EXPECT_EQ(Prepare(), "error") << list;
        EXPECT_THAT(mLog.Errors(), ElementsAre(HasSubstr(complaint)));
    }
}

TEST_F(Preparation, MakesNoManagerInADebugClient) {
    GlobalData::mDebug = true;
    Spawn<IResManager>();
    EXPECT_FALSE(Resources());
    EXPECT_EQ(mLog.Errors().size(), 1u);
}

TEST_F(Preparation, KeepsFirstEntriesAndDropsThoseThatLeaveTheStore) {
    const VersionList list = *VersionList::Parse(R"(<root version="1.2">
        <as n="a/b" m="1" s="5"/> <other n="c" m="2" s="1"/> <as n="a/b" m="3" s="1"/>
        <as n="a/../../x" m="4" s="1"/> <as n="/etc/x" m="5" s="1"/> <as n="d" m="../6" s="1"/> <as n="e/f" m=".." s="1"/>
    </root>)");
    // The second a/b is dropped silently, so md5 stays 1 and not 3, and the element c is passed
    // over. The four errors are the two names and the two md5 values that would lead out of the
    // store.
    EXPECT_THAT(list.entries.Keys(), ElementsAre("a/b"));
    EXPECT_EQ(list.entries.At("a/b")->md5, "1");
    EXPECT_EQ(mLog.Errors().size(), 4u);
}

TEST(Manifest, IsWrittenAndReadInBothForms) {
    ABManifest manifest;
    EXPECT_EQ(manifest.ToXMLString(), "<root ></root>");
    manifest.SetDependency({{"b", {"z", "it's"}}, {"a", {}}});
    EXPECT_EQ(manifest.ToXMLString(),
              "<root ><assetbundle name='b'><dependency name='z'/><dependency name='it&apos;s'/></assetbundle>"
              "<assetbundle name='a'></assetbundle></root>");

    const TemporaryFolder folder;
    const Shared<IAssetBundleManifest> older = IAssetBundleManifest::DeSerializate(manifest.ToXMLString());
    EXPECT_FALSE(older->GetAllDependencies("c"));
    // This writes old.xml in the form with dpbundle elements; Load reads it back to the same
    // entries in the same order.
    older->Serializate(folder.Path().string(), "old");
    const std::string saved = *ReadTextFile(folder / "old.xml");
    EXPECT_THAT(saved, HasSubstr("<dpbundle"));
    EXPECT_EQ(ABManifest::Load(saved)->ToXMLString(), manifest.ToXMLString());

    const std::string twice = "<root><assetbundle name='b'><d name='1'/></assetbundle><assetbundle name='b'/></root>";
    // For a name listed twice, Load answers as the second entry does, with nothing. LoadAddtive
    // keeps what the manifest already had for b.
    EXPECT_TRUE(ABManifest::Load(twice)->GetAllDependencies("b").IsEmpty());
    manifest.LoadAddtive(twice);
    EXPECT_THAT(manifest.GetAllDependencies("b"), ElementsAre("z", "it's"));
}

}  // namespace
}  // namespace kage
