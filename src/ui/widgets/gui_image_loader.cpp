/*
 * Shows pictures by path on the element's image. GUIImageLoader takes a picture from its cache or
 * loads it, numbering its requests so that a late result cannot replace a newer one;
 * ItemIconSetter and Avatar2DViewer sit on top and reach it through SetImagePath.
 */
#include "ui/widgets/gui_image_loader.h"

#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "engine/canvas/image.h"
#include "engine/core/scene_object.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "ui/widgets/gui_sprite_name.h"

namespace kage {

Ref<Image> GUIImageLoader::GetImage() const { return GetComponent<Image>(); }

void GUIImageLoader::AdaptImageSize() {
    if (const Ref<Image> image = GetImage()) image->SetNativeSize();
}

void GUIImageLoader::OnCreated() {
    // A picture that was asked for while the element was hidden holds over the default.
    if (mDeaultImageName.empty() || mLatestRequest != 0) return;
    const Ref<PlayerPrefsManager> settings = PlayerPrefsManager::Instance();
    std::string language = settings ? settings->SelectLanguage() : "";
    if (language.empty()) language = "zh";
    Load(ResourcesDefine::mDynamicUISpritePath + language + "/" + mDeaultImageName, nullptr, mLoadAsync);
}

void GUIImageLoader::SetImagePath(std::string path, Action callback) {
    // A path equal to the current one returns without the callback. An empty one leaves the
    // picture but clears mImagePath, so the same path can be asked for again.
    if (std::exchange(mImagePath, path) == path || path.empty()) return;
    if (!mCache.Contains(path)) return Load(path, std::move(callback), false);

    // Makes a load still under way out of date, or it would replace the cached picture later.
    ++mLatestRequest;
    const Shared<Sprite> cached = mCache.At(path);
    if (!cached || cached->name == "null")
        LogManager::LogError("GUIImageLoader SetImagePath() cache is null !!!!, path = ", mImagePath);
    if (const Ref<Image> image = GetImage()) image->SetOverrideSprite(cached);
    callback();
}

void GUIImageLoader::Load(const std::string& path, Action callback, bool async) {
    const auto complete = [this, request = ++mLatestRequest, callback](const Any& asset, const Any&) {
        // If A is request 1 and B request 2, A arriving late compares 1 with 2 and is dropped
        // together with its callback.
        if (request == mLatestRequest) Show(asset, callback);
    };
    IResManager::Instance()->LoadAsset(path, {this, complete}, {}, IResExtend::Png, true, async);
}

void GUIImageLoader::Show(const Any& asset, const Action& callback) {
    if (asset.IsNull()) return LogManager::LogError("GUIImageLoader LoadModelComplete() o is null!!!!", mImagePath);
    const Ref<Image> image = GetImage();
    if (!image) return;
    image->SetSprite(asset.As<Shared<Sprite>>());
    // A cached picture set earlier as the override would hide the new sprite.
    image->SetOverrideSprite(nullptr);
    if (mUseNativeSize) image->SetNativeSize();
    callback();
}

void ItemIconSetter::OnFirstFrame() {
    mLoader = Object()->GetComponentInChildren<GUIImageLoader>();
    mSpriteName = Object()->GetComponentInChildren<GUISpriteName>();
    // Applies a path that was set before mLoader was known.
    SetIconPath(iconPath);
}

void ItemIconSetter::SetIconPath(std::string path) {
    iconPath = std::move(path);
    if (mLoader && !iconPath.empty()) mLoader->SetImagePath(iconPath);
}

void ItemIconSetter::SetQualityColor(std::string spriteName) {
    if (!mSpriteName) mSpriteName = Object()->GetComponentInChildren<GUISpriteName>();
    if (mSpriteName) mSpriteName->SetSpriteName(std::move(spriteName));
}

void Avatar2DViewer::Load(std::string path, bool bNativeSize) {
    const Ref<GUIImageLoader> loader = GetComponent<GUIImageLoader>();
    if (!loader || path.empty() || path == mOldPath) return;
    // Both fields are set before the request, as a cached picture runs OnLoaded before
    // SetImagePath returns.
    mOldPath = path;
    mNativeSize = bNativeSize;
    loader->SetImagePath(std::move(path), {this, &Avatar2DViewer::OnLoaded});
}

void Avatar2DViewer::OnLoaded() {
    if (mNativeSize) GetComponent<GUIImageLoader>()->AdaptImageSize();
    SetVisible(true);
}

// Scale zero hides the element without deactivating it.
void Avatar2DViewer::SetVisible(bool flag) { Transform()->SetLocalScale(flag ? Vector3::One() : Vector3::Zero()); }

}  // namespace kage
