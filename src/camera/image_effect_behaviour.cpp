/*
 * Runs the effect chain in two steps a frame: OnPreCull binds the components to the profile's
 * models and reports switches on and off, then OnRenderImage lets them prepare one shared material
 * and draws the picture with it. The context and the two factories are made anew at each enable.
 * The image step relies on the culling step having filled the context, and copies the picture
 * otherwise.
 */
#include "camera/image_effect_behaviour.h"

#include "engine/core/scene_object.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"

namespace kage {

Shared<ImageEffectComponentBase> ImageEffectBehaviour::AddComponent(Shared<ImageEffectComponentBase> component) {
    m_Components.Add(component);
    return component;
}

bool ImageEffectBehaviour::TryPrepareUberImageEffect(ImageEffectComponentRenderTexture<UserLutModel>& component,
                                                     Material& uberMaterial) {
    if (!component.active()) return false;
    component.Prepare(uberMaterial, mUseDayLight);
    return true;
}

// Each component starts with its state at false, so the first OnPreCull with a profile calls
// OnEnable for those whose model is on.
void ImageEffectBehaviour::OnEnabled() {
    m_CommandBuffers.Clear();
    m_MaterialFactory = MakeShared<MaterialFactory>();
    m_RenderTextureFactory = MakeShared<RenderTextureFactory>();
    m_Context = MakeShared<ImageEffectContext>();
    m_Components.Clear();
    AddComponent(UserLut());
    m_Bloom = MakeShared<BloomComponent>();
    AddComponent(m_Bloom);
    m_ComponentStates.Clear();
    for (const Shared<ImageEffectComponentBase>& component : m_Components)
        m_ComponentStates.Set(component.Get(), false);
    if (const Ref<Camera> camera = GetComponent<Camera>())
        camera->beforeCulling.Add({this, &ImageEffectBehaviour::OnPreCull});
}

// A component that has not been through Init yet has no model and is passed over.
void ImageEffectBehaviour::DisableEnabledComponents() {
    for (const Shared<ImageEffectComponentBase>& component : m_Components) {
        if (const ImageEffectModel* model = component->GetModel(); model && model->enabled()) component->OnDisable();
    }
}

void ImageEffectBehaviour::OnPreCull() {
    m_Camera = GetComponent<Camera>();
    if (!profile || !m_Camera) return;
    m_Context->Reset();
    m_Context->profile = profile;
    m_Context->renderTextureFactory = m_RenderTextureFactory;
    m_Context->materialFactory = m_MaterialFactory;
    m_Context->camera = m_Camera;
    // The models are plain pointers into the profile. Taking them each frame follows a change of
    // profile, and the context's share keeps the profile alive meanwhile.
    m_UserLut->Init(m_Context, &profile->userLut);
    m_Bloom->Init(m_Context, &profile->bloomPro);
    if (m_PreviousProfile != profile) {
        DisableEnabledComponents();
        m_PreviousProfile = profile;
    }
    // Changes are only gathered here and applied below, so the map is not written to while it is
    // being walked. Components that go off are told before those that come on.
    for (const auto& [component, state] : m_ComponentStates) {
        const ImageEffectModel* model = component->GetModel();
        const bool enabled = model && model->enabled();
        if (enabled == state) continue;
        (enabled ? m_ComponentsToEnable : m_ComponentsToDisable).Add(component);
    }
    for (ImageEffectComponentBase* component : m_ComponentsToDisable) {
        m_ComponentStates.Set(component, false);
        component->OnDisable();
    }
    for (ImageEffectComponentBase* component : m_ComponentsToEnable) {
        m_ComponentStates.Set(component, true);
        component->OnEnable();
    }
    m_ComponentsToDisable.Clear();
    m_ComponentsToEnable.Clear();
}

void ImageEffectBehaviour::OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    // After a disable and enable m_Camera may still be held, but the new context has no camera
    // until OnPreCull runs.
    if (!profile || !m_Camera || !m_Context->camera) return Graphics::Blit(source, destination);
    try {
        const Shared<Material> uber = m_MaterialFactory->Get(std::string(kUberShader));
        // The factory returns the same material each frame; without this, an effect that has gone
        // off would keep its keyword from the frame before.
        uber->ClearKeywords();
        // Both effects are prepared before the test, so that bloom succeeding does not skip the
        // lookup.
        const bool bloomDone = m_Bloom->active() && m_Bloom->Prepare(source, *uber);
        const bool lutDone = TryPrepareUberImageEffect(*m_UserLut, *uber);
        if (bloomDone || lutDone) {
            Graphics::Blit(source, destination, uber, 0);
        } else {
            Graphics::Blit(source, destination);
        }
    } catch (const Error&) {
        // A shader that is missing was told of once; the picture goes on as it was.
        Graphics::Blit(source, destination);
    }
    // Comes after the blit, which may still read the bloom texture, and is reached after a caught
    // error as well.
    m_RenderTextureFactory->ReleaseAll();
}

// Components are told while the list still holds them, and only then are the list, the camera
// callback, the materials and the temporary textures let go.
void ImageEffectBehaviour::OnDisabled() {
    m_CommandBuffers.Clear();
    if (profile) DisableEnabledComponents();
    m_Components.Clear();
    if (const Ref<Camera> camera = GetComponent<Camera>()) {
        camera->beforeCulling.Remove({this, &ImageEffectBehaviour::OnPreCull});
    }
    if (m_MaterialFactory) m_MaterialFactory->Dispose();
    if (m_RenderTextureFactory) m_RenderTextureFactory->ReleaseAll();
    GraphicsUtils::Dispose();
}

}  // namespace kage
