// The sample's combat screen as it is packed, for the tests that draw it or tap it as a player meets it, and as the
// resource manager serves it, for the tests that read its template.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "support/game/sample_bundle.h"
#include "support/game/sample_files_test.h"

namespace kage {

// A copy of the combat screen's template, with the pictures its buttons show and the sound they play, laid on
// `canvas` as a panel is; none when the sample does not pack it.
inline Ref<SceneObject> PlaceSampleCombatScreen(const Ref<Canvas>& canvas) {
    SampleBundle bundle;
    for (const char* path : {"Prefab/UI/JoyStickPanel.prefab", "Textures/Disc.png", "Textures/ScreenEdge.png",
                             "Textures/HUD/digits.files", "Textures/HUD/CooldownDigits.png", "Sound/ui/Jump.wav"}) {
        bundle.AddFromSample(path);
    }
    const Ref<SceneObject> panel = bundle.Instantiate("Prefab/UI/JoyStickPanel.prefab");
    if (panel) RectTransform::Of(panel->Transform())->SetParent(canvas->Transform(), false);
    return panel;
}

// The combat screen's template served with what it draws on and plays.
class SampleCombatScreenTest : public SampleFilesTest {
protected:
    SampleCombatScreenTest()
        : SampleFilesTest({
              "assets/Prefab/UI/JoyStickPanel.prefab.lua",
              "assets/Textures/Disc.png.lua",
              "assets/Textures/ScreenEdge.png.lua",
              "assets/Textures/HUD/CooldownDigits.png.lua",
              "assets/Textures/HUD/digits.files.lua",
              "assets/Sound/ui/Jump.wav.lua",
              "lib/cooldown_digits.lua",
              "lib/sound.lua",
          }) {}

    // A copy of the template, not laid on any canvas.
    Ref<SceneObject> Panel() const { return mFiles.Instantiate("Prefab/UI/JoyStickPanel"); }
};

}  // namespace kage
