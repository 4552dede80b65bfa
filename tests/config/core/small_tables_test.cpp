/*
 * Checks the smaller configuration tables, the switches they depend on or set, and their
 * fallbacks. The order within a case matters: switches and rows are set first, then the class
 * loads, then the static getters are asked. Adding a table again replaces its earlier rows.
 */
#include "common/global_data.h"
#include "config/core/create_role_data.h"
#include "config/core/func_message_data.h"
#include "config/core/game_data.h"
#include "config/core/game_help_data.h"
#include "config/core/model_viewer_data.h"
#include "config/core/platform_data_config_reader.h"
#include "config/core/setting_data.h"
#include "engine/assets/text_asset.h"
#include "pack/bin_xml_writer.h"
#include "scene/game_scene_manager.h"
#include "support/game/table_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The tables and the switches that these tests load or turn are the process's, and would reach the next test.
class SmallTables : public TableTest {
protected:
    ~SmallTables() override {
        GameData().Clear();
        FuncMessageData().Clear();
        ModelViewerData().Clear();
        // The rows and the flag go together: with the flag left set, the next Init would skip
        // loading and find no rows.
        CreateRoleData::mConfigDic.Clear();
        CreateRoleData::createRoleDataLoaded = false;
        GlobalData::mGlobalXML = mGlobalXML;
        GlobalData::ChatBtnLimLevel = mChatBtnLimLevel;
        GlobalData::ChannelName = mChannelName;
    }

    const bool mGlobalXML = GlobalData::mGlobalXML;
    const int mChatBtnLimLevel = GlobalData::ChatBtnLimLevel;
    const std::string mChannelName = GlobalData::ChannelName;
};

constexpr std::string_view kConstants = "GameConfigs/GameConfigs/GameConfig";

TEST_F(SmallTables, ConstantsAreDerivedAsTheyLoad) {
    mTables.AddRows("globaltest", kConstants, {"Id='AutoFightMaxDistance' Val='7'"});
    // With the switch off the constants come from globaltest, otherwise from global.
    GlobalData::mGlobalXML = false;
    GameData().Init();
    EXPECT_EQ(GameData::AutoFightMaxDistance(), 7);

    GameData().Clear();
    // The first of two equal ids stays, and its 'abc' reads as 0, not as the 9 of the later row.
    // DeadHeightMax has no Val: its text is empty, yet its number is the default 3.
    mTables.AddRows("globaltest", kConstants,
                    {"Id='DeadHeightMin' Val='abc'", "Id='DeadHeightMin' Val='9'", "Id='DeadHeightMax'",
                     "Id='ChatBtnLimLevel' Val='4'"});
    GameData().Init();

    EXPECT_EQ(GameData::AutoFightMaxDistance(), 20);
    EXPECT_EQ(GameData::DeadHeightMax(), 3);
    EXPECT_EQ(GameData::DeadHeightMin(), 0);
    EXPECT_EQ(GlobalData::ChatBtnLimLevel, 4);
    EXPECT_EQ(GameData::GetGameData("DeadHeightMax"), "");
    EXPECT_EQ(GameData::GetGameData("DashCD"), std::nullopt);
}

TEST_F(SmallTables, ListConstantsAreNeverHalfBuilt) {
    const auto load = [this](std::string_view positions, std::string_view npcs) {
        mTables.AddRows("global", kConstants,
                        {fmt::format("Id='ShurikenPracticeLocation' Val='{}'", positions),
                         fmt::format("Id='MirrorNpcName' Val='{}'", npcs)});
        GameData().Clear();
        GameData().Init();
    };
    GlobalData::mGlobalXML = true;
    // Three numbers make no whole pairs and x is no id, so both lists are dropped entirely, with
    // one complaint each; even the valid 1001 is gone.
    load("1,2,3", "1001,x");
    EXPECT_TRUE(GameData::GetPositions()->IsEmpty());
    EXPECT_FALSE(GameData::HasModifyNameByID(1001));
    EXPECT_EQ(Complaints().size(), 2u);

    load("10,20,30,40", "1001,1002");
    EXPECT_TRUE(GameData::HasModifyNameByID(1002));
    EXPECT_EQ(GameData::GetPositions()->Count(), 2);
    // The names are rebuilt by this load, but a position list once filled is kept, even through
    // Clear, so '5,6' changes nothing.
    load("5,6", "1003");
    EXPECT_FALSE(GameData::HasModifyNameByID(1002));
    EXPECT_THAT(*GameData::GetPositions(), ElementsAre(Vector2(10, 20), Vector2(30, 40)));
}

