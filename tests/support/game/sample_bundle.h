// A bundle of the sample's content made in memory, as pack would make it, for tests that load the sample's templates
// and pictures without the resource manager or a packed folder.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/any.h"
#include "base/bytes.h"
#include "base/map.h"
#include "base/ref.h"
#include "pack/files.h"

namespace kage {

class SceneObject;

class SampleBundle {
public:
    // Reads the sample's libraries (sample/lib), which its descriptions require.
    SampleBundle();

    // Puts `source` in place of the sample's library at `path` ("lib/village.lua") for the descriptions added after,
    // as a test's stand-in for what the library makes.
    void SetLibrary(const std::string& path, std::string_view source);

    // The files that the sample's description of `path` stands for: "Prefab/UI/JoyStickPanel.prefab" for
    // sample/assets/Prefab/UI/JoyStickPanel.prefab.lua. False when the sample has no such description.
    bool AddFromSample(const std::string& path);
    // The files that `description` stands for, as the description of `path`.
    void Add(const std::string& path, ByteView description);
    // The sample's own file at `path` below sample/assets, as it stands (a material); false when there is none.
    bool AddFile(const std::string& path);

    // The asset of that name, from a bundle of the files added so far; nothing when they do not hold it.
    Any Load(std::string_view name) const;
    // A copy of the template of that name; none when the files do not hold it.
    Ref<SceneObject> Instantiate(std::string_view name) const;
    // A copy of the sample's template `name`, once its description and those of `others` (the pictures and sounds
    // that it shows) are added; none, with a failure of the test for each description that the sample lacks, where
    // one is missing.
    Ref<SceneObject> InstantiateFromSample(std::string_view name, std::initializer_list<std::string_view> others = {});

private:
    pack::Files mLibrary;
    Map<std::string, Bytes> mFiles;
};

}  // namespace kage
