#include "devserver/village_talk.h"

#include <cmath>

#include "devserver/quests.h"

namespace devserver {
namespace {

// Menu entry types: one that asks the villager for the function of its mark, and one that closes the menu.
constexpr int kFunctionEntry = 1, kCloseEntry = 0;
constexpr int64_t kSmithTetsu = 20002;
// The kind of a chat 150 that carries a system text, and its sender, which the client shows as the system's.
constexpr int kSystemTextKind = 22;
constexpr std::string_view kSystemSender = "system";

}  // namespace

Bytes SystemInfo(int type, std::string_view text) { return Writer(server::kSystemInfo).I16(type).Name(text).bytes; }

Bytes Menu(ObjectId owner, const std::vector<MenuEntry>& entries) {
    Writer writer(server::kMenu);
    writer.Object(owner).I16(static_cast<int>(entries.size()));
    for (const MenuEntry& entry : entries) writer.U8(entry.type).I16(entry.mark).Text(entry.text);
    return writer.bytes;
}

Bytes SystemChatLine(int channel, std::string_view text) {
    return Custom({Arg::Int(custom::kChat), Arg::Int(kSystemTextKind), Arg::Int(channel),
                   Arg::Text(std::string(kSystemSender)), Arg::Text(""), Arg::Text(std::string(text))});
}

Bytes ClearMenu() { return Writer(server::kClearMenu).bytes; }

Bytes Speech(ObjectId speaker, std::string_view text) {
    return Writer(server::kSpeech).Object(speaker).Name(text).bytes;
}

std::string WelcomeLine(const std::string& player) { return "Welcome to the village, " + player + "."; }
std::string UnansweredLine(const std::string& asked) { return asked + " did not answer."; }

std::string TurnLine(TimeOfDay time) {
    return time == TimeOfDay::Night ? "Night falls over the village." : "Day breaks over the village.";
}

TurnLines::TurnLines(double dayLength, double floorSeconds) {
    const double between = dayLength / 2;
    // A hair's tolerance, so that a floor of whole turns is not taken for a turn more.
    if (between > 0 && floorSeconds > between) mEvery = static_cast<int>(std::ceil(floorSeconds / between - 1e-9));
    mSinceTold = mEvery - 1;
}

bool TurnLines::Tells() {
    if (++mSinceTold < mEvery) return false;
    mSinceTold = 0;
    return true;
}

std::vector<MenuEntry> VillagerMenu(int64_t configId) {
    std::vector<MenuEntry> menu;
    if (configId == kElderHaru) {
        menu = {{kFunctionEntry, 1, "Is there work for me?"}, {kFunctionEntry, 2, "What news of the village?"}};
    } else if (configId == kSmithTetsu) {
        menu = {{kFunctionEntry, 3, "Show me your wares."}};
    }
    menu.push_back({kCloseEntry, 0, "Farewell."});
    return menu;
}

std::string VillagerSaying(int64_t configId, int turn) {
    static const std::vector<std::string> kElder = {"The meadow's boars grow bold again.",
                                                    "Mind the old tusker east of the village."};
    static const std::vector<std::string> kSmith = {"Blades mended, tools sharpened!", "Fine weather for the forge."};
    const std::vector<std::string>& lines = configId == kElderHaru ? kElder : kSmith;
    return lines[static_cast<size_t>(turn) % lines.size()];
}

}  // namespace devserver
