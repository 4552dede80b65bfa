/*
 * Gives an importer its own file and the files it refers to, and keeps the table from extensions
 * to importers. Access to other files goes through HolderOf, which finds the bundle that has the
 * file and notes the path in `used`.
 */
#include "engine/assets/asset_import.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/assets/asset_path.h"

namespace kage {
namespace {

// Made at first call, since static AssetKinds in other source files may register before this
// file's own statics exist.
Map<std::string, AssetKind::Importer>& Importers() {
    static Map<std::string, AssetKind::Importer> importers;
    return importers;
}

Json ParseJson(ByteView file) {
    std::string reason;
    std::optional<Json> json = Json::Parse(AsText(file), &reason);
    if (!json) throw Error(reason);
    return std::move(*json);
}

}  // namespace

AssetImport::AssetImport(BundleFile& bundle, std::string path, BundleFile::Loaded& loaded)
    : mBundle(bundle), mPath(std::move(path)), mLoaded(loaded) {}

std::string AssetImport::Name() const { return std::string(WithoutExtension(FileNameOf(mPath))); }

Bytes AssetImport::Read() const { return mBundle.Read(mPath); }

Json AssetImport::ReadJson() const { return ParseJson(Read()); }

Json AssetImport::ReadSettings() {
    const std::string path = mPath + std::string(kSettingsExtension);
    return mBundle.HasFile(path) ? ParseJson(UseFile(path)) : Json::Object();
}

Any AssetImport::Use(std::string_view reference) {
    // For "Sky.png#name" the holder is sought by "Sky.png", but Require gets the whole reference
    // and picks the part.
    return HolderOf(reference.substr(0, reference.find('#'))).Require(reference);
}

Bytes AssetImport::UseFile(std::string_view path) { return HolderOf(path).Read(path); }

Any AssetImport::UseFinished(std::string_view path) {
    const BundleFile::Loaded& loaded = HolderOf(path).Import(path);
    // Import may hand out an asset that is set but still being filled in, and a copy of that would
    // stay incomplete.
    if (loaded.importing) throw Error(fmt::format("{} depends on itself", path));
    return loaded.asset;
}

BundleFile& AssetImport::HolderOf(std::string_view path) {
    BundleFile* holder = mBundle.HolderOf(path);
    if (!holder) throw Error(fmt::format("there is no file \"{}\"", path));
    mLoaded.used.AddUnique(std::string(path));
    return *holder;
}

AssetKind::AssetKind(std::initializer_list<std::string_view> extensions, Importer importer) {
    for (const std::string_view extension : extensions) Importers().Set(extension, importer);
}

// Lower-cases the extension before the lookup, so kinds must register theirs in lower case, with
// the dot.
AssetKind::Importer AssetKind::ImporterOf(std::string_view path) { return Importers().Get(ToLower(ExtensionOf(path))); }

}  // namespace kage
