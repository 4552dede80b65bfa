// Shows a picture by its resource path.
#pragma once

#include "base/delegate.h"
#include "base/map.h"
#include "engine/core/component.h"

namespace kage {

class GUISpriteName;
class Image;
struct Sprite;

class GUIImageLoader : public Component {
public:
    // Loaded at creation, from the folder of the player's language.
    SAVED std::string mDeaultImageName;
    SAVED bool mUseNativeSize = false;
    // Concerns only the default picture.
    SAVED bool mLoadAsync = false;

    // Pictures that all loaders show without asking for a resource. The first of a path stays.
    static inline Map<std::string, Shared<Sprite>> mCache;
    static void AddCache(std::string_view path, Shared<Sprite> sprite) { mCache.TryAdd(path, std::move(sprite)); }
    static void UnLoad() { mCache.Clear(); }

    // The callback runs when the picture is in place; not for an empty or repeated path, nor if a later call wins.
    void SetImagePath(std::string path, Action callback = {});
    Ref<Image> GetImage() const;
    void AdaptImageSize();

private:
    void OnCreated() override;

    void Load(const std::string& path, Action callback, bool async);
    void Show(const Any& asset, const Action& callback);

    std::string mImagePath;
    int mLatestRequest = 0;
};

// An item's icon and its quality frame, both at or below its element.
class ItemIconSetter : public Component {
public:
    SAVED std::string iconPath;

    void SetIconPath(std::string path);
    void SetQualityColor(std::string spriteName);

private:
    void OnFirstFrame() override;

    Ref<GUIImageLoader> mLoader;
    Ref<GUISpriteName> mSpriteName;
};

// A portrait that becomes visible when its picture has arrived.
class Avatar2DViewer : public Component {
public:
    void Load(std::string path, bool bNativeSize);
    void SetVisible(bool flag);

private:
    void OnLoaded();

    std::string mOldPath;
    bool mNativeSize = false;
};

}  // namespace kage
