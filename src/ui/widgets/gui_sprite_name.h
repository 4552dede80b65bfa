// Shows in the image of its object one picture of an atlas, chosen by name.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace kage {

class UIAtlas;

class GUISpriteName : public Component {
public:
    PROPERTY const std::string& SpriteName() const { return mSpriteName; }
    void SetSpriteName(std::string name);

    SAVED Shared<UIAtlas> mAtlas;
    SAVED std::string mSpriteName;
};

}  // namespace kage
