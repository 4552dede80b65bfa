// Plates drawn for real over a field of boxes, on a screen of Width x Height pixels, by a camera at head height.
#pragma once

#include "engine/core/screen.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "support/engine/render_fixture.h"
#include "ui/hud/hud_fixture.h"

namespace kage {

// Builds the scene that plates are drawn into, in two layers around WithHud. The lower layer
// creates one object carrying the preferences, event and timer managers; as a base class it is
// complete before WithHud's own constructor runs. The upper layer then stretches the HUD over the
// screen, aims the camera and lays the ground.
template <int Width, int Height>
class PlateRenderTest : public RenderTest {
protected:
    PlateRenderTest() : RenderTest(Width, Height) { mLaunch->KeepAcrossScenes(); }

    // Must stay declared ahead of the three managers: members initialise in declaration order, and
    // each manager is added to this object.
    Ref<SceneObject> mLaunch = SceneObject::Create("Launch");
    Ref<PlayerPrefsManager> mPrefs = mLaunch->AddComponent<PlayerPrefsManager>();
    Ref<ClientEventManager> mEvents = mLaunch->AddComponent<ClientEventManager>();
    Ref<TimerManager> mTimers = mLaunch->AddComponent<TimerManager>();
};

template <int Width, int Height>
class PlatePixels : public WithHud<PlateRenderTest<Width, Height>> {
protected:
    // Members of the base need this-> because the base depends on the template parameters.
    PlatePixels() {
        Screen::SetDisplaySize(Width, Height);
        this->mHudRoot->SetAnchors({0, 0}, {1, 1});
        this->mHudRoot->SetOffsets({}, {});
        RectTransform::Of(this->mCanvas->Transform())->SetAnchors({0, 0}, {1, 1});
        this->mCamera->Transform()->SetPosition({0, 1.7f, -1});
        this->mCamera->Transform()->SetEulerAngles({8, 0, 0});
        this->mCamera->backgroundColor = {0.35f, 0.5f, 0.7f, 1};
        this->mCamera->clear = CameraClear::Color;
        this->mManager->CameraDistance = 30;
        // Centre -0.05 and height 0.1 put the top face at y = 0, so the camera looks from 1.7
        // above it.
        Block({0, -0.05f, 10}, {30, 0.1f, 30}, {0.3f, 0.45f, 0.25f});
    }

    // An unlit box of the colour, centred on `at`.
    static void Block(Vector3 at, Vector3 size, Color color) {
        const Ref<MeshRenderer> box = SceneObject::Create("Block")->AddComponent<MeshRenderer>();
        box->mesh = Mesh::Cube();
        // A new material per box, so colouring one leaves the others unchanged.
        const Shared<Material> paint = Material::Create(BuiltInShader::Unlit);
        paint->SetMainColor(color);
        box->SetSharedMaterial(paint);
        box->Transform()->SetPosition(at);
        box->Transform()->SetLocalScale(size);
    }
};

}  // namespace kage
