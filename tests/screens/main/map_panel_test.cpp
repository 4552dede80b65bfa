// The sample's whole map opened from its own files, with the village's map tables: a tap on a mark, its dot or its
// name, closes the map and walks the player to where a player can stand at that place.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "common/client_event_define.h"
#include "config/activity/event_data.h"
#include "config/core/text_data.h"
#include "config/world/map_data.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "net/session/sync_records.h"
#include "scene/map_data_provider.h"
#include "support/base/log_capture.h"
#include "support/engine/canvas_fixture.h"
#include "ui/view/i_view.h"
#include "ui/view/panel_files_fixture.h"
#include "ui/widgets/gui_sprite_name.h"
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
              "assets/Textures/map_marks.files.lua", "lib/row_atlas.lua", "assets/Prefab/UI/MapPanel.prefab.lua",
              "scripts/world/MapPanelCtrl.lua", "tables/sceneidcomparision.xml", "tables/mapproperty.xml"})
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
        MapDataProvider::ClearSyncPosList();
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

// A mark of the kind that stands at its target, a world point, stands there as on the mini map, at 8 units a metre
// from the world point (20, 0), and a tap on it walks there.
TEST_F(MapPanelTest, AMarkThatStandsAtItsTargetShowsAndWalksThere) {
    auto point = MakeShared<SceneSimpleNpcData>();
    point->Type = "3";
    point->PosX = -3;
    point->PosZ = -3;
    point->TargetX = 28;
    point->TargetZ = 5;
    MapData::GetSceneNpcData(std::to_string(kVillage))->NpcList.Add(point);
    Open();
    const Ref<RectTransform> mark = mGui->GetView("MapPanel")->GetChildRectTransform("Window/Frame/Marks/Mark7");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->LocalPosition(), Vector3(64, 40, 0));
    TapOn("Mark7");
    ASSERT_TRUE(mPaths->mCurrFindPathInfo && mPaths->mCurrFindPathInfo->pos);
    EXPECT_NEAR(Vector3::Distance(*mPaths->mCurrFindPathInfo->pos, {28, 0, 5}), 0, 1e-4f);
}

