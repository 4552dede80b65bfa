/*
 * Checks how packages of typed properties load from a registry table, and how single rows, sums
 * and differences of rows are answered. The fixture writes one good package and loads it, and the
 * tests query it through static calls that fill a shared pair of name and value lists. The
 * packages are static state, so a temporary StaticData is enough to load them, and the last test
 * swaps the registry and loads again.
 */
#include "config/core/static_data.h"

#include "base/numbers.h"
#include "support/game/table_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Packages : public TableTest {
protected:
    Packages() {
        mTables.AddRows("ModifyPack/static_data", {"ID='1' Resource='good'"});
        // Rows -1 and 0 describe the columns and come ahead of the data rows. The order of the
        // names in row -1 is the order of the property list.
        mTables.AddRows(
            "good", "pack/line",
            {"ID='-1' Hp='1' Rate='2' Tag='3' On='4' Exp='5'", "ID='0' Hp='4' Rate='6' Tag='8' On='1' Exp='5'",
             "ID='blank' Hp='0' Tag='' On='1'", "ID='a' Rate='2.5' Hp='10' Tag='15' On='true' Exp='5000000000'",
             "ID='b' Hp='4' Rate='1' Tag='5'"});
        StaticData().Init();
    }

    // "name=value" for each entry of the last answer.
    std::string Answer() const {
        std::string text;
        for (int index = 0; index < mNames->GetCount(); ++index)
            text += fmt::format("{}={} ", mNames->Text(index), mValues->At(index).Data().ToString());
        return text;
    }

    Shared<VarList> mNames, mValues;
};

TEST_F(Packages, ReportRows) {
    EXPECT_THAT(*StaticData::GetAllPropNameList(1), ElementsAre("Hp", "Rate", "Tag", "On", "Exp"));
    EXPECT_TRUE(StaticData::GetOneRowDataWithType(1, "blank", mNames, mValues));
    // The zero Hp and the empty Tag are left out, while a false flag stays. On='1' reads as False.
    EXPECT_EQ(Answer(), "On=False ");
    EXPECT_TRUE(StaticData::GetOneRowDataWithTypeByAllProp(1, "blank", mNames, mValues));
    EXPECT_EQ(Answer(), "Hp=0 Tag= On=False ");
    EXPECT_FALSE(StaticData::GetOneRowDataWithType(2, "a", mNames, mValues));
    EXPECT_EQ(Answer(), "");
}

TEST_F(Packages, SumAndSubtract) {
    EXPECT_TRUE(StaticData::GetStaticDataSummation(1, VarList::Of("a", "b", "unknown", "b"), mNames, mValues));
    // Row b is named twice and counts twice: 10 + 4 + 4 = 18. The unknown id adds nothing.
    EXPECT_EQ(Answer(), "Hp=18 ");
    EXPECT_THROW(StaticData::GetStaticDataSummation(1, VarList::Of(7), mNames, mValues), InvalidCast);

    EXPECT_TRUE(StaticData::GetPackageDifferenceWithType(1, "a", "b", mNames, mValues));
    // Exp has no counterpart in b, so it passes whole. Tag is subtracted as a number, 15 - 5, yet
    // stays a string.
    EXPECT_EQ(Answer(), "Rate=1.5 Hp=6 Tag=10 Exp=5000000000 ");
    EXPECT_EQ(mValues->GetType(2), VarType::String);
    EXPECT_TRUE(StaticData::GetPackageDifferenceWithType(1, "b", "unknown", mNames, mValues));
    EXPECT_EQ(Answer(), "Hp=4 Rate=1 Tag=5 ");
    EXPECT_THROW(StaticData::GetPackageDifferenceWithType(1, "a", "blank", mNames, mValues), FormatError);
}

TEST_F(Packages, ABadPackageCostsOnlyItself) {
    mTables.AddRows("ModifyPack/static_data",
                    {"ID='2' Resource='early'", "ID='3' Resource='byte'", "ID='4' Resource='empty'",
                     "ID='5' Resource='absent'", "ID='6' Resource='twice'"});
    mTables.AddRows("early", {"ID='a' Hp='1'", "ID='-1' Hp='1'"});
    mTables.AddRows("byte", {"ID='-1' Hp='1'", "ID='0' Hp='2'", "ID='a' Hp='1'"});
    mTables.AddRows("empty", {});
    mTables.AddRows("twice", {"ID='-1' Hp='1'", "ID='0' Hp='4'", "ID='a' Hp='1'", "ID='a' Hp='2'"});
    StaticData().Init();

    // The second load drops package 1, which the new registry lacks. Package 5 names a file that
    // does not exist and is passed over without a complaint, while 6 survives its repeated row and
    // keeps the first.
    EXPECT_THAT(StaticData::mStaticData.Keys(), ElementsAre(6));
    StaticData::GetOneRowDataWithType(6, "a", mNames, mValues);
    EXPECT_EQ(Answer(), "Hp=1 ");
    EXPECT_THAT(Complaints(), ElementsAre(HasSubstr("StaticData InitAttrPackage mStaticIndex Error!"),
                                          HasSubstr("StaticData InitAttrPackage SysUtils.VarType Error!"),
                                          HasSubstr("empty is damaged"), HasSubstr("twice: a row repeats the key a")));
}

}  // namespace
}  // namespace kage
