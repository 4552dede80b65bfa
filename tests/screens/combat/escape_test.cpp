// Escape over the panels of the sample's own panel table: it closes every open window that its row lets Escape close,
// through the view manager's destroy, so that the window's script ends as after its own Close; with none open it asks
// whether to leave the game.
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "combat_screen_fixture.h"
#include "common/client_const_define.h"
#include "engine/assets/text_asset.h"
#include "engine/canvas/text_label.h"
#include "engine/core/input.h"
#include "lua_host/lua_manager.h"
#include "pack/bin_xml_writer.h"
#include "pack/description.h"
#include "resources/none_display_updater_manager.h"
#include "resources/res_manager.h"
#include "screens/main/main_left_panel.h"
#include "support/base/folders.h"
#include "support/engine/object_path.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "ui/view/ui_panel_data.h"

namespace kage {
namespace {

constexpr std::string_view kBox = "MessageBoxPanel";

// Each panel stands in with an empty template and a script that notes its end.
constexpr std::string_view kStandIn = "function ondestroy() note(self.ViewName) end";

class StandIns : public IResManager {
public:
    void LoadAsset(std::string_view path, LoadComplete done, Any user, std::string_view, bool, bool) override {
        done(path == "Config/uipanel" ? Any(mTable) : Any(), user);
    }
    void LoadUIAsset(std::string_view, LoadComplete done, Any user, std::string_view, bool) override {
        done(Any(mTemplate), user);
    }
    std::optional<Bytes> LoadLua(std::string_view name) override {
        const std::optional<std::string> text = LoadLuaText(name);
        return text ? std::optional<Bytes>(ToBytes(*text)) : std::nullopt;
    }
    std::optional<std::string> LoadLuaText(std::string_view name) override {
        for (const std::string& own : mOwnScripts) {
            if (name.starts_with(own))
                return ReadTextFile(SourceFolder() / "sample/scripts/world" / (own + "Ctrl.lua"));
        }
        return std::string(kStandIn);
    }

    // Panels that run their own script of the sample, over the stand-in template.
    List<std::string> mOwnScripts;
    Shared<TextAsset> mTable;
    Ref<SceneObject> mTemplate = SceneObject::CreateDormant("Template");
};

class EscapeOverPanels : public CombatScreenTest {
protected:
    EscapeOverPanels() {
        Open();
        const std::optional<Bytes> source = ReadFile(SourceFolder() / "sample/tables/uipanel.xml.lua");
        EXPECT_TRUE(source);
        const pack::Files table = pack::ExpandDescription("uipanel.xml.lua", source.value_or(Bytes{}), {});
        mContent->mTable = MakeShared<TextAsset>(WriteBinXml(AsText(table.begin()->second)));
        mContent->mTemplate->AddComponent<RectTransform>();
        IResManager::SetInstance(mContent);
        UIPanelData::Init();
        // The rows' layers and flags are what is tried here; the panels' own classes are not.
        for (const auto& [name, row] : UIPanelData::mUIPanelDic) row->useLua = 1;

        const Ref<SceneObject> root = SceneObject::Create("UIRoot");
        mCanvas->Object()->SetName("CanvasUI");
        mCanvas->Transform()->SetParent(root->Transform());
        SceneObject::Create("UIBackground", SceneObject::Create("CanvasExtend", root->Transform())->Transform());
        mGui->SetParent(root->Transform());
        mLua->ExcuteLua("ended = '' function note(name) ended = ended .. name .. ' ' end");
    }
    ~EscapeOverPanels() override {
        IView::SetUIData(kBox, Any());
        IResManager::SetInstance(nullptr);
        UIPanelData::Clear();
    }

    // The main screen: every panel of the fixed layer but the combat screen, which is the fixture's own.
    static List<std::string> MainScreen() {
        List<std::string> names;
        for (const auto& [name, row] : UIPanelData::mUIPanelDic) {
            if (row->layer == static_cast<int>(GUILayerDepth::GLD_FIXED) && name != "JoyStickPanel") names.Add(name);
        }
        return names;
    }

    // Presses Escape for one frame of the combat screen; true when it asked whether to leave the game.
    bool Escape() {
        IView::SetUIData(kBox, Any());
        InputFeed::KeyDown(Key::Escape);
        Frames(1, 0.02);
        InputFeed::KeyUp(Key::Escape);
        Frames(1, 0.02);
        const auto asked = IView::GetUIData(kBox).TryAs<Shared<ClientConstDefine::MessageBoxPanelData>>();
        return asked && *asked && mGui->HasView(kBox);
    }

    List<std::string> Ended() {
        List<std::string> names;
        for (const std::string& name : Split(mLua->GetGlobalLuaValue<std::string>("ended"), ' ', EmptyPieces::Drop))
            names.Add(name);
        mLua->ExcuteLua("ended = ''");
        return names;
    }

