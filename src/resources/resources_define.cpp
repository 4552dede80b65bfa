/*
 * Reads the player's preferences to fill in the two parts of a path that vary: the prefix at Init,
 * the language at each call.
 */
#include "resources/resources_define.h"

#include "common/player_prefs_manager.h"

namespace kage {

// PlayerPrefsManager must have its instance by now, since it is used without a test.
void ResourcesDefine::Init() { mHighRes = PlayerPrefsManager::Instance()->UseHighRes() ? "HighRes/" : ""; }

std::string ResourcesDefine::InLanguageFolder(std::string_view root, std::string_view name) {
    const std::string language = PlayerPrefsManager::Instance()->SelectLanguage();
    return fmt::format("{}{}/{}", root, language.empty() ? "en" : language, name);
}

}  // namespace kage
