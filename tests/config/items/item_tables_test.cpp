/*
 * Runs the item-side config tables, from items and equipment to costumes, weapons, strengthening,
 * VIP prices, auctions and growth guides, through small hand-written rows. A test adds the rows,
 * calls Init on the classes involved and checks the answers of their static queries, mostly at the
 * edges: repeated ids, missing columns, malformed cells and numbers just outside a range. The
 * loaded data is static, so what a second Init or a Clear keeps is part of what is tested. Several
 * queries join tables, and their tests load more than one class.
 */
#include "base/numbers.h"
#include "config/items/auction_data.h"
#include "config/items/equipment_data.h"
#include "config/items/fashion_data.h"
#include "config/items/fashion_jewelry_part_data.h"
#include "config/items/fashion_jewelrys_data.h"
#include "config/items/fashion_part_data.h"
#include "config/items/item_data.h"
#include "config/items/living_skill_data.h"
#include "config/items/magatama_data.h"
#include "config/items/shenqi_data.h"
#include "config/items/shop_tables.h"
#include "config/items/smoke_preview_data.h"
#include "config/items/strong_data.h"
#include "config/items/weapon_fashion_data.h"
#include "lua_host/lua_manager.h"
#include "support/game/table_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::SizeIs;
class ItemTables : public TableTest {
protected:
    // A file that a test leaves out would otherwise be marked loaded by the test before.
    ~ItemTables() override {
        for (bool* loaded :
             {&ItemData::itemLoaded, &ItemData::equipmentLoaded, &ItemData::medicineLoaded, &ItemData::equipStar})
            *loaded = false;
    }
};

TEST_F(ItemTables, StartUpWaitsForAllFourFiles) {
    // One more file is present at each turn, and the answer must stay false until the fourth is
    // there. Empty files count as loaded.
    for (const char* file : {"item", "equipment", "medicine_item", "equip_star"}) {
        EXPECT_FALSE(ItemData::DataLoaded()) << file;
        mTables.AddRows(file, {});
        ItemData::Init();
    }
    EXPECT_TRUE(ItemData::DataLoaded());
}

TEST_F(ItemTables, AnItemAndEquipmentOfOneIdShareTheirAuctionColumns) {
    // Of the four Compose entries, two have exactly two pieces, and two are kept. Item 2 sets
    // Auction but none of the other columns, and does not reach the auction list.
    mTables.AddRows("item", {"ID='1' Auction='1' SubType='4' WorldAuctionBidPrice='50' GuildAuctionBidPrice='70' "
                             "Compose='1001,2;1002;1003,4,5;1004,x'",
                             "ID='2' Auction='1'"});
    mTables.AddRows("equipment", {"ID='1' SubType='9' PreSellTime='6' IsMake='1' ModelEffect='1:a,1:b,bad,2:c'"});
    mTables.AddRows("equip_star", {"ID='1' RandomEntryProb='10,,30'"});
    ItemData::Init();

    const auto item = ItemData::GetItem(1);
    EXPECT_EQ(item->GuildAuctionBidPrice(), 50);
    EXPECT_EQ(item->WorldAuctionBidPrice(), 70);
    // The value comes from the equipment row: the two tables fill one set of columns per id.
    EXPECT_EQ(item->PreSellTime(), 6);
    EXPECT_EQ(item->Compose.Count(), 2);
    EXPECT_FALSE(item->Way);
    EXPECT_THAT(ItemData::mAuctionItemList, ElementsAre(item));

    const auto equip = ItemData::GetEquip(1);
    // Both rows write SubType, and the item's 4 wins over the equipment's 9.
    EXPECT_EQ(equip->SubType(), 4);
    // The column works in reverse: IsMake='1' means that the piece cannot be made.
    EXPECT_FALSE(equip->CanMake);
    // The first entry for key 1 stays, and the entry without a colon is dropped.
    EXPECT_THAT(equip->ModelEffect, ElementsAre(Pair(1, "a"), Pair(2, "c")));
    // Stars count from 1 into the list "10,,30". An empty piece and a star beyond either end both
    // give an empty text.
    for (const auto& [star, value] : {std::pair(0, ""), {1, "10"}, {2, ""}, {3, "30"}, {4, ""}}) {
        EXPECT_EQ(ItemData::RandomPropId(1, star), value);
    }
}

