// Shows a whole number as a row of pictures of digits.
#pragma once

#include "base/shared.h"
#include "engine/canvas/canvas_component.h"

namespace kage {

class Image;
struct Sprite;

class CustomImageNumber : public CanvasComponent {
public:
    // Three styles, each the digits 0 to 9 and then the comma.
    SAVED List<Shared<Sprite>> numbers;
    SAVED List<Shared<Sprite>> numbers1;
    SAVED List<Shared<Sprite>> numbers2;
    SAVED Color32 itemColor{255, 255, 255, 255};
    // Templates store it, but nothing reads it.
    SAVED int initSize = 0;
    // Shows with the next different number.
    int StyleIndex = 0;

    // A plate behind each digit. The plates are left to a layout on this object.
    SAVED bool createNumBg = false;
    SAVED Shared<Sprite> imgBgSprite;
    SAVED Color32 imgColor;
    SAVED Vector2 imgBgSize;

    // With a DynamicTextureLoaderManager beside it, the styles are these pictures of its atlas instead.
    SAVED List<std::string> style1Names;
    SAVED List<std::string> style1Names1;
    SAVED List<std::string> style1Names2;

    void SetNumber(int num);
    void HideAllImages();
    // Adds that many hidden digits.
    void CreateNumberNum(int size);
    void InitStyle();
    void SetImgNumBg();

private:
    // Nothing if StyleIndex names none.
    const List<Shared<Sprite>>* Style() const;
    Ref<Image> AddImage(std::string name, Color32 color);

    List<Ref<Image>> mImageNums;
    std::optional<int> mLastNum;
    bool initStyle = false;
};

}  // namespace kage
