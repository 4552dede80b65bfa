// The loading core of the working resource manager: the tables of open bundles and of loads in flight.
#pragma once

#include "resources/assets_bundle_data.h"

namespace kage {

class AsyncBundle;

// A `path` is a bundle's name in the index, and a `url` is the location of its file.
class NO_SCRIPT Bundle {
public:
    // Empties every table.
    static void Init(FileStore store);
    // Also forgets the open bundles.
    static void SetMD5(VersionIndex index);
    static void SetManifest(Shared<ABManifest> manifest);

    // Answers the caller exactly once: at once, or if `async` and the index has the path, from a later OnUpdate.
    static void Load(const std::string& path, const CallBackInfo& caller, bool async);
    // Advances every load in flight by a step.
    static void OnUpdate();

    static bool InMD5(std::string_view path);
    // Empty if the index lacks the path.
    static std::string UrlOf(std::string_view path);
    // Those that the index has; any other is logged.
    static List<std::string> GetAllDependencies(std::string_view path);

    static Shared<AssetsBundleData> InLoaded(std::string_view url);
    // Records an opened bundle, unless one is recorded for that location. Returns the record that counts.
    static Shared<AssetsBundleData> AddLoaded(std::string_view url, std::string_view path, Shared<BundleFile> file);
    static Shared<AsyncBundle> InLoading(std::string_view url);
    static bool IsOpeningDependencyOf(std::string_view path);
    // A new record, which takes its first step in the next OnUpdate.
    static Shared<AsyncBundle> Add(const std::string& path, const std::string& url);

    // Has the caller wait for the asset of an open bundle, together with those who already wait for it.
    static void GetObjAsync(Shared<BundleFile> file, const CallBackInfo& caller, const std::string& path,
                            const std::string& url);
};

}  // namespace kage
