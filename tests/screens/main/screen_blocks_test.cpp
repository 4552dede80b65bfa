// The area of a block of the main screen that pointers stand clear of: what it draws and a player sees, cut by its
// masks, in the pointers' root's space.
#include "screens/main/screen_blocks.h"

#include <initializer_list>
#include <ranges>

#include <gmock/gmock.h>

#include "engine/canvas/mask.h"
#include "lua_host/lua_manager.h"
#include "resources/none_display_updater_manager.h"
#include "resources/res_manager.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/app_test.h"
#include "support/game/table_files.h"
#include "ui/hud/hud_manager.h"
#include "ui/view/gui_manager.h"
#include "ui/view/ui_panel_data.h"

namespace kage {
namespace {

using testing::ElementsAre;

class ScreenBlocksTest : public CanvasTest {
protected:
    Ref<Image> Picture(Rect area, Ref<Component> parent, Color color = Color::White()) {
        const Ref<Image> image = Add(area, parent);
        image->SetColor(color);
        return image;
    }

    // The whole screen, about its centre.
    Ref<RectTransform> mRoot = Add<RectTransform>({0, 0, 400, 300});
    Ref<RectTransform> mHolder = Add<RectTransform>({0, 0, 400, 300});
    Ref<RectTransform> mBlock = Add<RectTransform>({10, 100, 100, 100}, mHolder);
};

TEST_F(ScreenBlocksTest, ABlockIsWhatItShowsCutByItsMasks) {
    // Nothing drawn yet: its own rectangle is no picture.
    EXPECT_FALSE(DrawnBounds(mBlock, *mRoot, nullptr));

    Picture({0, 0, 50, 20}, mBlock);
    // A hit area, a hidden picture and a faded group, none of which a player sees.
    Picture({0, 0, 100, 100}, mBlock, Color::Clear());
    Picture({0, 0, 300, 300}, mBlock)->Object()->SetActive(false);
    const Ref<RectTransform> faded = Add<RectTransform>({0, 0, 100, 100}, mBlock);
    faded->Object()->AddComponent<CanvasGroup>()->SetAlpha(0);
    Picture({0, 0, 300, 300}, faded);
    // A map picture far larger than the window that shows it.
    const Ref<Image> window = Picture({60, 0, 40, 40}, mBlock);
    window->Object()->AddComponent<Mask>();
    Picture({-500, -500, 1000, 1000}, window);

    const std::optional<Rect> bounds = DrawnBounds(mBlock, *mRoot, nullptr);
    ASSERT_TRUE(bounds);
    EXPECT_EQ(*bounds, Rect::MinMax({-190, -50}, {-90, -10}));
    // Piece by piece, the scene between the two pictures is none of it.
    EXPECT_THAT(DrawnPieces(mBlock, *mRoot, nullptr),
                ElementsAre(Rect::MinMax({-190, -50}, {-140, -30}), Rect::MinMax({-130, -50}, {-90, -10}),
                            Rect::MinMax({-130, -50}, {-90, -10})));

    // A group above the block that fades it out, as a cleared screen does.
    mHolder->Object()->AddComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_FALSE(DrawnBounds(mBlock, *mRoot, nullptr));
    EXPECT_TRUE(DrawnPieces(mBlock, *mRoot, nullptr).IsEmpty());
}

// Panels made of one picture each, at the path of the block it stands for.
class BlockPanels : public IResManager {
public:
    void LoadUIAsset(std::string_view path, LoadComplete done, Any user, std::string_view, bool) override {
        for (const auto& [name, panel] : mPanels) {
            if (path.ends_with(name)) return done(Any(panel), user);
        }
        done(Any(), user);
    }
    std::optional<Bytes> LoadLua(std::string_view) override { return ToBytes(""); }
    std::optional<std::string> LoadLuaText(std::string_view) override { return std::string(); }

    // A panel whose block at `path` draws `area`, measured from the screen's lower left; a panel added already gets
    // that picture too.
    void Add(const std::string& name, std::string_view path, Rect area) {
        Ref<SceneObject> panel = mPanels.Get(name);
        if (!panel) {
            panel = SceneObject::CreateDormant(name);
            panel->AddComponent<RectTransform>();
        }
        Ref<SceneTransform> at = panel->Transform();
        for (const auto part : std::views::split(path, '/')) {
            const std::string step(part.begin(), part.end());
            if (const Ref<SceneTransform> found = at->Find(step)) {
                at = found;
                continue;
            }
            at = SceneObject::Create(step, at)->AddComponent<RectTransform>()->Transform();
        }
        const Ref<RectTransform> rect = RectTransform::Of(at);
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetOffsets(area.Min(), area.Max());
        at->Object()->AddComponent<Image>();
        mPanels.Set(name, panel);
    }

