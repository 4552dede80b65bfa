/*
 * Covers the loaders for NPCs, maps, levels, stories, captions and other world tables, using a few
 * rows for each rule. A test writes rows or XML into mTables, runs Init and compares what the
 * static lookups return, with Complaints holding the messages about refused rows. The cells are
 * chosen for their edges: missing parts, repeated ids, bad numbers and changes of unit. Some data
 * outlives the Clear of the class that loaded it, and two tests pin down which.
 */
#include <gmock/gmock.h>

#include "config/core/text_data.h"
#include "config/world/captions_data.h"
#include "config/world/dungeon_data.h"
#include "config/world/level_data.h"
#include "config/world/map_data.h"
#include "config/world/npc_behaviour_data.h"
#include "config/world/npc_data.h"
#include "config/world/open_world_data.h"
#include "config/world/quest_dialogue_data.h"
#include "config/world/story_data.h"
#include "config/world/un_lock_data.h"
#include "config/world/view_data.h"
#include "support/game/table_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using WorldTablesTest = TableTest;

TEST_F(WorldTablesTest, AWorldNpcReplacesAnNpcButNotItsShadow) {
    mTables.AddRows("npc", {"ID='1' NoCastShadow='1'", "ID='2' ToolTypeLimit='3' itemid='5,7' BreakTime='1500'"});
    mTables.AddRows("world_npc", {"ID='1' Level='9' ToolTypeLimit='3'"});
    mTables.AddRows("npc_skill_pak", {"ID='4'"});
    NpcData().Init();
    EXPECT_EQ(NpcData::GetNpcItem(1)->Level, 9);
    // The row has no such cell, so this is the default.
    EXPECT_EQ(NpcData::GetNpcItem(1)->LockOffset, 0.8f);
    // The cell is in milliseconds, the field in seconds.
    EXPECT_EQ(NpcData::GetNpcItem(2)->BreakTime, 1.5f);
    // The shadow flag was noted from the first row and is kept apart from the NPC, so the
    // replacing row, which lacks the cell, does not reset it.
    EXPECT_TRUE(NoShadowNpcData::GetInfoByCfgID(1)->NoCastShadow);
    EXPECT_THAT(Complaints(), ElementsAre(HasSubstr("ID is repeat please subtitute: 1")));
    ASSERT_THAT(NpcData::GetNpcItemsByToolType(3), SizeIs(2));
    EXPECT_EQ(NpcData::GetNpcItemsByToolType(3)[1]->itemID, 7);

    NpcData().Clear();
    // Clearing the NPCs leaves skill packs and shadow entries in place. The shadow entries go with
    // FuncNpcData, so both have to be cleared to forget an NPC fully.
    EXPECT_TRUE(!NpcData::GetNpcItem(1) && NpcData::GetNpcSkillPak(4) && NoShadowNpcData::GetInfoByCfgID(1));
    FuncNpcData().Clear();
    EXPECT_FALSE(NoShadowNpcData::GetInfoByCfgID(1));
}

TEST_F(WorldTablesTest, TalksMayEndEarlyAndDrawsSurviveEmptyLists) {
    mTables.AddRows("func_npc_option", {"ID='1' DefaultTalk='hi:12:Wave:1.5:x,bye' BubbleSpeak='3,x'"});
    FuncNpcOptionData().Init();
    FuncNpcOptionItem& option = *FuncNpcOptionData::GetNpcFunctionOption(1);
    const RowList<DefaultTalkItem>& talks = *option.defaultTalk();
    // Commas part the talks and colons the fields: text, sound, action name, action time. A talk
    // may stop after its text, which leaves the sound at 0.
    EXPECT_EQ(std::tie(talks[0]->sound, talks[0]->ActionName, talks[0]->ActionTime), std::tuple(12, "Wave", 1.5f));
    EXPECT_EQ(std::tie(talks[1]->defaultTalk, talks[1]->sound), std::tuple("bye", 0));
    EXPECT_TRUE(talks.Contains(FuncNpcOptionData::RandomDefaultTalk(1)));
    EXPECT_EQ(option.SpeakMinTime(), 3);
    // BubbleSpeak is read only when asked for, so the bad second half spoils neither the load nor
    // the minimum.
    EXPECT_ANY_THROW(option.SpeakMaxTime());

    // Drawing from an empty list has to give null or 0, not an index out of range.
    EXPECT_FALSE(FuncNpcOptionData::RandomBubbleTalk(1));
    EXPECT_EQ(QuestAdventureData::RandomATeacher(), 0);
    // With a single entry the random choice can have only one outcome.
    const TalkContentData chatter{.TalkContentItemDataList = {{7, MakeShared<TalkContentItemData>(7, "line")}}};
    EXPECT_EQ(chatter.GetText(), "line");
}

