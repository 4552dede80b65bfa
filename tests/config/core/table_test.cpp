/*
 * Exercises the declarative table reader from single cells up to whole config classes. Cell
 * parsers turn attribute text into values, a TableFile binds them to the fields of a row type, and
 * its Into calls hand each finished row to one or more containers with their own rules for
 * repeated keys. The later tests put such a declaration into a config class and follow it through
 * loading on first query, reloading, clearing and damaged or missing files.
 */
#include "config/core/table.h"

#include "base/xml.h"
#include "support/game/table_fixture.h"

namespace kage {
namespace {

using namespace cells;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

enum class Rarity { Common = 1, Rare };

struct Cost {
    int64_t id = 0;
    int count = 0;
    bool operator==(const Cost&) const = default;
};

// The defaults differ from what the parsers yield, so a field that a row leaves untouched can be
// told from one that was read: kind and amount start at -1, and rarity starts at 0, which is no
// enumerator.
struct Gift {
    int64_t id = 0;
    int level = 0;
    std::string name;
    Rarity rarity{};
    float time = 0;
    int kind = -1, amount = -1;
    int place = 0;
    Shared<List<int>> ways;
    std::array<int, 3> steps{};
    List<std::string> lines;
    Map<int, Shared<Cost>> costByStar;
    RowList<Cost> costs;
    Shared<RowMap<int64_t, Cost>> costById;
};

// The columns that the tests share. Each call returns a fresh declaration, which the caller
// extends before loading it. The last argument is the value for a missing attribute.
TableFile<Gift> Gifts() {
    return TableFile<Gift>("gift")
        .Column(&Gift::id, "ID")
        .Column(&Gift::level, "Level", 1)
        .Column(&Gift::name, "Name", "?");
}

TEST(Cells, ListsTreatEmptinessAsTold) {
    // An unreadable or empty piece becomes 0 and keeps its place, so later pieces do not shift.
    EXPECT_THAT(ListOf<int>(',')("3,x,,7"), ElementsAre(3, 0, 0, 7));
    EXPECT_THAT(ListOf<int>(',')(std::nullopt), ElementsAre());
    // Empty text counts as one empty piece here, which reads as 0.
    EXPECT_THAT(ListOf<int>(',', Empty::OnePiece)(""), ElementsAre(0));
    EXPECT_THAT(ListOf<std::string>(';', Empty::SkipPieces)(";a;;b;"), ElementsAre("a", "b"));
    EXPECT_FALSE(ListOf<int>(',').UnlessEmpty()(""));
}

TEST(Cells, TuplesAndMapsLeaveOutMisfits) {
    const auto cost = TupleOf(':', &Cost::id, &Cost::count);
    // A tuple needs exactly as many pieces as it has fields, so "3" and "4:5:6" are left out of
    // the list. "7:x" has the right count, and its unreadable half becomes 0.
    EXPECT_THAT(ListOf<Cost>(',', cost)("1:2,3,4:5:6,7:x"), ElementsAre(Cost{1, 2}, Cost{7, 0}));
    EXPECT_EQ(TupleOf(':', Arity::AtLeast, &Cost::id, &Cost::count)("4:5:6"), (Cost{4, 5}));
    // Required turns the same misfit into an exception.
    EXPECT_THROW(cost.Required()("3"), Error);
    // The first entry of a repeated key wins unless told otherwise, and an entry without a value
    // is left out.
    EXPECT_THAT((MapOf<int, int>(';', ',')("1,2;3;1,4;")), ElementsAre(Pair(1, 2)));
    EXPECT_THAT((MapOf<int, std::string>(';', ',', Wins::Last)("1,a;1,b")), ElementsAre(Pair(1, "b")));
}

TEST(Cells, ScalarsAndVectors) {
    // The default stands in for a missing attribute; one that is present but empty reads as 0.
    EXPECT_EQ(NumText("3.5")(std::nullopt), 3.5f);
    EXPECT_EQ(NumText("3.5")(""), 0);
    EXPECT_TRUE(Flag(1)(""));
    EXPECT_FALSE(Flag(1)("2"));
    EXPECT_TRUE(NonZero()("2"));
    EXPECT_EQ(Strict<int>().IfEmpty(-1)(""), -1);
    EXPECT_THROW(Strict<int>()("1.5"), Error);
    // A surplus fourth piece is ignored, but too few pieces give the zero vector, not a partly
    // filled one.
    EXPECT_EQ(Vector3Of()("a,2,3,4"), Vector3(0, 2, 3));
    EXPECT_EQ(Vector3Of()("1,2"), Vector3(0, 0, 0));
    EXPECT_EQ(Vector2Of(';')("1;2"), Vector2(1, 2));
    // Channels are written from 0 to 255, so 51 becomes 51 / 255 = 0.2, and the alpha left out is
    // 1.
    EXPECT_EQ(ColorOf()("255,0,51"), Color(1, 0, 0.2f, 1));
}

TEST_F(TableTest, ColumnsFillRowsOfAnyShape) {
    mTables.AddXml("gift", R"(<gifts>
        <gift ID="5000000000" Level="" Name="" Rarity="2" Time="2.5" Price="3:500" Way="1,2" Step1="7" Step3="9"
              Line1="a" Line2="b" Line4="d" Star1="1:2" Star2="1" Star3="5:6">
            <cost ID="1" N="1"/><cost ID="1" N="2"/>
        </gift>
        <gift Price="3" Name="second" Time="4" ID="2"/>
    </gifts>)");
    const auto cost = TableFile<Cost>("cost").Column(&Cost::id, "ID").Column(&Cost::count, "N");
    RowList<Gift> gifts;
    // The second row of the file has its attributes in another order and lacks most of them, which
    // shows what each kind of column does when it finds nothing.
    Gifts()
        .Column(&Gift::rarity, "Rarity", 1)
        .Column(&Gift::time, "Time", As<int>().Then([](int seconds) { return seconds * 2; }))
        .Split("Price", ':', &Gift::kind, &Gift::amount)
        .Column(&Gift::ways, "Way", ListOf<int>(',').UnlessEmpty())
        .Numbered(&Gift::steps, "Step", 3, As(-1))
        .Numbered(&Gift::lines, "Line", kUntilGap, As<std::string>())
        .Numbered(&Gift::costByStar, "Star", 3, TupleOf(':', &Cost::id, &Cost::count))
        .Position(&Gift::place, 1)
        .Children(&Gift::costs, cost)
        .Children(&Gift::costById, &Cost::id, cost)
        .Into(gifts)
        .Load();

    ASSERT_EQ(gifts.Count(), 2);
    const Gift &full = *gifts[0], &bare = *gifts[1];
    // An empty Level takes its default of 1, but an empty Name stays empty. Time is read as an
    // integer before it is doubled, so "2.5" gives 0, and "4" gives 8 in the other row. Positions
    // count from 1.
    EXPECT_EQ(std::tie(full.id, full.level, full.name, full.rarity, full.time, full.kind, full.amount, full.place),
              std::make_tuple(5000000000, 1, "", Rarity::Rare, 0.f, 3, 500, 1));
    // Price="3" has one piece for two fields, so neither is set and both stay at -1.
    EXPECT_EQ(std::tie(bare.id, bare.level, bare.name, bare.rarity, bare.time, bare.kind, bare.amount, bare.place),
              std::make_tuple(2, 1, "second", Rarity::Common, 8.f, -1, -1, 2));
    EXPECT_THAT(*full.ways, ElementsAre(1, 2));
    EXPECT_FALSE(bare.ways);
    // With a fixed count of 3, the missing Step2 is filled with -1. Reading until a gap stops at
    // the missing Line3, so Line4 is not reached.
    EXPECT_THAT(full.steps, ElementsAre(7, -1, 9));
    EXPECT_THAT(full.lines, ElementsAre("a", "b"));
    // Star2 holds one piece instead of two and gets no entry. The keys are the numbers of the
    // columns.
    EXPECT_THAT(full.costByStar.Keys(), ElementsAre(1, 3));
    EXPECT_EQ(full.costs.Count(), 2);
    // Both children have the id 1; the later one takes the key, and no complaint is logged.
    EXPECT_EQ(full.costById->At(1)->count, 2);
    EXPECT_TRUE(bare.costById->IsEmpty());
    EXPECT_THAT(Complaints(), IsEmpty());
}

TEST_F(TableTest, ContainersFollowTheirRules) {
    mTables.AddRows("gift", {"ID='1' Level='3' Name='a'", "ID='2' Level='3' Name='b'", "ID='1' Level='3' Name='c'",
                             "ID='-1' Name='unwanted'"});
    RowMap<int64_t, Gift> logged, replaced, rejected, merged;
    Map<std::string, int> levelByName;
    NestedRowMap<int, int64_t, Gift> nested;
    Map<int, Shared<List<std::string>>> namesByLevel;
    Map<int, Shared<RowGroups<int64_t, Gift>>> nestedGroups;
    Shared<Gift> last;
    // Only filters rows for every container, while IfStored and Where narrow just the container
    // named before them. So namesByLevel skips "c", which the first map refused as a repeat, and
    // levelByName lacks "b".
    Gifts()
        .Only([](const Gift& gift) { return gift.id > 0; })
        .Into(logged, &Gift::id, OnRepeat::LogError("gift repeat:{}"))
        .IntoGroups(namesByLevel, &Gift::level, &Gift::name)
        .IfStored()
        .Into(replaced, "ID", OnRepeat::Replace)
        .Into(
            rejected, [](const Gift& gift) { return gift.id * 10; }, OnRepeat::Reject)
        .Into(levelByName, "Name", {"Level", As<uint8_t>()}, OnRepeat::KeepFirst)
        .Where([](const Gift& gift) { return gift.name != "b"; })
        .IntoNested(nested, &Gift::level, &Gift::id, OnRepeat::LogInfo("level {0} has {1} twice"))
        .IntoNestedGroups(nestedGroups, &Gift::level, &Gift::id)
        .IntoMerged(merged, &Gift::id, [](Gift& first, const Gift& later) { first.amount = later.level; })
        .Into(last)
        .Load();

    EXPECT_EQ(logged.At(1)->name, "a");
    EXPECT_THAT(*namesByLevel.At(3), ElementsAre("a", "b"));
    // The replacing row takes the place of the one it replaces, so it is still first.
    EXPECT_EQ(replaced.Values()[0]->name, "c");
    EXPECT_EQ(rejected.At(10)->name, "a");
    EXPECT_THAT(levelByName, ElementsAre(Pair("a", 3), Pair("c", 3)));
    EXPECT_EQ(FindNested(nested, 3, 1)->name, "a");
    EXPECT_EQ(FindNested(nestedGroups, 3, 1)->Count(), 2);
    EXPECT_EQ(merged.At(1)->amount, 3);
    EXPECT_EQ(last->name, "c");
    EXPECT_THAT(Complaints(),
                ElementsAre(HasSubstr("[Error]gift repeat:1"), "table file gift: row 3 repeats the key 10",
                            HasSubstr("[Log]level 3 has 1 twice")));
}

// A config class in miniature. Count loads the tables on the first query, and Declare says which
// files fill which static containers and what survives a load or a Clear.
struct GiftData : IConfigData {
    static inline RowMap<int64_t, Gift> mGifts;
    static inline List<int> mSeen, mExtras;
    static inline bool mInited = false;

