// The one door through which the client asks for content, by logical path. The operations do nothing here; an
// implementation derives from it and makes itself the instance.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/any.h"
#include "base/bytes.h"
#include "base/delegate.h"
#include "base/list.h"
#include "engine/core/component.h"

namespace kage {

// The asset (null if there is none) and the caller's own object. It may run before the request returns. A template is
// a Ref<SceneObject> to instantiate; any other asset is a Shared.
using LoadComplete = Delegate<void(const Any& asset, const Any& userObject)>;
using LoadTaskComplete = Action;
// From 0 to 1.
using LoadTaskProgress = Delegate<void(float progress)>;
using LoadSceneComplete = Action;
using PrepareComplete = Action;
using PrepareError = Action;

// The extensions that say how a request is served. A logical path never carries one.
struct IResExtend {
    static constexpr std::string_view Bytes = ".bytes";
    static constexpr std::string_view Lua = ".lua.txt";
    static constexpr std::string_view Png = ".png";
    static constexpr std::string_view Jpg = ".jpg";
    static constexpr std::string_view Json = ".json";
    static constexpr std::string_view MP3 = ".mp3";
    static constexpr std::string_view MP4 = ".mp4";
    static constexpr std::string_view Ogg = ".ogg";
    static constexpr std::string_view Prefab = ".prefab";
    static constexpr std::string_view Asset = ".asset";
    static constexpr std::string_view RenderTexture = ".renderTexture";
    static constexpr std::string_view Mat = ".mat";
    static constexpr std::string_view Anim = ".anim";
    static constexpr std::string_view Controller = ".controller";
};

// For scripts.
struct AssetsLoadedData {
    std::string name;
    Any asset;
};

// Creating one adds the working implementation to its object. A load without a callback does nothing at all.
class IResManager : public Component {
public:
    // Empty until an implementation is created.
    PROPERTY static Ref<IResManager> Instance() { return sInstance; }
    static void SetInstance(Ref<IResManager> instance) { sInstance = instance; }

    // Reads the index of stored files and the manifest, and then calls just one of the two.
    virtual void Prepare(PrepareComplete cb, PrepareError error);

    // An image (".png", ".jpg") is answered with a Sprite, and a table (".bytes") with a TextAsset before this returns.
    virtual void LoadAsset(std::string_view filePath, LoadComplete cb, Any obj, std::string_view extend, bool cacheObj,
                           bool async);
    // Queues the request. One is served each frame, synchronously.
    virtual void LoadAssetSync(std::string_view filePath, LoadComplete cb, Any obj, std::string_view extend,
                               bool cacheObj);
    // For panels, which are cached for good.
    virtual void LoadUIAsset(std::string_view filePath, LoadComplete cb, Any obj, std::string_view extend, bool async);
    // Loads templates into the cache, a few each frame. Tasks run one after another.
    virtual void LoadTask(const List<std::string>& list, LoadTaskComplete complete, LoadTaskProgress progress);

    // Calls back at once; the scene takes the old one's place at the end of the frame.
    virtual void LoadScene(std::string_view name, LoadSceneComplete cb);
    virtual void UnLoadScene(std::string_view name);

    // The location of a downloadable film; nothing if the index lacks it.
    virtual std::optional<std::string> GetVideoPath(std::string_view filePath);
    // A clip that comes with the application.
    void LoadVideo(std::string_view path, LoadComplete cb, Any obj);

    // Opens the script bundle.
    virtual void SetLuaData();
    virtual std::optional<Bytes> LoadLua(std::string_view key);
    virtual std::optional<std::string> LoadLuaText(std::string_view key);

    // Opens the table bundle.
    virtual void SetConfigData();
    virtual void LoadConfigData(std::string_view key, LoadComplete cb, Any obj);

    virtual void OnUpdate();
    virtual void UnLoad(std::string_view path);
    virtual void UnLoad(const List<std::string>& paths);
    virtual void CombineOnlineManifest();

private:
    void OnCreated() override;

    static inline Ref<IResManager> sInstance;
};

}  // namespace kage
