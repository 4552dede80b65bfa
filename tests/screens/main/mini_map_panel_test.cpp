// The mini map on a real registry: its geometry and fixed icons, the buttons, the damage list, the markers and the
// bell circle, with the widgets at the paths the panel looks for.
#include "screens/main/mini_map_panel.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "common/client_event_define.h"
#include "config/activity/event_data.h"
#include "config/core/game_data.h"
#include "config/core/text_data.h"
#include "config/world/map_data.h"
#include "config/world/quest_data.h"
#include "engine/canvas/control.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "net/model/custom_header.h"
#include "net/session/sync_records.h"
#include "net/transport/var_list.h"
#include "scene/map_data_provider.h"
#include "scene/switch_scene_manager.h"
#include "screens/combat/panel_fixture.h"
#include "screens/main/team_damage_renderer.h"
#include "social/aggro_data_provider.h"
#include "support/base/folders.h"
#include "support/engine/canvas_fixture.h"
#include "support/engine/rect_in.h"
#include "support/game/recording_sender.h"
#include "support/game/resource_files.h"
#include "support/game/sample_bundle.h"
#include "ui/widgets/gui_sprite_name.h"
#include "ui/widgets/smart_grid.h"
#include "ui/widgets/smart_grid_instance.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/move/guide_path_line.h"
#include "unit/move/move_component.h"
#include "unit/registry/field_fixture.h"
#include "unit/registry/task_npc_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;
using Events = ClientEventDefine;

constexpr int kScene = 5;

// The map's tables and what the panel keeps of a scene, as a fixture leaves them for the next.
void ClearTheMapsTables() {
    MapData::mMapDic.Clear();
    MapData::mSceneNpcDic.Clear();
    MapDataProvider::ClearSyncPosList();
    SwitchSceneManager::sCurrentMode = SceneMode::None;
    TaskNpcManager::mTaskNpcDic.Clear();
}

class MiniMapTest : public WithCanvas<FieldTest> {
protected:
    MiniMapTest() {
        auto scene = MakeShared<GameDefine::SceneInfo>();
        scene->mId = kScene;
        scene->isAutoFight = true;
        GameData::mSceneInfoDic.Set(kScene, scene);
        mScenes->SceneId = kScene;
        mScenes->MiniMap = "village";
        mClient->GetCurrentScene()->UpdateProperty("ID", Var(VarType::Int, kScene));
        auto map = MakeShared<MapPrperty>();
        map->MapId = "village";
        map->OriScale = 1;
        map->MapViewSize = 2;
        map->MapOffsetX = 100;
        map->MapOffsetY = 50;
        map->AncherX = 0.5f;
        map->AncherY = 0.5f;
        MapData::mMapDic.Set("village", map);
        mRow->ID = std::to_string(kScene);
        mRow->SceneName = "village_name";
        mRow->ShowMapBtn = 1;
        for (const auto& [type, x, z] : {std::tuple{"1", 3.f, 4.f}, std::tuple{"3", 0.f, 0.f}}) {
            auto icon = MakeShared<SceneSimpleNpcData>();
            icon->Type = type;
            icon->PosX = x;
            icon->PosZ = z;
            icon->TargetX = 110;
            icon->TargetZ = 70;
            icon->ShowName = "1";
            mRow->NpcList.Add(icon);
        }
        MapData::mSceneNpcDic.Set(mRow->ID, mRow);

        mRoot = SceneObject::Create("MiniMapPanel", mCanvas->Transform());
        constexpr std::string_view map_ = "content/RT/MiniMap/";
        for (const char* path : {"Mask", "Mask/Bg", "Mask/Bg/Map", "Mask/Bg/Map/NpcContent", "Mask/Role",
                                 "Mask/Role/_pic", "Mask/GroupImage", "RolePos"})
            Put<Image>(mRoot, std::string(map_) + path);
        for (const char* path :
             {"Mask/MapName", "Mask/GroupImage/Grouptext", "RolePos/RolePosLabX", "RolePos/RolePosLabZ"})
            Put<TextLabel>(mRoot, std::string(map_) + path);
        // The player's dot, as small as the sample's, which the names keep clear of.
        At(mRoot, std::string(map_) + "Mask/Role")->GetComponent<RectTransform>()->SetSizeDelta({14, 14});
        At(mRoot, std::string(map_) + "Mask/Role/_pic")->SetActive(false);
        // The two templates of the icon layer: a fixed icon with two variants, and a marker with its badge.
        const Ref<SceneObject> layer = At(mRoot, std::string(map_) + "Mask/Bg/Map/NpcContent");
        for (const char* path : {"Static/0", "Static/1"}) Put<Image>(layer, path);
        Put<TextLabel>(layer, "Static/0/Label");
        Put<TextLabel>(layer, "Static/1/Label");
        Put<Image>(layer, "Marker/Icon");
        Put<GUISpriteName>(layer, "Marker/Icon");
        Put<TextLabel>(layer, "Marker/Icon/Label");
        Put<Image>(layer, "Marker/Badge");
        for (const char* path :
             {"BtnCamera", "BtnCamera/_Mode1", "BtnCamera/_Mode2", "BtnCamera/_Mode3", "BtnResetCamera", "BtnAuto",
              "BtnAuto/_AutoOn", "BtnAuto/_AutoOff", "BtnAuto/_AutoOn/_slj", "BtnDay", "BtnSwap"})
            Put<Image>(mRoot, std::string("content/RT/Btns/") + path);
        At(mRoot, "content/RT/DamageAggro/Frm_Bg");
        Put<Toggle>(mRoot, "content/RT/DamageAggro/Frm_Bg/Tab/Toggle_damage");
        Put<Toggle>(mRoot, "content/RT/DamageAggro/Frm_Bg/Tab/Toggle_aggro");
        mPanel = Open<MiniMapPanel>(mRoot);
        mPanel->OnStart({});
        mPanel->OnShow();
    }
    ~MiniMapTest() override {
        ClearTheMapsTables();
        GameData::mSceneInfoDic.Clear();
        GameData::mGameDataDic.Clear();
        QuestData::mDefaultShowFlagList.Clear();
    }

    static Shared<MsgSyncPos> Record(int64_t guid, int type, float x = 0, float z = 0, int kind = 0) {
        auto record = MakeShared<MsgSyncPos>();
        record->guid = guid;
        record->type = type;
        record->posx = x;
        record->posz = z;
        record->objectType = kind;
        record->name = "m" + std::to_string(guid);
        return record;
    }
    Shared<NpcItemMini> Marker(int64_t guid) const { return mPanel->mMoveItems.Get(guid); }
    std::string Icon(int64_t guid) const { return Marker(guid)->obj->GetComponent<GUISpriteName>()->SpriteName(); }
    void Damage(List<Var> values) {
        VarList message;
        message.AddInt(static_cast<int>(values.Count()) + 2);
        message.AddInt(CustomHeader::MSG_SERVER_CUSTOMMSG_SCENE_DAMAGE);
        for (const Var& value : values) message.AddVar(value);
        mPanel->onSceneDamageMsg(message);
    }
    List<int64_t> Damages() const {
        List<int64_t> damages;
        for (const Shared<DamageItem>& row : mPanel->damageList) damages.Add(row->damage);
        return damages;
    }

    Ref<TaskNpcManager> mMarkers = mLaunch->AddComponent<TaskNpcManager>();
    const Shared<SceneIdComparision> mRow = MakeShared<SceneIdComparision>();
    const Shared<RecordingSender> mSent = RecordingSender::Install();
    Ref<SceneObject> mRoot;
    Ref<MiniMapPanel> mPanel;
};

