// A village frame at 1280 x 720, really drawn: ground, houses, trees and a dozen characters under a shadowing sun,
// in the sample's shaders. Each scene effect, and the camera's post-processing chain, is switched on alone and its
// frame compared with the bare one, in the same run on the same renderer. The software renderer draws on this thread,
// so that the processor time is the frame's.
//
// On a busy machine the processor time of a frame drifts as other work comes and goes, so the frames are measured in
// rounds, each effect between two bare stretches, and an effect's figure is the middle one of its rounds' ratios.
// The post-processing chain's frame is bound by the software renderer, which reads textures for every pixel of each
// full-screen pass where a phone's GPU would: its target holds on what the client controls, the draws of its frame
// against the bare frame's, and its frame ratio is printed beside it for information.
//
// `bench_world_frame --count NAME` draws only that variant (bare, or the start of an effect's name), settled, and
// its measured frames in `CountedFrames`, for an instruction count that load does not change:
//     valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*CountedFrames*' bench_world_frame --count bare
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "base/files.h"
#include "camera/box_rain.h"
#include "camera/curve_fog.h"
#include "camera/image_effect_behaviour.h"
#include "camera/quelto_water.h"
#include "camera/screen_effect_shader.h"
#include "camera/shadow_occlusion.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/window/window.h"
#include "fx/authored_animations.h"
#include "support/base/folders.h"
#include "support/measure.h"
#include "support/turns.h"

using namespace kage;

