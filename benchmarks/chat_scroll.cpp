// What a scroll step of the chat window costs with its full 81 lines of mixed heights against 10 lines, and whether it
// rebinds more than the rows that come into view or makes any row objects.
#include "app/core/client_event_manager.h"
#include "app/core/timer_manager.h"
#include "base/text.h"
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

struct Result {
    double seconds;
    int rebound;
    int rowObjects;
};

Result Scroll(Engine& engine, Ref<SceneObject> canvas, Ref<SceneObject> rowTemplate, int lines, float swingHeight) {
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
    const auto swing = [&] {
        for (int step = 0; step < kSteps; ++step) scrollTo(newest - Math::PingPong(step * 25.0f, swingHeight));
    };
    swing();
    const int reboundInOneSwing = rebound;
    const double seconds = SecondsPerCall(swing);
    const int rowObjects = world->Transform()->ChildCount();
    SceneObject::Destroy(root);
    engine.Step(1.0 / 30);
    return {seconds, reboundInOneSwing, rowObjects};
}

}  // namespace
}  // namespace kage

int main() {
    using namespace kage;
    PanelWorld world;
    Engine& engine = world.engine;
    const Ref<SceneObject> canvas = world.canvas;
    const Ref<SceneObject> row = RowTemplate();
    // Ten lines of these heights reach about 400 above the view, which both windows swing over.
    constexpr float kSwing = 350;
    const Result few = Scroll(engine, canvas, row, 10, kSwing), full = Scroll(engine, canvas, row, 81, kSwing);
    ReportAtMost("chat_scroll", full.seconds / few.seconds, 1.2);
    ReportAtLeast("chat_scroll_rows_rebound_by_few", few.rebound, 1);
    ReportAtMost("chat_scroll_rows_rebound", double(full.rebound) / std::max(few.rebound, 1), 1.2);
    ReportAtMost("chat_scroll_row_objects_made", few.rowObjects + full.rowObjects - 2 * 15, 0);
    return BenchmarkStatus();
}
