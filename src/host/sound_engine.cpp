/*
 * Turns posted event ids into playing sounds. LoadBank fills tables of actions by event id; Post
 * looks an id up in them and runs the actions that Allows lets through, which start a new Sound or
 * stop, pause or resume those on a bus. The shared state sits in gMixer, which exists from Start
 * to Shutdown; without it, calls that need it have no effect. Once a frame, Update drops finished
 * sounds and carries volume, loop and position to the remaining playbacks, so a changed parameter
 * is heard from the next update on.
 */
#include "host/sound_engine.h"

#include <memory>

#include "base/log.h"
#include "base/map.h"
#include "base/text.h"
#include "engine/audio/playback.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"

namespace kage {
namespace {

constexpr float kFullVolume = 100;

// One started Play action, with its own copy of the action. The two flags record what was asked
// for, so that requests made before there is a playback are not lost.
struct Sound {
    void Apply(SoundActionKind kind) {
        if (kind == SoundActionKind::Stop) stopped = true;
        if (kind == SoundActionKind::Pause) paused = true;
        if (kind == SoundActionKind::Resume) paused = false;
        // Stopped outranks paused and is never cleared, so a Resume after a Stop does not bring
        // the sound back.
        if (playback) stopped ? playback->Stop() : paused ? playback->Pause() : playback->Resume();
    }

    void FollowEmitter() {
        // Once the object is gone the last position stays, and a one-shot plays out from there.
        if (emitter) position = emitter->Transform()->Position();
    }

    SoundAction action;
    uint32_t bank = 0;
    uint32_t event = 0;
    Ref<SceneObject> emitter;
    // Empty while an external source loads.
    Shared<Playback> playback;
    bool paused = false;
    bool stopped = false;
    // Where its object was last seen. One that sounds as it is destroyed is gone before the first mix.
    Vector3 position;
};

struct Switch {
    Ref<SceneObject> emitter;
    uint32_t group = 0;
    uint32_t value = 0;
};

// A bank's events by id.
using Events = Map<uint32_t, List<SoundAction>>;

struct Mixer {
    Shared<SoundEngineSettings> settings;
    SoundEngine::Loader loader;
    // A bank is listed from the moment that it is asked for.
    Map<uint32_t, Shared<Events>> banks;
    Map<uint32_t, float> parameters;
    Map<uint32_t, uint32_t> states;
    List<Switch> switches;
    List<Shared<Sound>> sounds;
    uint32_t lastPlayingId = 0;

    bool Allows(const SoundAction& action, Ref<SceneObject> emitter) const {
        if (action.group.empty()) return true;
        const uint32_t group = SoundEngine::IdOf(action.group);
        // If nothing matches, the result has an empty emitter, and the global state of the group
        // decides instead.
        const Switch own =
            switches.FirstWhere([&](const Switch& set) { return set.emitter == emitter && set.group == group; });
        return (own.emitter ? own.value : states.Get(group)) == SoundEngine::IdOf(action.value);
    }

    float VolumeOf(std::string_view bus) const {
        for (const SoundBus& listed : settings->buses) {
            // A parameter at 25 gives 0.25, one at 150 is clamped to 1, and one never set counts
            // as 100. A bus that is not listed plays at full volume.
            if (listed.name == bus)
                return Math::Clamp01(parameters.Get(SoundEngine::IdOf(listed.parameter), kFullVolume) / kFullVolume);
        }
        return 1;
    }

    void Play(const Shared<Sound>& sound, const List<ExternalSource>& sources) {
        sounds.Add(sound);
        sound->FollowEmitter();
        // May run long after Play, when an external clip arrives. It holds the sound itself and
        // does not touch gMixer, so it still works if the sound has left the list or the engine
        // was shut down; a pause or stop requested meanwhile is applied at once.
        const auto begin = [sound](const Any& asset) {
            sound->playback = Playback::Start(asset.As<Shared<AudioClip>>());
            if (sound->paused) sound->playback->Pause();
            if (sound->stopped) sound->playback->Stop();
        };
        if (sound->action.external.empty()) return begin(sound->action.clip);

        const uint32_t slot = SoundEngine::IdOf(sound->action.external);
        const std::string file =
            sources.FirstWhere([&](const ExternalSource& source) { return source.slot == slot; }).file;
        // The sound is already in the list; marking it stopped lets the next Update remove it.
        if (file.empty()) return sound->Apply(SoundActionKind::Stop);
        // The extension is replaced: with the folder "Sound/", "hello.wav" is loaded as
        // "Sound/hello" plus ".ogg". A name without a dot is kept whole.
        const std::string path = settings->externalFolder + file.substr(0, file.rfind('.'));
        loader(path, ".ogg", true, [path, begin](const Any& clip) {
            if (clip.IsNull()) Log::Warning("the sound {} is missing", path);
            begin(clip);
        });
    }

    template <class Predicate>
    void Apply(SoundActionKind kind, Predicate reaches) {
        // Only marks and controls the sounds; removing them is left to Update, so the list does
        // not change during this loop.
        for (const Shared<Sound>& sound : sounds) {
            if (reaches(*sound)) sound->Apply(kind);
        }
    }

