#include "app/scripting/lua_manager.h"
#include "script/lua_environment.h"
#include "support/game/table_fixture.h"

namespace kage {
namespace {

TEST_F(TableTest, ScriptsReachRowsContainersAndResults) {
    mTables.AddRows("link", {"ID='1' Params='4,5' Pos='1,2,3'"});
    mTables.AddRows("login_bind", "login_bind/login_bind", {"ID='5' buttonName='mail'"});
    mTables.AddRows("ModifyPack/static_data", {"ID='1' Resource='pack'"});
    mTables.AddRows("pack", {"ID='-1' Hp='1'", "ID='0' Hp='4'", "ID='a' Hp='10'"});

    LuaEnvironment().Run(R"(
        LinkData():Init()
        assert(LinkData.GetItem(1).Params[2] == 5 and LinkData.GetItem(2) == nil)
        LinkData.mLinkDataDic[1].Pic = 'changed'
        assert(LinkData.GetItem(1).Pic == 'changed')

        LoginBindData():Init()
        assert(LoginBindData.LoginBindDataDic[5].mButtonName == 'mail')

        StaticData():Init()
        local found, names, values = StaticData.GetOneRowDataWithType(1, 'a')
        assert(found and names:GetString(0) == 'Hp' and values:GetInt(0) == 10)

        assert(TextData.FormatText('{1}-{0}', {'a', 2}) == '2-a')
    )");
}

TEST_F(TableTest, ScriptsSeeSubclassRowsFreshTablesAndMayPassNoId) {
    mTables.AddRows("guild_build", {"ID='1' Type='2' Level='1' MaxMember='30'"});
    mTables.AddRows("partner", {"ID='1' Battle2='900,1,0,1'"});
    mTables.AddRows("deployment_upgrade", {"ID='8'"});
    mTables.AddRows("quest_criteria", {"ID='1' KillNpcList='7,2'"});

    Spawn<LuaManager>()->ExcuteLua(R"(
        GuildData():Init()
        assert(GuildData.GetGuildBuildData(2, 1).MaxMember == 30)

        PartnerData():Init()
        assert(PartnerData.GetPartnerAllBattle(1)[2].battle_id == 900)
        assert(rawget(PartnerData.GetAllStampItem(), 8) == 0)
        assert(next(PartnerData.GetPartnerAllBattle(5)) == nil and PartnerData.GetRecommendStamp(1, 1) == nil)

        QuestCriteriaData():Init()
        assert(QuestCriteriaData.GetKillNpcList(1)[7] == 2 and QuestCriteriaData.GetUseItem(1) == nil)

        assert(SkillInfoData.GetSkillRoleSkillLibrary(nil) == nil and SkillInfoData.GetSkillViadoData(nil) == nil)
        assert(SkillInfoData.GetSkillRoleSkillCountByType(nil, 1) == -1)
    )");
}

}  // namespace
}  // namespace kage
