// The loaded scenes, and the switch from one to the next. What a scene holds is the asset layer's business.
#pragma once

#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/list.h"
#include "base/shared.h"
#include "engine/core/request.h"

namespace kage {

class SceneObject;

enum class SceneLoadMode { Single, Additive };

class SceneLoad final : public Request {
public:
    bool IsDone() const override { return mDone; }
    // Stays at 0.9 while the load is held back.
    float Progress() const override { return mDone ? 1 : 0.9f; }
    // The scene could not be built, and the old one is still there.
    PROPERTY bool Failed() const { return mFailed; }

    // While false, this load and those behind it wait.
    bool AllowActivation = true;

private:
    friend class Scenes;

    bool mDone = false;
    bool mFailed = false;
};

class Scenes {
public:
    // Makes the dormant roots of a scene, or throws.
    using Builder = Delegate<List<Ref<SceneObject>>()>;

    // At the end of the frame the scene is built, a Single load destroys all that is not kept across scenes, and the
    // new objects run their creation steps.
    NO_SCRIPT static Shared<SceneLoad> Load(std::string name, Builder build,
                                            SceneLoadMode mode = SceneLoadMode::Single);
    static void Unload(std::string_view name);

    // The last scene loaded as Single. New objects belong to it.
    PROPERTY static std::string ActiveName();
    static bool IsLoaded(std::string_view name);
    static List<Ref<SceneObject>> Roots(std::string_view name);

    // Raised after the new scene's creation steps.
    static Event<void(const std::string&, SceneLoadMode)> Loaded;

private:
    friend class Engine;

    static void FinishLoads();
    static void Reset();
};

}  // namespace kage