    void Update() {
        switches.RemoveIf([](const Switch& set) { return !set.emitter; });
        // Without its object a loop would never end. This comes before the removal below, so such
        // a sound leaves the list in the same frame.
        Apply(SoundActionKind::Stop, [](const Sound& sound) { return !sound.emitter && sound.action.loop; });
        sounds.RemoveIf([](const Shared<Sound>& sound) {
            // A sound still waiting for its clip has no playback and is kept unless it was
            // stopped.
            return sound->stopped || (sound->playback && sound->playback->HasEnded());
        });
        for (const Shared<Sound>& sound : sounds) {
            sound->FollowEmitter();
            if (!sound->playback) continue;
            sound->playback->volume = sound->action.volume * VolumeOf(sound->action.bus);
            sound->playback->loop = sound->action.loop;
            if (sound->action.range > 0)
                sound->playback->place = Playback::Place{.position = sound->position, .far = sound->action.range};
        }
    }
};

std::unique_ptr<Mixer> gMixer;

const FrameSystem kUpdate(FramePhase::Effects, [] {
    if (gMixer) gMixer->Update();
});

}  // namespace

void SoundEngine::Start(Shared<SoundEngineSettings> settings, Loader loader) {
    if (!settings) return;
    gMixer = std::make_unique<Mixer>();
    gMixer->settings = std::move(settings);
    gMixer->loader = std::move(loader);
}

void SoundEngine::Shutdown() {
    // Must come before the reset, as the mixer's list is the way to the playbacks. Sounds still
    // loading are marked too, and stop when their clip arrives.
    StopAll();
    gMixer.reset();
}

// FNV-1, in 32 bits.
uint32_t SoundEngine::IdOf(std::string_view name) {
    uint32_t hash = 2166136261u;
    // Multiplies before the exclusive or, and wraps at 32 bits. The cast matters where char is
    // signed: the byte 0xC3 would otherwise widen to 0xFFFFFFC3 and alter the upper bits.
    for (const char letter : ToLower(name)) hash = (hash * 16777619u) ^ static_cast<uint8_t>(letter);
    return hash;
}

void SoundEngine::LoadBank(std::string name, bool async, Delegate<void(SoundResult)> done) {
    if (!gMixer) return done(SoundResult::NotStarted);
    Shared<Events>& listed = gMixer->banks[IdOf(name)];
    // A bank that is already listed keeps its table, and loading it again replaces events with the
    // same id. The callback shares the table, so if the bank is unloaded meanwhile, the late
    // events go into a table that Post no longer sees.
    if (!listed) listed = MakeShared<Events>();

    gMixer->loader(gMixer->settings->bankFolder + name, ".asset", async,
                   [name, done, events = listed](const Any& asset) {
                       const auto bank = asset.As<Shared<SoundBank>>();
                       if (!bank) {
                           Log::Error("sound bank {} is missing", name);
                           return done(SoundResult::NotFound);
                       }
                       for (const SoundEventDefinition& event : bank->events)
                           events->Set(IdOf(event.name), event.actions);
                       done(SoundResult::Success);
                   });
}

void SoundEngine::UnloadBank(std::string_view name) {
    if (!gMixer) return;
    const uint32_t bank = IdOf(name);
    gMixer->banks.Remove(bank);
    gMixer->Apply(SoundActionKind::Stop, [&](const Sound& sound) { return sound.bank == bank; });
}

uint32_t SoundEngine::Post(uint32_t event, Ref<SceneObject> emitter, const List<ExternalSource>& sources) {
    if (!gMixer) return 0;
    for (const auto& [bank, events] : gMixer->banks) {
        if (!events->Contains(event)) continue;
        // Loading an external source can run other callbacks of the resource manager.
        const uint32_t owner = bank;
        // Order matters within an event: a Stop on a bus followed by a Play on it replaces the
        // sound, while the reverse also stops the one just started.
        for (const SoundAction& action : events->Get(event)) {
            if (!gMixer->Allows(action, emitter)) continue;
            if (action.kind == SoundActionKind::Play) {
                gMixer->Play(MakeShared<Sound>(Sound{action, owner, event, emitter, nullptr}), sources);
            } else {
                // Matches by bus, so it also reaches sounds that other events started.
                gMixer->Apply(action.kind, [&](const Sound& sound) {
                    return sound.action.bus == action.bus && (action.everywhere || sound.emitter == emitter);
                });
            }
        }
        // Only the first bank found with the event is used. The id counts posts, rises even if no
        // action was allowed, and is not kept in the sounds.
        return ++gMixer->lastPlayingId;
    }
    return 0;
}

SoundResult SoundEngine::Execute(uint32_t event, SoundActionKind action, Ref<SceneObject> emitter) {
    if (!gMixer) return SoundResult::NotStarted;
    gMixer->Apply(action, [&](const Sound& sound) { return sound.event == event && sound.emitter == emitter; });
    // The result tells whether a listed bank has the event, not whether any sound was reached.
    for (const auto& [bank, events] : gMixer->banks) {
        if (events->Contains(event)) return SoundResult::Success;
    }
    return SoundResult::NotFound;
}

void SoundEngine::StopAll() {
    if (gMixer) gMixer->Apply(SoundActionKind::Stop, [](const Sound&) { return true; });
}

void SoundEngine::SetParameter(std::string_view name, float value) {
    if (gMixer) gMixer->parameters.Set(IdOf(name), value);
}

std::optional<float> SoundEngine::Parameter(std::string_view name) {
    // Empty both before the start and for a parameter never set, although VolumeOf treats the
    // latter as 100.
    const float* value = gMixer ? gMixer->parameters.Find(IdOf(name)) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

SoundResult SoundEngine::SetState(uint32_t group, uint32_t value) {
    if (!gMixer) return SoundResult::NotStarted;
    gMixer->states.Set(group, value);
    return SoundResult::Success;
}

SoundResult SoundEngine::SetSwitch(uint32_t group, uint32_t value, Ref<SceneObject> emitter) {
    if (!gMixer) return SoundResult::NotStarted;
    // Keeps one entry per object and group; Allows takes the first match, so an older entry would
    // hide the new value.
    gMixer->switches.RemoveIf([&](const Switch& set) { return set.emitter == emitter && set.group == group; });
    gMixer->switches.Add({emitter, group, value});
    return SoundResult::Success;
}

}  // namespace kage
