/*
 * Packs a small content tree into a store and reads the result back through the engine's own
 * loaders, or compares it file by file. The fixture's constructor writes the sources; a test then
 * adds or edits some, calls Run and looks at the report and the output. Bundles are found through
 * the list that a run leaves behind, so a lookup makes sense only after a run without problems.
 * The tests at the end need no tree: they expand single Lua descriptions in memory and check how a
 * digest is spelt.
 */
#include "pack/packer.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "base/xml.h"
#include "engine/assets/built_in_assets.h"
#include "engine/assets/bundle_file.h"
#include "engine/assets/text_asset.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/core/folders.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/render/texture.h"
#include "engine/video/video_player.h"
#include "pack/bin_xml_writer.h"
#include "pack/description.h"
#include "pack/store.h"
#include "support/base/log_capture.h"
#include "support/engine/engine_test.h"

namespace kage::pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Packer : public EngineTest {
protected:
    // The sources form one chain: the scene uses the panel, the panel the row, and the row takes
    // its icons from lib/widgets.lua, which names Art/Dot.png. The `false` between the row's icons
    // stands for a child left out by a condition; B must still be found after it.
    Packer() {
        Put("tables/lan/en/Tips.xml", "<tips><tip ID='1'/></tips>");
        Put("scripts/panels/LoginCtrl.lua", "return 1");
        Put("builtin/Lua/main.lua", "function main() end");
        Put("lib/widgets.lua",
            "return { icon = function(name) return Object(name) { Image { sprite = 'Art/Dot.png' } } end }");
        Put("assets/Art/all.files.lua", "return { ['Dot.png'] = png(4, 2, function(x, y) return x / 3, y, 0 end) }");
        Put("assets/UI/Row.prefab.lua",
            "local w = require 'widgets' return Object { { w.icon 'A', false, w.icon 'B' } }");
        Put("assets/UI/Panel.prefab.lua",
            "return Object { layer = 'UI', Object 'First' { template = 'UI/Row.prefab' } }");
        Put("assets/Video/cg/Intro.mp4", "film");
        Put("scenes/Start.scene.lua", "return Scene { Object 'Menu' { template = 'UI/Panel.prefab' } }");
    }

    void Put(const std::string& path, std::string_view text) const { WriteTextFile(mOptions.content / path, text); }
    Report Run() const { return Pack(mOptions); }

    XmlElement ListIn(const std::string& folder) const {
        return XmlElement::Parse(ReadTextFile(mOptions.output / folder / "ResVersion1.0.0.xml").value()).value();
    }
    // Finds the stored file of a bundle by its plain name: the list's entry has that name in `n`
    // and the stored file's name in `m`, which replaces only the last part, so ui/row stays in the
    // ui folder. A name that is not listed gives an empty path.
    std::filesystem::path Served(std::string_view name) const {
        const XmlElement list = ListIn("server");
        for (const XmlElement& entry : list.children) {
            if (entry.GetAttribute("n") != name) continue;
            return (mOptions.output / "server" / name).replace_filename(entry.GetAttribute("m"));
        }
        return {};
    }
    // Keyed by the path below the output folder, so comparing two snapshots compares the set of
    // file names as well as every byte.
    Files Snapshot() const {
        Files files;
        for (const auto& path : ListFiles(mOptions.output, FolderDepth::All)) {
            files.emplace(path.lexically_relative(mOptions.output), *ReadFile(path));
        }
        return files;
    }

    // These members are initialised after the base class, which gives mFolder, and before the
    // constructor's body, which already needs the content path in Put.
    Options mOptions{.content = mFolder / "content", .output = mFolder / "out"};
    LogCapture mLog;
};