TEST_F(ItemTables, ASecondLoadForgetsTheColumnsOfTheFirst) {
    mTables.AddRows("item", {"ID='1' SubType='4' WorldAuctionBidPrice='50' EffectID='e' LimitMaxLevel='9'"});
    mTables.AddRows("equipment", {"ID='2' MainTypeID='3' IsUse='1' Random='1'"});
    ItemData::Init();
    // The same ids return with fewer columns. Values of the first load must not show through where
    // the new rows are silent.
    mTables.AddRows("item", {"ID='1' SubType='5'"});
    mTables.AddRows("equipment", {"ID='2' IsSell='1'"});
    ItemData::Init();

    const auto item = ItemData::GetItem(1);
    EXPECT_EQ(item->SubType(), 5);
    EXPECT_EQ(item->GuildAuctionBidPrice(), 0);
    EXPECT_EQ(item->EffectID(), "");
    EXPECT_EQ(item->LimitMaxLevel(), 0);
    const auto equip = ItemData::GetEquip(2);
    EXPECT_EQ(equip->MainTypeID(), 0);
    EXPECT_EQ(equip->IsUse(), 0);
    // The first load wrote Random='1' for this piece; the new row has no such column, so this is
    // back to 0.
    EXPECT_EQ(equip->CantBaptize(), 0);
    EXPECT_EQ(equip->IsSell(), 1);
}

TEST_F(ItemTables, MedicinesReachScriptsAsAnArray) {
    // The answer is a Lua table, so the Lua side is set up first.
    Spawn<LuaManager>();
    mTables.AddRows("medicine_item", {"ID='7' Type='1'", "ID='7' Type='1'", "ID='5' Type='1'"});
    ItemData::Init();
    const LuaTable medicines = ItemData::GetMedicineItemByLuaTable(1);
    // The repeated 7 counts once, and the array is indexed from 1 as Lua expects, which puts 5 at
    // index 2. A type without medicines gives no table at all, not an empty one.
    EXPECT_EQ(medicines.Length(), 2);
    EXPECT_EQ(medicines.Get<Shared<MedicineItem>>(2)->itemId, 5);
    EXPECT_FALSE(ItemData::GetMedicineItemByLuaTable(2));
}

TEST_F(ItemTables, CostumesAndTheirPieces) {
    mTables.AddRows("fashion", {"UnicID='1' Fashion='7' subId='1,2;;3' JumpColor01='255,0,0'",
                                "UnicID='2' Fashion='7' JumpColor04='0,0,255'"});
    mTables.AddRows("fashion_part", {"subId='3' job='1' part='2' colliderSize='0,0'"});
    FashionData::Init();
    FashionPartData::Init();
    // Both rows belong to Fashion 7, and the first of them stands for it in the list.
    EXPECT_THAT(FashionData::GetAllFashionItems(), ElementsAre(FashionData::GetFashionItem(1)));
    // Three colors are there although the row writes one. A fourth column, as in row 2, fills
    // index 3.
    EXPECT_EQ(FashionData::GetFashionItem(1)->JumpColors.Count(), 3);
    EXPECT_EQ(FashionData::GetFashionItem(2)->JumpColors[3], Color(0, 0, 1, 1));
    // Groups count from 0 and an empty one keeps its number, so in '1,2;;3' the 3 is in group 2.
    // Group 3 does not exist and gives null.
    EXPECT_THAT(*FashionData::GetSubPartsByIndex(1, 2), ElementsAre(3));
    EXPECT_FALSE(FashionData::GetSubPartsByIndex(1, 3));
    // The written size '0,0' does not leave the piece with a collider of no extent: it becomes 0.2
    // on each axis.
    EXPECT_EQ(FashionPartData::GetSubPartsByJobAndPart(1, 2)->Last()->colliderSize, Vector3(0.2f, 0.2f, 0.2f));
}

TEST_F(ItemTables, JewelrySitsAtZeroForAJobThatItLacks) {
    mTables.AddRows("fashion_jewelry", {"Jewelry='1' colliderOff='0,1,0;0,2,0'"});
    mTables.AddRows("fashion_jewelry_part", {"job='1' part='1'", "job='1' part='1'", "job='1' part='2'"});
    FashionJewelrysData::Init();
    FashionJewelryPartData::Init();
    // Offsets are listed by job, counted from 1, so job 2 takes the second. Jobs 0 and 3 fall
    // outside the list and get the zero vector, not an error.
    EXPECT_EQ(FashionJewelrysData::GetLocalPosition(1, 2), Vector3(0, 2, 0));
    EXPECT_EQ(FashionJewelrysData::GetLocalPosition(1, 0), Vector3());
    EXPECT_EQ(FashionJewelrysData::GetLocalPosition(1, 3), Vector3());
    // Job 1 has three rows, but two of them name the same part and count once.
    EXPECT_EQ(FashionJewelryPartData::GetJewelryPartsByJob(1)->Count(), 2);
}

