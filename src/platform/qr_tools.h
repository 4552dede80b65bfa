// QR codes for the scripts.
#pragma once

#include <string_view>

#include "base/list.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/core/component.h"

namespace kage {

class RawImage;
class Texture;

class QRTools {
public:
    // Black on white, in a texture's order: the bottom row comes first.
    static List<Color32> Encode(std::string_view text, int width, int height);
};

class BarcodeCam : public Component {
public:
    // Shows `name` as black on transparent.
    void GenerateEnc(std::string_view name);

    SAVED Ref<RawImage> mRawIma;
    Shared<Texture> encoded;
};

}  // namespace kage