TEST_F(Packer, WritesAStoreThatLoads) {
    ASSERT_THAT(Run().problems, IsEmpty());

    const XmlElement manifest = XmlElement::Parse(*ReadTextFile(Served("ABManifest.xml"))).value();
    List<std::string> needs;
    for (const XmlElement& bundle : manifest.children) {
        for (const XmlElement& other : bundle.children)
            needs.Add(bundle.GetAttribute("name") + ">" + other.GetAttribute("name"));
    }
    // The panel lists the dot as well as the row, though it reaches the picture only by way of the
    // row's icons.
    EXPECT_THAT(needs, ElementsAre("ui/panel>art/dot", "ui/panel>ui/row", "ui/row>art/dot"));

    // The two bundles that the panel needs are opened first and stay held by these variables while
    // it loads and its sprite is looked at.
    const auto art = BundleFile::Open(Served("art/dot").string()), row = BundleFile::Open(Served("ui/row").string());
    const auto panel = BundleFile::Open(Served("ui/panel").string())->Load("panel").As<Ref<SceneObject>>();
    const Shared<Texture> dot = panel->Transform()->Find("First/B")->GetComponent<Image>()->Sprite()->texture;
    // The picture's function gives (x / 3, y, 0), so at x = 3, y = 1 the colour is (1, 1, 0).
    EXPECT_EQ(dot->GetPixel(3, 1), (Color{1, 1, 0}));

    const Any table = BundleFile::Open(Served("configxml").string())->Load("assets/assetdata/config/lan/en/tips.bytes");
    // A table is stored in its binary form, under its lower-case path with .bytes for .xml,
    // whereas a script keeps its capitals and loses its folder.
    EXPECT_EQ(table.As<Shared<TextAsset>>()->Data(), WriteBinXml("<tips><tip ID='1'/></tips>"));
    EXPECT_TRUE(BundleFile::Open(Served("luascript").string())->Contains("LoginCtrl.lua"));
    EXPECT_EQ(ReadTextFile(mOptions.output / "server/Video/cg/Intro.mp4"), "film");
    EXPECT_THAT(mLog.Errors(), IsEmpty());
}

TEST_F(Packer, GivesBuiltInScenesAllThatTheyUse) {
    // This works as a prefix: it takes in UI/Row.prefab but not UI/Panel.prefab, so the packaged
    // list holds one entry.
    mOptions.shipped = {"UI/R"};
    ASSERT_THAT(Run().problems, IsEmpty());
    const XmlElement list = ListIn("packaged");
    ASSERT_EQ(list.children.size(), 1u);
    EXPECT_TRUE(FileExists(mOptions.output / "packaged/ui" / list.children[0].GetAttribute("m")));
    EXPECT_LT(list.GetAttribute("version"), ListIn("server").GetAttribute("version"));

    // The packaged folder must be set before the scene is loaded from it. The panel is not among
    // the shipped bundles, so the scene finds its objects only if the packer put them in with it.
    Folders::UsePackaged(mOptions.output / "packaged");
    BuiltInAssets::LoadScene("Start");
    Step();
    EXPECT_TRUE(SceneObject::Find("/Menu/First/A")->GetComponent<Image>()->Sprite());
    EXPECT_EQ(BuiltInAssets::Load<TextAsset>("Lua/main")->Text(), "function main() end");
}

TEST_F(Packer, IsReproducibleAndRedoesOnlyWhatChanged) {
    // The mesh names the floor as its geometry, so a later edit to the floor alone must renew the
    // level's bundle too.
    Put("assets/Level.navmesh", R"({"geometry": ["Floor.prefab"], "agentRadius": 0.5})");
    Put("assets/Floor.prefab", R"({"components": [{"class": "BoxCollider", "size": [8, 1, 8]}]})");
    ASSERT_THAT(Run().problems, IsEmpty());
    EXPECT_TRUE(BundleFile::Open(Served("level").string())->Load("Level").Is<Shared<NavMeshData>>());
    const Files first = Snapshot();
    // With the output gone, the second run has nothing to reuse and must arrive at the same names
    // and bytes from the sources alone.
    RemoveFolder(mOptions.output);
    Run();
    EXPECT_EQ(Snapshot(), first);

    const Report idle = Run();
    EXPECT_EQ(idle.madeCount + idle.writtenCount, 0);
    EXPECT_EQ(idle.resourceVersion, "1.0.0");

    // Looked up before the edit, while the list still names the old file; the last check needs
    // that path to see that the replaced bundle is removed.
    const std::filesystem::path oldLevel = Served("level");
    Put("assets/Floor.prefab", R"({"components": [{"class": "BoxCollider", "size": [9, 1, 9]}]})");
    const Report edited = Run();
    EXPECT_EQ(edited.madeCount, 1);
    // The floor, its navigation mesh and the two lists.
    EXPECT_EQ(edited.writtenCount, 4);
    EXPECT_EQ(edited.resourceVersion, "1.0.1");
    EXPECT_FALSE(FileExists(oldLevel));
}

