// A village to draw, made in code: ground, a road, houses, trees and a dozen characters under a shadowing sun, in the
// sample's shaders, with its scene effects made and left for the caller to switch (the pond's reflection, the
// player's self-shadows, rain, fog and the camera's post-processing chain, all on as built). `world_frame` measures
// each effect against it, and `combat_screen` the combat screen drawn over it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/files.h"
#include "camera/box_rain.h"
#include "camera/curve_fog.h"
#include "camera/image_effect_behaviour.h"
#include "camera/quelto_water.h"
#include "camera/shadow_occlusion.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "fx/authored_animations.h"
#include "support/base/folders.h"

namespace kage {

// The sample's shaders, which the village's materials and the canvas draw with; once a window exists.
inline void RegisterSampleShaders() {
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "sample" / "shaders")) {
        Shader::Register(Shader::Parse(*ReadTextFile(entry.path()), entry.path().filename().string()));
    }
}

// The parts that the village is made of.
namespace village_parts {

inline Shared<Material> Scenery(Color color) {
    const auto material = Material::Create("Kage/Scenery");
    material->SetMainColor(color);
    return material;
}

inline Ref<MeshRenderer> Block(Shared<Mesh> mesh, Shared<Material> material, Vector3 position, Vector3 scale) {
    const Ref<MeshRenderer> renderer = SceneObject::Create("Block")->AddComponent<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->SetSharedMaterial(std::move(material));
    renderer->Transform()->SetPosition(position);
    renderer->Transform()->SetLocalScale(scale);
    return renderer;
}

// Two boxes on two bones, as a character's limbs are drawn.
inline Shared<Mesh> Body() {
    const auto body = MakeShared<Mesh>();
    const Mesh& cube = *Mesh::Cube();
    for (const int bone : {0, 1}) {
        for (int index = 0; index < cube.vertices.Count(); ++index) {
            if (index % 4 == 0) body->AddQuadIndices(body->vertices.Count());
            body->vertices.Add(Vector3::Scale(cube.vertices[index], {0.5f, 0.9f, 0.3f}) +
                               Vector3{0, bone * 0.9f + 0.45f, 0});
            body->normals.Add(cube.normals[index]);
            BoneWeight weight;
            weight.bones = {bone, 0, 0, 0};
            body->boneWeights.Add(weight);
        }
    }
    body->bindPoses = {Matrix4x4::Identity(), Matrix4x4::Translate({0, -0.9f, 0})};
    body->Apply();
    return body;
}

inline Ref<SkinnedMeshRenderer> Character(const Shared<Mesh>& body, Vector3 position) {
    const Ref<SceneObject> root = SceneObject::Create("Character");
    root->Transform()->SetPosition(position);
    const Ref<SceneObject> lower = SceneObject::Create("Lower", root->Transform());
    const Ref<SceneObject> upper = SceneObject::Create("Upper", lower->Transform());
    upper->Transform()->SetLocalPosition({0, 0.9f, 0});
    const Ref<SkinnedMeshRenderer> skin =
        SceneObject::Create("Skin", root->Transform())->AddComponent<SkinnedMeshRenderer>();
    skin->mesh = body;
    skin->bones = {lower->Transform(), upper->Transform()};
    const auto toon = Material::Create("Kage/Toon");
    toon->SetMainColor({0.2f, 0.45f, 0.25f, 1});
    skin->SetSharedMaterial(toon);
    return skin;
}

// A colour grade as the village's by day: 32 slices of 32 x 32, a touch warmer, more contrast in the middle tones.
inline Shared<Texture> DayGrade() {
    const auto lut = MakeShared<Texture>(UserLutComponent::kLutWidth, UserLutComponent::kLutHeight);
    const auto curve = [](float v) { return v + (v - 0.5f) * v * (1 - v) * 0.35f; };
    for (int x = 0; x < lut->Width(); ++x) {
        for (int y = 0; y < lut->Height(); ++y) {
            const float r = static_cast<float>(x % 32) / 31, g = static_cast<float>(y) / 31;
            const float b = static_cast<float>(x / 32) / 31;
            lut->SetPixel(x, y, {std::min(1.0f, curve(r) * 1.03f), curve(g), curve(b) * 0.97f, 1});
        }
    }
    return lut;
}

}  // namespace village_parts

struct Village {
    Ref<Camera> camera;
    Ref<SkinnedMeshRenderer> player;
    // The roots of the other characters.
    std::vector<Ref<SceneObject>> others;
    Ref<QueltoWater> pond;
    Ref<ShadowOcclusion> shadows;
    Ref<BoxRain> rain;
    Ref<CurveFog> fog;
    Ref<ImageEffectBehaviour> chain;
    // The grass under everything, which casts no shadow, as the sample's does not.
    Ref<MeshRenderer> ground;
    // The road on the grass.
    Ref<MeshRenderer> road;
};

// The queues of the road and of the grass, as the sample's paths and ground have them: after the other opaque draws,
// the road before the grass, so that the renderer's depth test spares the pixels that anything standing on them
// covers.
constexpr int kRoadQueue = RenderQueue::Geometry + 10;
constexpr int kGroundQueue = RenderQueue::Geometry + 20;

