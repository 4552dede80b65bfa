// What the two bundle managers share: the index of stored files, the manifest, and the script, table and video files.
#pragma once

#include "base/bytes.h"
#include "patch/version_list.h"
#include "resources/file_store.h"
#include "resources/queued_res_manager.h"

namespace kage {

class ABManifest;
class BundleFile;
class TextAsset;
struct Sprite;

class StoredResManager : public QueuedResManager {
public:
    // Why a downloaded file of that name would be refused once it is in the store: a bundle that does not open, or a
    // manifest that does not read. Empty if it would be taken; films and other files are never opened here.
    NO_SCRIPT static std::string ProblemOf(std::string_view name, ByteView content);
    // `error` may run before this returns; `cb` runs in a later frame.
    void Prepare(PrepareComplete cb, PrepareError error) override;

    void SetLuaData() override;
    std::optional<Bytes> LoadLua(std::string_view key) override;
    std::optional<std::string> LoadLuaText(std::string_view key) override;
    void SetConfigData() override;
    void LoadConfigData(std::string_view key, LoadComplete cb, Any obj) override;
    std::optional<std::string> GetVideoPath(std::string_view filePath) override;

    // The folder of an index name.
    std::string GetAssetPath(std::string_view name) const;
    std::string GetAssetsFilePath(std::string_view path, std::string_view md5) const;
    // The names of the local version lists.
    std::string GetRVL() const;
    std::string GetOnlineRVL() const;

    // The asset that is named by the last segment of `path`. A missing bundle is logged.
    static Any GetObj(Shared<BundleFile> bundle, std::string_view path);
    static Shared<Sprite> GetSprite(Shared<BundleFile> bundle, std::string_view path);

protected:
    StoredResManager();

    static bool IsImage(std::string_view extend) { return extend == IResExtend::Png || extend == IResExtend::Jpg; }
    // Nothing, after an error, if the file is unreadable or malformed.
    static std::optional<VersionIndex> ReadIndex(const std::string& path);
    static Shared<ABManifest> ParseManifest(std::string_view text, std::string_view location);

    const FileStore mStore;
    VersionIndex mNameMD5Dic;
    Shared<ABManifest> mMainManifest;

private:
    // Steps of the preparation, which waits for them.
    virtual Routine OnIndexRead() { co_return; }
    virtual Routine OnManifestRead() { co_return; }

    Routine RunPreparation(PrepareComplete cb, PrepareError error);
    Routine ReadManifest();
    Shared<BundleFile> OpenIndexed(std::string_view name) const;
    Shared<TextAsset> LoadChunk(std::string_view key) const;

    Shared<BundleFile> mLuaAssetBundle;
    Shared<BundleFile> mConfigAssetBundle;
};

}  // namespace kage