TEST_F(MiniMapTest, TheMapIsScaledByItsViewSizeAndTheFixedIconsStandWhereTheirKindSays) {
    EXPECT_EQ(mPanel->mWidgets.bg->Object()->GetComponent<RectTransform>()->SizeDelta(), Vector2(2048, 1152));
    EXPECT_EQ(mPanel->mWidgets.bg->Transform()->LocalScale(), Vector3(0.5f, 0.5f, 1));
    ASSERT_EQ(mPanel->mNpcItems.Count(), 2);
    EXPECT_EQ(mPanel->mNpcItems[0]->gameObject->Transform()->LocalPosition(), Vector3(3, 4, 0));
    EXPECT_EQ(mPanel->mNpcItems[1]->gameObject->Transform()->LocalPosition(), Vector3(10, 20, 0));
    EXPECT_EQ(mPanel->mNpcItems[1]->gameObject->Transform()->LocalScale(), Vector3(2, 2, 1));
    EXPECT_EQ(mPanel->mWidgets.mapName->Text(), TextData::GetCharacterText("village_name"));

    // A row whose view size is 0 would divide by it: it is no usable row, and the map keeps its geometry.
    auto broken = MakeShared<MapPrperty>();
    broken->MapViewSize = 0;
    MapData::mMapDic.Set("meadow", broken);
    mScenes->MiniMap = "meadow";
    mEvents->DispatchEvent(Events::SwitchScene, Any(1));
    EXPECT_EQ(mPanel->mWidgets.bg->Transform()->LocalScale(), Vector3(0.5f, 0.5f, 1));
    EXPECT_EQ(mPanel->mMap.mViewOffset, 2);

    // The coordinates are those the player unit keeps for the map every fifteenth frame, truncated.
    const auto to = [this](int multiple, int rest) {
        do {
            Step();
            mUnits->OnUpdate();
            mPanel->OnUpdate();
        } while (Time::FrameCount() % multiple != rest);
    };
    to(15, 0);
    const std::string before = mPanel->mWidgets.m_TextXPos->Text();
    mRole->SetPosition({12.7f, 0, -3.2f});
    to(15, 5);
    EXPECT_EQ(mPanel->mWidgets.m_TextXPos->Text(), before);
    to(15, 0);
    EXPECT_EQ(mPanel->mWidgets.m_TextXPos->Text(), "12");
    EXPECT_EQ(mPanel->mWidgets.m_TextZPos->Text(), "-3");
}

// A place name that the window's edge, or the band of the place's name across its top, would cut slides inside along
// that edge, just far enough to show whole, and goes home again when the map scrolls it back; one that lies wholly
// outside is left for the window to leave out; one that would slide over another place's name reads clear of it.
TEST_F(MiniMapTest, APlaceNameAtTheWindowsEdgeShowsWhole) {
    // The sample's window, with the place's name in a band across its top, and a name under its icon.
    const Ref<RectTransform> window = mPanel->mWidgets.mask->Object()->GetComponent<RectTransform>();
    window->SetSizeDelta({320, 150});
    const Ref<RectTransform> band = mPanel->mWidgets.mapName->Object()->GetComponent<RectTransform>();
    band->SetSizeDelta({320, 24});
    band->SetAnchoredPosition({0, 75 - 12});
    const Ref<RectTransform> name =
        mPanel->mNpcItem->Transform()->Find("0/Label")->Object()->GetComponent<RectTransform>();
    name->SetSizeDelta({140, 26});
    name->SetAnchoredPosition({0, -24});
    mPanel->SetStaticIcons(std::to_string(kScene));
    const Shared<NpcItemMini> place = mPanel->mNpcItems[0];
    place->textLabel->SetText("Tea house");
    place->textLabel->SetFontSize(18);
    const Ref<RectTransform> label = place->textLabel->Object()->GetComponent<RectTransform>();
    // A place's name as it reads, in the window's units.
    const auto readName = [&](const NpcItemMini& item) {
        const Ref<RectTransform> text = item.textLabel->Object()->GetComponent<RectTransform>();
        const Rect own = text->LocalRect();
        const float half = std::min(item.textLabel->PreferredWidth(), own.width) / 2;
        const float middle = own.x + own.width / 2;
        const Vector3 low = window->InverseTransformPoint(text->TransformPoint({middle - half, own.y, 0}));
        const Vector3 high = window->InverseTransformPoint(text->TransformPoint({middle + half, own.YMax(), 0}));
        return Rect::MinMax({low.x, low.y}, {high.x, high.y});
    };
    ASSERT_GT(readName(*place).width, 20) << "the name has no width to cut";
    // Moves the place so that its name, at home, is centred on this point of the window.
    const auto centreAt = [&](Vector2 point) {
        label->SetAnchoredPosition(place->labelHome);
        const Rect home = readName(*place);
        const Vector3 shift = window->TransformPoint({point.x, point.y, 0}) -
                              window->TransformPoint({home.x + home.width / 2, home.y + home.height / 2, 0});
        place->gameObject->Transform()->SetPosition(place->gameObject->Transform()->Position() + shift);
    };
    const Rect inside{-160, -75, 320, 150 - 24};
    constexpr float kNear = 0.5f;
    struct Case {
        const char* edge;
        Vector2 at;
    };
    for (const Case& c : {Case{"under the band", {0, 75 - 24}}, Case{"bottom", {0, -75}}, Case{"right", {160, 0}},
                          Case{"left", {-160, 0}}, Case{"top right corner", {160, 75}}}) {
        SCOPED_TRACE(c.edge);
        centreAt(c.at);
        mPanel->KeepNamesWhole();
        const Rect shown = readName(*place);
        EXPECT_GE(shown.x, inside.x - kNear);
        EXPECT_LE(shown.XMax(), inside.XMax() + kNear);
        EXPECT_GE(shown.y, inside.y - kNear);
        EXPECT_LE(shown.YMax(), inside.YMax() + kNear);
        // Just inside: it still touches the edge that cut it.
        const float gap = std::min({std::abs(shown.x - inside.x), std::abs(shown.XMax() - inside.XMax()),
                                    std::abs(shown.y - inside.y), std::abs(shown.YMax() - inside.YMax())});
        EXPECT_LT(gap, kNear);
    }
    // Well inside the window, off the player's dot at its middle, and wholly outside it.
    for (const Vector2 away : {Vector2{-60, 30}, Vector2{0, 75 + 40}}) {
        centreAt(away);
        mPanel->KeepNamesWhole();
        EXPECT_EQ(label->AnchoredPosition(), place->labelHome) << away.y;
    }

    // A second place whose name reads where the first would slide to: rather than read over it ("Tea hoStore") or
    // stay cut by the edge, the first reads whole under it, where neither the second's mark nor its own lies; with
    // the second place away, it slides in at the edge again.
    const Shared<NpcItemMini> store = mPanel->mNpcItems[1];
    ASSERT_TRUE(store->textLabel);
    store->textLabel->SetText("Store");
    store->textLabel->SetFontSize(18);
    const Ref<RectTransform> storeLabel = store->textLabel->Object()->GetComponent<RectTransform>();
    storeLabel->SetSizeDelta({140, 26});
    // Marks of the sample's size, which leave room beside the names.
    for (const Shared<NpcItemMini>& mark : {place, store})
        mark->obj->GetComponent<RectTransform>()->SetSizeDelta({24, 24});
    centreAt({-160, 0});
    const Rect slidTo = [&] {
        mPanel->KeepNamesWhole();
        return readName(*place);
    }();
    ASSERT_NE(label->AnchoredPosition(), place->labelHome);
    // The store's name centred on the slid name's right end, clear of where the first name reads at home. Where it
    // stands now, by the player's dot in the window's middle, its name has stepped aside: it is measured at home.
    storeLabel->SetAnchoredPosition(store->labelHome);
    const Rect storeAt = readName(*store);
    const Vector3 besideIt = window->TransformPoint({slidTo.XMax(), slidTo.y + slidTo.height / 2, 0}) -
                             window->TransformPoint({storeAt.x + storeAt.width / 2, storeAt.y + storeAt.height / 2, 0});
    store->gameObject->Transform()->SetPosition(store->gameObject->Transform()->Position() + besideIt);
    mPanel->KeepNamesWhole();
    const Rect storeName = readName(*store), teaHouse = readName(*place);
    ASSERT_TRUE(storeName.Overlaps(slidTo));
    EXPECT_EQ(storeLabel->AnchoredPosition(), store->labelHome);
    EXPECT_FALSE(storeName.Overlaps(teaHouse));
    EXPECT_GE(teaHouse.x, inside.x - kNear);
    EXPECT_GE(teaHouse.y, inside.y - kNear);
    EXPECT_NEAR(teaHouse.x, slidTo.x, kNear) << "still at the edge";
    EXPECT_NEAR(teaHouse.YMax(), storeName.y, kNear) << "just under the store's name";
    store->gameObject->Transform()->SetPosition(store->gameObject->Transform()->Position() + Vector3{0, 60, 0});
    mPanel->KeepNamesWhole();
    EXPECT_NEAR(readName(*place).x, slidTo.x, kNear);
    EXPECT_NEAR(readName(*place).y, slidTo.y, kNear);
}

