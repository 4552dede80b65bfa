/*
 * Loads name parts by sex and a list of forbidden words, then makes random names from them and
 * checks names that are passed in. Declare fills the static containers that both look-ups read, so
 * the tables must be loaded first. A drawn name is one first part followed by one second part.
 */
#include "config/core/name_data.h"

#include "base/text.h"
#include "common/player_prefs_manager.h"
#include "config/core/table.h"
#include "engine/core/random.h"

namespace kage {

using namespace cells;

const StagedTable<NameData> kStaged;

namespace {

constexpr int kMostDraws = 100;

// Never the last of several: a list may end in a comma, and so in an empty part.
const std::string& DrawPart(const List<std::string>& parts) { return parts[Random::Range(0, parts.Count() - 1)]; }

}  // namespace

void NameData::Init() {
    mSelectLanguage = PlayerPrefsManager::Instance()->SelectLanguage();
    IConfigData::Init();
}

void NameData::Declare(Table& table) const {
    const auto parts = ListOf<std::string>(',', Empty::OnePiece);
    // A repeated Sex is logged through the first map alone, as the second drops it silently. One
    // bad row thus gives one message.
    table.File("randomname")
        .Localized()
        .Into(mFirstNameData, "Sex", {"FirstName", parts}, OnRepeat::Reject)
        .Into(mSecondNameData, "Sex", {"SecondName", parts}, OnRepeat::KeepFirst);

    // Empty words are left out, because any text contains the empty one and CanGetName would then
    // refuse all names.
    table.File("noname")
        .Localized()
        .Only([](const NoRow&, const BinXmlNode& node) { return !node.GetStringValue("NoName").empty(); })
        .Into(mFliterNameData, "NoName");
}

std::string NameData::GetRandomName(int sex) {
    const List<std::string>* firstParts = mFirstNameData.Find(sex);
    const List<std::string>* secondParts = mSecondNameData.Find(sex);
    if (!firstParts || !secondParts || firstParts->IsEmpty() || secondParts->IsEmpty()) return "";

    // The limit ends the search when the list forbids nearly all combinations.
    for (int draw = 0; draw < kMostDraws; ++draw) {
        std::string name = DrawPart(*firstParts);
        name += DrawPart(*secondParts);
        if (!mFliterNameData.Contains(name)) return name;
    }
    return "";
}

bool NameData::CanGetName(std::string_view name) {
    return std::ranges::none_of(mFliterNameData, [name](const std::string& word) { return Contains(name, word); });
}

}  // namespace kage
