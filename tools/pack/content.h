// A content folder, read and with its descriptions expanded.
#pragma once

#include <filesystem>

#include "pack/files.h"
#include "pack/output_folder.h"

namespace kage::pack {

// Each set of files is keyed by the paths under which the client asks for them.
struct Content {
    // XML, by the path below tables/.
    Files tables;
    Files scripts;
    // What is downloaded.
    Files assets;
    // What comes with the application: builtin/, scenes/ and shaders/.
    Files builtIn;
    // Full-screen films, which the application keeps as loose files beside its bundles.
    Files films;
};

Content ReadContent(const std::filesystem::path& folder, OutputFolder& cache, Problems& problems);

}  // namespace kage::pack
