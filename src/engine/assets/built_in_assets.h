// The assets and scenes that come with the application, and so need no download.
#pragma once

#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/any.h"
#include "base/bytes.h"
#include "base/shared.h"
#include "engine/core/scenes.h"

namespace kage {

class BundleFile;
struct Sprite;

// They lie in one bundle of the packaged folder, which is opened at first use; its shaders can then be found by name.
class BuiltInAssets {
public:
    static constexpr std::string_view kFileName = "builtin.bundle";

    // `path` needs no extension, and its case does not count: "Local/en/InitString". Nothing if there is none.
    static Any Load(std::string_view path);
    template <class T>
    static Shared<T> Load(std::string_view path) {
        return Load(path).As<Shared<T>>();
    }
    static Shared<Sprite> LoadSprite(std::string_view path);

    static bool HasScene(std::string_view name);
    // Takes effect at the end of the frame. A missing or damaged scene is logged then, and the request fails.
    static Shared<SceneLoad> LoadScene(std::string name, bool additive = false);

    // The dormant roots of a scene file, and the other files that they needed. Throws Error.
    NO_SCRIPT static List<Ref<SceneObject>> BuildScene(BundleFile& bundle, const std::string& path,
                                                       List<std::string>* used = nullptr);
    // Nothing if the application has none.
    NO_SCRIPT static Shared<BundleFile> File();
    // Puts these files in place of the packaged ones, until the engine ends or UsePackagedFiles.
    NO_SCRIPT static void UseFiles(Map<std::string, Bytes> files);
    NO_SCRIPT static void UsePackagedFiles();
};

}  // namespace kage
