// What the village says besides chat: system lines (message 121), the villagers' menus (122, cleared by 123) and
// their speech (120).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devserver/day_night.h"
#include "devserver/messages.h"

namespace devserver {

namespace server {
constexpr int kSpeech = 120;
constexpr int kSystemInfo = 121;
constexpr int kMenu = 122;
constexpr int kClearMenu = 123;
}  // namespace server

// The types of the system lines that this server sends: a notice for the chat box, and one that the client shows
// over the screen for a few seconds and keeps nowhere. The words of a dusk or a dawn are of the second kind: told at
// most once in so many turns, kept in the box they would stand as its last line through the turns left untold, night
// said in broad day.
constexpr int kNoticeInfo = 1;
constexpr int kPassingInfo = 2;

// The chat channel of a team's own words.
constexpr int kTeamChannel = 4;

// One entry of a menu: its type, its mark (the function that picking it asks for) and its text.
struct MenuEntry {
    int type = 0;
    int mark = 0;
    std::string text;
};

// 121: the type as an i16, the text ended by a zero.
Bytes SystemInfo(int type, std::string_view text);
// 122: the owner, the count as an i16, then each entry's type (u8), mark (i16) and counted text.
Bytes Menu(ObjectId owner, const std::vector<MenuEntry>& entries);
// 150 of the system's kind in `channel`: from "system", with no infos, and a text that is no text id, shown as it is.
Bytes SystemChatLine(int channel, std::string_view text);
// 123, alone.
Bytes ClearMenu();
// 120: the speaker and the text ended by a zero.
Bytes Speech(ObjectId speaker, std::string_view text);

// The lines of the village: the welcome of a player who comes in, and those of a dusk or a dawn.
std::string WelcomeLine(const std::string& player);
std::string TurnLine(TimeOfDay time);
// Which of the village clock's dusks and dawns are told in words: one in so many, the fewest whose lines lie at least
// `floorSeconds` apart, so that a short day (the development one turns every two minutes) does not fill the chat boxes
// with them, while a day whose dusk and dawn lie further apart than that has each told. The first turn is told. The
// clients' cross-fade shows every turn, told or not.
class TurnLines {
public:
    // `dayLength` is the clock's, in seconds, a day and its night together; with 0 or less every turn is told, as
    // with a floor of 0.
    TurnLines(double dayLength, double floorSeconds);

    // A turn of the clock: whether it is told.
    bool Tells();
    // A turn made by hand, which is told: the count starts again from it.
    void Told() { mSinceTold = 0; }

private:
    int mEvery = 1;
    int mSinceTold;
};

// What a player who asked another for an embrace is told when the ask lapses unanswered.
std::string UnansweredLine(const std::string& asked);

// The menu of a villager, by its ConfigID; every villager has one, and each ends with a farewell.
std::vector<MenuEntry> VillagerMenu(int64_t configId);

// What a villager says for its `turn`th time; the lines come round again.
std::string VillagerSaying(int64_t configId, int turn);

}  // namespace devserver