TEST_F(ItemTables, ARepeatedWeaponIsRewrittenInPlace) {
    mTables.AddRows("fashion_weapon", {"Weapon='10' Job='1'", "Weapon='10' Job='2' path='a\u00A0b,c'"});
    WeaponFashionData::Init();
    const auto weapon = WeaponFashionData::GetItemById(10);
    // The object fetched before this reload is compared below, so the reload must fill the
    // existing weapon and not make a new one. Callers that hold a weapon then see the new values.
    WeaponFashionData::Init();
    // The weapon stays filed under the job of its first row, although its fields come from the
    // second. The list for job 2 exists but is empty.
    EXPECT_THAT(*WeaponFashionData::GetAllWeaponByJob(1), ElementsAre(weapon));
    EXPECT_TRUE(WeaponFashionData::GetAllWeaponByJob(2)->IsEmpty());
    // The non-breaking space in the path is turned into an ordinary one.
    EXPECT_THAT(*weapon->GetPaths(), ElementsAre("a b", "c"));
    EXPECT_FALSE(weapon->GetModelIDs());
}

TEST_F(ItemTables, StrengtheningLevelsRatesAndTiers) {
    mTables.AddRows("equip_strengthen", {"EquipPart='1' StrengLevel='10' Isbreakout='1' StrengthenPack='a,b,c,d'",
                                         "EquipPart='1' StrengLevel='20' Isbreakout='2' StrengthenPack='a,b,c'"});
    mTables.AddRows("equip_strengthen_rate",
                    {"ID='29' StrengthenSuccessRate='0.29'", "ID='55' StrengthenSuccessRate='0.555'"});
    mTables.AddRows("equip_strengthen_suit", {"ID='10'", "ID='20'", "ID='30'"});
    EquipmentData().Init();

    // The level shown falls behind the real one as it climbs: by 1 at levels 10 and 20, by 2 at 21
    // and 25.
    for (const auto& [level, shown] : {std::pair(9, 9), {10, 9}, {20, 19}, {21, 19}, {25, 23}}) {
        EXPECT_EQ(EquipmentData::GetClientStrengthenLevel(1, level), shown);
    }
    // Entries of a pack count from 1, so 4 is the last of a,b,c,d. The row for level 20 lists
    // three entries and answers with an empty text even for the first.
    EXPECT_EQ(EquipmentData::GetStrengthenPack(1, 10, 4), "d");
    EXPECT_EQ(EquipmentData::GetStrengthenPack(1, 20, 1), "");
    // Rates are stored as fractions and answered as whole percents. In floating point 0.29 * 100
    // can fall just below 29 and must not become 28, while 0.555 gives 55 and is not rounded up to
    // 56.
    for (const int rate : {29, 55}) EXPECT_EQ(EquipmentData::GetStrengthenRate(rate), rate);
    // Each case gives a level, the tier in force and the next one, with 0 for none. The first tier
    // holds from its own level, 10, but at exactly 20 the tier in force is still 10, and at 30 it
    // is 20. Past the last tier, at 31, there is no next.
    for (const auto& [level, current, next] :
         {std::tuple(5, 0, 10), {10, 10, 20}, {20, 10, 20}, {30, 20, 30}, {31, 30, 0}}) {
        EXPECT_EQ(FieldOf(EquipmentData::GetEquipmentStrSuitPack(level), &EquipmentStrSuit::level), current);
        EXPECT_EQ(FieldOf(EquipmentData::GetEquipmentNextStrSuitPack(level), &EquipmentStrSuit::level), next);
    }
}

TEST_F(ItemTables, SuitsCountOnlyPiecesThatCanBeMade) {
    // Piece 2 has IsMake='1' and so drops out of the suit, and the empty entry in SuitPart adds
    // nothing.
    mTables.AddRows("equipment", {"ID='1' EquipType='1'", "ID='2' EquipType='2' IsMake='1'", "ID='3' EquipType='5'",
                                  "ID='4' EquipType='10'"});
    mTables.AddRows("suit_prop", {"ID='9' SuitPart='1,2,,4,3'"});
    // The types of the pieces and whether they can be made come from the equipment table, which
    // ItemData loads, so both classes are needed.
    ItemData::Init();
    EquipmentData().Init();
    EXPECT_EQ(EquipmentData::GetSuitEquipCount(9, 1), 2);
    EXPECT_EQ(EquipmentData::GetSuitEquipCount(9, 3), 0);
    EXPECT_EQ(EquipmentData::GetSuitEquipId(9, 1, 1), 3);
    EXPECT_EQ(EquipmentData::GetSuitEquipId(9, 0, 2), 4);
}

