// Moving markers on the mini map cost the same for each marker whether 50 move or 500, allocate nothing once every
// marker exists, and draw in as many canvas batches either way.
//
// A marker's share of the moves is counted in instructions under callgrind, in a run of its own for each side
// (`bench_mini_map --count N` moves N markers in `CountedMoves`): work done, which load does not change, where the
// larger side's data would meet the other work's in the shared cache and its time grow with the load. The times are
// printed beside it for information.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "common/client_event_manager.h"
#include "common/timer_manager.h"
#include "config/world/map_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "net/session/sync_records.h"
#include "scene/map_data_provider.h"
#include "screens/main/mini_map_panel.h"
#include "support/measure.h"
#include "support/panel_world.h"
#include "support/turns.h"
#include "ui/widgets/gui_sprite_name.h"

namespace kage {
namespace {

constexpr double kFrame = 1.0 / 30;
constexpr int kFew = 50;
constexpr int kMany = 500;
// Moves in a measured round: each marker gets this many records.
constexpr int kMovesPerRound = 4;
// Each marker wanders inside a cell of its own, as the units of a crowd keep apart, so that the batches that the
// canvas can join do not depend on which marker happens to cover which.
constexpr float kIconSize = 6;
constexpr int kColumns = 25;
constexpr float kCell = 24;
constexpr int kWander = 4;

Ref<SceneObject> Part(std::string_view name, Ref<SceneObject> parent) {
    const Ref<SceneObject> part = SceneObject::Create(std::string(name), parent->Transform());
    part->AddComponent<RectTransform>();
    return part;
}

Ref<SceneObject> Path(Ref<SceneObject> root, std::string_view path) {
    Ref<SceneObject> at = root;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        const Ref<SceneTransform> child = at->Transform()->Find(name);
        at = child ? child->Object() : Part(name, at);
        start = end + 1;
    }
    return at;
}

struct Map {
    Ref<SceneObject> root;
    Ref<MiniMapPanel> panel;
    List<Shared<MsgSyncPos>> records;
};

Map Open(Ref<SceneObject> canvas, const Shared<Texture>& atlas, int markers) {
    Map map;
    map.root = SceneObject::Create("MiniMapPanel", canvas->Transform());
    map.root->AddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
    const Ref<SceneObject> layer = Path(map.root, "content/RT/MiniMap/Mask/Bg/Map/NpcContent");
    layer->AddComponent<Image>()->SetSprite(Sprite::Create(atlas, {16, 16, 16, 16}));
    Path(layer, "Static");
    const Ref<SceneObject> icon = Path(layer, "Marker/Icon");
    icon->GetComponent<RectTransform>()->SetSizeDelta({kIconSize, kIconSize});
    icon->AddComponent<Image>()->SetSprite(Sprite::Create(atlas, {0, 0, 16, 16}));
    icon->AddComponent<GUISpriteName>();
    const Ref<SceneObject> label = Part("Label", icon);
    label->GetComponent<RectTransform>()->SetSizeDelta({kIconSize, kIconSize});
    label->GetComponent<RectTransform>()->SetAnchoredPosition({0, -kIconSize});
    label->AddComponent<TextLabel>()->SetFontSize(6);
    map.panel = map.root->AddComponent<MiniMapPanel>();
    map.panel->ViewObject = map.root;
    map.panel->ViewTransform = map.root->Transform();
    map.panel->OnPreView();
    // Only the markers are measured: the panel's start, which needs a scene, is left out.
    map.panel->mMoveItem = Path(layer, "Marker");
    map.panel->mMoveItem->SetActive(false);
    for (int index = 0; index < markers; ++index) {
        auto record = MakeShared<MsgSyncPos>();
        record->guid = 1000 + index;
        record->type = POS_TYPE_WORLD_WAR_FEEL_PLAYER;
        record->name = "p";
        map.records.Add(record);
        map.panel->PlaceMarker(*record);
    }
    if (map.panel->mMoveItems.Count() != markers) fmt::print(stderr, "mini_map: not every marker was made\n");
    return map;
}

// Every marker moves a little, then the canvas is brought up to date, as in a frame.
void Move(Map& map, int& step) {
    for (int move = 0; move < kMovesPerRound; ++move) {
        ++step;
        for (const Shared<MsgSyncPos>& record : map.records) {
            const int64_t index = record->guid - 1000;
            record->posx = static_cast<float>(index % kColumns) * kCell + static_cast<float>((index + step) % kWander);
            record->posz =
                static_cast<float>(index / kColumns) * kCell + static_cast<float>((index * 3 + step) % kWander);
            map.panel->PlaceMarker(*record);
        }
        Canvas::UpdateAll();
    }
}

// The moves counted; kept out of line so that the instruction counter can tell them apart.
[[gnu::noinline]] void CountedMoves(Map& map, int& step) { Move(map, step); }

struct Measured {
    double secondsPerMarker;
    size_t allocations;
    int drawCalls;
};

Measured Measure(Engine& engine, Ref<SceneObject> canvas, const Shared<Texture>& atlas, int markers) {
    Map map = Open(canvas, atlas, markers);
    int step = 0;
    Move(map, step);
    engine.Step(kFrame);
    Move(map, step);
    const size_t allocations = AllocationsIn([&] { Move(map, step); });
    const double seconds = SecondsPerCall([&] { Move(map, step); });
    engine.Step(kFrame);
    const int drawCalls = Graphics::Statistics().drawCalls;
    SceneObject::Destroy(map.root);
    engine.Step(kFrame);
    return {seconds / markers, allocations, drawCalls};
}

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    using namespace kage;
    PanelWorld world;
    Engine& engine = world.engine;
    const Ref<SceneObject> canvas = world.canvas;
    const auto atlas = MakeShared<Texture>(64, 64);
    // `--count N` opens a map of N markers, moves them as a measured round does, and runs one round alone for the
    // instruction counter.
    if (argc == 3 && std::string_view(argv[1]) == "--count") {
        auto map = Open(canvas, atlas, std::stoi(argv[2]));
        int step = 0;
        Move(map, step);
        engine.Step(kFrame);
        Move(map, step);
        CountedMoves(map, step);
        return 0;
    }

    // What a marker's move costs among 50 and among 500, in instructions, each counted in a run of its own.
    const std::vector<std::optional<double>> counted = CountedInstructionsEach(
        "CountedMoves", {{"--count", std::to_string(kFew)}, {"--count", std::to_string(kMany)}});
    if (!counted[0] || !counted[1]) return 1;
    const double fewCounted = *counted[0] / kMovesPerRound / kFew;
    const double manyCounted = *counted[1] / kMovesPerRound / kMany;
    const Measured few = Measure(engine, canvas, atlas, kFew);
    const Measured many = Measure(engine, canvas, atlas, kMany);
    ReportAtMost("mini_map", manyCounted / fewCounted, 1.3);
    ReportAtMost("mini_map.allocations", double(few.allocations + many.allocations), 0);
    ReportAtMost("mini_map.batches", double(many.drawCalls - few.drawCalls), 0);
    ReportAtLeast("mini_map.batches_drawn", few.drawCalls, 1);
    fmt::print(stderr,
               "mini_map: a marker move takes {:.0f} instructions among {} and {:.0f} among {}; {:.2f} us and {:.2f} "
               "us (for information); {} and {} draw calls\n",
               fewCounted, kFew, manyCounted, kMany, few.secondsPerMarker * 1e6 / kMovesPerRound,
               many.secondsPerMarker * 1e6 / kMovesPerRound, few.drawCalls, many.drawCalls);
    return BenchmarkStatus();
}