// Whether a name slid in at the edge reads over another is told by where that other one ends, not by where it stood
// before it slid itself: a first place's name slid in along the left edge where a second place's, cut by the foot,
// stood before that one rose over its own mark, shows whole, and so does the second.
TEST_F(MiniMapTest, ANameSlidInIsHeldBackOnlyByWhereTheOtherNamesEnd) {
    const Ref<RectTransform> window = mPanel->mWidgets.mask->Object()->GetComponent<RectTransform>();
    window->SetSizeDelta({320, 150});
    mPanel->mWidgets.mapName->Object()->SetActive(false);
    const Ref<RectTransform> template_ =
        mPanel->mNpcItem->Transform()->Find("0/Label")->Object()->GetComponent<RectTransform>();
    template_->SetSizeDelta({140, 26});
    template_->SetAnchoredPosition({0, -24});
    mPanel->mNpcItem->Transform()->Find("0")->Object()->GetComponent<RectTransform>()->SetSizeDelta({24, 24});
    mPanel->SetStaticIcons(std::to_string(kScene));
    const Shared<NpcItemMini> first = mPanel->mNpcItems[0], second = mPanel->mNpcItems[1];
    for (const auto& [item, text] : {std::pair{first, "Tea house"}, std::pair{second, "Smithy"}}) {
        item->textLabel->SetText(text);
        item->textLabel->SetFontSize(18);
        item->textLabel->Object()->GetComponent<RectTransform>()->SetSizeDelta({140, 26});
        item->obj->GetComponent<RectTransform>()->SetSizeDelta({24, 24});
    }
    const auto box = [&](const Ref<Component>& part, float width) {
        const Ref<RectTransform> rect = part->Object()->GetComponent<RectTransform>();
        const Rect own = rect->LocalRect();
        const float half = std::min(width, own.width) / 2, middle = own.x + own.width / 2;
        const Vector3 low = window->InverseTransformPoint(rect->TransformPoint({middle - half, own.y, 0}));
        const Vector3 high = window->InverseTransformPoint(rect->TransformPoint({middle + half, own.YMax(), 0}));
        return Rect::MinMax({low.x, low.y}, {high.x, high.y});
    };
    const auto name = [&](const NpcItemMini& item) { return box(item.textLabel, item.textLabel->PreferredWidth()); };
    // Moves a place so that its name, at home, is centred on this point of the window.
    const auto centreAt = [&](const NpcItemMini& item, Vector2 point) {
        item.textLabel->Object()->GetComponent<RectTransform>()->SetAnchoredPosition(item.labelHome);
        const Rect home = name(item);
        const Vector3 shift = window->TransformPoint({point.x, point.y, 0}) -
                              window->TransformPoint({home.x + home.width / 2, home.y + home.height / 2, 0});
        item.gameObject->Transform()->SetPosition(item.gameObject->Transform()->Position() + shift);
    };
    const Rect inside{-160, -75, 320, 150};
    centreAt(*second, {0, 200});
    centreAt(*first, {-160, -50});
    mPanel->KeepNamesWhole();
    const Rect slidTo = name(*first);
    ASSERT_NEAR(slidTo.x, inside.x, 0.5f);
    // The second name a little under and beyond the first's right end, across the window's foot.
    centreAt(*second, {slidTo.XMax() + name(*second).width / 2 - 4, -70});
    centreAt(*first, {-160, -50});
    const Rect secondHome = name(*second);
    ASSERT_TRUE(secondHome.Overlaps(slidTo));
    ASSERT_LT(secondHome.y, inside.y);
    ASSERT_FALSE(box(second->obj->GetComponent<RectTransform>(), 24).Overlaps(slidTo)) << "its mark clear of the first";
    mPanel->KeepNamesWhole();
    const Rect one = name(*first), two = name(*second);
    EXPECT_NEAR(one.x, slidTo.x, 0.5f) << "slid in at the edge, not left home at " << one.x;
    EXPECT_NEAR(one.y, slidTo.y, 0.5f);
    EXPECT_GE(two.y, inside.y - 0.5f);
    EXPECT_FALSE(one.Overlaps(two));

    const auto whole = [&](Rect read) {
        return read.x >= inside.x - 0.5f && read.XMax() <= inside.XMax() + 0.5f && read.y >= inside.y - 0.5f &&
               read.YMax() <= inside.YMax() + 0.5f;
    };
    // Both cut by the left edge, the second a little under the first: the first slides in at the edge, and the
    // second, held back by where the first now reads, stacks under it, clear of both marks.
    centreAt(*first, {-160, 0});
    centreAt(*second, {-160, -10});
    mPanel->KeepNamesWhole();
    {
        const Rect upper = name(*first), lower = name(*second);
        EXPECT_NEAR(upper.x, inside.x, 0.5f);
        EXPECT_NEAR(lower.x, inside.x, 0.5f);
        EXPECT_TRUE(whole(upper) && whole(lower));
        EXPECT_NEAR(lower.YMax(), upper.y, 0.5f) << "just under the first";
    }
    // The second on the first's line, a space after the end of the first's slid name, as the store's after the tea
    // house's seen from the meadow: the two would read as one place's name, so the first stacks under the second's.
    {
        centreAt(*second, {0, 200});
        centreAt(*first, {-160, 0});
        mPanel->KeepNamesWhole();
        const Rect alone = name(*first);
        centreAt(*second, {alone.XMax() + 8 + name(*second).width / 2, 0});
        centreAt(*first, {-160, 0});
        mPanel->KeepNamesWhole();
        const Rect one = name(*first), two = name(*second);
        EXPECT_TRUE(whole(one));
        const bool oneLine = one.y < two.YMax() - 0.5f && two.y < one.YMax() - 0.5f;
        EXPECT_TRUE(!oneLine || one.XMax() + one.height / 2 <= two.x || two.XMax() + one.height / 2 <= one.x)
            << "the first at " << one.x << ", " << one.y << ", the second at " << two.x << ", " << two.y;
    }
    // Names too long for a spot beside the first, and no room under it above the window's foot: the second stays
    // home, cut by the edge, and so does the first, held back by where the second stays: the one spot clear of it,
    // past its end, lies far from the first's mark at the edge, where the first would read as the second place's
    // second name.
    for (const auto& [item, text] :
         {std::pair{first, "The tea house by the north gate"}, std::pair{second, "The old smithy of the west road"}}) {
        item->textLabel->SetText(text);
        item->textLabel->Object()->GetComponent<RectTransform>()->SetSizeDelta({160, 26});
    }
    centreAt(*first, {-160, -50});
    centreAt(*second, {-160, -56});
    const Rect firstAt = name(*first), secondAt = name(*second);
    ASSERT_FLOAT_EQ(secondAt.width, 160) << "a name as wide as its rectangle";
    mPanel->KeepNamesWhole();
    EXPECT_EQ(name(*second), secondAt) << "home";
    EXPECT_EQ(name(*first), firstAt) << "home, under its own mark";
}

// The sample's mini map over the village, from its own files and map tables: the window, its band and the marks as
// the sample lays them, the places named as the sample names them.
class MiniMapInTheVillage : public WithCanvas<FieldTest> {
protected:
    static constexpr int kVillage = 10600001;