TEST_F(SmallTables, ScenesComeFromTwoFiles) {
    mTables.AddRows("scene", {"ID='1' Type='3'"});
    // Scene 1 is already known from the first file, so its Type stays 3. Absent cells leave both
    // flags true, while this row's 2 and 1 read as false.
    mTables.AddRows("scene_battle", {"ID='1' Type='4'", "ID='2' IsFightScene='2' IsAutoFight='1'"});
    GameData().Init();

    EXPECT_TRUE(GameData::GetSceneInfo(1)->mIsFightScene && GameData::GetSceneInfo(1)->isAutoFight);
    EXPECT_FALSE(GameData::GetSceneInfo(2)->mIsFightScene || GameData::GetSceneInfo(2)->isAutoFight);
    EXPECT_THAT(Complaints(), ElementsAre(HasSubstr("GameData id exist, id : 1")));
    // The scene type follows the SceneId of the spawned manager: 0 at first, then the Type of
    // scene 1.
    const Ref<GameSceneManager> scenes = Spawn<GameSceneManager>();
    EXPECT_EQ(GameData::GetSceneDataType(), 0);
    scenes->SceneId = 1;
    EXPECT_EQ(GameData::GetSceneDataType(), 3);
}

TEST_F(SmallTables, TheSceneReaderAddsToTheScenesThereAre) {
    GameData().Clear();
    // The parser is called without Init and merges into mSceneInfoDic, so the second call adds
    // scene 2 and leaves scene 1 as it was.
    GameData::ParseSceneXml(BinXml::ParseXml("<scenes><scene ID='1' Type='3'/></scenes>")->docNode, "scenes/scene");
    GameData::ParseSceneXml(
        BinXml::ParseXml("<scene_battles><scene_battle ID='1' Type='4'/><scene_battle ID='2'/></scene_battles>")
            ->docNode,
        "scene_battles/scene_battle");

    EXPECT_THAT(GameData::mSceneInfoDic.Keys(), ElementsAre(1, 2));
    EXPECT_EQ(GameData::GetSceneInfo(1)->Type, 3);
    EXPECT_THAT(Complaints(), ElementsAre(HasSubstr("GameData id exist, id : 1")));
}

