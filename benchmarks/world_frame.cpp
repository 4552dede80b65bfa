// A village frame at 1280 x 720, really drawn (`support/village.h`). Each scene effect, and the camera's
// post-processing chain, is switched on alone and its frame compared with the bare one, in the same run on the same
// renderer. The software renderer draws on this thread, so that the processor time is the frame's.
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
// `--count sky` counts the bare frame looking level over the square (5 degrees down) under the day-night sky: the
// benchmark's own camera looks down on the square, where the ground hides the sky.
//
// The village's materials have no texture of their own, as the sample's have none: `white_texture` gives them one, a
// white one, which the scenery and the characters then read at every pixel. Its row is the other way about, the bare
// frame against that one, what the frame saves by leaving out the read of the engine's white. `ground_casting` is the
// other way about too: the bare frame against the same frame whose ground is drawn into the sun's shadow map, which
// the sample's is not, what the frame saves by leaving it out. `ground_first` is the other way about as well: the bare
// frame, whose road and grass draw after the other opaque draws, against the same frame with both in the queue of
// the rest, sorted by distance among them, what the depth test spares by their order.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "camera/box_rain.h"
#include "camera/image_effect_behaviour.h"
#include "camera/screen_effect_shader.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/window/window.h"
#include "support/measure.h"
#include "support/turns.h"
#include "support/village.h"

using namespace kage;

namespace {

constexpr double kFrameSeconds = 1.0 / 30;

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
    // Whether the row is the bare frame against the effect's, for an effect that stands for what the bare frame is
    // spared.
    bool inverted = false;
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
    RegisterSampleShaders();
    Village village = BuildVillage();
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
    // The same white as the engine's, but a texture of its own, which the shaders must read.
    const Shared<Texture> white = Texture::Solid(Color::White());
    const auto giveWhite = [&](bool on) {
        for (const Ref<Renderer>& renderer : SceneObject::FindComponents<Renderer>()) {
            for (const Shared<Material>& material : renderer->SharedMaterials()) {
                const std::string& name = material->GetShader()->Name();
                if (name == "Kage/Scenery" || name == "Kage/Toon")
                    material->SetTexture("_MainTex", on ? white : nullptr);
            }
        }
    };
    Variant whiteTexture{"white_texture", giveWhite, 0.95};
    whiteTexture.inverted = true;
    Variant groundCasting{"ground_casting", [&](bool on) { village.ground->castShadows = on; }, 1.0};
    groundCasting.inverted = true;
    const auto groundFirst = [&](bool on) {
        village.ground->SharedMaterial()->SetQueue(on ? RenderQueue::Geometry : kGroundQueue);
        village.road->SharedMaterial()->SetQueue(on ? RenderQueue::Geometry : kRoadQueue);
    };
    Variant groundFirstVariant{"ground_first", groundFirst, 0.95};
    groundFirstVariant.inverted = true;
    // The characters' occlusion maps as the square has them, where nothing is cast into them: the player reads the
    // close map and every other character the outline map. The self-shadows, which `self_shadows` measures, stay off.
    const Ref<SceneObject> playerRoot = village.player->Transform()->Parent()->Object();
    const auto occlusion = [&](bool on) {
        ShadowOcclusion& shadows = *village.shadows;
        shadows.occlusionEnabled = on;
        shadows.SetSelfShadow(!on);
        shadows.SetMaterialData(playerRoot, false, false);
        shadows.SetMaterialData(playerRoot, true, true);
        for (const Ref<SceneObject>& other : village.others) shadows.SetMaterialData(other, on, false);
        shadows.SetEnabled(on);
    };
    std::vector<Variant> variants = {
        {"post_processing", [&](bool on) { village.chain->SetEnabled(on); }, 1.3, true},
        {"water_reflective", [&](bool on) { village.pond->SetEnabled(on); }, 1.8},
        // What the self-shadows and the rain add is about a quarter of the bare frame, whose ground the depth test
        // mostly spares: by instructions 1.28 and 1.25 times the bare frame's.
        {"self_shadows", [&](bool on) { village.shadows->SetEnabled(on); }, 1.4},
        {"rain", [&](bool on) { village.rain->SetRainEnabled(on); }, 1.35, false, kRainSettle,
         [] { return !Shader::Globals()->IsKeywordEnabled(PuddleDeamon::puddleKeyword); }},
        {"curve_fog", [&](bool on) { village.fog->SetEnabled(on); }, 1.2},
        {"occlusion_maps", occlusion, 1.05},
        whiteTexture,
        groundCasting,
        groundFirstVariant,
    };
    if (argc == 3 && std::string_view(argv[1]) == "--count") {
        const std::string_view name = argv[2];
        if (name == "sky") {
            Environment::Current()->sky = Material::Create("Kage/DayNightSky");
            village.camera->clear = CameraClear::Sky;
            village.camera->Transform()->SetEulerAngles({5, 0, 0});
            // Past the frames that compile the sky's variants ahead, one a frame.
            frames(10);
            CountedFrames(frame, 5);
            return 0;
        }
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
        fmt::print(stderr, "world_frame: {} over {} rounds from {:.2f} to {:.2f}\n", variant.name, kRounds,
                   variant.inverted ? 1 / high : low, variant.inverted ? 1 / low : high);
        if (!variant.byDraws) continue;
        fmt::print(stderr,
                   "world_frame: {} draws {} calls a frame, {} more than the bare frame's {}; its frame takes {:.2f} "
                   "times the bare one's on the software renderer (for information)\n",
                   variant.name, variant.draws, variant.draws - variant.bareDraws, variant.bareDraws,
                   Median(variant.ratios));
    }
    for (const Variant& variant : variants) {
        const double median = variant.inverted ? 1 / Median(variant.ratios) : Median(variant.ratios);
        const double figure = variant.byDraws ? static_cast<double>(variant.draws) / variant.bareDraws : median;
        ReportAtMost(fmt::format("world_frame.{}", variant.name), figure, variant.target);
    }
    return BenchmarkStatus();
}
