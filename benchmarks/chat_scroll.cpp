// What a scroll step of the chat window costs with its full 81 lines of mixed heights against 10 lines, and whether it
// rebinds more than the rows that come into view or makes any row objects.
//
// A step is counted in instructions under callgrind, in a run of its own for each window (`bench_chat_scroll --count
// N` swings a window of N lines in `CountedSwing`): work done, which load does not change, where the two windows
// timed apart met different loads. The times are printed beside it for information.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/text.h"
#include "common/client_event_manager.h"
#include "common/timer_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "social/chat_common_in_item.h"
#include "social/chat_dataprovider.h"
#include "social/chat_main_panel.h"
#include "support/engine/object_path.h"
#include "support/measure.h"
#include "support/panel_world.h"
#include "support/turns.h"
#include "ui/widgets/custom_grid.h"
#include "ui/widgets/inline_text.h"
#include "ui/widgets/smart_custom_grid.h"

namespace kage {
namespace {

constexpr std::string_view kContainer = "content/LC/ChatMainLeftPanel/ChatMainContainer";
constexpr std::string_view kViewport = "content/LC/ChatMainLeftPanel/ChatMainContainer/ChatMainViewport";
constexpr std::string_view kContent = "content/LC/ChatMainLeftPanel/ChatMainContainer/ChatMainViewport/ChatMainContent";
constexpr int kWorld = 11;
constexpr float kViewHeight = 640;
constexpr int kSteps = 100;
constexpr int kFewLines = 10;
constexpr int kFullLines = 81;
// Ten lines of these heights reach about 400 above the view, which both windows swing over.
constexpr float kSwing = 350;

// Each step of the path made, with a rectangle anchored at the top left.
Ref<RectTransform> Path(Ref<SceneObject> root, std::string_view path) {
    return RectTransform::Of(At(root, path, MadeAnchors::TopLeft)->Transform());
}

Ref<SceneObject> RowTemplate() {
    const Ref<SceneObject> row = SceneObject::CreateDormant("ChatCommonItem");
    row->AddComponent<RectTransform>()->SetSizeDelta({580, 80});
    row->AddComponent<CustomGridItem>()->mUseLua = false;
    return row;
}

// The swing counted; kept out of line so that the instruction counter can tell it apart.
[[gnu::noinline]] void CountedSwing(const std::function<void()>& swing) { swing(); }

struct Result {
    double seconds;
    int rebound;
    int rowObjects;
};

// Unless only counted, in which case nothing is measured but the counted swing.
Result Scroll(Engine& engine, Ref<SceneObject> canvas, Ref<SceneObject> rowTemplate, int lines, float swingHeight,
              bool isCounted = false) {
    const auto items = MakeShared<ChatItemList>();
    for (int i = 0; i < lines; ++i) {
        auto item = MakeShared<ChatBaseItemInfo>();
        item->channel = kWorld;
        item->type = "001";
        item->name = "Aiko";
        item->text = std::string(10 + (i * 37) % 200, 'w') + " line " + std::to_string(i);
        items->Add(item);
    }
    ChatDataprovider::mChatContains.Set(kWorld, items);

    const Ref<SceneObject> root = SceneObject::Create("ChatMainPanel", canvas->Transform());
    root->AddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
    const Ref<RectTransform> container = Path(root, kContainer);
    container->SetSizeDelta({600, kViewHeight});
    container->SetPivot({0.5f, 0.5f});
    const auto view = container->Object()->AddComponent<ScrollView>();
    view->horizontal = false;
    view->inertia = false;
    Path(root, kViewport)->SetSizeDelta({600, kViewHeight});
    const Ref<RectTransform> content = Path(root, kContent);
    view->content = content;
    view->viewport = Path(root, kViewport);
    const Ref<RectTransform> measure = Path(root, std::string(kViewport) + "/ChatSimpleText");
    measure->SetSizeDelta({414, 400});
    measure->Object()->AddComponent<InlineText>()->SetFontSize(18);
    const Ref<RectTransform> world = Path(root, std::string(kContent) + "/WorldContent");
    world->Object()->AddComponent<CustomGrid>()->cellTemplate = rowTemplate;
    const auto grid = world->Object()->AddComponent<SmartCustomGrid>();
    grid->arrangeType = ArrangeType::Vertical;

    const auto panel = root->AddComponent<ChatMainPanel>();
    panel->ViewObject = root;
    panel->ViewTransform = root->Transform();
    panel->OnPreView();
    panel->OnStart({});
    ChatDataprovider::currentChannel = kWorld;
    ChatDataprovider::mScrollHight = kViewHeight;
    panel->OnInitGridPanel(Any(int64_t{kWorld}));
    engine.Step(1.0 / 30);

    int rebound = 0;
    const OnInitializeItem binds = grid->onInitItem;
    grid->onInitItem = [&rebound, binds](Ref<SceneObject> row, int key, int index) {
        ++rebound;
        binds(row, key, index);
    };
    // Both windows swing over the same height from their newest line up, so that as many rows come into view.
    const float newest = content->AnchoredPosition().y;
    const auto scrollTo = [&](float y) {
        content->SetAnchoredPosition({0, y});
        view->onValueChanged({});
    };
    const std::function<void()> swing = [&] {
        for (int step = 0; step < kSteps; ++step) scrollTo(newest - Math::PingPong(step * 25.0f, swingHeight));
    };
    swing();
    if (isCounted) {
        CountedSwing(swing);
        return {};
    }
    const int reboundInOneSwing = rebound;
    const double seconds = SecondsPerCall(swing);
    const int rowObjects = world->Transform()->ChildCount();
    SceneObject::Destroy(root);
    engine.Step(1.0 / 30);
    return {seconds, reboundInOneSwing, rowObjects};
}

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    using namespace kage;
    PanelWorld world;
    Engine& engine = world.engine;
    const Ref<SceneObject> canvas = world.canvas;
    const Ref<SceneObject> row = RowTemplate();
    // `--count N` opens a window of N lines, swings it once to warm up, and then again alone for the instruction
    // counter.
    if (argc == 3 && std::string_view(argv[1]) == "--count") {
        Scroll(engine, canvas, row, std::stoi(argv[2]), kSwing, true);
        return 0;
    }
    const std::vector<std::optional<double>> counted = CountedInstructionsEach(
        "CountedSwing", {{"--count", std::to_string(kFewLines)}, {"--count", std::to_string(kFullLines)}});
    if (!counted[0] || !counted[1]) return 1;
    const Result few = Scroll(engine, canvas, row, kFewLines, kSwing),
                 full = Scroll(engine, canvas, row, kFullLines, kSwing);
    fmt::print(
        stderr,
        "chat_scroll: a step takes {:.0f} instructions with {} lines and {:.0f} with {}; {:.2f} us and {:.2f} us "
        "(for information)\n",
        *counted[0] / kSteps, kFewLines, *counted[1] / kSteps, kFullLines, few.seconds / kSteps * 1e6,
        full.seconds / kSteps * 1e6);
    ReportAtMost("chat_scroll", *counted[1] / *counted[0], 1.2);
    ReportAtLeast("chat_scroll_rows_rebound_by_few", few.rebound, 1);
    ReportAtMost("chat_scroll_rows_rebound", double(full.rebound) / std::max(few.rebound, 1), 1.2);
    ReportAtMost("chat_scroll_row_objects_made", few.rowObjects + full.rowObjects - 2 * 15, 0);
    return BenchmarkStatus();
}
