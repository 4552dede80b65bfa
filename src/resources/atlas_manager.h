// Atlases: many pictures in one texture, and the description that says where each lies.
#pragma once

#include <string>
#include <string_view>

#include "base/math.h"
#include "engine/core/manager.h"

namespace kage {

class Texture;
struct Sprite;

// In pixels, from the texture's lower left.
struct UVData {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Left, bottom, right, top.
    Vector4 border;

    Shared<Sprite> CutFrom(Shared<Texture> texture) const;
};

using UVTable = Map<std::string, Shared<UVData>>;

// A data asset. A malformed line is logged and left out; of two lines of one name the first counts.
class UIAtlas {
public:
    // Builds UVDic, once.
    void InitSerialize();

    // "name,x,y,width,height,left,bottom,right,top"
    SAVED List<std::string> UVS;
    bool Serialized = false;
    UVTable UVDic;
};

class AtlasManager : public Manager<AtlasManager> {
public:
    // Nothing for a name that the atlas lacks. An atlas is parsed at its first use and never again.
    Shared<UVData> GetUVData(Shared<UIAtlas> atlas, std::string_view name);
    // The picture of that name as a new sprite; nothing if it, the atlas or the texture is missing.
    Shared<Sprite> CutSprite(Shared<Texture> texture, Shared<UIAtlas> atlas, std::string_view name);

private:
    Map<Shared<UIAtlas>, UVTable> UVDic;
};

}  // namespace kage
