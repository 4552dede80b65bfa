/*
 * Reads the builders of sample/lib, expands the description of each wanted asset into named files,
 * and loads the template from a bundle of them all. The library is read anew on each call and is
 * needed before the first expansion.
 */
#include "support/game/sample_template.h"

#include <filesystem>
#include <string>

#include "base/files.h"
#include "engine/assets/bundle_file.h"
#include "engine/core/scene_object.h"
#include "pack/description.h"
#include "support/base/folders.h"

namespace kage {

Ref<SceneObject> SampleTemplate(std::string_view path, std::initializer_list<std::string_view> uses) {
    pack::Files library;
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "sample" / "lib")) {
        library.emplace("lib/" + entry.path().filename().string(), *ReadFile(entry.path()));
    }
    Map<std::string, Bytes> files;
    const auto add = [&](std::string_view asset) {
        const std::string description = std::string(asset) + ".lua";
        const std::optional<Bytes> source = ReadFile(SourceFolder() / "sample/assets" / description);
        // An asset without a description is skipped silently: a misspelt one is just absent from
        // the bundle.
        if (!source) return;
        for (auto& [name, content] : pack::ExpandDescription(description, *source, library)) {
            files.Set(name, std::move(content));
        }
    };
    add(path);
    for (const std::string_view asset : uses) add(asset);
    return BundleFile::FromFiles("panel.bundle", std::move(files))->Load(path).As<Ref<SceneObject>>();
}

}  // namespace kage