TEST_F(WorldTablesTest, PathsAndRefreshPointsOfOneIdAreJoined) {
    mTables.AddXml("npc_patrol_path", R"(<Object><Property ID='1'><Step x='3' y='9' z='4'/></Property><Property ID='2'/>
                                         <Property ID='1'><Step/><Step/></Property></Object>)");
    mTables.AddRows("client_create_npc", {"SceneID='1' AroundPos='1,2'", "SceneID='1' ay='1.5707964' AroundSpeed='2'"});
    mTables.AddRows("world_refresh_location", "Object/Property", {"ID='1' SceneId='5'", "ID='1' SceneId='6' PosZ='2'"});
    ClientCreateNpcData().Init();
    WorldRefreshLocationData().Init();

    // One step from the first entry and two from the second. The height of 9 is dropped from the
    // position, and an entry without steps gives no list.
    ASSERT_THAT(*ClientCreateNpcData::GetPathListByID(1), SizeIs(3));
    EXPECT_EQ(ClientCreateNpcData::GetPathListByID(1)->Get(0)->Pos, Vector3(3, 0, 4));
    EXPECT_FALSE(ClientCreateNpcData::GetPathListByID(2));
    // The row with a two-number AroundPos is refused, which leaves the other row of the scene.
    ASSERT_THAT(*ClientCreateNpcData::GetNpcListBySceneID(1), SizeIs(1));
    // The angle is stored in radians and read in degrees: 1.5707964 is a quarter turn.
    EXPECT_NEAR(ClientCreateNpcData::GetNpcListBySceneID(1)->Last()->BornRotation.y, 90, 0.001);
    // Without an AroundPos the speed of 2 is not taken over.
    EXPECT_EQ(ClientCreateNpcData::GetNpcListBySceneID(1)->Last()->AroundSpeed, 0);
    // The first row fixes the scene; the second only adds its point.
    EXPECT_EQ(WorldRefreshLocationData::GetInfoByID(1)->SceneId, 5);
    EXPECT_EQ(WorldRefreshLocationData::GetInfoByID(1)->LocationPoint[1].z, 2);
}

