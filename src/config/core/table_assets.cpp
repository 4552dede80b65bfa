/*
 * Finds a table's place among the resources, fetches its bytes and parses them into a document.
 * The three steps are separate calls: the caller picks the plain or the localized name, and a
 * fetch that gives null must not go on to OpenTable.
 */
#include "config/core/table_assets.h"

#include "base/log.h"
#include "common/player_prefs_manager.h"
#include "config/core/bin_xml.h"
#include "engine/assets/text_asset.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"

namespace kage {

std::string LocalizedTableName(std::string_view name) {
    const std::string language = PlayerPrefsManager::Instance()->SelectLanguage();
    return language.empty() ? std::string(name) : fmt::format("lan/{}/{}", language, name);
}

Shared<TextAsset> FetchTable(std::string_view name) {
    const std::string path = ResourcesDefine::mConfigPath + std::string(name);
    // Not a local, in case an implementation answers later than it should.
    const auto answer = MakeShared<Any>();
    if (const Ref<IResManager> resources = IResManager::Instance()) {
        const auto keep = [answer](const Any& asset, const Any&) { *answer = asset; };
        resources->LoadAsset(path, keep, {}, IResExtend::Bytes, false, false);
    }

    // Read as soon as LoadAsset returns: without a manager, or with a late answer, the holder is
    // still empty here.
    return answer->As<Shared<TextAsset>>();
}

Shared<BinXml> OpenTable(const TextAsset& asset) {
    Shared<BinXml> document = BinXml::Load(asset.Data());
    if (!document) throw Error("the file is empty");
    return document;
}

}  // namespace kage