TEST_F(ItemTables, RandomPropertiesAndEnchantment) {
    // Two of these entries are malformed: 7 has no third piece, and the negative bound of 8 adds a
    // second dash to its range. They are left out, which leaves the keys 5 and 6.
    mTables.AddRows("equip_produce_random", {"ID='1' RandomEntryProp='5:1-2:0,5:3-4:0,7:10-20,8:-5-10:1,6:1.5-2.5:1'"});
    mTables.AddRows("equip_prop_random", {"EquipPart='1' EquipStar='3' EquipLevel='1-50' EntryMaterialID='8:2'"});
    mTables.AddRows("equip_random_sort", {"ID='1' RandomEntry='AddAttackAdd'", "ID='2' RandomEntry='Attack'"});
    mTables.AddRows("capacity_weight", {"ID='AddAttack' Weight_A='3'"});
    mTables.AddRows("equip_enchant", {"Level='1' StageLevel='1' EnchantEffect3='first'", "Level='1' StageLevel='4'"});
    EquipmentData().Init();

    EXPECT_THAT(EquipmentData::GetEquippmentEntry(1)->prop_range()->Keys(), ElementsAre(5, 6));
    // Entry 5 appears twice, and the first range, 1-2, is kept.
    EXPECT_EQ(EquipmentData::GetEquipmentEntryRange(1, 5)->max_value, 2);
    // The level range 1-50 includes its upper end; 51 finds no row and gives null. With the last
    // argument true the row is found, but its material has the id 0 because that column is not
    // written.
    EXPECT_EQ(EquipmentData::GetEquipmentBaptizeMaterial(1, 50, 3, false)->id, 8);
    EXPECT_EQ(EquipmentData::GetEquipmentBaptizeMaterial(1, 50, 3, true)->id, 0);
    EXPECT_FALSE(EquipmentData::GetEquipmentBaptizeMaterial(1, 51, 3, true));
    // The entry AddAttackAdd finds the weight stored under AddAttack. Attack has no weight of its
    // own yet and counts as 1.
    EXPECT_EQ(EquipmentData::GetEquipWeight(1), 3);
    EXPECT_EQ(EquipmentData::GetEquipWeight(2), 1);
    EXPECT_EQ(ItemData::GetEquipEffect(0, 1, 1), "first");
    EXPECT_EQ(EquipmentData::GetEquipmentEnchantStage(), 4);

    // The weights of a second load join those of the first, until Clear.
    mTables.AddRows("capacity_weight", {"ID='Attack' Weight_A='5'"});
    EquipmentData().Init();
    EXPECT_EQ(EquipmentData::GetEquipWeight(1), 3);
    EXPECT_EQ(EquipmentData::GetEquipWeight(2), 5);
    EquipmentData().Clear();
    EXPECT_TRUE(EquipmentData::mEquipWeightDataDic.IsEmpty());
}

TEST_F(ItemTables, VipPricesRiseWithThePurchasesMade) {
    mTables.AddRows("vip_right",
                    {"ID='9' ValueArray='1,,2'", "ID='1' ExchangeCosts='1,10;3,20;5,30' ValueArray='1,2,5'", "ID='2'",
                     "ID='3' ExchangeCosts=''"});
    VipRightData().Init();
    // The hole in the ValueArray of row 9 is an error that costs that row, while the rows after it
    // still load.
    EXPECT_THAT(Complaints(), ElementsAre(HasSubstr("vip_right")));
    // The price is that of the first step whose count is not below the number asked for: 4 falls
    // in the step up to 5 and costs 30. Beyond the last step its price goes on, so 6 costs 30 too.
    for (const auto& [count, price] : {std::pair(0, 10), {1, 10}, {2, 20}, {3, 20}, {4, 30}, {6, 30}}) {
        EXPECT_EQ(VipRightData::GetCost(1, count), price);
    }
    // A missing cost column and an empty one differ: the first gives a price of 0, the second
    // 10000.
    EXPECT_EQ(VipRightData::GetCost(2, 4), 0);
    EXPECT_EQ(VipRightData::GetCost(3, 4), 10000);
    // An index past the end of 1,2,5 takes the last value. A negative index, or a row without the
    // column, gives 0.
    EXPECT_EQ(VipRightData::GetBuyMaxCount(1, 7), 5);
    EXPECT_EQ(VipRightData::GetBuyMaxCount(1, -1), 0);
    EXPECT_EQ(VipRightData::GetBuyMaxCount(2, 0), 0);
}

