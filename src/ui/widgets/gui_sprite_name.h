// Shows in the image of its object one picture of an atlas, chosen by name, or one of a list, chosen by index.
#pragma once

#include "base/map.h"
#include "engine/core/component.h"

namespace kage {

class Image;
class UIAtlas;
struct Sprite;

// The image must show a picture already: the others are cut from that one's texture.
class GUISpriteName : public Component {
public:
    PROPERTY const std::string& SpriteName() const { return mSpriteName; }
    void SetSpriteName(std::string name);
    PROPERTY int SpriteIndex() const { return mSpriteIndex; }
    void SetSpriteIndex(int index);
    // Whether the image shows another picture than the current name's: while that one is still being cut, or when
    // the atlas lacks the name, the image keeps what it showed before (for a fresh copy, the whole sheet).
    bool ShowsStalePicture() const;

    SAVED Shared<UIAtlas> mAtlas;
    // If set, the pictures are cut over several frames and shared with the rest of that group.
    SAVED std::string GroupName;
    SAVED std::string mSpriteName;
    SAVED List<Shared<Sprite>> mSprites;

private:
    void OnDestroyed() override;

    // Nothing unless it shows a picture.
    Ref<Image> ShowingImage() const;
    void Show(Shared<Sprite> sprite);

    Map<std::string, Shared<Sprite>> mCache;
    std::optional<std::string> mLastName;
    int mSpriteIndex = 0;
    int mLastSpriteIndex = -1;
};

}  // namespace kage
