// The sample's own shaders, for the pictures tests that draw with them.
#pragma once

#include <filesystem>

#include "base/files.h"
#include "engine/render/shader.h"
#include "support/base/folders.h"

namespace kage {

// Registers every shader of the sample's shader folder under its file name, as the packed world would.
inline void RegisterSampleShaders() {
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "sample" / "shaders")) {
        Shader::Register(Shader::Parse(*ReadTextFile(entry.path()), entry.path().filename().string()));
    }
}

}  // namespace kage
