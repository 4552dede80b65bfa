/*
 * Checks how the text lines of an atlas become sprites, when queued sprite requests are answered,
 * and how UI loaders pick an atlas and place a prefab. In the first half, requests go into static
 * groups through AddNextCall, and each OnUpdate of the updater cuts from them and runs the
 * callbacks, which write a trace. In the second half, a small panel is built from generated files
 * and opened afresh whenever its loaders should run again. Sprite groups and loaded atlases are
 * static, so both fixtures clear them on destruction.
 */
#include "common/player_prefs_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/render/texture.h"
#include "resources/async_load_sprite_manager.h"
#include "resources/atlas_manager.h"
#include "resources/none_display_updater_manager.h"
#include "resources/resources_fixture.h"
#include "ui/widgets/dynamic_texture_loader_manager.h"

namespace kage {
namespace {

using Sprites = AsyncLoadSpriteManager;

class Atlases : public EngineTest {
protected:
    // A line reads name, x, y, width, height and four border values. The rest covers the odd
    // cases: a surplus field is ignored, the first of two lines named "b" wins, and "torn" is too
    // short and not numeric.
    Atlases() { mAtlas->UVS = {"a,10,20,32,33,1,2,3,4,extra", "b,0,0,8,8,0,0,0,0", "b,9,9,9,9,9,9,9,9", "torn,1,x"}; }
    // The groups are static: a sprite cut or a request queued here would be the next test's.
    ~Atlases() override { Sprites::ClearAll(); }

    // Adds group and name to the trace, with a question mark when the sprite came back null. The
    // note is written before `then` runs, so a callback that clears its own group still shows up.
    // Separate Ask calls count as different callbacks, even for the same sprite.
    void Ask(const std::string& group, const std::string& name, Action then = nullptr) {
        const auto note = [=, this](Shared<Sprite> sprite) {
            mCalls += group + name + (sprite ? " " : "? ");
            then();
        };
        Sprites::AddNextCall(group, name, note, mTexture, mAtlas);
    }
    // A bar closes each frame, so "1a | | " means one answer in the first frame and none in the
    // second. The trace is emptied on return, and each call reports just what is new.
    std::string Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            mUpdater->OnUpdate();
            mCalls += "| ";
        }
        return std::exchange(mCalls, {});
    }

    const Ref<AtlasManager> mAtlases = Spawn<AtlasManager>();
    const Ref<NoneDisplayUpdaterManager> mUpdater = Spawn<NoneDisplayUpdaterManager>();
    const Shared<Texture> mTexture = MakeShared<Texture>(64, 64);
    const Shared<UIAtlas> mAtlas = MakeShared<UIAtlas>();
    std::string mCalls;
    LogCapture mLog;
};

