// The model a unit shows under its holder, and how it is displayed.
#pragma once

#include <string>

#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class SceneObject;
class Shader;

struct UnitModelState {
    // The instance under the holder; none until it is instantiated. A player over the display cap shows the
    // placeholder here.
    Ref<SceneObject> ModelObject;
    // The holder's place in the holder pool, by which teardown gives it back.
    int Index = 0;
    // The server "Resource" that the current model was loaded for.
    std::string ModelId;
    // Shows a transformation model in place of its own.
    bool ChangeResource = false;
    // Set by scripts and cleared when a model change completes; while true the combat screen refuses the local
    // player's jumps, attacks and skills.
    bool ChangeModelState = false;
    // The render layer the model had when it was instantiated; showing a hidden model puts it back there.
    int Layer = 0;
    // Set when teardown runs; model loads that complete afterwards are dropped.
    bool IsDestroyed = false;
    // A story copy's first material's shader, put back when the copy's walk ends.
    Shared<Shader> shader;
    // The guide effect that the quest-flow driver places under its NPC.
    Ref<SceneObject> guideEffect;
    // Fights with a bow: set whenever ModelId becomes the archer model, never cleared.
    bool mIsArrow = false;
    // The model scale that an NPC's instantiation computes and applies.
    Vector3 ChangeResourceScale{1, 1, 1};
    // For scripts; the client's own code does not read it.
    float ModelHeight = 1;
    // The player shows the placeholder because of the display cap.
    bool IsEmptyRes = false;
};

}  // namespace kage
