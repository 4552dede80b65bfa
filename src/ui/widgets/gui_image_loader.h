// Shows a picture by its resource path.
#pragma once

#include "engine/core/component.h"

namespace kage {

class GUIImageLoader : public Component {
public:
    // Forgets the pictures that all loaders share.
    static void UnLoad();
};

}  // namespace kage