TEST_F(SmallTables, HelpTopicsComeOnlyFromAFileHandedIn) {
    GameHelpData().Init();
    EXPECT_TRUE(mTables.Requests().IsEmpty());
    // The bigType whose subType holds no minType is left out, so only 2 remains. Of the two
    // minTypes with ID 4 the later one wins.
    GameHelpData::Loadgame_help_configComplete(MakeShared<TextAsset>(WriteBinXml(R"(<game_help_configs>
        <bigType ID="1"><subType ID="1"/></bigType>
        <bigType ID="2"><subType ID="3"><minType ID="4" Title="a"/><minType ID="4" Title="b"/></subType></bigType>
    </game_help_configs>)")));

    ASSERT_THAT(GameHelpData::mBigTypeItemDic.Keys(), ElementsAre(2));
    EXPECT_EQ(GameHelpData::GetBigTypeItemList()[0]->mSubTypeItemDic.At(3)->mMinTypeItemDic.At(4)->Title, "b");
    GameHelpData().Clear();
    EXPECT_TRUE(GameHelpData::GetBigTypeItemList().IsEmpty());
}

TEST_F(SmallTables, FunctionMessagesGiveTheirType) {
    mTables.AddXml(
        "func_message",
        "<FuncMessages><FuncMessage id='m' findTextType='2'><item funcName='f'/></FuncMessage></FuncMessages>");
    FuncMessageData().Init();
    // Starts at 9 so that both writes show: 2 from the row, and 0 when the message is unknown. An
    // item without Params still yields one empty text.
    uint8_t type = 9;
    EXPECT_THAT(FuncMessageData::GetFuncItems("m", type)->Last()->Params, ElementsAre(""));
    EXPECT_EQ(type, 2);
    EXPECT_FALSE(FuncMessageData::GetFuncItems("other", type));
    EXPECT_EQ(type, 0);
}

TEST_F(SmallTables, PreviewVectorsAreStrict) {
    // A part that is no number drops the whole row, while a wrong count, as in '1,2', gives the
    // zero vector. An empty CelShading takes its default of 0, 35, 0, but an empty Rotation
    // becomes zero.
    mTables.AddRows("modelviewer", "ModelViewerSet/ModelViewer",
                    {"ID='bad' ModelPos='1,x,3'", "ID='bare' CelShading=''", "ID='set' Rotation='' CelShading='1,2'"});
    ModelViewerData().Init();
    EXPECT_FALSE(ModelViewerData::GetModelViewer("bad"));
    EXPECT_EQ(ModelViewerData::GetModelViewer("bare")->rotation, Vector3(0, 180, 0));
    EXPECT_EQ(ModelViewerData::GetModelViewer("bare")->celrotation, Vector3(0, 35, 0));
    EXPECT_EQ(ModelViewerData::GetModelViewer("set")->rotation, Vector3());
    EXPECT_EQ(ModelViewerData::GetModelViewer("set")->celrotation, Vector3());
}

TEST(SettingData, NamesLevels) {
    // The name depends on the number of choices: 1 is None among four but Low among three. Where
    // no name fits, the digits themselves come back.
    for (const auto& [number, choices, name] : {std::tuple{1, 4, "None"},
                                                {4, 4, "High"},
                                                {1, 3, "Low"},
                                                {2, 3, "Mid"},
                                                {4, 3, "4"},
                                                {0, 4, "0"},
                                                {3, 5, "3"}})
        EXPECT_EQ(SettingData::Transfer(number, choices), name);
}

TEST_F(SmallTables, RolesLoadOnceAndGoByJobAndSex) {
    // Without its table Init leaves the class unloaded and logs no error, so a later call can
    // still load it.
    CreateRoleData::Init();
    EXPECT_FALSE(CreateRoleData::DataLoaded());
    EXPECT_THAT(mLog.Errors(), IsEmpty()) << "start-up names the tables that it waits for";

    // The id 12 answers for job 1 and sex 2, and the row without an id for sex -1.
    mTables.AddRows("create_role", {"create_role='12' HeadIcon='twelve'", "HeadIcon='zero'"});
    CreateRoleData::Init();
    // With the table emptied, a third Init that read it again would lose the icons.
    mTables.AddRows("create_role", {});
    CreateRoleData::Init();
    EXPECT_EQ(CreateRoleData::GetPlayerHeadIcon(1, 2), "twelve");
    EXPECT_EQ(CreateRoleData::GetPlayerHeadIcon(1, -1), "zero");
    EXPECT_EQ(CreateRoleData::GetPlayerHeadIcon(2, 2), "");
}

TEST_F(SmallTables, ChannelFilesGoToTheirProcessor) {
    List<bool> found;
    const ConfigDataProcessor note = [&found](const Any& asset, const Any&) { found.Add(!asset.IsNull()); };
    mTables.AddRows("Channel/c/a", {});
    // Without a channel name nothing is requested and the processor is not called.
    GlobalData::ChannelName = "";
    PlatformDataConfigReader::ReaderPlatformConfig("a", note, true);
    GlobalData::ChannelName = "c";
    // With true the path gains lan/en. That file is absent, so the processor gets a null asset,
    // and the plain path is not tried in its place.
    PlatformDataConfigReader::ReaderPlatformConfig("a", note, true);
    PlatformDataConfigReader::ReaderPlatformConfig("a", note, false);
    EXPECT_THAT(mTables.Requests(), ElementsAre("Config/Channel/c/lan/en/a", "Config/Channel/c/a"));
    EXPECT_THAT(found, ElementsAre(false, true));
}

}  // namespace
}  // namespace kage
