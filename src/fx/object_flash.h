// Flashes a model with a rim glow when it is hit: a rim material is laid over every renderer of the model, and its
// power falls from 2 to 0 over mfShowTime seconds of game time; then the model's own materials come back.
#pragma once

#include "base/list.h"
#include "base/shared.h"
#include "engine/core/component.h"

namespace kage {

class IUnitObject;
class Material;
class Renderer;

class ObjectFlash : public Component {
public:
    static constexpr std::string_view kRimShader = "Effect/TransparentRim";

    // Made on the first capture, and owned here.
    Shared<Material> rimMat;
    // Every renderer of the object and below it, inactive ones too.
    List<Ref<Renderer>> mSkinnedMeshRender;
    float mfCurTime = 0;
    float mfShowTime = 0.3f;
    // Per renderer: its own materials, and the same followed by the rim.
    List<List<Shared<Material>>> normalMats;
    List<List<Shared<Material>>> attackedMats;

    // Starts a flash; one that runs is not extended.
    void ResetTime();
    // Captures the renderers and their materials again, after the model changed. The arguments are ignored.
    void ModelChange(Ref<IUnitObject> cobj, bool castShadow);

private:
    void OnFirstFrame() override { SetEnabled(false); }
    void OnEnabled() override { ModelChange(nullptr, false); }
    void OnFrame() override;
    void OnDisabled() override { ShowOwnMaterials(); }
    void OnDestroyed() override;

    void ShowOwnMaterials();
    void ShowRim();

    // The rim materials are on.
    bool mFlashing = false;
};

}  // namespace kage
