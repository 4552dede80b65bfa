// The event layer over the engine's audio. The game posts named events on scene objects; banks say what they do.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/any.h"
#include "base/delegate.h"
#include "engine/core/component.h"
#include "host/sound_bank.h"

namespace kage {

enum class SoundResult { Success, NotStarted, NotFound };

struct NO_SCRIPT ExternalSource {
    uint32_t slot = 0;
    std::string file;
    // Clips are recognised by their content, so this is not needed.
    int codec = 0;
};

// Until it is started nothing loads or sounds. A sound outlives its object, unless it loops.
class NO_SCRIPT SoundEngine {
public:
    using Loaded = Delegate<void(const Any& asset)>;
    using Loader = Delegate<void(const std::string& path, std::string_view extension, bool async, Loaded loaded)>;

    static void Start(Shared<SoundEngineSettings> settings, Loader loader);
    static void Shutdown();

    // The case of a name does not count.
    static uint32_t IdOf(std::string_view name);

    static void LoadBank(std::string name, bool async, Delegate<void(SoundResult)> done = nullptr);
    // Its sounds stop.
    static void UnloadBank(std::string_view name);

    // The playing id, or 0 if no loaded bank has the event.
    static uint32_t Post(uint32_t event, Ref<SceneObject> emitter, const List<ExternalSource>& sources = {});
    // Stops, pauses or resumes what the event has started on that object.
    static SoundResult Execute(uint32_t event, SoundActionKind action, Ref<SceneObject> emitter);
    static void StopAll();

    static void SetParameter(std::string_view name, float value);
    static std::optional<float> Parameter(std::string_view name);
    static SoundResult SetState(uint32_t group, uint32_t value);
    static SoundResult SetSwitch(uint32_t group, uint32_t value, Ref<SceneObject> emitter);
};

// Starts the sound engine when its object becomes active.
class SoundEngineInitializer : public Component {
public:
    Shared<SoundEngineSettings> settings;
    NO_SCRIPT SoundEngine::Loader loader;

private:
    void OnCreated() override { SoundEngine::Start(settings, loader); }
};

class SoundEngineTerminator : public Component {
private:
    void OnDestroyed() override { SoundEngine::Shutdown(); }
};

}  // namespace kage
