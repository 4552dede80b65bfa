/*
 * Flashes a model by adding a rim material to its own materials and fading it out. ModelChange
 * collects the renderers and prepares two material lists for each, with and without the rim, and a
 * flash swaps one for the other. ResetTime starts a flash by enabling the component, and OnFrame
 * weakens the rim until the show time is over and then disables it. ModelChange has to come first,
 * because without a rim material ResetTime switches the component straight off again.
 */
#include "fx/object_flash.h"

#include "base/log.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace kage {
namespace {

constexpr float kStartPower = 2;
constexpr std::string_view kAllPower = "_AllPower";

// A model is flashed at every hit, so each missing or broken rim shader is told of once an engine's life.
bool gMissingTold = false;
Shared<Shader> gBrokenTold;
const FrameSystem gReset(FramePhase::Shutdown, [] {
    gMissingTold = false;
    gBrokenTold = nullptr;
});

// `shader` is none for a missing one.
void ReportOnce(const Shared<Shader>& shader, std::string_view why) {
    // A broken shader is remembered by identity, so a different shader object is reported anew; a
    // missing one has no identity and needs the separate flag.
    if (shader ? gBrokenTold.Get() == shader.Get() : gMissingTold) return;
    if (shader) {
        gBrokenTold = shader;
    } else {
        gMissingTold = true;
    }
    Log::Error("the hit flash has no shader {}: {}", ObjectFlash::kRimShader, why);
}

Shared<Material> MakeRimMaterial() {
    const Shared<Shader> shader = Shader::Find(ObjectFlash::kRimShader);
    if (!shader) {
        ReportOnce(nullptr, "it is missing");
        return nullptr;
    }
    // A shader that does not build would draw the whole model in the error colour.
    try {
        shader->RequireCompiles();
    } catch (const std::exception& failure) {
        ReportOnce(shader, failure.what());
        return nullptr;
    }
    const Shared<Material> rim = MakeShared<Material>(shader);
    rim->SetColor("_RimColor", {0.082f, 0.259f, 0.435f, 1});
    rim->SetColor("_InnerColor", {1, 1, 1, 1});
    rim->SetFloat("_InnerColorPower", 0.474f);
    rim->SetFloat("_RimPower", 0);
    rim->SetFloat("_AlphaPower", 1.42f);
    rim->SetFloat(kAllPower, kStartPower);
    return rim;
}

}  // namespace

void ObjectFlash::ModelChange(Ref<IUnitObject>, bool) {
    // Captured during a flash, the rim would be taken for one of the model's own materials and stay for good.
    const bool wasFlashing = mFlashing;
    // This call clears mFlashing, so the state was saved beforehand to bring the rim back at the
    // end.
    if (wasFlashing) ShowOwnMaterials();
    // The rim material is made once and kept. If that fails, it is tried again at the next model
    // change, and until then both lists hold the model's own materials alone.
    if (!rimMat) rimMat = MakeRimMaterial();
    mSkinnedMeshRender = Object()->GetComponentsInChildren<Renderer>(true);
    normalMats.Clear();
    attackedMats.Clear();
    for (const Ref<Renderer> renderer : mSkinnedMeshRender) {
        // A missing renderer still gets an empty entry, because the three lists are matched by
        // index.
        List<Shared<Material>> own = renderer ? renderer->SharedMaterials() : List<Shared<Material>>{};
        List<Shared<Material>> attacked = own;
        // All renderers share this one rim material, so a single SetFloat fades the whole model.
        if (rimMat) attacked.Add(rimMat);
        normalMats.Add(std::move(own));
        attackedMats.Add(std::move(attacked));
    }
    if (wasFlashing) ShowRim();
}

void ObjectFlash::ResetTime() {
    // An enabled component is in the middle of a flash, so another hit neither restarts nor
    // lengthens it.
    if (Enabled()) return;
    SetEnabled(true);
    if (!rimMat) return SetEnabled(false);
    ShowRim();
    rimMat->SetFloat(kAllPower, kStartPower);
    mfCurTime = 0;
}

void ObjectFlash::OnFrame() {
    mfCurTime += Time::Delta();
    if (mfShowTime > mfCurTime) {
        // The power falls evenly from 2 to 0: it is 1.5 after a quarter of the show time and 1
        // after half. The test above lets only a show time greater than the elapsed time through,
        // so a show time of zero ends the flash at its first frame without a division.
        if (rimMat) rimMat->SetFloat(kAllPower, kStartPower - mfCurTime * kStartPower / mfShowTime);
    } else {
        SetEnabled(false);
    }
}

void ObjectFlash::ShowRim() {
    for (int i = 0; i < mSkinnedMeshRender.Count() && i < attackedMats.Count(); ++i) {
        if (mSkinnedMeshRender[i]) mSkinnedMeshRender[i]->SetSharedMaterials(attackedMats[i]);
    }
    mFlashing = true;
}

void ObjectFlash::ShowOwnMaterials() {
    // Reads and clears the flag in one step, so a call outside a flash leaves the renderers'
    // materials alone.
    if (!std::exchange(mFlashing, false)) return;
    for (int i = 0; i < mSkinnedMeshRender.Count() && i < normalMats.Count(); ++i) {
        if (mSkinnedMeshRender[i]) mSkinnedMeshRender[i]->SetSharedMaterials(normalMats[i]);
    }
}

void ObjectFlash::OnDestroyed() {
    rimMat = nullptr;
    mSkinnedMeshRender.Clear();
    normalMats.Clear();
    attackedMats.Clear();
}

}  // namespace kage
