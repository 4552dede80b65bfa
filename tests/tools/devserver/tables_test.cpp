// The NPC table as the server reads it: the reaches from which the crate and the bench are used.
#include "devserver/tables.h"

#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

namespace devserver {
namespace {

TEST(DevserverNpcTable, ReadsTheReachesAsTheClientOffersThem) {
    const NpcTable table = NpcTable::FromXml(R"(<npcs>
  <!-- <npc ID="1" SpringRange="9"/> -->
  <npc ID="20101" CarryType="0" SpringRange="2"/>
  <npc ID="20102" SpringRange="3" DoubleTestRange=""/>
  <npc ID="20103" SpringRange="10" DoubleTestRange="12"/>
  <npc Resource="20104" SpringRange="5"/>
</npcs>)");
    EXPECT_EQ(table.Size(), 3u);
    EXPECT_FALSE(table.Find(1)) << "a row in a comment";
    const struct {
        int64_t id;
        float springRange, doubleTestRange, liftReach;
    } rows[] = {{20101, 2, 0, 1.8f}, {20102, 3, 0, 2.7f}, {20103, 10, 12, 12}};
    for (const auto& row : rows) {
        const NpcRow* read = table.Find(row.id);
        ASSERT_TRUE(read) << row.id;
        EXPECT_EQ(read->springRange, row.springRange) << row.id;
        EXPECT_EQ(read->doubleTestRange, row.doubleTestRange) << row.id;
        EXPECT_FLOAT_EQ(LiftReach(*read), row.liftReach) << row.id;
    }
}

// A path that names no file, or a folder, is an error rather than an empty table.
TEST(DevserverNpcTable, APathThatIsNoFileIsNotRead) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("devserver-tables-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "npc.xml") << R"(<npcs><npc ID="20101" SpringRange="2"/></npcs>)";
    EXPECT_FALSE(NpcTable::Read(folder / "missing.xml"));
    EXPECT_FALSE(NpcTable::Read(folder));
    const std::optional<NpcTable> read = NpcTable::Read(folder / "npc.xml");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Size(), 1u);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace devserver
