/*
 * Formats a number as text and sets a picture for each character, placed from left to right by the
 * widths of those before. SetNumber drives the rest: it adds the digits that are missing, hides
 * the surplus, sizes the object and then puts plates behind the digits. The styles are prepared
 * when digits are first created, either from the stored sprites or from an atlas beside this
 * component.
 */
#include "ui/widgets/custom_image_number.h"

#include "engine/canvas/image.h"
#include "engine/core/scene_object.h"
#include "game_tools/game_tools.h"
#include "ui/widgets/dynamic_texture_loader_manager.h"

namespace kage {

namespace {

constexpr int kCommaIndex = 10;
constexpr const char* kPlateName = "NumBg";

int SpriteIndexOf(char character) {
    if (character == ',') return kCommaIndex;
    return character >= '0' && character <= '9' ? character - '0' : 0;
}

// With the pivot and both anchors at one point, the rectangle does not stretch with its parent,
// and its anchored position is measured from that point.
void Pin(Ref<RectTransform> rectangle, Vector2 point) {
    rectangle->SetPivot(point);
    rectangle->SetAnchors(point, point);
}

}  // namespace

const List<Shared<Sprite>>* CustomImageNumber::Style() const {
    return StyleIndex == 0 ? &numbers : StyleIndex == 1 ? &numbers1 : StyleIndex == 2 ? &numbers2 : nullptr;
}

void CustomImageNumber::InitStyle() {
    // The atlas is loaded only when the object is first active.
    const auto atlas = GetComponent<DynamicTextureLoaderManager>();
    // While an atlas is there but the object is inactive this stays false, so the next
    // CreateNumberNum cuts the pictures again.
    initStyle = !atlas || Object()->ActiveInHierarchy();
    if (!atlas) return;
    const auto cut = [atlas](List<Shared<Sprite>>& sprites, const List<std::string>& names) {
        // The sprite list's length decides how many are cut, so names beyond it are ignored.
        for (int i = 0; i < sprites.Count(); ++i) sprites[i] = atlas->CreateSprite(names.Get(i));
    };
    cut(numbers, style1Names);
    cut(numbers1, style1Names1);
    cut(numbers2, style1Names2);
}

Ref<Image> CustomImageNumber::AddImage(std::string name, Color32 color) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), Rectangle());
    object->SetLayer(Object()->Layer());
    const Ref<Image> image = object->AddComponent<Image>();
    image->SetColor(color.ToColor());
    return image;
}

void CustomImageNumber::CreateNumberNum(int size) {
    if (!initStyle) InitStyle();
    for (int i = 0; i < size; ++i) {
        const Ref<Image> digit = mImageNums.Add(AddImage("ImageNumberItem", itemColor));
        Pin(digit->Rectangle(), {0, 0.5f});
        if (Style() && !Style()->IsEmpty()) {
            // A first picture gives the new digit a size before it has a number to show.
            digit->SetSprite((*Style())[0]);
            digit->SetNativeSize();
        }
        digit->Object()->SetActive(false);
    }
}

void CustomImageNumber::SetNumber(int num) {
    // The last number starts out as none, so the first one is drawn even if it is 0.
    if (std::exchange(mLastNum, num) == num) return;
    const std::string text = GameTools::IntMoney2String(num);
    const int length = static_cast<int>(text.size());
    // Five characters with three digits at hand add two; a shorter text gives a negative size,
    // which adds none.
    CreateNumberNum(length - mImageNums.Count());

    float x = 0;
    for (int i = 0; i < mImageNums.Count(); ++i) {
        const Ref<Image> digit = mImageNums[i];
        digit->Object()->SetActive(i < length);
        if (i >= length || !Style() || !Style()->HasIndex(SpriteIndexOf(text[i]))) continue;
        digit->SetSprite((*Style())[SpriteIndexOf(text[i])]);
        digit->SetNativeSize();
        digit->Rectangle()->SetAnchoredPosition({x, 0});
        // Pictures 20, 8 and 20 wide stand at 0, 20 and 28.
        x += digit->Rectangle()->Size().x;
    }
    const Vector2 first = mImageNums[0]->Rectangle()->Size();
    // Counts each character as wide as the first: five of them, with a first picture 20 wide, give
    // 100.
    Rectangle()->SetSizeDelta({length * first.x, first.y});
    // Comes last because it centres each digit on its plate, in place of the position set above.
    SetImgNumBg();
}

void CustomImageNumber::HideAllImages() {
    for (const Ref<Image> digit : mImageNums) digit->Object()->SetActive(false);
}

void CustomImageNumber::SetImgNumBg() {
    if (!createNumBg || !imgBgSprite) return;
    for (const Ref<Image> digit : mImageNums) {
        // Looks at the digit's own flag, so the plates are made even while a parent is inactive.
        if (!digit->Object()->ActiveSelf()) continue;
        const Ref<RectTransform> rectangle = digit->Rectangle();
        // The parent's name shows that a digit has its plate already; without this test each new
        // number would add another.
        if (rectangle->Parent()->Object()->Name() != kPlateName) {
            const Ref<Image> plate = AddImage(kPlateName, imgColor);
            plate->SetSprite(imgBgSprite);
            plate->Rectangle()->SetSizeDelta(imgBgSize);
            plate->Rectangle()->SetLocalPosition({});
            rectangle->SetParent(plate->Transform(), false);
        }
        Pin(rectangle, {0.5f, 0.5f});
        rectangle->SetLocalPosition({});
        rectangle->SetLocalScale(Vector3::One());
    }
}

}  // namespace kage
