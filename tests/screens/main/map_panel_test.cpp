// The sample's whole map opened from its own files, with the village's map tables: a tap on a mark, its dot or its
// name, closes the map and walks the player to where a player can stand at that place.
#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "common/client_event_define.h"
#include "config/core/text_data.h"
#include "config/world/map_data.h"
#include "engine/canvas/rect_transform.h"
#include "support/base/log_capture.h"
#include "support/engine/canvas_fixture.h"
#include "ui/view/i_view.h"
#include "ui/view/panel_files_fixture.h"
#include "unit/move/find_path_manager.h"
#include "unit/registry/field_fixture.h"

namespace kage {
namespace {

using Events = ClientEventDefine;

constexpr int kVillage = 10600001;
constexpr int kGoTo = 5;

class MapPanelTest : public WithPanelFiles<WithCanvas<FieldTest>> {
protected:
    MapPanelTest() {
        for (const std::string path :
             {"lib/widgets.lua", "lib/sound.lua", "assets/Sound/ui/Click.wav.lua", "assets/Textures/Disc.png.lua",
              "assets/Prefab/UI/MapPanel.prefab.lua", "scripts/world/MapPanelCtrl.lua", "tables/sceneidcomparision.xml",
              "tables/mapproperty.xml"})
            EXPECT_TRUE(mFiles.AddFromSample(path)) << path;
        // The picture itself is drawn from the village's plan, which the marks do not need.
        mFiles.Add("assets/MiniMap/village.png.lua", "return png(2, 2, function() return 0.5, 0.6, 0.4, 1 end)");
        mFiles.Add("tables/uipanel.xml", "<UIPanel><UI Name='MapPanel' Layer='1' UseLua='1'/></UIPanel>");
        StartPanels();
        MapData().Init();
        for (const char* name : {"elder", "smithy", "tea_house", "store", "shrine", "meadow"})
            TextData::mTextDic.Set(std::string("map_") + name, name);
        mScenes->SceneId = kVillage;
        mScenes->MiniMap = "village";
        mEvents->AddEventListener(Events::ClickTaskCancelFollow, [this](const Any&) { mHeard.push_back("unfollow"); });
        mEvents->AddEventListener(Events::EventFindPathByLua, [this](const Any&) { mHeard.push_back("walk"); });
    }
    ~MapPanelTest() override {
        MapData::mMapDic.Clear();
        MapData::mSceneNpcDic.Clear();
    }

    void Open() {
        mGui->CreateView("MapPanel");
        ASSERT_TRUE(mGui->HasView("MapPanel")) << testing::PrintToString(mLog.Lines());
        Step(2);
    }
    // A tap in the middle of the map's part at `path` under its frame.
    void TapOn(const std::string& path) {
        const Ref<RectTransform> box = mGui->GetView("MapPanel")->GetChildRectTransform("Window/Frame/Marks/" + path);
        ASSERT_TRUE(box) << path;
        const std::array<Vector3, 4> corners = box->WorldCorners();
        const Vector3 middle = (corners[0] + corners[2]) / 2.f;
        Tap({middle.x, middle.y});
        Step();
    }

    LogCapture mLog;
    Ref<FindPathManager> mPaths = mLaunch->AddComponent<FindPathManager>();
    std::vector<std::string> mHeard;
};

// Each of the village's marks, by its dot and by its name: the walk ends before a house's door, at the foot of the
// shrine's steps, and in the meadow where its boars are fought, never inside a house or past the fence.
TEST_F(MapPanelTest, ATapOnAMarkClosesTheMapAndWalksThePlayerToWhereHeCanStandThere) {
    struct Case {
        const char* place;
        Vector3 end;
    };
    const Case cases[] = {{"elder", {-4.6f, 0, 10}}, {"smithy", {4.6f, 0, 10}},  {"tea_house", {-5.6f, 0, -4}},
                          {"store", {5.6f, 0, -4}},  {"shrine", {0, 0, -15.5f}}, {"meadow", {24, 0, 4}}};
    for (const char* part : {"", "/Name"}) {
        for (int index = 0; index < static_cast<int>(std::size(cases)); ++index) {
            const Case& c = cases[index];
            SCOPED_TRACE(std::string(c.place) + part);
            Open();
            mPaths->mCurrFindPathInfo = nullptr;
            mHeard.clear();
            TapOn("Mark" + std::to_string(index + 1) + part);
            EXPECT_FALSE(mGui->HasView("MapPanel"));
            ASSERT_TRUE(mPaths->mCurrFindPathInfo);
            EXPECT_EQ(mPaths->mCurrFindPathInfo->type, kGoTo);
            ASSERT_TRUE(mPaths->mCurrFindPathInfo->pos);
            EXPECT_NEAR(Vector3::Distance(*mPaths->mCurrFindPathInfo->pos, c.end), 0, 1e-4f);
            // A follower's follow ends before the walk is asked for, so that it does not stop the walk.
            EXPECT_THAT(mHeard, testing::ElementsAre("unfollow", "walk"));
        }
    }
    EXPECT_THAT(mLog.Errors(), testing::IsEmpty());
}

// One who stands at the place already only has the map closed.
TEST_F(MapPanelTest, ATapOnTheMarkOfThePlaceWhereThePlayerStandsWalksNowhere) {
    mRole->SetPosition({5, 0, -4.5f});
    Open();
    TapOn("Mark4");
    EXPECT_FALSE(mGui->HasView("MapPanel"));
    EXPECT_FALSE(mPaths->mCurrFindPathInfo);
    EXPECT_TRUE(mHeard.empty());
}

}  // namespace
}  // namespace kage
