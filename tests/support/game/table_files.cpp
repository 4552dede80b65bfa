/*
 * Turns rows or XML into binary tables, keeps them in a map by path, and answers asset requests
 * from that map. The AddRows overloads build XML for AddXml, which encodes it for AddBytes, where
 * it is stored.
 */
#include "support/game/table_files.h"

#include <fmt/format.h>

#include "common/player_prefs_manager.h"
#include "engine/assets/text_asset.h"
#include "engine/core/scene_object.h"
#include "pack/bin_xml_writer.h"
#include "resources/res_manager.h"

namespace kage {
namespace {

std::string PathOf(std::string_view name) { return fmt::format("Config/{}", name); }

}  // namespace

class TableFiles::Resources : public IResManager {
public:
    // The path is noted before the callback runs, and the callback runs before this returns. Paths
    // with no file are noted too.
    void LoadAsset(std::string_view filePath, LoadComplete cb, Any obj, std::string_view, bool, bool) override {
        requests.Add(std::string(filePath));
        cb(files.Get(filePath), obj);
    }

    Map<std::string, Shared<TextAsset>> files;
    List<std::string> requests;

private:
    // Makes this the instance that callers of IResManager reach.
    void OnCreated() override { SetInstance(this); }
};

TableFiles::TableFiles() {
    const Ref<SceneObject> object = SceneObject::Create("TableFiles");
    object->KeepAcrossScenes();
    if (!PlayerPrefsManager::Instance()) object->AddComponent<PlayerPrefsManager>();
    mResources = object->AddComponent<Resources>();
}

void TableFiles::AddRows(std::string_view name, std::initializer_list<std::string_view> rows) {
    // Only the part after the last slash counts: "lan/en/Item" gives "Items/Item". Without a
    // slash, npos + 1 wraps to 0 and the whole name is kept.
    AddRows(name, fmt::format("{0}s/{0}", name.substr(name.rfind('/') + 1)), rows);
}

void TableFiles::AddRows(std::string_view name, std::string_view rowPath,
                         std::initializer_list<std::string_view> rows) {
    std::string opening, closing;
    // Each part before a slash becomes an element around the rows, and the last part names the
    // rows: "Object/Property" puts Property rows in one Object. Closing tags go in at the front,
    // so that they nest.
    for (size_t slash; (slash = rowPath.find('/')) != rowPath.npos; rowPath.remove_prefix(slash + 1)) {
        opening += fmt::format("<{}>", rowPath.substr(0, slash));
        closing.insert(0, fmt::format("</{}>", rowPath.substr(0, slash)));
    }
    for (const std::string_view attributes : rows) opening += fmt::format("<{} {}/>", rowPath, attributes);
    AddXml(name, opening + closing);
}

void TableFiles::AddXml(std::string_view name, std::string_view xml) { AddBytes(name, WriteBinXml(xml)); }

void TableFiles::AddBytes(std::string_view name, Bytes bytes) {
    mResources->files.Set(PathOf(name), MakeShared<TextAsset>(std::move(bytes)));
}

void TableFiles::Remove(std::string_view name) { mResources->files.Remove(PathOf(name)); }

List<std::string> TableFiles::Requests() const { return mResources->requests; }

}  // namespace kage
