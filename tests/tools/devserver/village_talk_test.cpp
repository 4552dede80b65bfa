// The village's system lines, menus and speech against bytes worked out by hand: objects are ident and serial, texts
// without a count end with a zero, and a menu entry's text has a count that includes its zero.
#include "devserver/village_talk.h"

#include <gmock/gmock.h>

namespace devserver {
namespace {

TEST(DevserverVillageTalk, WritesTheSystemLinesMenusAndSpeechByteForByte) {
    struct Case {
        Bytes message;
        std::string hex;
    };
    const ObjectId smith{2, 5};
    const Case cases[] = {
        // 121: type 1, "Hi" and its zero.
        {SystemInfo(1, "Hi"), "79 01 00 48 69 00"},
        // 122: the owner, two entries; each its type, its mark and its counted text.
        {Menu(smith, {{1, 3, "Hi"}, {0, 0, "Farewell."}}),
         "7A 02 00 00 00 05 00 00 00 02 00 01 03 00 03 00 00 00 48 69 00 "
         "00 00 00 0A 00 00 00 46 61 72 65 77 65 6C 6C 2E 00"},
        // An empty menu is the owner and a count of 0.
        {Menu(smith, {}), "7A 02 00 00 00 05 00 00 00 00 00"},
        {ClearMenu(), "7B"},
        // 120: the speaker, then "Hi" and its zero.
        {Speech(smith, "Hi"), "78 02 00 00 00 05 00 00 00 48 69 00"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToHex(c.message), c.hex);
}

TEST(DevserverVillageTalk, EveryVillagerHasAMenuThatEndsWithAFarewell) {
    for (const int64_t configId : {20001, 20002, 0}) {
        const std::vector<MenuEntry> menu = VillagerMenu(configId);
        ASSERT_FALSE(menu.empty());
        EXPECT_EQ(menu.back().text, "Farewell.");
        EXPECT_EQ(menu.back().type, 0);
    }
    EXPECT_EQ(VillagerMenu(20001).size(), 3u);
}

// Of twelve turns of the clock, those told in words ("x"): one in so many, the fewest that keep the lines the floor
// apart, the first told; every one once the turns lie the floor apart or more.
TEST(DevserverVillageTalk, TellsOnlySoManyOfTheClocksTurns) {
    struct Case {
        const char* what;
        double dayLength, floor;
        std::string told;
    };
    const Case cases[] = {
        {"the development day, a turn every two minutes", 240, 600, "x....x....x."},
        {"a floor of whole turns", 240, 480, "x...x...x..."},
        {"a day and its night in a minute", 60, 600, "x..........."},
        {"a day whose turns lie further apart than the floor", 1800, 600, "xxxxxxxxxxxx"},
        {"a day whose turns lie the floor apart", 1200, 600, "xxxxxxxxxxxx"},
        {"no floor", 240, 0, "xxxxxxxxxxxx"},
        {"no clock", 0, 600, "xxxxxxxxxxxx"},
    };
    for (const Case& test : cases) {
        TurnLines lines(test.dayLength, test.floor);
        std::string told;
        for (int turn = 0; turn < 12; ++turn) told += lines.Tells() ? 'x' : '.';
        EXPECT_EQ(told, test.told) << test.what;
    }

    // A turn made by hand is told, and the clock's next told turn keeps the floor from it.
    TurnLines lines(240, 600);
    EXPECT_TRUE(lines.Tells());
    EXPECT_FALSE(lines.Tells());
    lines.Told();
    std::string told;
    for (int turn = 0; turn < 6; ++turn) told += lines.Tells() ? 'x' : '.';
    EXPECT_EQ(told, "....x.");
}

}  // namespace
}  // namespace devserver
