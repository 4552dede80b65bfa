/*
 * Picks a default language and loads the start-up texts from XML assets built into the app.
 * LoadInitStrings reads the document of the selected language, or the English one if that fails,
 * and fills the string table in GlobalData. ChooseDefaultLanguage saves the selection that this
 * depends on, so it counts only if it runs first.
 */
#include "patch/init_strings.h"

#include "base/log.h"
#include "base/xml.h"
#include "common/global_data.h"
#include "common/player_prefs_manager.h"
#include "engine/assets/built_in_assets.h"
#include "engine/assets/text_asset.h"
#include "engine/core/preferences.h"
#include "platform/android_interface.h"

namespace kage {
namespace {

constexpr std::string_view kFallbackLanguage = "en";

std::optional<XmlElement> LoadDocument(std::string_view path) {
    const Shared<TextAsset> file = BuiltInAssets::Load<TextAsset>(path);
    // A missing asset and a text that does not parse both give an empty result.
    std::optional<XmlElement> root = file ? XmlElement::Parse(file->Text()) : std::nullopt;
    if (!root) Log::Error("load InitString error:{}", path);
    return root;
}

std::optional<XmlElement> LoadStringsOf(std::string_view language) {
    return LoadDocument(fmt::format("Local/{}/InitString", language));
}

std::string Language() {
    std::string chosen = PlayerPrefsManager::Instance()->SelectLanguage();
    if (!chosen.empty()) return chosen;
    return GlobalData::isAndroid() ? AndroidInterface::GetDeviceLanguage() : std::string(kFallbackLanguage);
}

}  // namespace

void ChooseDefaultLanguage() {
    const std::optional<XmlElement> languages = LoadDocument("DefaultLanguage/DefaultLanguageConf");
    if (!languages) return;
    // The setting is tested before each entry, so the first usable value wins and an earlier
    // choice is kept.
    for (const XmlElement& language : languages->children) {
        // The setting's own getter would read an absent key as English.
        if (!Preferences::GetString("SelectLanguage").empty()) return;
        PlayerPrefsManager::Instance()->SetSelectLanguage(language.GetAttribute("Value"));
    }
}

void LoadInitStrings() {
    std::optional<XmlElement> strings = LoadStringsOf(Language());
    if (!strings) strings = LoadStringsOf(kFallbackLanguage);
    if (!strings) return;

    // Cleared only once a document is in hand, so a failed load keeps the strings already there.
    GlobalData::ClearInitString();
    for (const XmlElement& each : strings->children)
        GlobalData::AddInitString(each.GetAttribute("ID"), each.GetAttribute("Value"));
}

}  // namespace kage
