/*
 * Replaces the image's sprite with another cut from the same texture, or with one from the list. A
 * name is either cut at once and kept in mCache, or, with a GroupName, requested from
 * AsyncLoadSpriteManager, which is given Show as the callback. The last name and index applied are
 * remembered, so repeating them costs nothing.
 */
#include "ui/widgets/gui_sprite_name.h"

#include "engine/canvas/image.h"
#include "engine/core/scene_object.h"
#include "resources/async_load_sprite_manager.h"
#include "resources/atlas_manager.h"

namespace kage {

Ref<Image> GUISpriteName::ShowingImage() const {
    const Ref<Image> image = GetComponent<Image>();
    return image && image->Sprite() ? image : nullptr;
}

void GUISpriteName::Show(Shared<Sprite> sprite) {
    // A missing sprite leaves the image as it is. Emptying it would make ShowingImage return
    // nothing, and no later name could be cut.
    if (const Ref<Image> image = GetComponent<Image>(); image && sprite) image->SetSprite(std::move(sprite));
}

void GUISpriteName::SetSpriteName(std::string name) {
    // Kept even if it cannot be shown yet. As mLastName changes only past the check below, the
    // same name can be set again once the atlas and a picture are there.
    mSpriteName = name;
    const Ref<Image> image = ShowingImage();
    if (!mAtlas || !image || mLastName == name) return;
    const std::optional<std::string> formerName = std::exchange(mLastName, name);
    const Shared<Texture> texture = image->Sprite()->texture;

    if (!GroupName.empty()) {
        const SpriteCreateNextCall show{this, &GUISpriteName::Show};
        // Otherwise the former picture could arrive after this one.
        if (formerName) AsyncLoadSpriteManager::RemoveCallback(GroupName, *formerName, show);
        AsyncLoadSpriteManager::AddNextCall(GroupName, name, show, texture, mAtlas);
        return;
    }
    Shared<Sprite>& sprite = mCache[name];
    // A name that could not be cut leaves a null entry, so it is tried again when it comes up
    // after another name.
    if (!sprite) sprite = AtlasManager::Instance()->CutSprite(texture, mAtlas, name);
    Show(sprite);
}

bool GUISpriteName::ShowsStalePicture() const {
    const Ref<Image> image = ShowingImage();
    // Without an atlas a name is only kept, and an image without a picture shows none.
    if (!mAtlas || !image) return false;
    // The current name has not been applied yet, for instance because it was set before there was
    // an atlas.
    if (mLastName != mSpriteName) return true;
    const Shared<Sprite> wanted =
        GroupName.empty() ? mCache.Get(mSpriteName) : AsyncLoadSpriteManager::GetSprite(GroupName, mSpriteName);
    return !wanted || image->Sprite() != wanted;
}

void GUISpriteName::SetSpriteIndex(int index) {
    mSpriteIndex = index;
    const Ref<Image> image = ShowingImage();
    if (!mSprites.HasIndex(index) || !image || index == mLastSpriteIndex) return;
    mLastSpriteIndex = index;
    image->SetSprite(mSprites[index]);
}

void GUISpriteName::OnDestroyed() {
    if (!GroupName.empty()) AsyncLoadSpriteManager::Clear(GroupName);
    if (const Ref<Image> image = GetComponent<Image>()) image->SetSprite(nullptr);
}

}  // namespace kage
