/*
 * Keeps property and record descriptions in two separate maps, so one id may stand in both. All
 * callers of getInstance share one registry, made at the first call. Adding goes through Store and
 * reading through Fetch, which copies the entry out.
 */
#include "net/model/game_rule.h"

#include "common/log_manager.h"

namespace kage {
namespace {

constexpr std::string_view kRepeated = "Repeat protperty item is ";

template <class Entry>
void Store(Map<GlobalServerMsg, Entry>& entries, GlobalServerMsg id, Entry entry) {
    // The check has to come before Set, after which the id would be there in any case.
    if (entries.Contains(id)) LogManager::LogWarning(kRepeated, TextOf(id));
    entries.Set(id, std::move(entry));
}

// On a miss `entry` keeps its old content, so callers must look at the result.
template <class Entry>
bool Fetch(const Map<GlobalServerMsg, Entry>& entries, GlobalServerMsg id, Entry& entry, std::string_view warning) {
    if (const Entry* found = entries.Find(id)) {
        entry = *found;
        return true;
    }
    LogManager::LogWarning(warning, TextOf(id));
    return false;
}

}  // namespace

Shared<GameRule> GameRule::getInstance() {
    static const Shared<GameRule> instance = MakeShared<GameRule>();
    return instance;
}

void GameRule::addPropTableItem(GlobalServerMsg id, Propetry type) { Store(*m_propertyTable, id, std::move(type)); }

void GameRule::addRecordItem(GlobalServerMsg id, Record type) { Store(*m_recordInfo, id, std::move(type)); }

bool GameRule::getPropTableItem(GlobalServerMsg id, Propetry& type) const {
    return Fetch(*m_propertyTable, id, type, "has not found prop index ");
}

bool GameRule::getRecordItem(GlobalServerMsg id, Record& type) const {
    return Fetch(*m_recordInfo, id, type, kRepeated);
}

}  // namespace kage