    Ref<LuaManager> mLua = Spawn<LuaManager>();
    Ref<NoneDisplayUpdaterManager> mUpdater = Spawn<NoneDisplayUpdaterManager>();
    Ref<GUIManager> mGui = Spawn<GUIManager>();
    Ref<StandIns> mContent = Spawn<StandIns>();
};

TEST_F(EscapeOverPanels, ClosesTheOpenWindowsAndOtherwiseAsksToLeave) {
    struct Case {
        List<std::string> open;
        List<std::string> closed;
        bool asks;
    };
    const Case cases[] = {
        {{"TalkDialogPanel"}, {"TalkDialogPanel"}, false},
        {{"SettingPanel"}, {"SettingPanel"}, false},
        {{"ShizhuangPanel"}, {"ShizhuangPanel"}, false},
        {{"ChatMainPanel"}, {"ChatMainPanel"}, false},
        {{"JoinGroupPanel"}, {"JoinGroupPanel"}, false},
        {{"QuestPanel"}, {"QuestPanel"}, false},
        // The leader's call to gather is no window, but a question that Escape answers as Stay.
        {{"JoinGroupMessagePanel"}, {"JoinGroupMessagePanel"}, false},
        // Every window goes, the newest first, and the fallen player's word stays.
        {{"ChatMainPanel", "SettingPanel", "RevivePanel"}, {"SettingPanel", "ChatMainPanel"}, false},
        {{"RevivePanel"}, {}, true},
        {{}, {}, true},
        // The question itself is withdrawn, and not asked again.
        {{std::string(kBox)}, {std::string(kBox)}, false},
    };
    const List<std::string> mainScreen = MainScreen();
    ASSERT_FALSE(mainScreen.IsEmpty());
    for (const Case& c : cases) {
        const std::string what = c.open.IsEmpty() ? "the main screen alone" : Join(c.open, ", ");
        for (const std::string& name : mainScreen) mGui->CreateView(name);
        for (const std::string& name : c.open) mGui->CreateView(name);
        for (const std::string& name : c.open) ASSERT_TRUE(mGui->InShow(name)) << name;

        EXPECT_EQ(Escape(), c.asks) << what;
        EXPECT_EQ(Ended(), c.closed) << what;
        for (const std::string& name : c.closed) EXPECT_FALSE(mGui->HasView(name)) << what << ": " << name;
        for (const std::string& name : mainScreen) EXPECT_TRUE(mGui->InShow(name)) << what << ": " << name;

        mGui->DestroyAllOpenView();
        Ended();
    }
}

// The leader's call to gather asks Go or Stay: Escape is its Stay, sent as the box's Cancel would, and asks nothing
// about leaving the game; a box that goes another way (a scene switch, the way back to the login) answers nothing.
TEST_F(EscapeOverPanels, EscapeOverTheCallToGatherAnswersStay) {
    constexpr std::string_view kCall = "JoinGroupMessagePanel";
    mContent->mOwnScripts.Add(std::string(kCall));
    for (const std::string_view part : {"Window/Title", "Window/Info"}) Put<TextLabel>(mContent->mTemplate, part);
    for (const std::string_view part : {"Window/OK", "Window/Cancel"}) At(mContent->mTemplate, part);
    List<std::string> answers;
    const auto heard = [&](std::string_view answer) {
        return [&answers, answer](const Any& captain) {
            answers.Add(std::string(answer) + " " + captain.TryAs<std::string>().value_or("?"));
        };
    };
    const auto go = heard("go"), stay = heard("stay");
    mEvents->AddEventListener(ClientEventDefine::BeArrayOkEvent, go);
    mEvents->AddEventListener(ClientEventDefine::BeArrayCancelEvent, stay);
    const auto call = [&] {
        IView::SetUIData(kCall, Any(MakeShared<JoinGroupMessagePanelInfo>(
                                    1, "Team_Tips_05", Any(std::string("Hana")), ClientEventDefine::BeArrayOkEvent,
                                    ClientEventDefine::BeArrayCancelEvent, 0, "UI_Team_30", true, true)));
        mGui->CreateView(kCall);
        Frames(1, 0.02);
        ASSERT_TRUE(mGui->InShow(kCall));
    };

    ASSERT_NO_FATAL_FAILURE(call());
    EXPECT_FALSE(Escape()) << "Escape asked to leave the game over the call";
    EXPECT_FALSE(mGui->HasView(kCall));
    EXPECT_THAT(answers, testing::ElementsAre("stay Hana"));

    answers.Clear();
    ASSERT_NO_FATAL_FAILURE(call());
    mGui->DestroyView(kCall);
    Frames(1, 0.02);
    EXPECT_TRUE(answers.IsEmpty()) << "a box closed by no one answered";
    IView::SetUIData(kCall, Any());
}

}  // namespace
}  // namespace kage
