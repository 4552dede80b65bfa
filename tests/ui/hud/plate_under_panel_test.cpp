// A name plate that passes under the main screen's left panel, its chat box, its status block, its purse or the talk's
// band, drawn for real: the plates' canvas lies below the panels', so the panel covers the plate as it covers the
// unit, and nothing of the plate reads through the panel's rows or grounds.
#include <gmock/gmock.h>

#include "base/files.h"
#include "common/client_event_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "engine/render/texture.h"
#include "lua_host/lua_manager.h"
#include "support/base/folders.h"
#include "support/engine/canvas_fixture.h"
#include "support/engine/render_fixture.h"
#include "support/game/resource_files.h"

namespace kage {
namespace {

// Panels sort from this order up; the plates' canvas keeps the order of the interface root's, below them.
constexpr int kPanelOrder = 4000;

class PlateUnderPanel : public WithCanvas<RenderTest> {
protected:
    PlateUnderPanel() : WithCanvas(400, 300) {
        for (const char* path : kTemplates) EXPECT_TRUE(mFiles.AddFromSample(path)) << path;
        mFiles.Start(mEngine);
        // The rows' cell component asks for the script host when it is made.
        Spawn<ClientEventManager>();
        Spawn<LuaManager>();
        mPanel = SceneObject::Create("Panel")->AddComponent<Canvas>();
        mPanel->overrideSorting = true;
        mPanel->SetSortingOrder(kPanelOrder);
    }

    // A copy of the sample's template under the panel's canvas, covering `area` of the screen.
    Ref<RectTransform> Place(std::string_view name, Rect area) {
        const Ref<SceneObject> made = mFiles.Instantiate(name);
        if (!made) return nullptr;
        made->SetActive(true);
        const Ref<RectTransform> rectangle = RectTransform::Of(made->Transform());
        rectangle->SetParent(mPanel->Transform(), false);
        rectangle->SetAnchors({0, 0}, {0, 0});
        rectangle->SetPivot({0, 0});
        rectangle->SetOffsets(area.Min(), area.Max());
        return rectangle;
    }

    // The two rows, the chat box, the status block, the purse and the talk, and what they draw on and play.
    static constexpr const char* kTemplates[] = {
        "assets/Prefab/UI/QuestTrackItem.prefab.lua",
        "assets/Prefab/UI/ChatPanel.prefab.lua",
        "assets/Prefab/UI/ChatMainItem.prefab.lua",
        "assets/Prefab/UI/MainPanel.prefab.lua",
        "assets/Prefab/UI/CapitalPanel.prefab.lua",
        "assets/Prefab/UI/TalkDialogPanel.prefab.lua",
        "lib/widgets.lua",
        "assets/Prefab/UI/UIRenderer/TeamItemRenderer.prefab.lua",
        "assets/Textures/Disc.png.lua",
        "assets/Sound/ui/Click.wav.lua",
        "lib/sound.lua",
    };

    TemporaryFolder mFolder;
    ResourceFiles mFiles{mFolder.Path()};
    Ref<Canvas> mPanel;
};

TEST_F(PlateUnderPanel, APlateThatPassesUnderTheMainScreensRowsAndGroundsDoesNotReadThroughThem) {
    struct Case {
        const char* row;
        Rect area;
    };
    // Each ends at x = 324, under the plate's middle. The screen-wide templates are placed for their part to stand
    // there too: the chat box, 250 units in from its left and 20 up, 360 by 160; the status block, 14 in and 12 down
    // from its top left, 340 by 96, met 90 down, under its bars; the purse, 222 in and 114 down, 120 by 22, met
    // through its coin; and the talk's band, as wide as the panel, from 10 up to 250.
    for (const Case& c :
         {Case{"Prefab/UI/QuestTrackItem", {40, 120, 284, 64}},
          Case{"Prefab/UI/UIRenderer/TeamItemRenderer", {40, 120, 284, 64}},
          Case{"Prefab/UI/ChatPanel", {-286, 100, 400, 300}}, Case{"Prefab/UI/MainPanel", {-30, -48, 400, 300}},
          Case{"Prefab/UI/CapitalPanel", {-18, -25, 400, 300}}, Case{"Prefab/UI/TalkDialogPanel", {0, 0, 324, 300}}}) {
        const Ref<RectTransform> row = Place(c.row, c.area);
        ASSERT_TRUE(row) << c.row;
        // A plate's bright name line, on the plates' canvas, across the middle of the row and out past its end.
        const Ref<Image> plate = Add({200, 140, 180, 24});
        plate->SetColor({0.3f, 0.85f, 1, 1});
        Step();
        const Shared<Texture> over = Shoot();
        plate->Object()->SetActive(false);
        Step();
        const Shared<Texture> bare = Shoot();
        EXPECT_THAT(over->GetPixel(360, 150), IsColor({0.3f, 0.85f, 1})) << "the plate beside the row shows";
        float most = 0;
        for (int x = 205; x < 320; x += 5) {
            const Color a = over->GetPixel(x, 150);
            const Color b = bare->GetPixel(x, 150);
            most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        EXPECT_LT(most, 0.02f) << c.row << ": the plate reads through it";
        SceneObject::Destroy(row->Object());
        SceneObject::Destroy(plate->Object());
        Step();
    }
}

}  // namespace
}  // namespace kage
