// The one door through which the client asks for content, by logical path. The operations do nothing here; an
// implementation derives from it and makes itself the instance.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/any.h"
#include "base/bytes.h"
#include "base/delegate.h"
#include "engine/core/component.h"

namespace kage {

// The asset (null if there is none) and the caller's own object. It may run before the request returns.
using LoadComplete = Delegate<void(const Any& asset, const Any& userObject)>;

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
};

class IResManager : public Component {
public:
    // Empty until an implementation is created.
    PROPERTY static Ref<IResManager> Instance() { return sInstance; }
    static void SetInstance(Ref<IResManager> instance) { sInstance = instance; }

    // A table (".bytes") is answered with a TextAsset before this returns.
    virtual void LoadAsset(std::string_view filePath, LoadComplete cb, Any obj, std::string_view extend, bool cacheObj,
                           bool async);

    // Opens the table bundle.
    virtual void SetConfigData();
    virtual void LoadConfigData(std::string_view key, LoadComplete cb, Any obj);

private:
    static inline Ref<IResManager> sInstance;
};

}  // namespace kage