    MiniMapInTheVillage() {
        for (const std::string path :
             {"assets/Prefab/UI/MiniMapPanel.prefab.lua", "assets/Textures/Disc.png.lua", "lib/row_atlas.lua",
              "assets/Textures/map_marks.files.lua", "tables/sceneidcomparision.xml", "tables/mapproperty.xml"})
            EXPECT_TRUE(mFiles.AddFromSample(path)) << path;
        mFiles.Add("assets/MiniMap/village.png.lua", "return png(2, 2, function() return 0.5, 0.6, 0.4, 1 end)");
        mFiles.Start(mEngine);
        MapData().Init();
        for (const auto& [id, text] :
             {std::pair{"elder", "Elder"}, std::pair{"smithy", "Smithy"}, std::pair{"tea_house", "Tea house"},
              std::pair{"store", "Store"}, std::pair{"shrine", "Shrine"}, std::pair{"meadow", "Meadow"}})
            TextData::mTextDic.Set(std::string("map_") + id, text);
        mScenes->SceneId = kVillage;
        mScenes->MiniMap = "village";
        mClient->GetCurrentScene()->UpdateProperty("ID", Var(VarType::Int, kVillage));
        mRoot = mFiles.Instantiate("Prefab/UI/MiniMapPanel");
        if (!mRoot) return;
        mRoot->SetName("MiniMapPanel");
        mRoot->Transform()->SetParent(mCanvas->Transform());
        mPanel = Open<MiniMapPanel>(mRoot);
        mPanel->OnStart({});
        mPanel->OnShow();
    }
    ~MiniMapInTheVillage() override {
        ClearTheMapsTables();
        TextData::mTextDic.Clear();
    }

    // The map scrolled as it is every tenth of a second, to the player standing at (x, z), and its names laid.
    void LookFrom(float x, float z) {
        mRole->SetPosition({x, 0, z});
        mPanel->mWidgets.map->Transform()->SetLocalPosition({mPanel->mMap.mOffsetX - x, mPanel->mMap.mOffsetZ - z, 0});
        mPanel->KeepNamesWhole();
    }
    Ref<RectTransform> Window() const { return mPanel->mWidgets.mask->Object()->GetComponent<RectTransform>(); }
    // A part's rectangle in the window's units; `width`, where given, is the width of the text centred in it.
    Rect InWindow(const Ref<RectTransform>& part, std::optional<float> width = std::nullopt) const {
        const Rect own = part->LocalRect();
        const float half = std::min(width.value_or(own.width), own.width) / 2, middle = own.x + own.width / 2;
        const Vector3 low = Window()->InverseTransformPoint(part->TransformPoint({middle - half, own.y, 0}));
        const Vector3 high = Window()->InverseTransformPoint(part->TransformPoint({middle + half, own.YMax(), 0}));
        return Rect::MinMax({std::min(low.x, high.x), std::min(low.y, high.y)},
                            {std::max(low.x, high.x), std::max(low.y, high.y)});
    }
    // What the window shows of the map: the window under the band of the place's name.
    Rect Clear() const {
        const Rect window = InWindow(Window());
        const Rect band = InWindow(mPanel->mWidgets.mapName->Object()->GetComponent<RectTransform>());
        return Rect::MinMax(window.Min(), {window.XMax(), band.y});
    }

    struct Place {
        std::string name;
        Rect mark;
        // Where its name reads, or none where it is not shown.
        std::optional<Rect> read;
    };
    std::vector<Place> Places() const {
        std::vector<Place> places;
        for (const Shared<NpcItemMini>& item : mPanel->mNpcItems) {
            Place place{item->textLabel->Text(), InWindow(item->obj->GetComponent<RectTransform>()), std::nullopt};
            if (item->textLabel->Object()->ActiveInHierarchy())
                place.read = InWindow(item->textLabel->Object()->GetComponent<RectTransform>(),
                                      item->textLabel->PreferredWidth());
            places.push_back(place);
        }
        return places;
    }

    Ref<TaskNpcManager> mMarkers = mLaunch->AddComponent<TaskNpcManager>();
    const Shared<RecordingSender> mSent = RecordingSender::Install();
    TemporaryFolder mFolder;
    ResourceFiles mFiles{mFolder.Path()};
    Ref<SceneObject> mRoot;
    Ref<MiniMapPanel> mPanel;
};

// Seen from the village's paths and out in the meadow, every name that the mini map shows stands at its own mark: under
// it, or slid just inside the window's edge, or stepped over or under another name, still over the part of its mark
// that shows, and no name shows whose mark does not. From the meadow east of the square (24, 3) the tea house lies west
// of the store, its mark beyond the window's left edge; its name, slid in at that edge and stepped on past the store's
// end so as not to run on into it, read in the grass under no mark: "Store Tea house".
TEST_F(MiniMapInTheVillage, EveryNameShownStandsAtItsOwnMarkAndNoneWhoseMarkIsOutOfTheWindow) {
    ASSERT_TRUE(mPanel);
    ASSERT_EQ(mPanel->mNpcItems.Count(), 6);
    struct Case {
        const char* where;
        Vector2 at;
        std::set<std::string> shown;
    };
    const Case cases[] = {
        {"the meadow, east of the square", {24, 3}, {"Smithy", "Store", "Meadow"}},
        {"the meadow, a step south", {24, 2}, {"Smithy", "Store", "Meadow"}},
        {"the meadow's north", {23.5f, 7.5f}, {"Smithy", "Store", "Meadow"}},
        {"the meadow's south", {26, -8}, {"Store", "Shrine", "Meadow"}},
        {"the meadow's east", {30, 0}, {"Smithy", "Store", "Meadow"}},
        {"east of the square", {13, 4}, {"Elder", "Smithy", "Tea house", "Store", "Meadow"}},
        {"by the tea house", {-5, -4}, {"Elder", "Smithy", "Tea house", "Store", "Meadow"}},
        {"west of the square", {-20, 0}, {"Elder", "Smithy", "Tea house", "Store"}},
        {"west of the square, the meadow's mark just beyond the right edge",
         {-8, 1},
         {"Elder", "Smithy", "Tea house", "Store"}},
        {"on the shrine's steps", {0, -16}, {"Tea house", "Store", "Shrine"}},
    };
    constexpr float kNear = 0.5f;
    const auto across = [](Rect a, Rect b) { return std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x); };
    const auto up = [](Rect a, Rect b) { return std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        LookFrom(c.at.x, c.at.y);
        const Rect window = InWindow(Window()), clear = Clear();
        std::vector<Place> shown;
        std::set<std::string> names;
        for (const Place& place : Places()) {
            const std::string where = [&] {
                std::ostringstream text;
                text << place.name << ", its mark " << place.mark.x << ".." << place.mark.XMax() << " across, "
                     << place.mark.y << ".." << place.mark.YMax() << " up";
                if (place.read)
                    text << ", its name " << place.read->x << ".." << place.read->XMax() << ", " << place.read->y
                         << ".." << place.read->YMax();
                return text.str();
            }();
            const bool markMiddleShows = clear.Contains(place.mark.Center());
            if (!place.read || !place.read->Overlaps(window)) {
                EXPECT_FALSE(markMiddleShows) << "no name shown at a mark in the window: " << where;
                continue;
            }
            shown.push_back(place);
            names.insert(place.name);
            const Rect read = *place.read;
            EXPECT_TRUE(read.x >= clear.x - kNear && read.XMax() <= clear.XMax() + kNear && read.y >= clear.y - kNear &&
                        read.YMax() <= clear.YMax() + kNear)
                << "cut: " << where;
            // At its mark: some of the mark shows, the name spans some of that part, and it stands no more than a
            // line over or under it.
            const Rect showing =
                Rect::MinMax(Vector2::Max(place.mark.Min(), clear.Min()), Vector2::Min(place.mark.Max(), clear.Max()));
            EXPECT_TRUE(across(place.mark, clear) > 0 && up(place.mark, clear) > 0) << "its mark hidden: " << where;
            EXPECT_GT(across(read, showing), kNear) << "away from its mark: " << where;
            EXPECT_GE(up(read, place.mark), -read.height - kNear) << "a line or more off its mark: " << where;
        }
        EXPECT_EQ(names, c.shown);
        // Two names read as two: apart, and a line's height apart on one line.
        for (std::size_t one = 0; one < shown.size(); ++one)
            for (std::size_t two = one + 1; two < shown.size(); ++two) {
                const Rect a = *shown[one].read, b = *shown[two].read;
                EXPECT_TRUE(up(a, b) <= kNear || -across(a, b) >= a.height - kNear)
                    << shown[one].name << " and " << shown[two].name << " read as one";
            }
    }
}

