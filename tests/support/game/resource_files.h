// Runs the real resource manager over content that a test writes inline.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/ref.h"
#include "pack/packer.h"

namespace kage {

class Engine;
class SceneObject;

class ResourceFiles {
public:
    // Everything is written below `folder`.
    explicit ResourceFiles(const std::filesystem::path& folder);

    // A file of the content folder, such as "assets/Prefab/UI/Login.prefab" or "scenes/Start.scene".
    void Add(const std::string& path, std::string_view content) const;
    // The sample's own file at `path`, as the content folder holds it; false when the sample has no such file.
    bool AddFromSample(const std::string& path) const;

    // Packs the files, and leaves them in the data folder as a patch would. Throws Error if they do not pack.
    void Install() const;
    // Installs them, and creates and prepares IResManager with the managers that it needs. Nothing ticks it.
    void Start(Engine& engine) const;
    // Once started: a copy of the template that IResManager loads at `name` ("Prefab/HUD/HUDUI"); none when it
    // loads no template at once.
    Ref<SceneObject> Instantiate(std::string_view name) const;

private:
    pack::Options mOptions;
};

}  // namespace kage
