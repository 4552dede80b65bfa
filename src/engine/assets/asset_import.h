// How a kind of file becomes an asset.
#pragma once

#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/any.h"
#include "base/bytes.h"
#include "base/json.h"
#include "engine/assets/bundle_file.h"

namespace kage {

// One file on its way to being an asset. Whatever is wrong with it is thrown as an Error.
class NO_SCRIPT AssetImport {
public:
    // "Sky.png.settings" tunes the import of "Sky.png".
    static constexpr std::string_view kSettingsExtension = ".settings";

    const std::string& Path() const { return mPath; }
    // The last segment, without the extension.
    std::string Name() const;

    Bytes Read() const;
    Json ReadJson() const;
    // An empty object if the file has none.
    Json ReadSettings();

    // Another asset, or the bytes of another file. The packer makes its bundle a dependency.
    Any Use(std::string_view reference);
    Bytes UseFile(std::string_view path);
    // As Use, for an asset that is to be copied, and so must not be waiting for this one.
    Any UseFinished(std::string_view path);

    // Once it is set, files that this one uses may refer back to it.
    void SetAsset(Any asset) { mLoaded.asset = std::move(asset); }
    // Others refer to it as "<path>#<name>". Of two parts of one name the first counts.
    void AddPart(std::string_view name, Any part) { mLoaded.parts.TryAdd(name, std::move(part)); }

private:
    friend class BundleFile;
    friend class BuiltInAssets;

    AssetImport(BundleFile& bundle, std::string path, BundleFile::Loaded& loaded);

    BundleFile& HolderOf(std::string_view path);

    BundleFile& mBundle;
    std::string mPath;
    BundleFile::Loaded& mLoaded;
};

// A static one of these teaches bundles an extension. A class with SAVED members needs none: it is an ".asset" file.
class NO_SCRIPT AssetKind {
public:
    using Importer = void (*)(AssetImport&);

    AssetKind(std::initializer_list<std::string_view> extensions, Importer importer);

    // Null for a file of no known kind.
    static Importer ImporterOf(std::string_view path);
};

}  // namespace kage
