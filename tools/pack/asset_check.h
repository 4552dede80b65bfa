// Proves assets by loading them as the client would.
#pragma once

#include "base/shared.h"
#include "pack/content.h"
#include "pack/store.h"

namespace kage {
class BundleFile;
}

namespace kage::pack {

// Makes every asset of the content loadable while it lives. It needs a running engine.
class OpenContent {
public:
    explicit OpenContent(const Content& content);
    ~OpenContent();

    // The built-in files' bundle for a path that is nowhere.
    BundleFile& HolderOf(std::string_view path) const;

private:
    Shared<BundleFile> mAssets;
};

// For each file of `assets` and `builtIn`, the files that it refers to.
Dependencies CheckAssets(const Content& content, Problems& problems);

}  // namespace kage::pack