namespace {

constexpr double kFrameSeconds = 1.0 / 30;

Shared<Material> Scenery(Color color) {
    const auto material = Material::Create("Kage/Scenery");
    material->SetMainColor(color);
    return material;
}

Ref<MeshRenderer> Block(Shared<Mesh> mesh, Shared<Material> material, Vector3 position, Vector3 scale) {
    const Ref<MeshRenderer> renderer = SceneObject::Create("Block")->AddComponent<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->SetSharedMaterial(std::move(material));
    renderer->Transform()->SetPosition(position);
    renderer->Transform()->SetLocalScale(scale);
    return renderer;
}

// Two boxes on two bones, as a character's limbs are drawn.
Shared<Mesh> Body() {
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

Ref<SkinnedMeshRenderer> Character(const Shared<Mesh>& body, Vector3 position) {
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

struct Village {
    Ref<Camera> camera;
    Ref<SkinnedMeshRenderer> player;
    Ref<QueltoWater> pond;
    Ref<ShadowOcclusion> shadows;
    Ref<BoxRain> rain;
    Ref<CurveFog> fog;
    Ref<ImageEffectBehaviour> chain;
};

// A colour grade as the village's by day: 32 slices of 32 x 32, a touch warmer, more contrast in the middle tones.
Shared<Texture> DayGrade() {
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

Village Build() {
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
    Block(cube, Scenery({0.42f, 0.56f, 0.28f, 1}), {0, -0.05f, 0}, {120, 0.1f, 120});
    Block(cube, Scenery({0.85f, 0.75f, 0.55f, 1}), {0, 0.01f, 0}, {3, 0.02f, 60});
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
        Character(body, {static_cast<float>(other % 4) * 2.5f - 4, 0, static_cast<float>(other / 4) * 3 + 3});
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

// A stretch of frames measured for the instruction counter; kept out of line so that it can be told apart.
[[gnu::noinline]] void CountedFrames(const std::function<void()>& frame, int frames) {
    for (int index = 0; index < frames; ++index) frame();
}

struct Variant {
    std::string_view name;
    std::function<void(bool)> effect;
    double target = 0;
    // Whether the target holds on the draws that the client hands the renderer rather than on the frame's time: so it
    // is for a chain of full-screen passes, whose time is the software renderer's reading of textures, which a
    // phone's GPU does.
    bool byDraws = false;
    // The frames that the effect needs after being switched on before it looks as it does in play: the rain has to
    // fill its box with drops.
    int settle = 3;
    // Whether what the effect left behind has faded once it is switched off: the rain's puddles dry for a second.
    std::function<bool()> gone = [] { return true; };
    std::vector<double> ratios;
    // The draws of a frame with the effect and of the bare one.
    int draws = 0;
    int bareDraws = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // The software renderer then draws on this thread, where the processor time is counted.
    setenv("LP_NUM_THREADS", "0", 1);
    Engine engine(Engine::ClockKind::Manual);
    Window window({.mode = WindowMode::Offscreen, .width = 1280, .height = 720});
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "sample" / "shaders")) {
        Shader::Register(Shader::Parse(*ReadTextFile(entry.path()), entry.path().filename().string()));
    }
    Village village = Build();
    village.pond->SetEnabled(false);
    village.shadows->SetEnabled(false);
    village.chain->SetEnabled(false);
    if (!ScreenEffectShader::Find(ImageEffectBehaviour::kUberShader)) return 1;
    const auto frame = [&] {
        engine.Step(kFrameSeconds);
        // Waits for the picture, so that the drawing is in the frame's time.
        Graphics::Picture()->ReadBack();
    };
    const auto frames = [&](int count) {
        for (int index = 0; index < count; ++index) frame();
    };
    const auto switchOff = [&](const Variant& variant) {
        variant.effect(false);
        for (int most = 0; most < 120 && !variant.gone(); ++most) frame();
    };

    // As many drops as 900 a second living 0.55 s keep alive: a little more than that time.
    constexpr int kRainSettle = 20;
    std::vector<Variant> variants = {
        {"post_processing", [&](bool on) { village.chain->SetEnabled(on); }, 1.3, true},
        {"water_reflective", [&](bool on) { village.pond->SetEnabled(on); }, 1.8},
        {"self_shadows", [&](bool on) { village.shadows->SetEnabled(on); }, 1.3},
        {"rain", [&](bool on) { village.rain->SetRainEnabled(on); }, 1.2, false, kRainSettle,
         [] { return !Shader::Globals()->IsKeywordEnabled(PuddleDeamon::puddleKeyword); }},
        {"curve_fog", [&](bool on) { village.fog->SetEnabled(on); }, 1.2},
    };
    if (argc == 3 && std::string_view(argv[1]) == "--count") {
        const std::string_view name = argv[2];
        const auto counted = std::ranges::find_if(variants, [&](const Variant& v) { return v.name.starts_with(name); });
        if (name != "bare" && counted == variants.end()) {
            fmt::print(stderr, "world_frame: no variant {}\n", name);
            return 2;
        }
        if (counted != variants.end()) counted->effect(true);
        frames(counted != variants.end() ? counted->settle + 3 : 3);
        CountedFrames(frame, 5);
        return 0;
    }

    // Each effect's shaders are compiled once before anything is measured.
    for (Variant& variant : variants) {
        variant.effect(true);
        frames(variant.settle + 2);
        switchOff(variant);
        frames(3);
    }

    // The draws that a settled frame hands the renderer, cameras' passes and full-screen passes alike.
    const auto draws = [&](int settle) {
        frames(settle);
        frame();
        return Graphics::Statistics().drawCalls;
    };
    for (Variant& variant : variants) {
        if (!variant.byDraws) continue;
        variant.bareDraws = draws(3);
        variant.effect(true);
        variant.draws = draws(variant.settle);
        switchOff(variant);
    }

    constexpr int kRounds = 11, kFramesMeasured = 6;
    const auto measure = [&](int settle) {
        frames(settle);
        const double start = ThreadSeconds();
        frames(kFramesMeasured);
        return (ThreadSeconds() - start) / kFramesMeasured;
    };
    for (int round = 0; round < kRounds; ++round) {
        double bareBefore = measure(3);
        for (Variant& variant : variants) {
            variant.effect(true);
            const double seconds = measure(variant.settle);
            switchOff(variant);
            const double bareAfter = measure(3);
            variant.ratios.push_back(seconds * 2 / (bareBefore + bareAfter));
            bareBefore = bareAfter;
        }
    }
    for (const Variant& variant : variants) {
        const auto [low, high] = std::ranges::minmax(variant.ratios);
        fmt::print(stderr, "world_frame: {} over {} rounds from {:.2f} to {:.2f}\n", variant.name, kRounds, low, high);
        if (!variant.byDraws) continue;
        fmt::print(stderr,
                   "world_frame: {} draws {} calls a frame, {} more than the bare frame's {}; its frame takes {:.2f} "
                   "times the bare one's on the software renderer (for information)\n",
                   variant.name, variant.draws, variant.draws - variant.bareDraws, variant.bareDraws,
                   Median(variant.ratios));
    }
    for (const Variant& variant : variants) {
        const double figure =
            variant.byDraws ? static_cast<double>(variant.draws) / variant.bareDraws : Median(variant.ratios);
        ReportAtMost(fmt::format("world_frame.{}", variant.name), figure, variant.target);
    }
    return BenchmarkStatus();
}
