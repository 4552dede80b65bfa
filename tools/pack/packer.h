// Turns a content folder into what an application and its patch server need.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kage::pack {

struct Options {
    std::filesystem::path content;
    // Gets the folders packaged/, server/ and cache/, from which all else is removed.
    std::filesystem::path output;
    std::string appVersion = "1.0.0";
    // If empty, the last run's version, raised when a downloadable file has changed.
    std::string resourceVersion;
    // Downloadable files whose names begin with one of these also come with the application.
    std::vector<std::string> shipped;
};

struct Report {
    // Each names its file. If there are any, packaged/ and server/ are as they were.
    std::vector<std::string> problems;
    std::string resourceVersion;
    int downloadableCount = 0;
    // Files written, and descriptions expanded or meshes baked, because no earlier run had left them.
    int writtenCount = 0;
    int madeCount = 0;
};

// It needs a running engine.
Report Pack(const Options& options);

}  // namespace kage::pack
