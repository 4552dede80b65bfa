// Loads assets from files that a test writes inline.
#pragma once

#include <gmock/gmock.h>

#include "engine/assets/bundle_file.h"
#include "engine/render/texture.h"
#include "support/base/log_capture.h"
#include "support/engine/engine_test.h"

namespace kage {

class AssetTest : public EngineTest {
protected:
    using Sources = std::initializer_list<std::pair<std::string, std::string>>;

    static Map<std::string, Bytes> ToFiles(Sources sources) {
        Map<std::string, Bytes> files;
        for (const auto& [path, text] : sources) files.Set(path, ToBytes(text));
        return files;
    }
    static Shared<BundleFile> Open(Sources sources) { return BundleFile::FromFiles("test.bundle", ToFiles(sources)); }
    // The returned string owns its characters, so the image outlives the temporary texture and its
    // encoded bytes.
    static std::string Png(int width, int height) { return std::string(AsText(Texture(width, height).EncodePng())); }

    // Lives as long as the test, so the errors of several loads add up. A loop over cases has to
    // clear it before each one.
    LogCapture mLog;
};

}  // namespace kage