// The player's pin and the markers of units lie over the map's names or among them, and their pictures break the words
// that they cross: a name that one would lie on steps aside, over its mark where it stood under it, and reads whole
// there, within a line of its mark. Beside the tea house (-6, -5) the pin lay on "house"; from the meadow (24, 4) the
// elder's quest mark lay on "Smithy".
TEST_F(MiniMapInTheVillage, ANameThatThePinOrAMarkerWouldLieOnStepsAsideAndReadsWhole) {
    ASSERT_TRUE(mPanel);
    struct Case {
        const char* where;
        Vector2 at;
        // The place on whose name, as it reads there, a quest mark is put; none for the pin alone.
        const char* marked;
        const char* stepped;
    };
    const Case cases[] = {
        {"beside the tea house", {-6, -5}, nullptr, "Tea house"},
        {"on the tea house's name", {-8, -5.6f}, nullptr, "Tea house"},
        {"on the store's name", {8.5f, -5.6f}, nullptr, "Store"},
        {"east of the square, on the smithy's name", {9.3f, 5}, nullptr, "Smithy"},
        {"in the meadow, the elder's mark on the smithy's name", {24, 4}, "Smithy", "Smithy"},
        {"east of the square, a mark on the store's name", {13, 4}, "Store", "Store"},
    };
    constexpr int64_t kElder = 20001;
    constexpr float kNear = 0.5f;
    // Window units a metre: the map's scale over its view size, the map's units being metres.
    const float perMetre = mPanel->mMap.mMapData->OriScale / mPanel->mMap.mViewOffset;
    const auto apart = [](Rect a, Rect b) {
        return a.x >= b.XMax() - kNear || b.x >= a.XMax() - kNear || a.y >= b.YMax() - kNear || b.y >= a.YMax() - kNear;
    };
    const auto find = [&](const char* name) {
        for (const Place& place : Places())
            if (place.name == name) return place;
        return Place{};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        mPanel->ClearMarkers();
        LookFrom(c.at.x, c.at.y);
        const Ref<RectTransform> pin = mPanel->mWidgets.role->Object()->GetComponent<RectTransform>();
        std::vector<std::pair<std::string, Rect>> covers{{"the pin", InWindow(pin)}};
        covers.emplace_back("the pin's notch", InWindow(pin->Find("Nose")->Object()->GetComponent<RectTransform>()));
        if (c.marked) {
            const std::optional<Rect> home = find(c.marked).read;
            ASSERT_TRUE(home) << c.marked;
            const Vector2 middle = home->Center(), player = InWindow(pin).Center();
            auto record = MakeShared<MsgSyncPos>();
            record->guid = kElder;
            record->type = POS_TYPE_TASK_MAP_NPC_MAIN;
            record->posx = c.at.x + (middle.x - player.x) / perMetre;
            record->posz = c.at.y + (middle.y - player.y) / perMetre;
            mEvents->DispatchEvent(Events::SYNC_SUBMSG_SYNC_POS, Any(record));
            ASSERT_TRUE(mPanel->mMoveItems.Get(kElder));
            const Rect mark = InWindow(mPanel->mMoveItems.Get(kElder)->obj->GetComponent<RectTransform>());
            ASSERT_FALSE(apart(mark, *home)) << "the quest mark on the name";
            covers.emplace_back("the quest mark", mark);
            mPanel->KeepNamesWhole();
        }
        const Rect clear = Clear();
        const Place stepped = find(c.stepped);
        ASSERT_TRUE(stepped.read) << c.stepped << " hidden";
        const Rect read = *stepped.read;
        EXPECT_TRUE(read.x >= clear.x - kNear && read.XMax() <= clear.XMax() + kNear && read.y >= clear.y - kNear &&
                    read.YMax() <= clear.YMax() + kNear)
            << "cut";
        EXPECT_GT(std::min(read.XMax(), stepped.mark.XMax()) - std::max(read.x, stepped.mark.x), kNear)
            << "away from its mark";
        EXPECT_GE(std::min(read.YMax(), stepped.mark.YMax()) - std::max(read.y, stepped.mark.y), -read.height - kNear)
            << "a line or more off its mark";
        for (const Place& place : Places()) {
            if (!place.read) continue;
            for (const auto& [cover, box] : covers)
                EXPECT_TRUE(apart(*place.read, box))
                    << cover << " on " << place.name << ": " << box.x << ".." << box.XMax() << ", " << box.y << ".."
                    << box.YMax() << " over " << place.read->x << ".." << place.read->XMax() << ", " << place.read->y
                    << ".." << place.read->YMax();
            for (const Place& other : Places()) {
                if (other.name == place.name) continue;
                EXPECT_TRUE(apart(*place.read, other.mark)) << other.name << "'s mark on " << place.name;
            }
        }
    }
}

// The walk's route, a dot every so many metres, is drawn under the places' names, but its dots between their letters
// break the words as much as over them: they are left out of every name's words as it reads, wherever the layout has
// put it, also for a route drawn before the names last moved. Met: the route to the smithy running through "Smithy".
TEST_F(MiniMapInTheVillage, TheWalksRouteLeavesOutItsDotsOverTheNamesWords) {
    ASSERT_TRUE(mPanel);
    const Ref<SceneTransform> found = mRoot->Transform()->Find("content/RT/MiniMap/Mask/Bg/Map/NpcContent/GuideLine");
    ASSERT_TRUE(found);
    const Ref<GuidePathLine> route = found->Object()->GetComponent<GuidePathLine>();
    ASSERT_TRUE(route);
    // Window units a metre, and where the player's pin stands in the window.
    const float perMetre = mPanel->mMap.mMapData->OriScale / mPanel->mMap.mViewOffset;
    const float spread = 1 / found->LocalScale().x;
    // A route across the words of every name shown, as the walk's script draws one: its points in the line's units.
    const auto across = [&](Vector2 player) {
        const Vector2 pin = InWindow(mPanel->mWidgets.role->Object()->GetComponent<RectTransform>()).Center();
        List<Vector2> dots;
        for (const Place& place : Places()) {
            if (!place.read) continue;
            for (float along = place.read->x - 10; along <= place.read->XMax() + 10; along += 0.3f * perMetre) {
                const Vector2 world = player + (Vector2{along, place.read->Center().y} - pin) / perMetre;
                dots.Add({(world.x - mPanel->mMap.mOffsetX) * spread, (world.y - mPanel->mMap.mOffsetZ) * spread});
            }
        }
        return dots;
    };
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(route->pathLine);
        const Ref<RectTransform> line = route->pathLine->Object()->GetComponent<RectTransform>();
        route->pathLine->RefreshGeometry(1);
        const List<CanvasVertex>& corners = route->pathLine->Geometry().vertices;
        const auto inWindow = [&](Vector3 low, Vector3 high) {
            const Vector3 a = Window()->InverseTransformPoint(line->TransformPoint(low));
            const Vector3 b = Window()->InverseTransformPoint(line->TransformPoint(high));
            return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
        };
        std::vector<Rect> words;
        for (const Place& place : Places())
            if (place.read) words.push_back(*place.read);
        const auto onWords = [&](Rect dot) {
            return std::any_of(words.begin(), words.end(), [&](Rect name) { return name.Overlaps(dot); });
        };
        int drawn = 0, onNames = 0;
        std::optional<Rect> first;
        for (int at = 0; at + 3 < corners.Count(); at += 4, ++drawn) {
            const Rect dot = inWindow(corners[at].position, corners[at + 2].position);
            if (!onWords(dot)) continue;
            ++onNames;
            if (!first) first = dot;
        }
        EXPECT_EQ(onNames, 0) << "dots on the names' words, the first at " << first->x << ", " << first->y;
        // Every dot off the words is drawn.
        const float half = route->pathLine->width / 2;
        int clear = 0;
        for (const Vector2 point : route->pathLine->Points())
            clear +=
                onWords(inWindow({point.x - half, point.y - half, 0}, {point.x + half, point.y + half, 0})) ? 0 : 1;
        EXPECT_EQ(drawn, clear);
        EXPECT_LT(clear, route->pathLine->Points().Count()) << "no dot on a name";
    };
    const Vector2 spots[] = {{-3, -1}, {-6, -5}, {9.3f, 5}, {24, 4}};
    for (std::size_t index = 0; index < std::size(spots); ++index) {
        const Vector2 spot = spots[index];
        SCOPED_TRACE(testing::Message() << "from " << spot.x << ", " << spot.y);
        LookFrom(spot.x, spot.y);
        route->DrawnPath(across(spot));
        check("drawn after the names were laid");
        const Vector2 next = spots[(index + 1) % std::size(spots)];
        LookFrom(next.x, next.y);
        check("the names laid again after it was drawn");
    }
}