TEST_F(Atlases, AreParsedOnceAndSurviveBadLines) {
    const Shared<Sprite> sprite = mAtlases->CutSprite(mTexture, mAtlas, "a");
    EXPECT_EQ(sprite->rect, (Rect{10, 20, 32, 33}));
    EXPECT_EQ(sprite->border, (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(mAtlases->GetUVData(mAtlas, "b")->width, 8);
    EXPECT_FALSE(mAtlases->GetUVData(mAtlas, "torn"));
    // Three lookups ran but "torn" was reported once, so the lines were parsed a single time.
    EXPECT_EQ(mLog.Errors().size(), 1u);
}

TEST_F(Atlases, AreCutOneSpriteAFrameGroupByGroup) {
    Ask("1", "a");
    Ask("2", "nope");
    Ask("1", "a");
    // Both requests for "a" in group 1 are served by one cut, in the same frame.
    EXPECT_EQ(Run(1), "1a 1a | ");
    Ask("1", "b");
    // The later request for group 1 goes ahead of group 2, which has waited since the start. A
    // name the atlas lacks uses up a frame like a real one, and the third frame is idle.
    EXPECT_EQ(Run(3), "1b | 2nope? | | ");
    EXPECT_FALSE(mUpdater->onExcute);

    Ask("1", "b");
    Ask("2", "nope");
    // No frame has run since these two requests. Results are remembered, the failed one included,
    // and repeats are answered within the call.
    EXPECT_EQ(mCalls, "1b 2nope? ");
}

TEST_F(Atlases, CallAnEqualCallbackOnceAndARemovedOneNever) {
    int calls = 0;
    const SpriteCreateNextCall kept = [&](Shared<Sprite>) { calls += 1; },
                               removed = [&](Shared<Sprite>) { calls += 10; };
    for (const auto& callback : {kept, removed, kept}) Sprites::AddNextCall("1", "a", callback, mTexture, mAtlas);
    Sprites::RemoveCallback("1", "a", removed);
    Run(1);
    // The second `kept` equals the first and is not added again, and `removed` is taken out before
    // the frame. The sum tells the cases apart: 2 would mean a repeated call, 11 a removed
    // callback that still ran.
    EXPECT_EQ(calls, 1);
}

TEST_F(Atlases, AGroupClearedWhileQueuedStartsAfresh) {
    Ask("1", "a");
    Ask("2", "a");
    Sprites::Clear("2");
    // The request dropped by Clear is never answered, and its group leaves no stale entry that
    // would block a new request.
    EXPECT_EQ(Run(3), "1a | | | ");
    Ask("2", "a");
    EXPECT_EQ(Run(1), "2a | ");
}

TEST_F(Atlases, ACallbackMayClearItsOwnGroup) {
    Ask("1", "a", [] { Sprites::Clear("1"); });
    Ask("1", "b");
    Ask("2", "a");
    Ask("2", "b", &Sprites::ClearAll);
    Ask("3", "a");
    // Clearing group 1 from its first callback drops "b", and the same frame goes on to group 2.
    // ClearAll in the callback of "2b" then drops group 3 before its turn, so the last two frames
    // are idle.
    EXPECT_EQ(Run(3), "1a 2a | 2b | | ");
    EXPECT_FALSE(Sprites::HasSprite("2", "a"));
}

class Languages : public ResourcesTest {
protected:
    Languages() {
        // The sprite "go" is 10 wide in English and 20 in Thai, so its width alone tells which
        // language's atlas was loaded.
        for (const auto& [language, width] : {std::pair{"en", 10}, {"th", 20}}) {
            mFiles.Add(fmt::format("assets/Textures/DynamicAtlas/{}/all.files.lua", language),
                       fmt::format("return {{ ['Words.png'] = png(32, 32, function() return 1, 1, 1 end),"
                                   "['WordsConf.asset'] = UIAtlas {{ UVS = {{ 'go,0,0,{},8,0,0,0,0' }} }} }}",
                                   width));
        }
        // The scale of 3 is there to be overridden: a placed piece must come out at scale one.
        mFiles.Add("assets/Prefab/UI/lan/en/Logo.prefab", R"({"scale": [3, 3, 3]})");
        mFiles.Add("assets/Start.prefab.lua", R"(return Object {
            Object "Go" { Image {}, DynamicTextureLoaderManager { m_UIAtlasName = "Words", m_SpriteName = "go" } },
            Object "Lost" { Image {}, DynamicTextureLoaderManager { m_UIAtlasName = "Gone" } },
            Object "Never" { UIPrefabLoader { mPrefabPath = "Logo" } },
            Object "Now" { UIPrefabLoader { mPrefabPath = "Logo", mStep = 1 } },
            Object "Later" { UIPrefabLoader { mPrefabPath = "Logo", mStep = 2 } } })");
        mFiles.Start(mEngine);
    }

    // An atlas once loaded is kept for the process, in the language that it was loaded in.
    ~Languages() override { DynamicTextureLoaderManager::Clear(); }

    // Each call instantiates a new copy of the panel, so its loaders run again under the language
    // and atlases of that moment.
    Ref<SceneTransform> Open() {
        return SceneObject::Instantiate(LoadNow("Start").As<Ref<SceneObject>>())->Transform();
    }
    float WordWidth() { return Open()->Find("Go")->GetComponent<Image>()->Sprite()->rect.width; }
};

TEST_F(Languages, AnAtlasKeepsItsLanguageUntilCleared) {
    PlayerPrefsManager::Instance()->SetSelectLanguage("");
    EXPECT_EQ(WordWidth(), 10);
    EXPECT_TRUE(mLog.Contains("key not exist:Gone this:Lost"));
    PlayerPrefsManager::Instance()->SetSelectLanguage("th");
    // Changing the language does not touch an atlas already loaded. The width stays 10 here and
    // becomes 20 once Clear has dropped it.
    EXPECT_EQ(WordWidth(), 10);
    DynamicTextureLoaderManager::Clear();
    EXPECT_EQ(WordWidth(), 20);
}

TEST_F(Languages, APieceIsPlacedAtTheStepThatItsLoaderNames) {
    const Ref<SceneTransform> panel = Open();
    // Step 1 is done by the time the panel is open, step 2 needs the frames below, and a loader
    // that names no step places nothing.
    EXPECT_EQ(panel->Find("Now/Logo(Clone)")->LocalScale(), Vector3::One());
    EXPECT_EQ(panel->Find("Later")->ChildCount(), 0);
    Step(2);
    EXPECT_EQ(panel->Find("Later")->ChildCount(), 1);
    EXPECT_EQ(panel->Find("Never")->ChildCount(), 0);
}

}  // namespace
}  // namespace kage
