// A scene object tinted by the night, such as a night light, which the day-night cycle also hides by day.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "engine/core/component.h"
#include "engine/render/shader_values.h"

namespace kage {

class MeshRenderer;

class ShadowOcclusionDynamic : public Component {
public:
    // Shows or hides every night light whose own state differs.
    static void SetNightLightsVisible(bool visible);
    // The colour of "_Color" at that day-night blend: white by day, `color` at night, and between them in between.
    static Color NightTint(Color color, float blend);

    static inline List<Ref<ShadowOcclusionDynamic>> allObjs;

    SAVED bool nightLight = false;
    SAVED Color color = Color::Red();
    // Multiplies the alpha.
    SAVED float transparent = 1;
    Shared<ShaderValues> mpb;
    Ref<MeshRenderer> mr;
    int colorPropId = -1;
    Ref<SceneObject> go;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;
};

}  // namespace kage