TEST_F(MiniMapTest, TheGroupSelectorShowsOnlyForMoreThanOneGroup) {
    mEvents->DispatchEvent(Events::GroupDataChangeEvent, Any("2,1"));
    EXPECT_EQ(mPanel->mWidgets.groupImage->Transform()->LocalScale(), Vector3(0, 0, 0));
    mEvents->DispatchEvent(Events::GroupDataChangeEvent, Any("2,3"));
    EXPECT_EQ(mPanel->mWidgets.groupImage->Transform()->LocalScale(), Vector3::One());
    EXPECT_EQ(mPanel->mWidgets.mapName->Object()->GetComponent<RectTransform>()->AnchoredPosition().x, -33);
}

TEST_F(MiniMapTest, TheCameraButtonCyclesTheViewAnglesAndAnUnknownAngleCountsAsTheDefault) {
    mPrefs->SetViewAngle(0);
    mPanel->SetViewAngle(Any(0));
    EXPECT_TRUE(mPanel->mWidgets.mode3->Object()->ActiveSelf());
    for (const int expected : {1, 2, 3, 1}) {
        mPanel->OnClickCameraChange({});
        EXPECT_EQ(mPrefs->ViewAngle(), expected);
        EXPECT_TRUE(mPanel->mWidgets.mode1->Object()->ActiveSelf() == (expected == 1));
    }
}

TEST_F(MiniMapTest, EverySceneSwitchSwitchesAutoFightOffAndTellsTheServer) {
    const auto types = RecordEvents(Events::SetAutoType);
    mSent->TakeCustoms();
    mEvents->DispatchEvent(Events::SwitchScene, Any(1));
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("361 0 4 0"));
    ASSERT_EQ(types->Count(), 4);
    mEvents->DispatchEvent(Events::AutoFight_True);
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("361 0 4 1"));
    EXPECT_TRUE(mPanel->autoFightState);
    EXPECT_TRUE(mPanel->mWidgets.btnAuto->Transform()->GetChild(0)->Object()->ActiveSelf());
}

// A player who falls with auto-battle on is raised with it off, button and server told, so that it does not walk him
// back to the monsters that felled him; a living player's auto-battle goes on through a scene switch, as the auto
// modes that a switch ends are the button's and the camera's.
TEST_F(MiniMapTest, TheFallOfThePlayerSwitchesAutoBattleOffAndASceneSwitchDoesNot) {
    const Ref<AutoFightComponent> fight = mRole->Object()->AddComponent<AutoFightComponent>();
    fight->UnitObject = mRole;
    fight->Init();
    mRole->AutoFightComponent = fight;
    mUnits->SetAutoFight(true);
    ASSERT_TRUE(mUnits->GetAutoFight());
    ASSERT_TRUE(mPanel->autoFightState);

    mEvents->DispatchEvent(Events::SwitchScene, Any(1));
    EXPECT_TRUE(mUnits->GetAutoFight()) << "a scene switch";
    mUnits->SetAutoFight(false);
    mUnits->SetAutoFight(true);
    mSent->TakeCustoms();

    // The death of the player, as the left panel raises it.
    Set(*mRole->DataObject, "Dead", Var(VarType::Int, 1));
    mEvents->DispatchEvent(Events::RoleDeadEvent);
    EXPECT_FALSE(mUnits->GetAutoFight());
    EXPECT_FALSE(mPanel->autoFightState);
    EXPECT_TRUE(mPanel->mWidgets.btnAuto->Transform()->GetChild(1)->Object()->ActiveSelf());
    EXPECT_THAT(mSent->TakeCustoms(), testing::IsSupersetOf({"405 0", "361 0 4 0"}));
}

// The button shows auto-battle as it is at every change: switched on and off by the button itself, through a scene
// switch that it goes on through, and at the switch into a scene that bans it, which ends it.
TEST_F(MiniMapTest, TheAutoButtonShowsAutoBattleAsItIsAtEveryChange) {
    const Ref<AutoFightComponent> fight = mRole->Object()->AddComponent<AutoFightComponent>();
    fight->UnitObject = mRole;
    fight->Init();
    mRole->AutoFightComponent = fight;
    const Ref<SceneTransform> button = mPanel->mWidgets.btnAuto->Transform();
    const auto shows = [&](bool on) {
        return mPanel->autoFightState == on && button->GetChild(0)->Object()->ActiveSelf() == on &&
               button->GetChild(1)->Object()->ActiveSelf() == !on;
    };
    const auto lastOption = [&] {
        std::string last;
        for (const std::string& sent : mSent->TakeCustoms())
            if (sent.starts_with("361 ")) last = sent;
        return last;
    };
    mSent->TakeCustoms();

    mPanel->OnClickAutoFight(nullptr);
    EXPECT_TRUE(mUnits->GetAutoFight());
    EXPECT_TRUE(shows(true));
    EXPECT_EQ(lastOption(), "361 0 4 1");
    mPanel->OnClickAutoFight(nullptr);
    EXPECT_FALSE(mUnits->GetAutoFight()) << "the button that switched it on switches it off";
    EXPECT_TRUE(shows(false));
    EXPECT_EQ(lastOption(), "361 0 4 0");

    mPanel->OnClickAutoFight(nullptr);
    mEvents->DispatchEvent(Events::SwitchScene, Any(1));
    EXPECT_TRUE(mUnits->GetAutoFight());
    EXPECT_TRUE(shows(true)) << "a scene switch, which auto-battle goes on through";
    EXPECT_EQ(lastOption(), "361 0 4 1");
    mPanel->OnClickAutoFight(nullptr);
    EXPECT_FALSE(mUnits->GetAutoFight()) << "one tap after the switch switches it off";
    EXPECT_TRUE(shows(false));

    mPanel->OnClickAutoFight(nullptr);
    GameData::mSceneInfoDic.Get(kScene)->isAutoFight = false;
    mEvents->DispatchEvent(Events::SwitchScene, Any(1));
    EXPECT_FALSE(mUnits->GetAutoFight()) << "a scene that bans it";
    EXPECT_TRUE(shows(false));
    EXPECT_EQ(lastOption(), "361 0 4 0");
}

