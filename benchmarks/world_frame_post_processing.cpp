// The post-processing chain costs the village frame at 1280 x 720 at most 1.3 times the bare frame: bloom and the
// colour lookup in one pass, on the same renderer in one run. The frame is a stand-in for the village (ground, houses
// with roofs, trees, lanterns and a sun that casts shadows), built here so that the measure needs no packed world; its
// case is named so that a benchmark of the real village frame can take it in.
#include <chrono>

#include <fmt/format.h>

#include "base/files.h"
#include "camera/image_effect_behaviour.h"
#include "camera/screen_effect_shader.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/window/window.h"
#include "support/base/folders.h"
#include "support/measure.h"

namespace kage {
namespace {

constexpr double kFrame = 1.0 / 30;
constexpr int kFramesPerSeries = 20;
constexpr int kSeries = 7;

Shared<Material> Lit(Color color) {
    const Shared<Material> material = Material::Create(BuiltInShader::Lit);
    material->SetMainColor(color);
    return material;
}

void Place(const Shared<Mesh>& mesh, const Shared<Material>& material, Vector3 at, Vector3 size, float yaw = 0) {
    const Ref<MeshRenderer> renderer = SceneObject::Create("Part")->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->SetSharedMaterial(material);
    renderer->Transform()->SetPosition(at);
    renderer->Transform()->SetEulerAngles({0, yaw, 0});
    renderer->Transform()->SetLocalScale(size);
}

void BuildVillage() {
    const Ref<Light> sun = SceneObject::Create("Sun")->AddComponent<Light>();
    sun->Transform()->SetEulerAngles({50, 30, 0});
    sun->castShadows = true;
    Place(Mesh::Cube(), Lit({0.45f, 0.62f, 0.3f}), {0, -0.5f, 0}, {120, 1, 120});
    Place(Mesh::Cube(), Lit({0.85f, 0.75f, 0.55f}), {0, 0.01f, 0}, {3, 0.02f, 100});
    Place(Mesh::Cube(), Lit({0.85f, 0.75f, 0.55f}), {0, 0.01f, 10}, {100, 0.02f, 3});
    for (int index = 0; index < 24; ++index) {
        const float x = static_cast<float>(index % 6 - 3) * 12 + 5, z = static_cast<float>(index / 6) * 12 - 4;
        Place(Mesh::Cube(), Lit({0.55f, 0.52f, 0.48f}), {x, 1.5f, z}, {5, 3, 4}, static_cast<float>(index * 17));
        Place(Mesh::Cube(), Lit({0.45f, 0.15f, 0.12f}), {x, 3.4f, z}, {5.6f, 0.8f, 4.6f},
              static_cast<float>(index * 17));
    }
    for (int index = 0; index < 40; ++index) {
        const float x = std::sin(static_cast<float>(index) * 2.4f) * 40, z = std::cos(static_cast<float>(index)) * 40;
        Place(Mesh::Cube(), Lit({0.3f, 0.2f, 0.12f}), {x, 1.5f, z}, {0.4f, 3, 0.4f});
        Place(Mesh::Sphere(), Lit({0.15f, 0.35f, 0.15f}), {x, 3.6f, z}, {2.4f, 2, 2.4f});
    }
    for (int index = 0; index < 16; ++index) {
        Place(Mesh::Cube(), Lit({0.3f, 0.3f, 0.3f}), {static_cast<float>(index) * 4 - 30, 0.7f, 6}, {0.3f, 1.4f, 0.3f});
    }
}

Shared<Texture> TintedLut() {
    const auto lut = MakeShared<Texture>(UserLutComponent::kLutWidth, UserLutComponent::kLutHeight);
    for (int x = 0; x < lut->Width(); ++x) {
        for (int y = 0; y < lut->Height(); ++y) {
            lut->SetPixel(x, y,
                          {static_cast<float>(x % 32) / 31 * 1.05f, static_cast<float>(y) / 31,
                           static_cast<float>(x / 32) / 31 * 0.9f, 1});
        }
    }
    return lut;
}

// Wall-clock seconds a frame, the best of several series: the renderer's threads draw outside this one's time.
double SecondsPerFrame(Engine& engine) {
    double best = 1e9;
    for (int series = 0; series < kSeries; ++series) {
        const auto start = std::chrono::steady_clock::now();
        // Each picture is read back, so that every frame is drawn whole before the next begins, as a frame that
        // is shown must be: otherwise the bare frame's drawing would overlap the next frame's work, and a frame
        // whose effects read its picture back could not.
        for (int frame = 0; frame < kFramesPerSeries; ++frame) {
            engine.Step(kFrame);
            Graphics::CaptureScreen();
        }
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        best = std::min(best, spent.count() / kFramesPerSeries);
    }
    return best;
}

}  // namespace
}  // namespace kage

int main() {
    using namespace kage;
    Engine engine{Engine::ClockKind::Manual};
    Window window({.mode = WindowMode::Offscreen, .width = 1280, .height = 720});
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "sample" / "shaders")) {
        Shader::Register(Shader::Parse(*ReadTextFile(entry.path()), entry.path().filename().string()));
    }
    BuildVillage();
    const Ref<Camera> camera = SceneObject::Create("GameSceneCamera(Clone)")->AddComponent<Camera>();
    camera->Object()->SetTag("MainCamera");
    camera->clear = CameraClear::Color;
    camera->backgroundColor = {0.55f, 0.72f, 0.9f, 1};
    camera->Transform()->SetPosition({0, 5, -14});
    camera->Transform()->LookAt({0, 1, 6});
    const Ref<ImageEffectBehaviour> chain = camera->Object()->AddComponent<ImageEffectBehaviour>();
    chain->profile = MakeShared<ImageEffectProfile>();
    chain->profile->bloomPro.Setenabled(true);
    chain->profile->bloomPro.m_Settings.bloom = {.intensity = 0.6f, .threshold = 0.8f};
    chain->profile->userLut.Setenabled(true);
    chain->profile->userLut.m_Settings.lutDay = TintedLut();
    if (!ScreenEffectShader::Find(ImageEffectBehaviour::kUberShader)) return 1;

    chain->SetEnabled(false);
    engine.Step(kFrame);
    const double bare = SecondsPerFrame(engine);
    chain->SetEnabled(true);
    engine.Step(kFrame);
    const double chained = SecondsPerFrame(engine);
    fmt::print("world_frame: a frame takes {:.2f} ms bare and {:.2f} ms through the post-processing chain\n",
               bare * 1000, chained * 1000);
    ReportAtMost("world_frame.post_processing", chained / bare, 1.3);
    return BenchmarkStatus();
}