TEST_F(ItemTables, APlanWithoutAnOutputCostsOnlyItself) {
    mTables.AddRows("living_make_plan", {"ID='1' SkillType='3' OutPutItem='7,5,9'", "ID='2' SkillType='8'",
                                         "ID='3' SkillType='1' OutPutItem='8,1'"});
    LivingMakePlanData().Init();
    // Plan 2 names no output and is left out together with its type 8. The types keep the order of
    // the file.
    EXPECT_THAT(LivingMakePlanData::GetAllTypes(), ElementsAre(3, 1));
    EXPECT_EQ(LivingMakePlanData::GetInfoByOutputID(7)->OutPutNum, 5);
}

TEST_F(ItemTables, MagatamaChainsEndAndPositionsOutliveClear) {
    mTables.AddRows("magatama", {"Id='1' SubType='7' NextMagatamaId='1' EquipLimitLevel='0' MagatamaLevel='1'",
                                 "Id='2' SubType='8' NextMagatamaId='99' EquipLimitLevel='0' MagatamaLevel='1'"});
    mTables.AddRows("magatama_equip_pos", {"ID='2' PosData1='2_10'",
                                           "ID='1' PosData1='2_10' PosData2='1_20' PosData3='3_30_9' PosData4='4_40'"});
    MagatamaData().Init();
    // This magatama names itself as its successor, so the chain would not end by itself; it is cut
    // off at 21 entries. The successor 99 of the other one does not exist, and its chain ends at
    // once.
    EXPECT_THAT(MagatamaData::GetMagatamaDataBySubType(7), SizeIs(21));
    EXPECT_THAT(MagatamaData::GetMagatamaDataBySubType(8), SizeIs(1));
    MagatamaData().Clear();
    EXPECT_FALSE(MagatamaData::GetMagatamaData(1));
    // Row 2 fills one of the four positions and has no entry. Row 1 is complete and still answers
    // after Clear.
    EXPECT_FALSE(MagatamaData::GetPosData(2));
    // The limits follow the order of the columns, not the number ahead of the underscore, and a
    // third part, as in '3_30_9', is ignored.
    EXPECT_THAT(MagatamaData::GetPosData(1)->Limits, ElementsAre(10, 20, 30, 40));
}

TEST_F(ItemTables, TheArtifactLibraryWinsOverTheThirdFile) {
    mTables.AddRows("artifact_skill_library", {"Skill='1' SkillGroup='1'"});
    mTables.AddRows("artifact_skill_third", {"Skill='1' SkillGroup='2'", "Skill='2' SkillGroup='2'"});
    ShenqiData().Init();
    // Skill 1 is in both files and keeps the group from the library. The third file adds just the
    // skills that the library lacks.
    EXPECT_EQ(ShenqiData::GetSkillInfo(1)->group, 1);
    EXPECT_EQ(ShenqiData::GetSkillInfo(2)->group, 2);
}

TEST_F(ItemTables, AuctionGenresAreSortedAndClearSwapsTheLists) {
    mTables.AddRows("auction_genre", {"Type='2' SubType='1' Parent='5' Order='3'",
                                      "Type='2' SubType='2' Parent='4,5' Order='1'", "Type='2' SubType='3'"});
    AuctionData().Init();
    // Subtype 2 lists two parents, 4 and 5, and is found under 5. Its Order of 1 puts it ahead of
    // subtype 1, whose Order is 3.
    EXPECT_THAT(AuctionData::GetChildGenre(2, 5),
                ElementsAre(AuctionData::GetGenreInfo(2, 2), AuctionData::GetGenreInfo(2, 1)));
    // This reference is taken before Clear. Because Clear puts a new list in place instead of
    // emptying the old one, a holder still sees its three genres.
    const auto held = AuctionData::mAuctionGenreList;
    AuctionData().Clear();
    EXPECT_EQ(held->Count(), 3);
    EXPECT_TRUE(AuctionData::mAuctionGenreList->IsEmpty());
}

