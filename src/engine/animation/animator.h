// Runs an AnimatorController on the transforms of its object and of those below it.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/list.h"
#include "base/shared.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/component.h"

namespace kage {

// It steps once a frame, between OnFrame and OnLateFrame: the states advance, the model is posed, and only then are
// behaviours and clip events called, which may therefore do anything to it.
//
// Disabling it, or deactivating its object, forgets the states, parameters and behaviours; speed 0 is the way to pause.
// States, parameters and layers that the controller lacks are ignored, and read as zero.
class Animator final : public Component {
public:
    static constexpr int kAnyLayer = -1;

    Animator();
    ~Animator() override;

    // What states and parameters are known by. It is 0 for the empty name.
    static int Hash(std::string_view name);

    SAVED Shared<AnimatorController> Controller() const { return mController; }
    // Another controller starts from its default states and parameters.
    void SetController(Shared<AnimatorController> controller);

    // Takes effect at the next step. Without a start time, a state that is already playing plays on.
    void Play(std::string_view state, int layer = kAnyLayer, std::optional<float> normalizedTime = std::nullopt);
    void Play(int stateHash, int layer = kAnyLayer, std::optional<float> normalizedTime = std::nullopt);
    // An extra step, here and now; Update(0) makes a Play show at once. Nothing happens on an inactive object.
    void Update(float seconds);

    PROPERTY int LayerCount() const;
    bool HasState(int layer, int stateHash) const;
    // During a cross-fade, the state that is being left.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    AnimatorStateInfo NextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    PROPERTY List<AnimatorParameter> Parameters() const;
    bool HasParameter(int hash) const;
    void SetBool(int hash, bool value) { Set(hash, value); }
    void SetBool(std::string_view name, bool value) { Set(Hash(name), value); }
    void SetInteger(int hash, int value) { Set(hash, value); }
    void SetInteger(std::string_view name, int value) { Set(Hash(name), value); }
    void SetFloat(int hash, float value) { Set(hash, value); }
    void SetFloat(std::string_view name, float value) { Set(Hash(name), value); }
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    bool GetBool(int hash) const { return Get(hash) != 0; }
    bool GetBool(std::string_view name) const { return GetBool(Hash(name)); }
    int GetInteger(int hash) const;
    int GetInteger(std::string_view name) const { return GetInteger(Hash(name)); }
    float GetFloat(int hash) const { return static_cast<float>(Get(hash)); }
    float GetFloat(std::string_view name) const { return GetFloat(Hash(name)); }

    SAVED float speed = 1;
    // About a Play of a missing state, and a clip event that nothing answers.
    SAVED bool logWarnings = false;

private:
    struct Run;

    void OnEnabled() override;
    void OnDisabled() override;

    void Restart();
    void Deliver();
    void Set(int hash, double value);
    double Get(int hash) const;

    Shared<AnimatorController> mController;
    std::unique_ptr<Run> mRun;
};

}  // namespace kage
