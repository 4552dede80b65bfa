/*
 * Drives the view manager through opening, hiding, ordering and closing panels, with their
 * templates and scripts served from memory. A panel's name leads to its table row, then
 * PanelContent answers with a shared template and a Lua chunk, which by default notes the hooks it
 * receives. The tests read those notes back as one text, which checks both which hooks ran and in
 * what order. The fixture reads the table, installs the content and names the scene nodes before a
 * panel opens. Delayed panels wait for ticks of the updater, which the tests give by hand.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include "base/hash.h"
#include "base/text.h"
#include "common/client_event_define.h"
#include "common/global_data.h"
#include "engine/canvas/control.h"
#include "engine/canvas/rect_transform.h"
#include "game_tools/game_tools.h"
#include "lua_host/hotfix_manager.h"
#include "lua_host/lua_manager.h"
#include "net/transport/var_list.h"
#include "resources/none_display_updater_manager.h"
#include "resources/res_manager.h"
#include "support/base/log_capture.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/app_test.h"
#include "support/game/table_files.h"
#include "ui/view/gui_manager.h"
#include "ui/view/panel_components.h"
#include "ui/view/ui_panel_data.h"

namespace kage {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each name in the list becomes a global function of the chunk's environment. The loop variable is
// new in each round, so a function keeps its own hook name, while self is looked up when it runs.
constexpr std::string_view kReportingScript = R"(
    for hook in ('start onshow update onhide posshow poshide ondestroy'):gmatch '%S+' do
        _ENV[hook] = function() note(self.ViewName .. '.' .. hook) end
    end
    function tableclear(name, args, start) note(name .. start) end)";

// Calls done before it returns, so a panel without AsyncLoad can be open as soon as CreateView
// returns. One template serves the panels, except for paths ending in NoTemplate, which get an
// empty Any.
class PanelContent : public IResManager {
public:
    void LoadUIAsset(std::string_view path, LoadComplete done, Any user, std::string_view, bool) override {
        done(path.ends_with("NoTemplate") ? Any() : Any(mTemplate), user);
    }
    std::optional<Bytes> LoadLua(std::string_view key) override { return ToBytes(*LoadLuaText(key)); }
    // A key without an entry gets the reporting script. LoadLua goes through here too, so an entry
    // in mChunks replaces both forms.
    std::optional<std::string> LoadLuaText(std::string_view key) override {
        return mChunks.Get(key, std::string(kReportingScript));
    }

    Ref<SceneObject> mTemplate = SceneObject::CreateDormant("Template");
    Map<std::string, std::string> mChunks;
};

// mLua, mUpdater and mGui are spawned by their initializers, before the constructor body that uses
// them.
class Panels : public WithCanvas<AppTest> {
protected:
    Panels() {
        // Rows without Layer sort below layer 1. CloseWhenSwitchScene of 0 or 2 lets a panel
        // outlast a scene switch here, while the panels without it are closed. NoClass has no
        // UseLua and so no script to run.
        TableFiles().AddRows(
            "uipanel", "UIPanel/UI",
            {"Name='A' ID='7' Layer='1' DepthIndex='9' UseLua='1' ShowClear='1' HideRestore='1' EscClose='1'",
             "Name='B' Layer='1' UseLua='1' ShowClear='1' HideRestore='1' CloseWhenSwitchScene='2'",
             "Name='Low' DepthIndex='1' UseLua='1' Fixed='1'", "Name='High' DepthIndex='5' UseLua='1'",
             "Name='Top' Layer='2' UseLua='1'", "Name='Late' UseLua='1' AsyncLoad='1'", "Name='NoTemplate' UseLua='1'",
             "Name='NoClass'", "Name='Prompt' Layer='3' UseLua='1' CloseWhenSwitchScene='0'",
             "Name='Cover' Layer='4' UseLua='1' CloseWhenSwitchScene='0'",
             "Name='Under' Layer='-1' DepthIndex='3' UseLua='1'"});
        UIPanelData::Init();
        mContent = Spawn<PanelContent>();
        IResManager::SetInstance(mContent);
        mLua->ExcuteLua("notes = '' function note(text) notes = notes .. text .. ' ' end");

        const Ref<SceneObject> root = SceneObject::Create("UIRoot");
        mCanvas->Object()->SetName("CanvasUI");
        mCanvas->Transform()->SetParent(root->Transform());
        mBackdrop =
            SceneObject::Create("UIBackground", SceneObject::Create("CanvasExtend", root->Transform())->Transform());
        mGui->SetParent(root->Transform());
    }
    ~Panels() override { UIPanelData::Clear(); }

    // Empties the notes, so a check sees the hooks since the last call alone.
    std::string TakeNotes() {
        const auto notes = mLua->GetGlobalLuaValue<std::string>("notes");
        mLua->ExcuteLua("notes = ''");
        return notes;
    }
    void Open(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) mGui->CreateView(name);
    }
    float XOf(std::string_view name) const { return mGui->GetView(name)->ViewRectTransform->AnchoredPosition().x; }

    Ref<LuaManager> mLua = Spawn<LuaManager>();
    Ref<NoneDisplayUpdaterManager> mUpdater = Spawn<NoneDisplayUpdaterManager>();
    Ref<GUIManager> mGui = Spawn<GUIManager>();
    Ref<PanelContent> mContent;
    Ref<SceneObject> mBackdrop;
};

TEST_F(Panels, AScriptFollowsItsPanelThroughEveryState) {
    mLua->ExcuteLua("GUIManager.Instance():CreateView(7)");
    mGui->OnUpdate();
    mGui->GetView("A")->on_table_clear("rank", VarList(), 3);
    EXPECT_EQ(TakeNotes(), "A.start A.onshow A.update rank3 ");
    EXPECT_FALSE(mBackdrop->ActiveSelf());

    mGui->HideViewPosition("A");
    // A panel moved off screen gets no update, so none is noted between poshide and posshow.
    mGui->OnUpdate();
    EXPECT_EQ(XOf("A"), 9999);
    mGui->ShowViewPosition("A");
    mGui->HideViewPosition("A");
    // Opening a panel that is off screen starts it again and brings it back to x 0; two openings
    // in a row note one start.
    Open({"A", "A"});
    EXPECT_EQ(TakeNotes(), "A.poshide A.posshow A.poshide A.start A.onshow ");
    EXPECT_EQ(XOf("A"), 0);

    mGui->HideView("A");
    Open({"A"});
    mGui->DestroyAllView();
    mGui->ShowView("A");
    EXPECT_TRUE(mGui->DestroyEscCloseView());
    EXPECT_EQ(TakeNotes(), "A.onhide A.onshow A.onhide A.ondestroy ");
}

TEST_F(Panels, OpenViewCreatesOrBringsBackAndAPushedScriptReplacesThePanel) {
    GameTools::OpenView("A");
    mGui->HideViewPosition("A");
    // Unlike CreateView in the test above, OpenView just moves an off-screen panel back: posshow
    // is noted, with no second start.
    GameTools::OpenView("A");
    EXPECT_EQ(TakeNotes(), "A.start A.onshow A.poshide A.posshow ");

    setenv(HotfixManager::kKeyVariable, "sesame", 1);
    // The signature covers the push text without the line that holds it, and that line begins with
    // -- so Lua reads it as a comment. The key is in the environment before the message arrives.
    const std::string push = "#LuaPush#luaName=UI/ACtrl#luaSrc=function start() note('pushed') end";
    HotfixManager::Instance()->OnReceiveSocketData(
        push + "\n--#luaSig=" + ToHex(Hmac(HashKind::Sha256, AsBytes("sesame"), AsBytes(push))));
    EXPECT_FALSE(mGui->HasView("A"));
    GameTools::OpenView("A");
    EXPECT_EQ(TakeNotes(), "A.onhide A.ondestroy pushed ");
}

TEST_F(Panels, LayersAreNumberedAndBulkDestroysFollowTheRegistry) {
    // Orders rise from 4000 by 1000. Low stands under High by DepthIndex though opened later,
    // while A and B in layer 1 keep their opening order in spite of A's index of 9. The top name
    // is the highest of layer 1 and not the panel Top above it.
    Open({"Top", "A", "High", "B", "Low"});
    List<int> orders;
    for (const char* name : {"Low", "High", "A", "B", "Top"})
        orders.Add(mGui->GetView(name)->SelfCanvas->SortingOrder());
    EXPECT_THAT(orders, ElementsAre(4000, 5000, 6000, 7000, 8000));
    EXPECT_EQ(mGui->topUIName(), "B");

    mGui->HideAllExpectTop();
    EXPECT_THAT((List<float>{XOf("Low"), XOf("A"), XOf("Top")}), ElementsAre(0, 9999, 0));
    mGui->DestroyViewWhenSwitchScene();
    mGui->ShowAllExpectTop();
    EXPECT_EQ(mGui->ShowingView().Count(), 1);
    EXPECT_EQ(XOf("B"), 0);
}

TEST_F(Panels, EveryLayerStaysAboveTheLowerOnesWhateverTheOrderOfOpening) {
    // Steps are panels to open, "." for a frame and "~" for a scene switch; the stack lists every panel shown,
    // lowest first.
    const struct {
        std::string_view steps, stack, topName;
    } cases[] = {
        {"Prompt Cover Low High A Top", "Low High A Top Prompt Cover", "A"},
        {"Cover Top B A Prompt High Low", "Low High B A Top Prompt Cover", "A"},
        {"Late Prompt Low High A B . .", "Late Low High A B Prompt", "B"},
        {"Prompt Cover Low B ~ High A Top Low", "Low High B A Top Prompt Cover", "A"},
    };
    for (const auto& [steps, stack, topName] : cases) {
        for (const std::string& step : Split(steps, ' ')) {
            if (step == ".") {
                // Late shows on its second tick, so the two dots make it the last to appear, yet
                // it must be numbered lowest.
                mUpdater->OnUpdate();
            } else if (step == "~") {
                mGui->DestroyViewWhenSwitchScene();
            } else {
                mGui->CreateView(step);
            }
        }
        List<int> orders, expected;
        for (const std::string& name : Split(stack, ' ')) {
            orders.Add(mGui->GetView(name)->SelfCanvas->SortingOrder());
            // Count is read before the entry is added, so the first is 4000, the second 5000 and
            // so on.
            expected.Add(4000 + 1000 * expected.Count());
        }
        EXPECT_EQ(orders, expected) << steps;
        EXPECT_EQ(mGui->topUIName(), topName) << steps;
        mGui->DestroyAllOpenView();
    }

    // A layer under the fixed one keeps the order of its first show, below them all.
    Open({"Low", "Under", "High"});
    // One layer down takes 1000 off and DepthIndex 3 adds 30, giving 3030. Low and High are
    // numbered as if Under were absent.
    EXPECT_EQ(mGui->GetView("Under")->SelfCanvas->SortingOrder(), 4000 - 1000 + 3 * 10);
    EXPECT_EQ(mGui->GetView("Low")->SelfCanvas->SortingOrder(), 4000);
    EXPECT_EQ(mGui->GetView("High")->SelfCanvas->SortingOrder(), 5000);
}

TEST_F(Panels, TheScreenIsClearedAndRestoredOnce) {
    mGui->ResetAnimation();
    const auto cleared = RecordEvents(ClientEventDefine::UniqueClearScreen);
    const auto restored = RecordEvents(ClientEventDefine::UniqueRestoreScreen);
    // Both rows set ShowClear and HideRestore, but the second opening clears nothing more, and the
    // restore waits until both are closed.
    Open({"A", "B"});
    mGui->DestroyView("A");
    EXPECT_EQ(restored->Count(), 0);
    mGui->DestroyView("B");
    EXPECT_EQ(cleared->Count(), 1);
    EXPECT_EQ(restored->Count(), 1);
}

TEST_F(Panels, ThePanelsHiddenForAnItemsSourcesComeBackOnceWhenItsPanelCloses) {
    Open({"High", "Top", "A"});
    mGui->GetMehtodHideViewPosition("High");
    mGui->GetMehtodHideViewPosition("Top");
    GlobalData::SetItemGetMethodOpenPanel("A");
    // The list names what to bring back, and the events follow its order. Closing A uses it up,
    // and the nested close from the listener must not raise the events again.
    GlobalData::SetUIAssociated("ItemGetMethodPanel", std::string("Top,High"));
    const auto shown = RecordEvents(ClientEventDefine::Show_Panel);
    // A listener that closes the same panel again, while the others come back.
    mEvents->AddEventListener(ClientEventDefine::Show_Panel, [this](const Any&) { mGui->DestroyView("A"); });

    mGui->DestroyView("A");
    EXPECT_THAT(*shown, ElementsAre(Any("Top"), Any("High")));
    EXPECT_THAT((List<float>{XOf("Top"), XOf("High")}), ElementsAre(0, 0));
    EXPECT_FALSE(mGui->HasView("A") || GlobalData::GetUIAssociated("ItemGetMethodPanel"));
}

TEST_F(Panels, ADelayedPanelShowsOnTheSecondTick) {
    // Two requests while waiting become one opening, and the waiting callback leaves the updater
    // once it has run.
    Open({"Late", "Late"});
    mUpdater->OnUpdate();
    EXPECT_EQ(TakeNotes(), "");
    mUpdater->OnUpdate();
    EXPECT_EQ(TakeNotes(), "Late.start Late.onshow ");
    EXPECT_EQ(mUpdater->onExcute.Count(), 0);
}

TEST_F(Panels, WhatIsMissingOpensNothingAndLeavesNoBackdrop) {
    for (const char* name : {"NoRow", "NoTemplate", "NoClass"}) {
        LogCapture log;
        Open({name});
        EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr(name)));
        EXPECT_FALSE(mGui->HasView(name) || mBackdrop->ActiveSelf()) << name;
    }
}

TEST_F(Panels, FailingAndSelfClosingScriptsLeaveTheOthersWorking) {
    LogCapture log;
    // A fails in update, High destroys itself in start and still runs its next statement, and Low
    // has no onshow, without which its update is not called. B falls back to the reporting script
    // and must go through its hooks as usual. A, Low and B make the count of 3.
    mContent->mChunks = {{"ACtrl", "function onshow() end function update() error 'oops' end"},
                         {"HighCtrl", "function start() GUIManager.Instance():DestroyView('High') note 'after' end"},
                         {"LowCtrl", "function update() note 'without onshow' end"}};
    Open({"A", "High", "Low", "B"});
    mGui->OnUpdate();
    EXPECT_EQ(TakeNotes(), "after B.start B.onshow B.update ");
    EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("A, update")));
    EXPECT_EQ(mGui->ShowingView().Count(), 3);
}

TEST_F(Panels, APanelDestroyedFromOutsideCanBeOpenedAndClosedAgain) {
    Open({"A"});
    // The object goes without a call to the manager, so the next opening must build a new panel
    // and not settle for the dead entry.
    SceneObject::DestroyImmediate(mGui->GetView("A")->Object());
    Open({"A"});
    const Ref<IView> second = mGui->GetView("A");
    Add<SecondUITools>({0, 0, 1, 1}, second)->CommonClose();
    Step();
    EXPECT_FALSE(second);
}

TEST_F(Panels, ClicksPassThroughTwoLayersOnce) {
    int clicks = 0;
    // The button lies under three images that pass events on. One tap must reach it twice in total
    // and not once for each image.
    AddOnImage<Button>({0, 0, 50, 50})->onClick.Add([&] { ++clicks; });
    AddOnImage<PassUIEvent>({0, 0, 50, 50});
    AddOnImage<PassUIEvent>({0, 0, 50, 50});
    AddOnImage<PassUIEvent>({0, 0, 50, 50});
    Step();
    Tap({20, 20});
    EXPECT_EQ(clicks, 2) << "one submit and one click";
}

TEST_F(Panels, AThousandOpeningsLeaveBothHeapsFlat) {
    // The returned function holds self and a long string, so a panel kept alive by one reference
    // would show in the Lua heap.
    mContent->mChunks.Set("ACtrl", "local held = {self, ('x'):rep(1000)} function onshow() return held end");
    const auto heapsAfter = [&](int openings) {
        for (int count = 0; count < openings; ++count) {
            Open({"A"});
            Step();
            mGui->DestroyView("A");
            Step();
            mLua->OnUpdate();
        }
        return std::pair(static_cast<int64_t>(mallinfo2().uordblks), mLua->Lua()->MemoryBytes());
    };
    // The first 50 openings let lasting allocations settle and give the base line. The limits then
    // allow under 16 bytes an opening for the process and under 1 for Lua, where a single kept
    // string of 1000 characters would already be too much.
    const auto [heap, luaHeap] = heapsAfter(50);
    const auto [laterHeap, laterLuaHeap] = heapsAfter(1000);
    RecordProperty("growth", fmt::format("{} {}", laterHeap - heap, laterLuaHeap - luaHeap));
    // Less than the smallest allocation for each opening.
    EXPECT_LT(laterHeap - heap, 16000);
    EXPECT_LT(laterLuaHeap - luaHeap, 1000);
}

}  // namespace

}  // namespace kage