    static int Count() {
        LoadOnQuery<GiftData>(mInited);
        return mGifts.Count();
    }

    void Declare(Table& table) const override {
        // After runs Count while the load is finishing, and that must not start a second load.
        // KeptOnLoad lets mSeen grow from load to load, and it records the ids that mGifts turns
        // away as repeats too.
        table.Add(Gifts())
            .ContinuedIn("gift_more", "Object/Property")
            .Column(&Gift::kind, "Kind", Strict<int>().IfEmpty(0))
            .Into(mGifts, &Gift::id, OnRepeat::KeepFirst)
            .Into(mSeen, "ID")
            .KeptOnLoad()
            .After([] { Count(); })
            .MarksAfter(mInited);
        // This file is taken up only when the first one is found, and its list outlives Clear.
        table.File("extra").Localized().FollowsFirst().Into(mExtras, "N").KeptOnClear();
    }
};

// GiftData's rows, its extras and its mark of being loaded are static, and would reach the next test.
class GiftTable : public TableTest {
protected:
    ~GiftTable() override {
        // Clear leaves the extras and the mark alone, so both are reset by hand.
        GiftData().Clear();
        GiftData::mExtras.Clear();
        GiftData::mInited = false;
    }
};

TEST_F(GiftTable, LoadsReloadsAndClears) {
    mTables.AddRows("gift", {"ID='1'"});
    mTables.AddRows("gift_more", "Object/Property", {"ID='1' Name='late'", "ID='2'"});
    mTables.AddRows("lan/en/extra", {"N='9'"});
    EXPECT_EQ(GiftData::Count(), 2);
    EXPECT_EQ(GiftData::Count(), 2);
    // Each file is asked for once, in spite of two queries and the one made during the load.
    EXPECT_THAT(mTables.Requests(), ElementsAre("Config/gift", "Config/gift_more", "Config/lan/en/extra"));
    EXPECT_EQ(GiftData::mGifts.At(1)->name, "?");

    mTables.AddRows("gift", {});
    GiftData().Init();
    EXPECT_EQ(GiftData::mGifts.At(1)->name, "late");
    // The first load adds 1, 1, 2 and the second, with the first file now empty, adds 1, 2.
    EXPECT_THAT(GiftData::mSeen, ElementsAre(1, 1, 2, 1, 2));

    GiftData().Clear();
    // Clear does not lift the mark, so this query finds empty rows and does not load again.
    EXPECT_EQ(GiftData::Count(), 0);
    EXPECT_THAT(GiftData::mSeen, ElementsAre());
    EXPECT_THAT(GiftData::mExtras, ElementsAre(9));
    EXPECT_THAT(mLog.Errors(), IsEmpty());
}

TEST_F(GiftTable, BadInputCostsOnlyItself) {
    GiftData::mInited = true;
    mTables.AddRows("gift", {"ID='1'", "ID='2' Kind='x'", "ID='3'"});
    mTables.AddBytes("gift_more", {9, 0, 1});
    mTables.AddRows("lan/en/extra", {"N='9'"});
    GiftData().Init();
    // A row that throws is left out alone, and a damaged continuation does not undo the rows of
    // the first file.
    EXPECT_THAT(GiftData::mGifts.Keys(), ElementsAre(1, 3));
    EXPECT_THAT(GiftData::mExtras, ElementsAre(9));
    EXPECT_THAT(mLog.Errors(), ElementsAre(AllOf(HasSubstr("gift: row 2 (ID '2')"), HasSubstr("'x'")),
                                           HasSubstr("gift_more is damaged")));

    mLog.Clear();
    mTables.Remove("gift");
    mTables.AddRows("gift_more", {});
    mTables.AddRows("lan/en/extra", {"N='10'"});
    GiftData().Init();
    // Without the first file the load changes nothing: the old rows stay, and the 10 now in the
    // extras is not read. An empty first file, by contrast, still counts as found.
    EXPECT_THAT(GiftData::mGifts.Keys(), ElementsAre(1, 3));
    EXPECT_THAT(GiftData::mExtras, ElementsAre(9));
    EXPECT_THAT(mLog.Errors(), IsEmpty()) << "a missing file is no fault";
}

TEST(TableFile, ReadsOrdinaryXml) {
    // Rows can be read straight from a document, without the table folder. The comment is skipped,
    // either kind of quote is accepted, and the entity is decoded.
    const auto document = BinXml::FromXml(*XmlElement::Parse("<gifts><!-- x --><gift ID='4' Name='a&amp;b'/></gifts>"));
    RowList<Gift> gifts;
    Gifts().Into(gifts).ReadRows(document->docNode);
    EXPECT_EQ(gifts[0]->name, "a&b");
    EXPECT_EQ(Gifts().ReadRow(document->docNode.Select("gifts/gift")[0])->id, 4);
}

}  // namespace
}  // namespace kage
