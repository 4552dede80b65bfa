/*
 * Runs Lua scripts against tables loaded by the C++ classes and checks what crosses the border:
 * rows, containers, properties and functions with more than one result. The rows are registered
 * first, then the script loads and queries them. A false assert raises a Lua error, so the checks
 * sit inside the scripts.
 */
#include "config/activity/event_data.h"
#include "lua_host/lua_manager.h"
#include "script/lua_environment.h"
#include "support/game/table_fixture.h"

namespace kage {
namespace {

TEST_F(TableTest, ScriptsReachRowsContainersAndResults) {
    mTables.AddRows("link", {"ID='1' Params='4,5' Pos='1,2,3'"});
    mTables.AddRows("login_bind", "login_bind/login_bind", {"ID='5' buttonName='mail'"});
    // static_data names the table pack as the Resource of type 1, so the query goes through two
    // tables; row a then gives Hp 10.
    mTables.AddRows("ModifyPack/static_data", {"ID='1' Resource='pack'"});
    mTables.AddRows("pack", {"ID='-1' Hp='1'", "ID='0' Hp='4'", "ID='a' Hp='10'"});

    // Params[2] is the second number, 5, because Lua counts from 1, while GetString(0), GetInt(0)
    // and the places in FormatText count from 0. Pic is changed through the dictionary and seen
    // through GetItem, so both must reach one row and not a copy.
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

    // rawget and next accept only true Lua tables, so these results cannot be wrapped containers.
    // An unknown partner gives an empty table, whereas GetRecommendStamp and GetUseItem give nil.
    // The last lines pass nil as the id and expect nil or -1 instead of an error.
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

// The bell events load at their first query and keep their mark; rows that a later test cleared would be found marked
// and empty.
class CachedTables : public TableTest {
protected:
    ~CachedTables() override {
        BellBornEventsData().Clear();
        BellBornEventsData::mInited = false;
    }
};

TEST_F(CachedTables, ScriptsSeeInheritedAndCachedPropertiesAndRowsAsFurtherResults) {
    mTables.AddRows("item", {"ID='1' SubType='4' Compose='7,2'"});
    mTables.AddRows("equip_produce", {"ID='1' AddProduceMeterial='7:2'"});
    // The bool comes first and four further results follow: ValueArray 3, the 10 from
    // ExchangeCosts='1,10', CapitalType 2 and ExchangeValue 9.
    mTables.AddRows("vip_right", {"ID='1' ExchangeCosts='1,10' ValueArray='3' CapitalType='2' ExchangeValue='9'"});
    // ID 10001 is read back under key 1, not under the ID itself.
    mTables.AddRows("zhanling_reward", {"ID='10001' NormalReward='5,3,1'"});
    // Time 15 lies between the two positions, so 10 is current and 20 follows.
    mTables.AddXml("BellBornEvents", R"(<BellBornEvents>
        <BellBornPosition><Position time="10"/><Position time="20"/></BellBornPosition></BellBornEvents>)");

    // Assigning a new CostMaterial must reach the row: its count drops from the 2 of '7:2' to 0.
    LuaEnvironment().Run(R"(
        ItemData.Init()
        local item = ItemData.GetItem(1)
        assert(item.ID == 1 and item.SubType == 4 and item.Compose[1].Count == 2 and item.Way == nil)

        EquipmentData():Init()
        local produce = EquipmentData.GetEquipmentProduce(1)
        assert(produce.add_material.count == 2)
        produce.add_material = CostMaterial()
        assert(produce.add_material.count == 0)

        VipRightData():Init()
        local found, most, cost, currency, income = VipRightData.GetVipItemInfo(1, 0, 0)
        assert(found and most == 3 and cost == 10 and currency == 2 and income == 9)

        local current, following = BellBornEventsData.GetBellEvent(15)
        assert(current.time == 10 and following.time == 20)

        ZhanLingData():Init()
        assert(ZhanLingData.Instance)
        assert(ZhanLingData.ZhanLingDataDic[1].mNormalReward.isBang)
    )");
}

}  // namespace
}  // namespace kage