TEST_F(WorldTablesTest, ASceneRowStandsForItsGroupAndOutlivesClear) {
    mTables.AddXml("sceneidcomparision", R"(<sceneidcomparisions><sceneidcomparision ID='1' GroupId='2,3'>
        <SpecialPoint TextColor='ff000080'/><SpecialPoint/></sceneidcomparision></sceneidcomparisions>)");
    mTables.AddRows("map_scenes_npclist", "map_scenes_npclist/MapSceneNpcList", {"ID='4' GroupId='5'"});
    MapData().Init();
    // Group members are keys too: scene 5 finds the row whose ID is 4.
    EXPECT_EQ(MapData::GetMapNpcData(5)->ID, 4);
    MapData().Clear();
    EXPECT_FALSE(MapData::GetMapNpcData(5));
    // Digits run red, green, blue, alpha, so the closing 80 is an alpha of 128. A point without a
    // colour is white, and six digits throw because the alpha is required.
    EXPECT_EQ(MapData::GetSceneNpcData("3")->NpcList[0]->TextColor, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(MapData::GetSceneNpcData("1")->NpcList[1]->TextColor, Color::White());
    EXPECT_THROW(MapData::HexToColor("ff0000"), Error);
}

TEST_F(WorldTablesTest, CopiesAreGroupedByChapterAndDungeonsFoundByScene) {
    mTables.AddRows("chapter", {"ID='70201000' FuncNpcID='1' location='1,2'", "ID='70201001' FuncNpcID='2'"});
    mTables.AddRows("multi_scene", {"ID='1' SceneID='7,2001,7,2002' location='12.5,40'"});
    ChapterData().Init();
    MultiSceneData().Init();
    EXPECT_EQ(ChapterData::GetCopyLevelCount(70201000), 2);
    EXPECT_TRUE(ChapterData::HasCopyBy(1, true) && !ChapterData::HasCopyBy(1, false) &&
                ChapterData::HasCopyBy(2, false));
    // Two numbers give x and z, with the height at 0.
    EXPECT_EQ(ChapterData::GetCopyDataByID(70201000)->pos(), Vector3(1, 0, 2));
    // The list is read in pairs, 7,2001 and 7,2002, and only the second number of each is a scene.
    EXPECT_FALSE(MultiSceneData::GetItemBySceneID(7));
    EXPECT_EQ(MultiSceneData::GetItemBySceneID(2002)->location, Vector3(12.5f, 0, 40));
    // A row without a path still has one point, so the list is not empty.
    EXPECT_THAT(MultiSceneData::GetItemByID(1)->Path, ElementsAre(Vector3::Zero()));
}

TEST_F(WorldTablesTest, ABadCellCostsOnlyItsRowAndShiftsNoLevel) {
    mTables.AddRows("story", {"ID='1' NextBB='3001'", "ID='2' NextBB='3001,2' BubbleLateTime='2500'"});
    mTables.AddRows("level", {"UpgradeExp='x'", "UpgradeExp='20'", "UpgradeExp='30'"});
    StoryData().Init();
    LevelData().Init();
    // NextBB needs both an id and a delay; the row with the id alone is dropped.
    EXPECT_FALSE(StoryData::GetStoryItem(1));
    const StoryItem& story = *StoryData::GetStoryItem(2);
    // 2500 milliseconds become 2 whole seconds.
    EXPECT_EQ(std::tie(story.nextBB, story.delay, story.BubbleLateTime), std::tuple(3001, 2, 2));
    // The bad first row keeps its place as level 1 with -1, otherwise level 2 would read 30. The
    // last level gives -1 too, despite its 30.
    EXPECT_THAT((std::array{LevelData::GetExpByLevel(1), LevelData::GetExpByLevel(2), LevelData::GetExpByLevel(3)}),
                ElementsAre(-1, 20, -1));
    EXPECT_THAT(Complaints(), SizeIs(2));
}

TEST_F(WorldTablesTest, ASwitchTurnsItsPanelsOff) {
    mTables.AddRows("function_switch", {"ID='3' PanelName='Shop,,Bag'"});
    UnLockData().Init();
    EXPECT_TRUE(UnLockData::GetFunctionSwitch("Bag") && UnLockData::GetFuncSwitchByID(3));
    UnLockData::SetFuncSwitch(3, 0);
    EXPECT_FALSE(UnLockData::GetFunctionSwitch("Bag") || UnLockData::GetFuncSwitchByID(3));
    // A panel that no switch names counts as on. The empty name does as well, although switch 3 is
    // off and has an empty piece between its commas.
    EXPECT_TRUE(UnLockData::GetFunctionSwitch("Other") && UnLockData::GetFunctionSwitch(""));
    // An unknown switch id is off, the opposite of an unknown panel.
    EXPECT_FALSE(UnLockData::GetFuncSwitchByID(4));
}

TEST_F(WorldTablesTest, NestedAndLocalisedFilesAreRead) {
    mTables.AddXml("lan/en/captions",
                   "<captions><caption ID='1'><Type time='5' word='w'/></caption><caption ID='2'/></captions>");
    mTables.AddRows("lan/en/captions_text", {"ID='w' content='Hello'"});
    mTables.AddXml("player_climbing_tree",
                   "<Object><Property Group='1,10600001' Level='30'><Step X='1' Y1='2' Y2='5'/></Property></Object>");
    mTables.AddRows("weather_effect", {"RandomPos='1,2,3;4,5;6,7,8'"});
    CaptionsData().Init();
    WeatherData().Init();

    // The caption holds only the key w; its text comes from the second file.
    EXPECT_EQ(CaptionsData::GetItemText(CaptionsData::GetTimelineItem(1)->timeLines->Last()->showText), "Hello");
    EXPECT_FALSE(CaptionsData::GetTimelineItem(2)->timeLines);
    // Level 30 is the minimum, so 29 finds nothing.
    EXPECT_FALSE(PlayerClimbingTreeData::GetClimbingPointsBySceneAndLevel(10600001, 29));
    // The upper point takes its height from Y2 and shares X with the lower one.
    EXPECT_EQ(PlayerClimbingTreeData::GetClimbingPointsBySceneAndLevel(10600001, 30)->Last()->uPosition,
              Vector3(1, 5, 0));
    // The remainder, 48705, has the same low 16 bits as the scene id and must not match, so ids
    // may not be cut to 16 bits.
    EXPECT_FALSE(PlayerClimbingTreeData::GetClimbingPointsBySceneAndLevel(10600001 % 65536, 30));
    // The piece with two numbers is skipped without a complaint.
    EXPECT_THAT(WeatherData::mWeatherEffectList[0]->RandomPos, ElementsAre(Vector3(1, 2, 3), Vector3(6, 7, 8)));
    EXPECT_THAT(Complaints(), IsEmpty());
}

}  // namespace
}  // namespace kage
