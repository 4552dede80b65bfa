// The records of rich text: the sprite atlases and link styles, which are assets, and what a text makes of them.
// Corners go top left, top right, bottom right, bottom left.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/annotations.h"
#include "base/list.h"
#include "base/math.h"
#include "base/shared.h"

namespace kage {

class Sprite;
class Texture;

// One frame.
struct SpriteInfor {
    SAVED int ID = 0;
    SAVED std::string name;
    SAVED Vector2 pivot{};
    SAVED Rect rect{};
    SAVED Shared<Sprite> sprite;
    SAVED std::string tag;
    SAVED std::array<Vector2, 4> uv{};
    SAVED uint8_t Index = 0;
};

// What a sprite tag names. Its width and height are multiples of its size.
struct SpriteInforGroup {
    SAVED std::string tag;
    SAVED List<SpriteInfor> listSpriteInfor;
    SAVED float width = 1;
    SAVED float height = 1;
    SAVED float size = 24;
    SAVED Vector2 offect{};
};

struct SpriteAsset {
    // The number in its sprite tags.
    SAVED int ID = 0;
    SAVED bool _IsStatic = false;
    SAVED Shared<Texture> texSource;
    SAVED List<SpriteInforGroup> listSpriteGroup;
};

// The style of one type of link. In `formal`, "{0}" stands for the link's content.
struct HrefInfor {
    SAVED std::string tag;
    SAVED std::string formal;
    SAVED std::string color;
};

struct HrefAsset {
    // The number in the link tags that it styles.
    SAVED int ID = -1;
    SAVED List<HrefInfor> listHresGroup;
};

// One sprite in a text.
struct SpriteTagInfo {
    int _ID = 0;
    std::string _Tag;
    Vector2 _Size{};
    // In the text's local units; all zero if the layout cut it off.
    std::array<Vector3, 4> _Pos{};
    std::array<Vector2, 4> _UV{};
    Vector3 _Offect{};
};

// One link in a text.
struct HrefInfo {
    int startIndex = 0;
    int endIndex = 0;
    std::string type;
    std::string content;
    std::string param;
    // In world space, one for each line.
    List<Rect> boxes;
};

}  // namespace kage