// The bell event that the mini map hands over as the map opens shows as its circle, where it stands and as wide as
// its reach, for as long as the mini map hands it over; and the player's dot follows him in every frame.
TEST_F(MapPanelTest, TheBellsCircleAndThePlayersDotFollowInEveryFrame) {
    auto bell = MakeShared<BellBornEventItem>();
    bell->pos = {28, 0, 5};
    bell->Range = 3;
    IView::SetUIData("MapPanel", Any(bell));
    Open();
    const Ref<RectTransform> circle = mGui->GetView("MapPanel")->GetChildRectTransform("Window/Frame/Bell");
    ASSERT_TRUE(circle);
    EXPECT_TRUE(circle->Object()->ActiveSelf());
    EXPECT_EQ(circle->LocalPosition(), Vector3(64, 40, 0));
    EXPECT_EQ(circle->SizeDelta(), Vector2(48, 48));
    IView::ClearUIData("MapPanel");
    mRole->SetPosition({22, 0, -2});
    // The frame's work of the panels, as the game's loop asks for it.
    mGui->OnUpdate();
    EXPECT_FALSE(circle->Object()->ActiveSelf());
    EXPECT_EQ(mGui->GetView("MapPanel")->GetChildRectTransform("Window/Frame/Role")->LocalPosition(),
              Vector3(16, -16, 0));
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

// The moving marks of the map data provider, as the mini map shows them: those it holds as the map opens, and those
// that come, move and go while it is open, at 8 units a metre from the world point (20, 0).
TEST_F(MapPanelTest, TeamMatesAndQuestNpcsShowWhereTheProviderPlacesThem) {
    const auto mark = [](int64_t guid, int type, float x, float z, std::string name) {
        auto record = MakeShared<MsgSyncPos>();
        record->guid = guid;
        record->type = type;
        record->posx = x;
        record->posz = z;
        record->name = std::move(name);
        return record;
    };
    constexpr int64_t kLeader = 21, kMate = 22, kElder = 20001, kSmith = 20002;
    Set(*mRole->DataObject, "LeaderID", Var(VarType::Int64, kLeader));
    MapDataProvider::GetSyncPosData()->Set(kLeader, mark(kLeader, POS_TYPE_TEAM, 28, 5, "Ren"));
    MapDataProvider::GetSyncPosData()->Set(kElder, mark(kElder, POS_TYPE_TASK_MAP_NPC_MAIN, 16, 10, ""));
    MapDataProvider::GetSyncPosData()->Set(kSmith, nullptr);
    Open();
    const auto shown = [this](int64_t guid) -> Ref<SceneObject> {
        const Ref<RectTransform> found =
            mGui->GetView("MapPanel")->GetChildRectTransform("Window/Frame/Moving/Marker" + std::to_string(guid));
        return found ? found->Object() : nullptr;
    };
    const auto icon = [&](int64_t guid) { return shown(guid)->GetComponent<GUISpriteName>()->SpriteName(); };
    ASSERT_TRUE(shown(kLeader));
    EXPECT_EQ(icon(kLeader), "Map_00017");
    EXPECT_EQ(shown(kLeader)->Transform()->LocalPosition(), Vector3(64, 40, 0));
    EXPECT_EQ(shown(kLeader)->Transform()->Find("Name")->Object()->GetComponent<TextLabel>()->Text(), "Ren");
    ASSERT_TRUE(shown(kElder));
    EXPECT_EQ(icon(kElder), "Map_Mission02");
    EXPECT_FALSE(shown(kSmith));

    mEvents->DispatchEvent(Events::SYNC_SUBMSG_SYNC_POS, Any(mark(kMate, POS_TYPE_TEAM, 20, -2, "Sora")));
    mEvents->DispatchEvent(Events::SYNC_SUBMSG_SYNC_POS, Any(mark(kLeader, POS_TYPE_TEAM, 30, 5, "Ren")));
    ASSERT_TRUE(shown(kMate));
    EXPECT_EQ(icon(kMate), "Map_NPC");
    EXPECT_EQ(shown(kMate)->Transform()->LocalPosition(), Vector3(0, -16, 0));
    EXPECT_EQ(shown(kLeader)->Transform()->LocalPosition(), Vector3(80, 40, 0));
    // A quest NPC marked anew while team mates show, beside one of them: his mark lies under theirs.
    mEvents->DispatchEvent(Events::SYNC_SUBMSG_SYNC_POS, Any(mark(kSmith, POS_TYPE_TASK_MAP_NPC_OTHER, 20.5f, -2, "")));
    ASSERT_TRUE(shown(kSmith));
    for (const int64_t mate : {kLeader, kMate})
        EXPECT_LT(shown(kSmith)->Transform()->SiblingIndex(), shown(mate)->Transform()->SiblingIndex()) << mate;

    mEvents->DispatchEvent(Events::SYNC_SUBMSG_CANCLE_SYNC, Any(kMate));
    auto quests = MakeShared<SyncPosData>();
    quests->type = POS_TYPE_TASK_MAP_NPC_MAIN;
    quests->data->Add(Any(kElder));
    mEvents->DispatchEvent(Events::SYNC_SUBMSG_CANCLE_TYPE_SYNC, Any(quests));
    Step();
    EXPECT_FALSE(shown(kMate));
    EXPECT_FALSE(shown(kElder));
    EXPECT_TRUE(shown(kLeader));
    // The player's dot stays over every mark.
    const Ref<RectTransform> frame = mGui->GetView("MapPanel")->GetChildRectTransform("Window/Frame");
    EXPECT_EQ(frame->Find("Role")->SiblingIndex(), frame->ChildCount() - 1);
    EXPECT_LT(frame->Find("Moving")->SiblingIndex(), frame->Find("Marks")->SiblingIndex());

    // Closed, it hears no more of them.
    mGui->DestroyView("MapPanel");
    mEvents->DispatchEvent(Events::SYNC_SUBMSG_SYNC_POS, Any(mark(kMate, POS_TYPE_TEAM, 20, -2, "Sora")));
    EXPECT_THAT(mLog.Errors(), testing::IsEmpty());
}

// A team mate on the road between the elder's house and the smithy, whose name under his dot would read over both
// places' names: it stands over his dot instead. A second one at the same spot shows his dot beside the first one's,
// and his name where one reads clear, or none; no shown name reads over a place's name, the player's dot or another
// moving mark's name, nor runs on into one on its line, wherever the player walks.
TEST_F(MapPanelTest, AMovingMarksNameStandsWhereItReadsClearOfTheOtherNamesOrHides) {
    const auto mate = [this](int64_t guid, std::string name) {
        auto record = MakeShared<MsgSyncPos>();
        record->guid = guid;
        record->type = POS_TYPE_TEAM;
        record->posx = 0;
        record->posz = 14;
        record->name = std::move(name);
        mEvents->DispatchEvent(Events::SYNC_SUBMSG_SYNC_POS, Any(record));
    };
    Open();
    constexpr int64_t kNami = 22, kSora = 23;
    mate(kNami, "Nami47");
    const auto part = [this](const std::string& path) {
        return mGui->GetView("MapPanel")->GetChildRectTransform("Window/Frame/" + path);
    };
    struct Box {
        float left, bottom, right, top;
    };
    // The words of a mark's name, where they stand in the frame, or none while the name hides.
    const auto words = [&](const std::string& path) -> std::optional<Box> {
        const Ref<RectTransform> mark = part(path), name = part(path + "/Name");
        EXPECT_TRUE(mark && name) << path;
        if (!mark || !name) return std::nullopt;
        const Ref<TextLabel> label = name->Object()->GetComponent<TextLabel>();
        if (!name->Object()->ActiveInHierarchy() || label->Text().empty()) return std::nullopt;
        const Vector3 at = mark->LocalPosition() + name->LocalPosition();
        const float half = label->PreferredWidth() / 2, height = name->SizeDelta().y / 2;
        return Box{at.x - half, at.y - height, at.x + half, at.y + height};
    };
    const auto check = [&](std::size_t movingNamesShown) {
        std::vector<std::pair<std::string, Box>> shown;
        for (int index = 1; index <= 6; ++index) {
            const std::string path = "Marks/Mark" + std::to_string(index);
            if (const auto box = words(path)) shown.emplace_back(path, *box);
        }
        ASSERT_EQ(shown.size(), 6u);
        const Ref<RectTransform> pin = part("Role");
        ASSERT_TRUE(pin);
        const Vector3 at = pin->LocalPosition();
        const Vector2 half = pin->SizeDelta() / 2.f;
        shown.emplace_back("Role", Box{at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y});
        const std::size_t places = shown.size();
        for (const int64_t guid : {kNami, kSora}) {
            const std::string path = "Moving/Marker" + std::to_string(guid);
            if (!part(path)) continue;
            EXPECT_TRUE(part(path)->Object()->ActiveSelf()) << path;
            if (const auto box = words(path)) shown.emplace_back(path, *box);
        }
        EXPECT_EQ(shown.size(), places + movingNamesShown);
        // Names on one line keep a few units between them; names stacked may touch.
        constexpr float kGap = 8;
        for (std::size_t a = places; a < shown.size(); ++a)
            for (std::size_t b = 0; b < shown.size(); ++b) {
                if (a == b) continue;
                const Box &one = shown[a].second, &other = shown[b].second;
                const bool apart = one.right + kGap <= other.left || other.right + kGap <= one.left ||
                                   one.top <= other.bottom || other.top <= one.bottom;
                EXPECT_TRUE(apart) << shown[a].first << " over " << shown[b].first;
            }
    };
    check(1);
    EXPECT_GT(part("Moving/Marker22/Name")->LocalPosition().y, 0);
    mate(kSora, "Sora");
    const auto namesShown = [&] {
        std::size_t count = 0;
        for (const char* path : {"Moving/Marker22/Name", "Moving/Marker23/Name"})
            count += part(path)->Object()->ActiveSelf() ? 1 : 0;
        return count;
    };
    check(namesShown());
    EXPECT_GE(namesShown(), 1u);
    mEvents->DispatchEvent(Events::SYNC_SUBMSG_CANCLE_SYNC, Any(kNami));
    Step();
    check(1);
    EXPECT_TRUE(part("Moving/Marker23/Name")->Object()->ActiveSelf());

    // The player walks, at 8 units a metre from the world point (20, 0), to where the name stands and on beside it:
    // the name keeps clear of his dot, or hides.
    const Vector3 name = part("Moving/Marker23")->LocalPosition() + part("Moving/Marker23/Name")->LocalPosition();
    for (const float across : {0.f, 1.5f, -1.5f, 3.f}) {
        SCOPED_TRACE(across);
        mRole->SetPosition({20 + name.x / 8 + across, 0, name.y / 8});
        mGui->OnUpdate();
        check(part("Moving/Marker23/Name")->Object()->ActiveSelf() ? 1 : 0);
    }
    EXPECT_THAT(mLog.Errors(), testing::IsEmpty());
}

// What the map shows over its picture reads, whoever stands where: the player's dot, the team's and the quest NPCs'
// marks lie clear of one another and of the places' marks, each beside its own spot where another stands on it, no dot
// lies on the words of a place's name, which steps under its mark where one would, and a team mate's name shows. Met:
// the player's dot half over his team mate's in the meadow, the team mate's dot on the "e" of "Tea house", the two of
// them at the elder over his quest mark, the elder's quest mark on the smithy's, a team mate's dot on the store's mark,
// and one merged with the meadow's mark, his name hidden.
TEST_F(MapPanelTest, DotsAndQuestMarksAtOneSpotReadBesideEachOtherAndOffThePlacesNames) {
    struct Mark {
        int64_t guid;
        int type;
        Vector2 at;
    };
    struct Case {
        const char* where;
        Vector2 player;
        std::vector<Mark> marks;
        // Whether every team mate's name shows: three at one spot by a house leave no room for the last.
        bool named = true;
    };
    constexpr int64_t kMate = 22, kOther = 23, kElder = 20001;
    const Case cases[] = {
        {"the player beside his team mate in the meadow", {24.6f, 4}, {{kMate, POS_TYPE_TEAM, {24, 4}}}},
        {"a team mate on the tea house's name", {0, 0}, {{kMate, POS_TYPE_TEAM, {-13, -1}}}},
        {"a team mate on the store's name", {0, 0}, {{kMate, POS_TYPE_TEAM, {8, -3}}}},
        {"the two at the elder",
         {-6, 8},
         {{kElder, POS_TYPE_TASK_MAP_NPC_MAIN, {-6, 8}}, {kMate, POS_TYPE_TEAM, {-6.3f, 8.2f}}}},
        {"a team mate 2.3 m north of the player", {24, 1}, {{kMate, POS_TYPE_TEAM, {24, 3.3f}}}},
        {"a team mate 2.9 m south of the player at the elder", {-6, 8.5f}, {{kMate, POS_TYPE_TEAM, {-6, 5.6f}}}},
        {"two team mates and the elder's mark at one spot",
         {10, -10},
         {{kElder, POS_TYPE_TASK_MAP_NPC_MAIN, {-6, 8}},
          {kMate, POS_TYPE_TEAM, {-6, 8}},
          {kOther, POS_TYPE_TEAM, {-6, 8}}},
         false},
        // Met on the map's first frame as a team mate walked off: no straight or slanting spot beside the player's dot
        // was far enough off it, and her dot stayed half under it, her name hidden.
        {"a team mate a step from the player, off the straight ways round him",
         {0, -9},
         {{kMate, POS_TYPE_TEAM, {-0.78f, -8.72f}}}},
        {"the elder's quest mark on the smithy's mark", {0, -12}, {{kElder, POS_TYPE_TASK_MAP_NPC_MAIN, {6.5f, 9.7f}}}},
        {"a team mate on the store's mark", {0, -12}, {{kMate, POS_TYPE_TEAM, {8.4f, -4.3f}}}},
        {"a team mate on the meadow's mark", {0, -12}, {{kMate, POS_TYPE_TEAM, {24, 4}}}},
        {"a team mate just north of the meadow's mark", {0, -12}, {{kMate, POS_TYPE_TEAM, {24.1f, 4.6f}}}},
    };
    const auto part = [this](const std::string& path) {
        return mGui->GetView("MapPanel")->GetChildRectTransform("Window/Frame/" + path);
    };
    struct Box {
        float left, bottom, right, top;
    };
    const auto overlap = [](Box a, Box b) {
        constexpr float kTouch = 0.5f;
        return a.left < b.right - kTouch && b.left < a.right - kTouch && a.bottom < b.top - kTouch &&
               b.bottom < a.top - kTouch;
    };
    const auto boxOf = [](Vector3 at, Vector2 size) {
        return Box{at.x - size.x / 2, at.y - size.y / 2, at.x + size.x / 2, at.y + size.y / 2};
    };
    // Frame units a metre, from the world point (20, 0).
    const auto inFrame = [](Vector2 world) { return Vector3((world.x - 20) * 8, world.y * 8, 0); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        mRole->SetPosition({c.player.x, 0, c.player.y});
        Open();
        for (const Mark& mark : c.marks) {
            auto record = MakeShared<MsgSyncPos>();
            record->guid = mark.guid;
            record->type = mark.type;
            record->posx = mark.at.x;
            record->posz = mark.at.y;
            record->name = mark.type == POS_TYPE_TEAM ? "Kai45" : "";
            mEvents->DispatchEvent(Events::SYNC_SUBMSG_SYNC_POS, Any(record));
        }
        mGui->OnUpdate();
        std::vector<std::pair<std::string, Box>> dots, names;
        const Ref<RectTransform> pin = part("Role");
        ASSERT_TRUE(pin);
        ASSERT_LT(Vector3::Distance(pin->LocalPosition(), inFrame(c.player)), 0.01f);
        dots.emplace_back("the player's dot", boxOf(pin->LocalPosition(), pin->SizeDelta()));
        for (const Mark& mark : c.marks) {
            const std::string path = "Moving/Marker" + std::to_string(mark.guid);
            const Ref<RectTransform> dot = part(path);
            ASSERT_TRUE(dot) << path;
            const Vector3 at = dot->LocalPosition();
            // Beside its own spot: no farther from it than two dots' width, and on the side of the player's dot
            // that its unit stands on, where it stands a metre or more from him.
            EXPECT_LE(Vector3::Distance(at, inFrame(mark.at)), 2 * dot->SizeDelta().x) << path;
            const Vector3 seen = at - pin->LocalPosition(), stands = inFrame(mark.at) - inFrame(c.player);
            if (stands.Magnitude() >= 8) {
                EXPECT_GT(Vector3::Dot(seen.Normalized(), stands.Normalized()), 0.38f)
                    << path << " shows across from where it stands";
            }
            dots.emplace_back(path, boxOf(at, dot->SizeDelta()));
            const Ref<RectTransform> name = part(path + "/Name");
            if (mark.type == POS_TYPE_TEAM && c.named) {
                EXPECT_TRUE(name->Object()->ActiveSelf()) << path << "'s name hidden";
            }
            if (mark.type == POS_TYPE_TEAM && name->Object()->ActiveSelf())
                names.emplace_back(
                    path, boxOf(at + name->LocalPosition(),
                                {name->Object()->GetComponent<TextLabel>()->PreferredWidth(), name->SizeDelta().y}));
        }
        // A team mate's name reads clear of every dot but his own and of the places' marks and names.
        for (const auto& [path, words] : names)
            for (const auto& [dot, box] : dots)
                if (dot != path) {
                    EXPECT_FALSE(overlap(words, box)) << dot << " on the name of " << path;
                }
        for (std::size_t one = 0; one < dots.size(); ++one)
            for (std::size_t two = one + 1; two < dots.size(); ++two)
                EXPECT_FALSE(overlap(dots[one].second, dots[two].second))
                    << dots[one].first << " over " << dots[two].first;
        for (int index = 1; index <= 6; ++index) {
            const std::string path = "Marks/Mark" + std::to_string(index);
            const Ref<RectTransform> mark = part(path), name = part(path + "/Name");
            ASSERT_TRUE(mark && name) << path;
            const Ref<TextLabel> label = name->Object()->GetComponent<TextLabel>();
            ASSERT_TRUE(name->Object()->ActiveInHierarchy()) << path;
            // Its words, as wide as they read and as tall as their line.
            const Box words =
                boxOf(mark->LocalPosition() + name->LocalPosition(), {label->PreferredWidth(), name->SizeDelta().y});
            EXPECT_LT(std::abs(name->LocalPosition().x), 0.01f) << path << " off its mark";
            for (const auto& [dot, box] : dots) EXPECT_FALSE(overlap(words, box)) << dot << " on " << label->Text();
            for (const auto& [other, box] : names) {
                EXPECT_FALSE(overlap(words, box)) << "the name of " << other << " on " << label->Text();
                EXPECT_FALSE(overlap(boxOf(mark->LocalPosition(), mark->SizeDelta()), box))
                    << "the name of " << other << " on the mark of " << label->Text();
            }
            // The player's dot stands where he stands, over every mark; the others keep off the places' marks.
            for (std::size_t at = 1; at < dots.size(); ++at)
                EXPECT_FALSE(overlap(boxOf(mark->LocalPosition(), mark->SizeDelta()), dots[at].second))
                    << dots[at].first << " on the mark of " << label->Text();
        }
        mGui->DestroyView("MapPanel");
        MapDataProvider::ClearSyncPosList();
    }
    EXPECT_THAT(mLog.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace kage
