/*
 * Finds stored files through an index that maps a file's name to its entry, and reads the
 * manifest, scripts, tables and film locations with its help. Prepare has to come first: it fills
 * the index, lets the derived class do its step, reads the manifest and lets the derived class act
 * again before it reports. SetLuaData and SetConfigData then open their bundles through the index,
 * and the load methods answer from those bundles, or with nothing while they are not open.
 */
#include "resources/stored_res_manager.h"

#include "base/files.h"
#include "base/log.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "engine/assets/asset_path.h"
#include "engine/assets/bundle_file.h"
#include "engine/assets/location.h"
#include "engine/assets/text_asset.h"
#include "engine/canvas/sprite.h"
#include "engine/core/folders.h"
#include "resources/ab_manifest.h"

namespace kage {
namespace {

constexpr std::string_view kManifestName = "ABManifest.xml";
constexpr std::string_view kScriptBundleName = "luascript";
constexpr std::string_view kTableBundleName = "configxml";

bool IsOpen(const Shared<BundleFile>& bundle, std::string_view path) {
    if (!bundle) Log::Error("assetbundle null:{}", path);
    return static_cast<bool>(bundle);
}

}  // namespace

StoredResManager::StoredResManager() : mStore{Folders::Data(), Folders::Packaged()} {}

// Gives only the folder part of the name, not the place of the file on the disk.
std::string StoredResManager::GetAssetPath(std::string_view name) const { return std::string(FolderOf(name)); }

std::string StoredResManager::GetAssetsFilePath(std::string_view path, std::string_view md5) const {
    return mStore.LocationOf(path, md5);
}

std::string StoredResManager::GetRVL() const { return fmt::format("ResVersion{}.xml", GlobalData::AppVersion()); }

std::string StoredResManager::GetOnlineRVL() const {
    return fmt::format("OnlineResVersion.xml{}.xml", GlobalData::AppVersion());
}

Any StoredResManager::GetObj(Shared<BundleFile> bundle, std::string_view path) {
    return IsOpen(bundle, path) ? bundle->Load(FileNameOf(path)) : Any();
}

Shared<Sprite> StoredResManager::GetSprite(Shared<BundleFile> bundle, std::string_view path) {
    return IsOpen(bundle, path) ? bundle->LoadSprite(FileNameOf(path)) : nullptr;
}

std::optional<VersionIndex> StoredResManager::ReadIndex(const std::string& path) {
    // An unreadable file is parsed as empty text, so it leaves by the same error as a malformed
    // list.
    std::optional<VersionList> list = VersionList::Parse(ReadTextFile(path).value_or(""));
    if (list) return std::move(list->entries);
    Log::Error("the version list {} is malformed", path);
    return std::nullopt;
}

Shared<ABManifest> StoredResManager::ParseManifest(std::string_view text, std::string_view location) {
    // The parser reports a bad manifest by throwing. Here that becomes a log entry and a null,
    // which RunPreparation can test.
    try {
        return ABManifest::Load(text);
    } catch (const Error& error) {
        Log::Error("{}: {}", location, error.what());
        return nullptr;
    }
}

// The name decides the check: "luascript" has no extension and is tested as a bundle, the manifest
// is parsed on trial, and "intro.mp4" passes unopened.
std::string StoredResManager::ProblemOf(std::string_view name, ByteView content) {
    if (name == kManifestName) {
        try {
            ABManifest::Load(AsText(content));
            return "";
        } catch (const Error& error) {
            return error.what();
        }
    }
    // Bundles are named without an extension; every other file has one.
    return ExtensionOf(name).empty() ? BundleFile::ProblemOf(content) : "";
}

void StoredResManager::Prepare(PrepareComplete cb, PrepareError error) {
    RunPreparation(std::move(cb), std::move(error));
}

// The callbacks are taken by value because the routine goes on after Prepare has returned;
// references could be dangling by then.
Routine StoredResManager::RunPreparation(PrepareComplete cb, PrepareError error) {
    const std::string listPath = fmt::format("{}/{}", mStore.localRoot, GetRVL());
    std::optional<VersionIndex> index = FileExists(listPath) ? ReadIndex(listPath) : std::nullopt;
    // Nothing has waited yet, so this error reaches the caller before Prepare returns.
    if (!index) co_return error();
    mNameMD5Dic = std::move(*index);
    // The derived class gets its turn before the manifest is looked up, so what it does to the
    // index still counts for ReadManifest.
    co_await OnIndexRead();

    co_await ReadManifest();
    if (!mMainManifest) co_return error();
    // A local manifest is read without any wait, so this is what puts the success callback in a
    // later frame in every case.
    co_await NextFrame{};
    co_await OnManifestRead();

    if (!cb) co_return LogManager::LogError("OnAssetsPrepareComplete is null");
    Log::Info("OnAssetsPrepareComplete");
    cb();
}

Routine StoredResManager::ReadManifest() {
    Log::Info("WWWLoadMainAssets1");
    // Cleared first, so that a manifest from an earlier preparation cannot pass for success when
    // this reading fails.
    mMainManifest = nullptr;
    const Shared<VersionAssetData> entry = mNameMD5Dic.Get(kManifestName);
    if (!entry) co_return Log::Error("{} does not list {}", GetRVL(), kManifestName);

    const std::string location = mStore.LocationOf(*entry);
    // The "/" keeps a folder that merely begins alike from matching: with the root "/data",
    // "/data2/x" is not local.
    const bool isLocal = location.starts_with(mStore.localRoot + "/");
    if (!isLocal) co_await NextFrame{};
    const std::optional<std::string> text = ReadTextFile(PathOfLocation(location));
    if (!text) co_return Log::Error("{}{}", isLocal ? "Manifest file not exist:" : "WWW Manifest Error ", location);

    mMainManifest = ParseManifest(*text, location);
    if (mMainManifest) Log::Info("{}", isLocal ? "WWWLoadMainAssets2" : "WWW Manifest Success ");
}

Shared<BundleFile> StoredResManager::OpenIndexed(std::string_view name) const {
    // A name that the index lacks gives null, which also replaces a bundle that was open before.
    const Shared<VersionAssetData> entry = mNameMD5Dic.Get(name);
    return entry ? BundleFile::Open(mStore.LocationOf(*entry)) : nullptr;
}

void StoredResManager::SetLuaData() { mLuaAssetBundle = OpenIndexed(kScriptBundleName); }

Shared<TextAsset> StoredResManager::LoadChunk(std::string_view key) const {
    // The key "main" asks for "main.lua". An asset that is not a TextAsset counts as missing.
    return mLuaAssetBundle ? mLuaAssetBundle->Load(fmt::format("{}.lua", key)).As<Shared<TextAsset>>() : nullptr;
}

std::optional<Bytes> StoredResManager::LoadLua(std::string_view key) {
    const Shared<TextAsset> chunk = LoadChunk(key);
    return chunk ? std::optional(chunk->Data()) : std::nullopt;
}

std::optional<std::string> StoredResManager::LoadLuaText(std::string_view key) {
    const Shared<TextAsset> chunk = LoadChunk(key);
    return chunk ? std::optional(chunk->Text()) : std::nullopt;
}

void StoredResManager::SetConfigData() { mConfigAssetBundle = OpenIndexed(kTableBundleName); }

void StoredResManager::LoadConfigData(std::string_view key, LoadComplete cb, Any obj) {
    // Calls back before returning, with an empty asset if the bundle is not open. The key "item"
    // becomes "assets/assetdata/item.bytes".
    cb(mConfigAssetBundle ? mConfigAssetBundle->Load(fmt::format("assets/assetdata/{}.bytes", key)) : Any(), obj);
}

std::optional<std::string> StoredResManager::GetVideoPath(std::string_view filePath) {
    // The index lists films with their extension, while the logical path has none, so it is added
    // before the lookup.
    const std::string name = fmt::format("{}{}", filePath, IResExtend::MP4);
    return mNameMD5Dic.Contains(name) ? std::optional(mStore.LocationOf(name)) : std::nullopt;
}

}  // namespace kage
