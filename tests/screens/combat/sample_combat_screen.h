// The sample's combat screen as it is packed, for the tests that draw it or tap it as a player meets it.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "support/game/sample_bundle.h"

namespace kage {

// A copy of the combat screen's template, with the pictures its buttons show and the sound they play, laid on
// `canvas` as a panel is; none when the sample does not pack it.
inline Ref<SceneObject> PlaceSampleCombatScreen(const Ref<Canvas>& canvas) {
    SampleBundle bundle;
    for (const char* path : {"Prefab/UI/JoyStickPanel.prefab", "Textures/Disc.png", "Textures/HUD/digits.files",
                             "Textures/HUD/CooldownDigits.png", "Sound/ui/Jump.wav"}) {
        bundle.AddFromSample(path);
    }
    const Ref<SceneObject> panel = bundle.Instantiate("Prefab/UI/JoyStickPanel.prefab");
    if (panel) RectTransform::Of(panel->Transform())->SetParent(canvas->Transform(), false);
    return panel;
}

}  // namespace kage