TEST_F(Packer, NamesWhatIsWrongAndThenWritesNothing) {
    // Each case is a path, the text put there and a part of the complaint. The blank first line in
    // the second case shows that the reported line number is counted, and loginctrl.lua clashes
    // with panels/LoginCtrl.lua because neither folder nor case tells scripts apart.
    const std::array<std::string, 3> cases[] = {
        {"assets/X.prefab.lua", "return Object { Object 'Leg' { Imago {} } }", "X.prefab: X/Leg: \"Imago\""},
        {"assets/X.prefab.lua", "\nreturn Object { layer = ui }", "assets/X.prefab.lua:2: 'ui' is not defined"},
        {"assets/X.prefab.lua", "local t = {} t.t = t return t", "assets/X.prefab.lua: a table holds itself"},
        {"assets/X.txt.lua", "return io.open('/etc/passwd'):read('a')", "'io' is not defined"},
        {"assets/X.files.lua", "return { ['../../X.txt'] = '' }", "lies in no content folder"},
        {"assets/ui/ROW.prefab", "{}", "cannot be told from assets/UI/Row.prefab"},
        {"assets/X.psd", "", "X.psd: it is no kind of asset"},
        {"assets/luascript.txt", "", "reserved name"},
        {"assets/Intro.mp4", "", "below Video/"},
        {"scenes/X.scene", R"({"children": [{"template": "Gone.prefab"}]})",
         "scenes/X.scene: there is no file \"Gone.prefab\""},
        {"films/Intro.avi", "", "a film must be a .mp4 file"},
        {"films/cg/Intro.mp4", "", "a film must be a .mp4 file"},
        {"scripts/X.lua", "if then", "scripts/X.lua:1:"},
        {"scripts/loginctrl.lua", "", "another script has that name"},
        {"tables/x.xml", "<a>", "tables/x.xml: malformed XML"},
    };
    for (const auto& [path, text, complaint] : cases) {
        Put(path, text);
        EXPECT_THAT(Run().problems, ElementsAre(HasSubstr(complaint)));
        // The bad file goes before the next case, or its complaint would come up again and
        // ElementsAre, which wants exactly one, would fail.
        RemoveFile(mOptions.content / path);
    }
    EXPECT_FALSE(FolderExists(mOptions.output / "server"));
}

// A second of red that turns blue in its second half, written beside the application's bundles, where the player
// finds it by its name.
TEST_F(Packer, DrawsAFilmThatTheApplicationPlays) {
    // Four frames at four a second last one second: frames 0 and 1 are red until 0.5 s, frames 2
    // and 3 blue.
    Put("films/Intro.mp4.lua",
        "return film(32, 18, 4, 4, function(x, y, frame) return frame < 2 and 1 or 0, 0, "
        "frame < 2 and 0 or 1 end)");
    ASSERT_THAT(Run().problems, IsEmpty());

    const Ref<VideoPlayer> player = Spawn<VideoPlayer>();
    player->SetUrl("file://" + (mOptions.output / "packaged/Intro.mp4").string());
    player->Play();
    // 0.2 s falls in frame 0, and the 0.6 s stepped later leads to 0.8 s, in frame 3, so both
    // looks are well away from the change at 0.5 s. The colours are checked by bounds, since video
    // coding need not give them back exactly.
    StepSeconds(0.2);
    ASSERT_TRUE(player->Picture());
    EXPECT_EQ(player->Picture()->Width(), 32);
    EXPECT_NEAR(player->Length(), 1, 0.01);
    const Color red = player->Picture()->GetPixel(16, 9);
    EXPECT_GT(red.r, 0.8);
    EXPECT_LT(red.b, 0.2);
    StepSeconds(0.6);
    const Color blue = player->Picture()->GetPixel(16, 9);
    EXPECT_LT(blue.r, 0.2);
    EXPECT_GT(blue.b, 0.8);
}

