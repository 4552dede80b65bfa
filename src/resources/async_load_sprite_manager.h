// Cuts the sprites of atlas groups one a frame, so that a panel full of icons does not stall when it opens.
#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/shared.h"

namespace kage {

class Texture;
class UIAtlas;
struct Sprite;

// Gets nothing for a name that the atlas lacks.
using SpriteCreateNextCall = Delegate<void(Shared<Sprite> sprite)>;

struct AtlasConfig {
    Shared<Texture> texture;
    Shared<UIAtlas> atlas;
};

// Groups are worked through in the order in which they were asked for, each from its first name.
class AsyncLoadSpriteManager {
public:
    // Calls back at once if the sprite has been made. A group cuts from the atlas of its first request.
    static void AddNextCall(const std::string& group, const std::string& name, SpriteCreateNextCall callback,
                            Shared<Texture> texture, Shared<UIAtlas> atlas);
    static void RemoveCallback(std::string_view group, std::string_view name, const SpriteCreateNextCall& callback);

    static Shared<Sprite> GetSprite(std::string_view group, std::string_view name);
    // True also once the name has been found missing.
    static bool HasSprite(std::string_view group, std::string_view name);
    // A name that the group has keeps its sprite.
    static void AddSprite(std::string_view group, std::string_view name, Shared<Sprite> sprite);

    // Forgets the group's sprites, and those who wait for them.
    static void Clear(std::string group);
    static void ClearAll();
};

}  // namespace kage