    Map<std::string, Ref<SceneObject>> mPanels;
};

class PointerBlocks : public WithCanvas<AppTest> {
protected:
    PointerBlocks() {
        TableFiles().AddRows(
            "uipanel", "UIPanel/UI",
            {"Name='MiniMapPanel' UseLua='1'", "Name='MainFightPanel' UseLua='1'", "Name='ChatPanel' UseLua='1'",
             "Name='JoyStickPanel' UseLua='1'", "Name='ChatMainPanel' UseLua='1'"});
        UIPanelData::Init();
        IResManager::SetInstance(mContent);
        const Ref<SceneObject> root = SceneObject::Create("UIRoot");
        mCanvas->Object()->SetName("CanvasUI");
        mCanvas->Transform()->SetParent(root->Transform());
        const Ref<SceneObject> extend = SceneObject::Create("CanvasExtend", root->Transform());
        SceneObject::Create("UIBackground", extend->Transform());
        mPlateRoot = Add<RectTransform>({0, 0, 1334, 750}, extend->Transform(), "HUD");
        mGui->SetParent(root->Transform());
    }
    ~PointerBlocks() override { UIPanelData::Clear(); }

    // Opens each panel from the blocks' content; true if all are open.
    bool Open(std::initializer_list<const char*> names) {
        bool all = true;
        for (const char* name : names) {
            mGui->CreateView(name);
            if (!mGui->GetView(name)) {
                ADD_FAILURE() << name << " did not open";
                all = false;
            }
        }
        return all;
    }

    Ref<LuaManager> mLua = Spawn<LuaManager>();
    Ref<NoneDisplayUpdaterManager> mUpdater = Spawn<NoneDisplayUpdaterManager>();
    Ref<GUIManager> mGui = Spawn<GUIManager>();
    Ref<BlockPanels> mContent = Spawn<BlockPanels>();
    Ref<RectTransform> mScreen = Add<RectTransform>({0, 0, 1334, 750}, nullptr, "Screen");
    Ref<RectTransform> mPlateRoot;
};

// The pointers to jump points reach the screen's bottom, where the chat box and the experience bar lie: they stand
// beside those as beside the main screen's blocks, which the plates' bubbles, never so low, keep to. The locked
// target's frame at the top left is one of those blocks.
TEST_F(PointerBlocks, PointersStandBesideTheChatBoxAndTheExperienceBarToo) {
    mContent->Add("MainFightPanel", "content/LT", {260, 640, 400, 86});
    mContent->Add("MiniMapPanel", "content", {1100, 550, 234, 200});
    mContent->Add("ChatPanel", "content/CB/ChatContent", {300, 20, 400, 120});
    mContent->Add("JoyStickPanel", "CB", {0, 5, 1334, 10});
    ASSERT_TRUE(Open({"MainFightPanel", "MiniMapPanel", "ChatPanel", "JoyStickPanel"}));
    Step();
    const List<Rect> all = MainScreenBlocks(*mScreen, nullptr);
    ASSERT_EQ(all.Count(), 2);
    const Rect map = all[1];
    EXPECT_EQ(map.Size(), Vector2(234, 200));
    // The panels as the screen's space holds them, wherever the root puts its origin.
    const Vector2 origin = map.Min() - Vector2(1100, 550);
    const auto placed = [&](Rect area) { return Rect(area.x + origin.x, area.y + origin.y, area.width, area.height); };
    EXPECT_THAT(PointerScreenBlocks(*mScreen, nullptr),
                ElementsAre(placed({260, 640, 400, 86}), map, placed({300, 20, 400, 120}), placed({0, 5, 1334, 10})));
}

// The plates' canvas lies below the panels', so a plate half under the chat box, the chat window or the experience
// bar's readout reads cut there as under the mini map: those count among the panels that plates hide under and labels
// step aside from. The bar and its readout count each as itself, not as one band as high as the readout along the
// whole bottom. The bubbles, high over the heads, keep to the main screen's blocks alone.
TEST_F(PointerBlocks, PlatesKeepClearOfTheChatBoxTheChatWindowAndTheExperienceBar) {
    mContent->Add("MiniMapPanel", "content", {1100, 550, 234, 200});
    mContent->Add("ChatPanel", "content/CB/ChatContent", {300, 20, 400, 120});
    mContent->Add("ChatMainPanel", "content/LC", {0, 160, 480, 420});
    mContent->Add("JoyStickPanel", "CB/Bar", {0, 5, 1334, 6});
    mContent->Add("JoyStickPanel", "CB/Exp", {600, 22, 140, 20});
    ASSERT_TRUE(Open({"MiniMapPanel", "ChatPanel", "ChatMainPanel", "JoyStickPanel"}));
    const Ref<HUDManager> plates = Spawn<HUDManager>();
    Step();
    TellPlatesTheBlocks(true);
    ASSERT_EQ(plates->ScreenBlocks.Count(), 1);
    const Rect map = plates->ScreenBlocks[0];
    EXPECT_EQ(map.Size(), Vector2(234, 200));
    const Vector2 origin = map.Min() - Vector2(1100, 550);
    const auto placed = [&](Rect area) { return Rect(area.x + origin.x, area.y + origin.y, area.width, area.height); };
    EXPECT_THAT(plates->PanelBlocks, ElementsAre(map, placed({0, 160, 480, 420}), placed({300, 20, 400, 120}),
                                                 placed({0, 5, 1334, 6}), placed({600, 22, 140, 20})));

    TellPlatesTheBlocks(false);
    EXPECT_TRUE(plates->PanelBlocks.IsEmpty());
}

}  // namespace
}  // namespace kage