TEST_F(Packer, ABundleDamagedAnywhereFailsWithOneErrorOrLoadsUnchanged) {
    ASSERT_THAT(Run().problems, IsEmpty());
    const Bytes sound = *ReadFile(Served("luascript"));
    const std::string path = mFolder / "damaged";
    int failures = 0;
    for (size_t at = 0; at < sound.size(); ++at) {
        Bytes damaged = sound;
        // The mask is not zero, so the byte really changes, whatever it held.
        damaged[at] ^= 0x5A;
        WriteFile(path, damaged);
        // Cleared before Open, which may itself log the error, so that the check below counts only
        // what this one damaged byte caused.
        mLog.Clear();
        const Shared<BundleFile> bundle = BundleFile::Open(path);
        // The damage may have hit the stored name, and then the bundle opens but has no such
        // script; that is neither a failed load nor a changed text.
        if (bundle && !bundle->Contains("LoginCtrl.lua")) continue;
        if (const auto script = bundle ? bundle->Load("LoginCtrl.lua").As<Shared<TextAsset>>() : nullptr) {
            EXPECT_EQ(script->Text(), "return 1") << at;
        } else {
            ++failures;
            EXPECT_THAT(mLog.Errors(), ElementsAre(HasSubstr(path))) << at;
        }
    }
    // Without this the loop would also pass if no damage were ever noticed.
    EXPECT_GT(failures, 0);
}

TEST(Description, ReadsTheConstantsOfAClass) {
    const Files files =
        ExpandDescription("a.txt.lua", AsBytes("return tostring(constants('RenderQueue').Overlay)"), {});
    // The result is filed under the name without .lua. Lua writes a whole float with a trailing
    // .0, so plain 4000 shows that the constant arrives as an integer.
    EXPECT_EQ(AsText(files.at("a.txt")), "4000");
    EXPECT_THROW(ExpandDescription("a.txt.lua", AsBytes("return constants 'Nothing'"), {}), Error);
}

// A glyph of the labels' face: solid ink inside, clear around it and outside its box, and a bold one wider.
TEST(Description, DrawsAGlyphOfTheLabelsFace) {
    // The numbers returned are the most and least ink, the ink at the middle, and that just left
    // of the box and just below its last row. The middle is 0 because it lies in the hole of the
    // digit 0.
    const Files files = ExpandDescription("a.txt.lua", AsBytes(R"(
        local plain, bold = glyph('0', 40), glyph('0', 40, true)
        local most, least = 0, 1
        for y = 0, bold.height - 1 do
            for x = 0, bold.width - 1 do
                most = math.max(most, bold.coverage(x, y))
                least = math.min(least, bold.coverage(x, y))
            end
        end
        local middle = bold.coverage(bold.width // 2, bold.height // 2)
        local checks = { bold.width > plain.width, bold.top > 20, bold.advance > 20 }
        for index, check in ipairs(checks) do checks[index] = tostring(check) end
        return table.concat(checks, ' ') .. ' ' .. table.concat({ most, least, middle, bold.coverage(-1, 0),
                                                                  bold.coverage(0, bold.height) }, ' '))"),
                                          {});
    EXPECT_EQ(AsText(files.at("a.txt")), "true true true 1.0 0.0 0.0 0.0 0.0");
    // Two characters are not one glyph, and a size of 0 is refused as well.
    EXPECT_THROW(ExpandDescription("a.txt.lua", AsBytes("return glyph('10', 40)"), {}), Error);
    EXPECT_THROW(ExpandDescription("a.txt.lua", AsBytes("return glyph('0', 0)"), {}), Error);
}

// A byte below 0x10 is written as one digit, 09 as 9, so a name can be shorter than 32 characters
// and cannot be turned back into its digest: 01 23 and 12 03 both give 123.
TEST(Store, DropsTheLeadingZeroOfEachByteOfADigest) {
    EXPECT_EQ(StoreMd5(AsBytes("")), "D41D8CD98F0B24E980998ECF8427E");
}

}  // namespace
}  // namespace kage::pack