TEST_F(ItemTables, TheAuctionDocumentIsReadWithoutDecoding) {
    // The text mixes in what the parser must pass over: a row inside a comment, a row without an
    // ID, an ID that is not used and a record of another name. Single quotes and spaces around the
    // equals sign are accepted.
    const auto equip = AuctionData::ParseAuctionEquipProp(R"(<?xml version="1.0"?><Table><!-- <Row ID="1"/> -->
        <Row Amount="4"/><Row ID="0" Cfg='1001' Job = "2"></Row><Row ID="2" Cfg="5"/><Row ID="1" Rec="other"/>
        <Row ID="1" Rec="equip_random_prop_rec" Row="0" Value="3,105,a&amp;<b>,12.5"/>
        <Row ID="1" Rec="equip_random_prop_rec" Row="1" Value="4,106,def"/></Table>)");
    EXPECT_EQ(std::tuple(equip->ConfigID, equip->Job, equip->Amount), std::tuple(1001, 2, 0));
    ASSERT_THAT(equip->RandomPropList, SizeIs(2));
    // The entity stays as written, and angle brackets inside a quoted value do not end the tag.
    EXPECT_EQ(equip->RandomPropList[0]->PropName, "a&amp;<b>");
    EXPECT_EQ(equip->RandomPropList[0]->PropValue, 12.5);
    // This record has three values instead of four. It still takes a place in the list, but its
    // fields are left at their defaults.
    EXPECT_EQ(equip->RandomPropList[1]->PropID, 0);

    // Empty, foreign or broken-off text gives null, whereas a closing tag that nothing opened
    // throws.
    for (const char* text : {"", "<Table/>", "<Other><Row/></Other>", "<Table a='", "<"}) {
        EXPECT_FALSE(AuctionData::ParseAuctionEquipProp(text)) << text;
    }
    EXPECT_THROW(AuctionData::ParseAuctionEquipProp("</Table>"), FormatError);
}

TEST_F(ItemTables, DrawThresholdsAndPreviews) {
    mTables.AddRows("draw_prize_probability_gain",
                    {"CumulativeNumberOfDrawPrize='10'", "CumulativeNumberOfDrawPrize='60'"});
    mTables.AddRows("draw_item", {"ID='1' DynamicPreView='2:2'", "ID='2'"});
    SmokePreviewData().Init();
    // The column is cumulative, and the answer is the width of the last step reached: 10 at 10
    // draws, 60 - 10 = 50 at 100, and 0 before the first step.
    for (const auto& [draws, threshold] : {std::pair(5, 0), {10, 10}, {100, 50}}) {
        EXPECT_EQ(SmokePreviewData::GetRamenCheckNum(draws), threshold);
    }
    EXPECT_THAT(SmokePreviewData::GetSmokeitemByType(2), SizeIs(2));
    // The row without a DynamicPreView is not filed under type 0, and a type with no items gives
    // an empty list.
    EXPECT_THAT(SmokePreviewData::GetSmokeitemByType(0), SizeIs(0));
}

TEST_F(ItemTables, TheGrowthGuideBuildsItsTrees) {
    // The first row has a single number where an interval belongs. It must not be taken as the key
    // for level 20, which lies within 1,30.
    mTables.AddRows("strong_power_level",
                    {"LevelInterval='20'", "LevelInterval='1,30' PowerInterval='0,999' PowerEvaluation='1'",
                     "LevelInterval='1,30' PowerInterval='1000,4999' PowerEvaluation='2'"});
    mTables.AddRows("strong_strategy", {"Type='1' SubType='1' Decs2='a'", "Type='1' SubType='1' Decs2='b'"});
    StrongData().Init();
    EXPECT_EQ(StrongData::GetStrongEvaluationItemDicKey(20), "1,30");
    EXPECT_EQ(StrongData::GetStrongEvaluationItemDicKey(31), "");
    // Intervals include their lower end, so a power of 1000 already belongs to the second row.
    EXPECT_EQ(StrongData::GetEvaluationLevel(20, 1000)->PowerEvaluation, 2);
    EXPECT_FALSE(StrongData::GetEvaluationLevel(31, 1000));
    EXPECT_EQ(StrongData::GetStrongPowerByID(20, 1)->PowerEvaluation, 1);
    // The first row of a pair of types stands for the group, and its own list holds both rows,
    // itself included.
    EXPECT_EQ(StrongData::GetStrongStrategySubItem(1, 1)->Decs2, "a");
    EXPECT_THAT(StrongData::GetStrongStrategySubItem(1, 1)->mStrategyItemList, SizeIs(2));
}

}  // namespace
}  // namespace kage
