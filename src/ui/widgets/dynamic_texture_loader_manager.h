// Gives the image of its object a picture out of the atlas of the player's language.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace kage {

class Texture;
class UIAtlas;
struct Sprite;

// An atlas is loaded once for each name, so another language shows only after Clear.
class DynamicTextureLoaderManager : public Component {
public:
    // Another picture of the same atlas; nothing if that is not loaded or lacks the name.
    Shared<Sprite> CreateSprite(std::string_view spriteName) const;
    static void Clear();

    SAVED std::string m_UIAtlasName;
    SAVED std::string m_SpriteName;

private:
    void OnCreated() override;
    void LoadAtlas() const;

    static inline Map<std::string, Shared<Texture>> m_UIAtlasMap;
    static inline Map<std::string, Shared<UIAtlas>> m_UIAtlasConfig;
};

}  // namespace kage