inline Village BuildVillage() {
    using namespace village_parts;
    Village village;
    village.camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    village.camera->Object()->SetTag("MainCamera");
    // Where the game's camera follows the player from.
    village.camera->Transform()->SetPosition({0, 3.2f, -4.6f});
    village.camera->Transform()->SetEulerAngles({22, 0, 0});
    village.camera->clear = CameraClear::Color;
    village.camera->backgroundColor = {0.55f, 0.7f, 0.85f, 1};
    village.camera->farClipPlane = 300;

    const Ref<Light> sun = SceneObject::Create("Sun")->AddComponent<Light>();
    sun->Transform()->SetEulerAngles({50, 150, 0});
    sun->castShadows = true;

    const Shared<Mesh> cube = Mesh::Cube();
    village.ground = Block(cube, Scenery({0.42f, 0.56f, 0.28f, 1}), {0, -0.05f, 0}, {120, 0.1f, 120});
    village.ground->castShadows = false;
    village.ground->SharedMaterial()->SetQueue(kGroundQueue);
    village.road = Block(cube, Scenery({0.85f, 0.75f, 0.55f, 1}), {0, 0.01f, 0}, {3, 0.02f, 60});
    village.road->SharedMaterial()->SetQueue(kRoadQueue);
    for (int house = 0; house < 8; ++house) {
        const float x = house % 2 == 0 ? -7.0f : 7.0f, z = static_cast<float>(house / 2) * 9 - 6;
        Block(cube, Scenery({0.8f, 0.78f, 0.72f, 1}), {x, 1.4f, z}, {4, 2.8f, 3.2f});
        Block(cube, Scenery({0.45f, 0.15f, 0.12f, 1}), {x, 3.1f, z}, {4.4f, 0.6f, 3.8f});
    }
    for (int tree = 0; tree < 12; ++tree) {
        const float x = (tree % 2 == 0 ? -1.0f : 1.0f) * (12 + static_cast<float>(tree % 3) * 3);
        const float z = static_cast<float>(tree) * 4 - 20;
        Block(cube, Scenery({0.35f, 0.22f, 0.12f, 1}), {x, 1.5f, z}, {0.35f, 3, 0.35f});
        Block(Mesh::Sphere(), Scenery({0.2f, 0.4f, 0.18f, 1}), {x, 3.6f, z}, {2.2f, 1.8f, 2.2f});
    }
    const Shared<Mesh> body = Body();
    village.player = Character(body, {0, 0, 0});
    for (int other = 0; other < 12; ++other) {
        const Vector3 place{static_cast<float>(other % 4) * 2.5f - 4, 0, static_cast<float>(other / 4) * 3 + 3};
        village.others.push_back(Character(body, place)->Transform()->Parent()->Object());
    }

    const auto water = Material::Create("Kage/Water");
    const Ref<MeshRenderer> surface = Block(cube, water, {5, 0.02f, -2}, {6, 0.02f, 4});
    surface->Object()->SetLayer(Layers::kWater);
    village.pond = surface->Object()->AddComponent<QueltoWater>();
    village.pond->waterMode = QueltoWater::WaterMode::Reflective;

    village.shadows = village.camera->Object()->AddComponent<ShadowOcclusion>();
    village.shadows->SetSelfShadow(true);
    village.shadows->SetMaterialData(village.player->Object()->Transform()->Parent()->Object(), true, true);
    village.shadows->SetFollowingTarget(village.player->Transform()->Parent());

    const Ref<SceneObject> rainObject = SceneObject::CreateDormant("Rain");
    const Ref<SceneObject> drops = SceneObject::Create("Drops", rainObject->Transform());
    drops->Transform()->SetLocalPosition({0, 5, 0});
    drops->Transform()->SetLocalEulerAngles({90, 0, 0});
    const Ref<ParticleSystem> falling = drops->AddComponent<ParticleSystem>();
    falling->main.startLifetime = {0.55f};
    falling->main.startSpeed = {16};
    falling->main.startSize = {0.035f};
    falling->shape.kind = EmitterShape::Box;
    const Ref<ParticleRenderer> streaks = drops->AddComponent<ParticleRenderer>();
    streaks->look = ParticleLook::Stretched;
    streaks->SetSharedMaterial(Material::Create("Kage/RainDrop"));
    const Ref<SceneObject> splash = SceneObject::Create("Splash", rainObject->Transform());
    splash->AddComponent<MeshRenderer>()->mesh = Mesh::Quad();
    splash->GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Kage/RainSplash"));
    splash->AddComponent<SpriteSheetAnimation>()->tilesX = 4;
    splash->SetActive(false);
    village.rain = rainObject->AddComponent<BoxRain>();
    village.rain->rateOverTime = 900;
    village.rain->maxParticles = 1500;
    village.rain->boxScale = {14, 14, 10};
    village.rain->splatRate = 3;
    village.rain->SetEnabled(false);
    rainObject->Wake();

    const Ref<SceneObject> fogObject = SceneObject::CreateDormant("Fog");
    village.fog = fogObject->AddComponent<CurveFog>();
    village.fog->hCurve.keys.Add({.time = 0, .value = 1});
    village.fog->hCurve.keys.Add({.time = 1, .value = 0});
    village.fog->gradient.keys.Add({.time = 0, .color = {0.6f, 0.7f, 0.8f, 1}});
    village.fog->gradient.keys.Add({.time = 1, .color = {0.9f, 0.85f, 0.75f, 1}});
    village.fog->fogEnd = 75;
    village.fog->SetEnabled(false);
    fogObject->Wake();

    // Bloom on what is brightest and the colour grade, as the game's camera carries them.
    village.chain = village.camera->Object()->AddComponent<ImageEffectBehaviour>();
    village.chain->profile = MakeShared<ImageEffectProfile>();
    village.chain->profile->bloomPro.Setenabled(true);
    village.chain->profile->bloomPro.m_Settings.bloom = {
        .intensity = 0.2f, .threshold = 1, .softKnee = 0.5f, .radius = 1};
    village.chain->profile->userLut.Setenabled(true);
    village.chain->profile->userLut.m_Settings.lutDay = DayGrade();
    return village;
}

}  // namespace kage
