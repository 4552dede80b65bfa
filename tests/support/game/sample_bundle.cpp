/*
 * Expands the sample's descriptions in memory and loads assets from the files that result.
 * Descriptions are expanded as they are added, with the library as it is then, so a replaced
 * library file affects only later ones.
 */
#include "support/game/sample_bundle.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "base/files.h"
#include "engine/assets/bundle_file.h"
#include "engine/core/scene_object.h"
#include "pack/description.h"
#include "support/base/folders.h"

namespace kage {

SampleBundle::SampleBundle() {
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "sample" / "lib")) {
        // Keyed by the path that descriptions require, such as lib/village.lua.
        mLibrary.emplace("lib/" + entry.path().filename().string(), *ReadFile(entry.path()));
    }
}

void SampleBundle::SetLibrary(const std::string& path, std::string_view source) {
    mLibrary.insert_or_assign(path, ToBytes(source));
}

bool SampleBundle::AddFromSample(const std::string& path) {
    const std::optional<Bytes> source = ReadFile(SourceFolder() / "sample/assets" / (path + ".lua"));
    if (source) Add(path, *source);
    return source.has_value();
}

void SampleBundle::Add(const std::string& path, ByteView description) {
    for (auto& [name, content] : pack::ExpandDescription(path + ".lua", description, mLibrary)) {
        // One description may stand for several files; a name that is already there takes the new
        // content.
        mFiles.Set(name, std::move(content));
    }
}

bool SampleBundle::AddFile(const std::string& path) {
    std::optional<Bytes> content = ReadFile(SourceFolder() / "sample/assets" / path);
    // Stored under its own path without expansion, unlike a description.
    if (content) mFiles.Set(path, std::move(*content));
    return content.has_value();
}

Any SampleBundle::Load(std::string_view name) const {
    // A new bundle is built for each call, so files added since the last one are found.
    return BundleFile::FromFiles(std::string(name) + ".bundle", mFiles)->Load(name);
}

Ref<SceneObject> SampleBundle::Instantiate(std::string_view name) const {
    const Ref<SceneObject> original = Load(name).As<Ref<SceneObject>>();
    return original ? SceneObject::Instantiate(original) : nullptr;
}

Ref<SceneObject> SampleBundle::InstantiateFromSample(std::string_view name,
                                                     std::initializer_list<std::string_view> others) {
    bool whole = true;
    const auto add = [&](std::string_view path) {
        const bool added = AddFromSample(std::string(path));
        EXPECT_TRUE(added) << path;
        // Adding comes before this test, so every missing description is reported, not just the
        // first.
        whole = whole && added;
    };
    add(name);
    for (const std::string_view path : others) add(path);
    return whole ? Instantiate(name) : nullptr;
}

}  // namespace kage