TEST_F(MiniMapTest, TheDamageListIsHighestFirstAndNeverReadsPastTheRowsSent) {
    constexpr std::string_view list = "content/RT/DamageAggro/Frm_Bg/ScrollView";
    const Ref<ScrollView> scroll = Put<ScrollView>(mRoot, list);
    scroll->content = Put<RectTransform>(mRoot, std::string(list) + "/Viewport/Content");
    const Ref<SceneObject> cell = SceneObject::CreateDormant("DamageCell");
    cell->AddComponent<RectTransform>();
    mPanel->gridIns = SmartGridUtil<TeamDamageRenderer, Shared<DamageItem>>::create(
        scroll->content->Object()->AddComponent<SmartGridEx>(), 5, cell);
    Damage({Var(VarType::Int, 0), Var(VarType::Int, 3), Var(VarType::Int64, int64_t{11}),
            Var(VarType::String, std::string("a")), Var(VarType::Int64, int64_t{300}), Var(VarType::Int, 1),
            Var(VarType::Int, 5), Var(VarType::Int64, int64_t{12}), Var(VarType::String, std::string("b")),
            Var(VarType::Int64, int64_t{500}), Var(VarType::Int, 0), Var(VarType::Int, 5),
            Var(VarType::Int64, int64_t{13}), Var(VarType::String, std::string("c")), Var(VarType::Int64, int64_t{200}),
            Var(VarType::Int, 0), Var(VarType::Int, 5)});
    EXPECT_EQ(Damages(), (List<int64_t>{500, 300, 200}));
    EXPECT_EQ(mPanel->damageList[0]->total, 1000);
    Damage({Var(VarType::Int, 1), Var(VarType::String, std::string("c")), Var(VarType::Int, 900)});
    EXPECT_EQ(Damages(), (List<int64_t>{900, 500, 300}));
    EXPECT_EQ(mPanel->damageList[2]->total, 1700);

    // A count of 40 with one row sent reads that one row.
    Damage({Var(VarType::Int, 0), Var(VarType::Int, 40), Var(VarType::Int64, int64_t{11}),
            Var(VarType::String, std::string("a")), Var(VarType::Int64, int64_t{7}), Var(VarType::Int, 1),
            Var(VarType::Int, 5)});
    EXPECT_EQ(Damages(), (List<int64_t>{7}));
    // A full list of no rows empties the grid as well, rather than leaving the last fight's rows on show.
    Damage({Var(VarType::Int, 0), Var(VarType::Int, 0)});
    EXPECT_TRUE(mPanel->damageList.IsEmpty());
    ASSERT_TRUE(mPanel->gridIns->getData());
    EXPECT_TRUE(mPanel->gridIns->getData()->IsEmpty());
}

TEST_F(MiniMapTest, MarkersTakeTheirIconOnceAndOneTypesCancelClearsThemAll) {
    Set(*mRole->DataObject, "LeaderID", Var(VarType::Int64, int64_t{21}));
    for (const int64_t guid : {21, 22})
        mEvents->DispatchEvent(Events::SYNC_SUBMSG_SYNC_POS, Any(Record(guid, POS_TYPE_TEAM, 110, 60)));
    mEvents->DispatchEvent(Events::SYNC_SUBMSG_SYNC_POS, Any(Record(30, POS_TYPE_WORLD_BOSS)));
    EXPECT_EQ(Icon(21), "Map_00017");
    EXPECT_EQ(Icon(22), "Map_NPC");
    EXPECT_EQ(Marker(22)->gameObject->Transform()->LocalPosition(), Vector3(10, 10, 0));

    auto bosses = MakeShared<SyncPosData>();
    bosses->type = POS_TYPE_WORLD_BOSS;
    bosses->data->Add(Any(int64_t{30}));
    mEvents->DispatchEvent(Events::SYNC_SUBMSG_CANCLE_SYNC, Any(int64_t{21}));
    EXPECT_FALSE(Marker(21));
    EXPECT_TRUE(mPanel->mMoveItems.Contains(21));
    // Cancelling the bosses takes every marker: the team mate's too, until its next position record.
    mEvents->DispatchEvent(Events::SYNC_SUBMSG_CANCLE_TYPE_SYNC, Any(bosses));
    EXPECT_FALSE(Marker(30));
    EXPECT_FALSE(Marker(22));
    EXPECT_TRUE(mPanel->mMoveItems.IsEmpty());
    mEvents->DispatchEvent(Events::SYNC_SUBMSG_SYNC_POS, Any(Record(22, POS_TYPE_TEAM)));
    EXPECT_TRUE(Marker(22));

    // In a team competition only the client's own unit markers are placed.
    SwitchSceneManager::sCurrentMode = SceneMode::TeamCompetition;
    mEvents->DispatchEvent(Events::SYNC_SUBMSG_SYNC_POS, Any(Record(40, POS_TYPE_TEAM)));
    mEvents->DispatchEvent(Events::SYNC_SUBMSG_SYNC_POS, Any(Record(41, POS_TYPE_RM_MINIMAP_NPC_PLAYER, 0, 0, 3)));
    EXPECT_FALSE(Marker(40));
    EXPECT_EQ(Icon(41), "Map_boss");
}

// A quest NPC that comes to wait for the player within the scene gets its mark when the quest markers change, and
// loses it once he no longer waits, without a scene switch.
TEST_F(MiniMapTest, QuestMarksFollowTheQuestNpcsThatWaitForThePlayer) {
    constexpr int kHandIn = 2, kOnOffer = 0, kMainQuest = 1, kSideQuest = 0;
    constexpr int64_t kElder = 20001, kSmith = 20002, kFarmer = 20003;
    for (const int state : {kOnOffer, kHandIn}) {
        auto flag = MakeShared<QuestShowFlagInfo>();
        flag->QuestState = state;
        QuestData::mDefaultShowFlagList.Add(flag);
    }
    mMarkers->AddNpc(kElder, kMainQuest, kHandIn, kScene, {110, 0, 60});
    mMarkers->AddNpc(kFarmer, kMainQuest, kOnOffer, kScene, {120, 0, 60});
    mEvents->DispatchEvent(Events::UpdateMapTaskNpcIcon);
    ASSERT_TRUE(Marker(kElder));
    EXPECT_EQ(Icon(kElder), "Map_Mission02");
    EXPECT_EQ(Marker(kElder)->gameObject->Transform()->LocalPosition(), Vector3(10, 10, 0));
    EXPECT_FALSE(Marker(kFarmer)) << "a quest on offer has no mark on the map";

    mMarkers->RemoveNpc(kElder);
    mMarkers->AddNpc(kSmith, kSideQuest, kHandIn, kScene, {100, 0, 50});
    mEvents->DispatchEvent(Events::UpdateMapTaskNpcIcon);
    EXPECT_FALSE(Marker(kElder));
    EXPECT_FALSE(MapDataProvider::GetSyncPosData()->Get(kElder));
    ASSERT_TRUE(Marker(kSmith));
    EXPECT_EQ(Icon(kSmith), "Map_Mission03");
}

// A team mate who stands on a place's mark, or on its name, does not hide the name: the markers draw under the marks,
// over the map and after the templates.
TEST_F(MiniMapTest, MarkersDrawUnderThePlacesMarksAndNames) {
    for (const int64_t guid : {21, 22})
        mEvents->DispatchEvent(Events::SYNC_SUBMSG_SYNC_POS, Any(Record(guid, POS_TYPE_TEAM, 103, 54)));
    ASSERT_EQ(mPanel->mNpcItems.Count(), 2);
    for (const int64_t guid : {21, 22}) {
        const Ref<SceneTransform> marker = Marker(guid)->gameObject->Transform();
        EXPECT_GE(marker->SiblingIndex(), 2) << "after the two templates";
        for (const Shared<NpcItemMini>& place : mPanel->mNpcItems)
            EXPECT_LT(marker->SiblingIndex(), place->gameObject->Transform()->SiblingIndex()) << guid;
    }
}

// A walk to a fixed icon, as a script that binds its tap asks for it: the walk under way is given up first (event
// 244); then, unless the player stands there already, a follower's follow ends (event 314) and the player walks to
// where he can stand at the place: the row's target where it names one, where a type "3" icon stands, and else the
// icon's place in the world, the map's offsets of (100, 50) added.
TEST_F(MiniMapTest, AWalkToAFixedIconEndsWhereThePlayerCanStandAtItsPlace) {
    auto bare = MakeShared<SceneSimpleNpcData>();
    bare->Type = "1";
    bare->PosX = -6;
    bare->PosY = 0.5f;
    bare->PosZ = 8;
    mRow->NpcList.Add(bare);
    const Ref<SceneObject> bareIcon = SceneObject::Create("2", mPanel->mWidgets.npcContent->Transform());
    const Ref<MoveComponent> mover = mRole->Object()->AddComponent<MoveComponent>();
    mover->UnitObject = mRole;
    mover->Initialize();
    mRole->MoveComponent = mover;
    auto heard = std::make_shared<std::vector<uint16_t>>();
    for (const uint16_t event : {Events::ClearPathInfo, Events::ClickTaskCancelFollow})
        mEvents->AddEventListener(event, [heard, event](const Any&) { heard->push_back(event); });
    ASSERT_EQ(mPanel->mNpcItems.Count(), 2);
    const auto tap = [&](const Ref<SceneObject>& icon) {
        mRole->StopAutoMoveAndClearData(true, false);
        heard->clear();
        mPanel->OnClickMapNpc(icon);
        const auto& walk = mRole->MoveComponent->mFindingPathMoveData;
        return walk ? std::optional<Vector3>(walk->mTarget) : std::nullopt;
    };
    // Where the type "3" icon stands, in the world.
    const Vector3 shown = mPanel->mNpcItems[1]->gameObject->Transform()->LocalPosition();
    const Vector3 typeThree{shown.x + 100, 0, shown.y + 50};
    struct Case {
        Ref<SceneObject> icon;
        Vector3 end;
    };
    const Case cases[] = {{mPanel->mNpcItems[0]->gameObject, {110, 0, 70}},
                          {mPanel->mNpcItems[1]->gameObject, typeThree},
                          {bareIcon, {94, 0.5f, 58}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon->Name());
        const std::optional<Vector3> end = tap(c.icon);
        ASSERT_TRUE(end);
        EXPECT_NEAR(Vector3::Distance(*end, c.end), 0, 1e-4f);
        EXPECT_THAT(*heard, ElementsAre(Events::ClearPathInfo, Events::ClickTaskCancelFollow));
    }
    EXPECT_EQ(typeThree, Vector3(110, 0, 70)) << "the type 3 icon stands at its target";

    mRole->SetPosition({110.5f, 0, 69.5f});
    EXPECT_FALSE(tap(mPanel->mNpcItems[0]->gameObject)) << "one who stands at the place walks nowhere";
    EXPECT_THAT(*heard, ElementsAre(Events::ClearPathInfo));
}

// The sample's window keeps the band of the place's name off the map: under the band it shows as much of the map north
// of the player as south of him, his dot and the map's centre in the middle of it.
TEST_F(MiniMapTest, TheSamplesWindowShowsAsMuchMapNorthOfThePlayerAsSouthUnderTheNameBand) {
    SampleBundle sample;
    const Ref<SceneObject> panel = sample.InstantiateFromSample("Prefab/UI/MiniMapPanel.prefab",
                                                                {"Textures/Disc.png", "Textures/map_marks.files"});
    ASSERT_TRUE(panel);
    const auto box = [&](std::string_view path) {
        return RectIn(panel->Transform(), std::string("content/RT/MiniMap/Mask") + std::string(path));
    };
    const Rect window = box(""), band = box("/NameBar"), dot = box("/Role"), map = box("/Bg");
    EXPECT_NEAR(band.YMax(), window.YMax(), 0.01f) << "the band across the window's top";
    const float middle = (window.y + band.y) / 2;
    EXPECT_NEAR(dot.y + dot.height / 2, middle, 0.01f);
    EXPECT_NEAR(map.y + map.height / 2, middle, 0.01f);
}

TEST_F(MiniMapTest, TheBellCircleAndArrowAreTheMarkersOneAndTwo) {
    auto bell = MakeShared<BellBornEventItem>();
    bell->pos = {100, 0, 50 + 115 * 2};
    bell->Range = 10;
    bell->duration = 30;
    mEvents->DispatchEvent(Events::ShowBellEventInfo, Any(bell));
    ASSERT_TRUE(mPanel->mBell.arrow);
    EXPECT_TRUE(mPanel->mBell.runCloseBellEvent);
    mPanel->UpdateArrow();
    EXPECT_EQ(mPanel->mBell.circle->gameObject->GetComponent<RectTransform>()->SizeDelta(), Vector2(10, 10));
    // The bell's items are the markers 1 and 2: cancelling the marker 1 takes the arrow, and only it.
    EXPECT_EQ(mPanel->mMoveItems.Get(1), mPanel->mBell.arrow);
    EXPECT_EQ(mPanel->mMoveItems.Get(2), mPanel->mBell.circle);
    mEvents->DispatchEvent(Events::SYNC_SUBMSG_CANCLE_SYNC, Any(int64_t{1}));
    Step();
    EXPECT_FALSE(mPanel->mBell.arrow->gameObject);
    EXPECT_TRUE(mPanel->mBell.circle->gameObject);

    // A second event only replaces the record.
    auto second = MakeShared<BellBornEventItem>();
    const Shared<NpcItemMini> arrow = mPanel->mBell.arrow;
    mEvents->DispatchEvent(Events::ShowBellEventInfo, Any(second));
    EXPECT_EQ(mPanel->mBell.arrow, arrow);
    EXPECT_EQ(mPanel->mBell.bellData, second);
    mEvents->DispatchEvent(Events::SYNC_SUBMSG_CANCLE_TYPE_SYNC);
    EXPECT_FALSE(mPanel->mBell.arrow);
    EXPECT_FALSE(mPanel->mBell.runCloseBellEvent);
}

// A tap on the map while a bell event shows hands the event to the whole map, which shows its circle for as long as
// it holds it: the mini map takes it back when the event ends, and when a scene switch clears it.
TEST_F(MiniMapTest, TheWholeMapHoldsTheBellEventOnlyWhileItShows) {
    const auto bellFor = [this](uint16_t seconds) {
        auto bell = MakeShared<BellBornEventItem>();
        bell->pos = {100, 0, 50};
        bell->Range = 10;
        bell->duration = seconds;
        mEvents->DispatchEvent(Events::ShowBellEventInfo, Any(bell));
        mPanel->OnClickMap(nullptr);
        return bell;
    };
    const auto handed = [] { return IView::GetUIData("MapPanel").TryAs<Shared<BellBornEventItem>>(); };
    EXPECT_EQ(handed(), bellFor(30));
    mEvents->DispatchEvent(Events::SwitchScene, Any(1));
    EXPECT_FALSE(handed());

    bellFor(0);
    ASSERT_TRUE(handed());
    mPanel->CheckBellExpiry();
    EXPECT_FALSE(mPanel->mBell.runCloseBellEvent);
    EXPECT_FALSE(handed());
}

// Each word on the round buttons beside the map stays inside its disc, clear of the rim: at the line's edge farthest
// from the disc's middle, the word leaves a little of the disc on either side.
TEST_F(MiniMapTest, TheWordsOnTheRoundButtonsKeepInsideTheirDiscs) {
    SampleBundle sample;
    const Ref<SceneObject> panel = sample.InstantiateFromSample("Prefab/UI/MiniMapPanel.prefab",
                                                                {"Textures/Disc.png", "Textures/map_marks.files"});
    ASSERT_TRUE(panel);
    const Ref<SceneTransform> buttons = panel->Transform()->Find("content/RT/Btns");
    ASSERT_TRUE(buttons);
    int words = 0;
    for (int index = 0; index < buttons->ChildCount(); ++index) {
        const Ref<SceneTransform> button = buttons->GetChild(index);
        const Rect disc = RectIn(panel->Transform(), "content/RT/Btns/" + button->Object()->Name());
        const float radius = disc.width / 2;
        for (const Ref<TextLabel>& label : button->Object()->GetComponentsInChildren<TextLabel>(true)) {
            const Ref<RectTransform> box = RectTransform::Of(label->Transform());
            const Vector3 low = panel->Transform()->InverseTransformPoint(
                box->TransformPoint({box->LocalRect().x, box->LocalRect().y, 0}));
            const Vector3 high = panel->Transform()->InverseTransformPoint(
                box->TransformPoint({box->LocalRect().XMax(), box->LocalRect().YMax(), 0}));
            const Rect line = Rect::MinMax({low.x, low.y}, {high.x, high.y});
            const float middle = line.y + line.height / 2 - (disc.y + radius);
            const float edge = std::abs(middle) + label->FontSize() / 2.f;
            constexpr float kClearOfTheRim = 2;
            const float room = 2 * std::sqrt(std::max(0.f, radius * radius - edge * edge)) - 2 * kClearOfTheRim;
            EXPECT_LE(label->PreferredWidth(), room)
                << button->Object()->Name() << " \"" << label->Text() << "\" width " << label->PreferredWidth();
            ++words;
        }
    }
    EXPECT_GE(words, 9);
}

}  // namespace
}  // namespace kage
