#include "app/core/client_event_define.h"
#include "app/scripting/lua_manager.h"
#include "combat_screen_fixture.h"
#include "resources/none_display_updater_manager.h"
#include "resources/res_manager.h"
#include "support/game/table_files.h"
#include "ui/view/gui_manager.h"
#include "ui/view/ui_panel_data.h"

namespace kage {
namespace {

// Hands out the fixture's panel tree as the combat screen's template.
class Templates : public IResManager {
public:
    // Calls `done` before it returns, so no frame has to pass between the request and the
    // template's arrival.
    void LoadUIAsset(std::string_view, LoadComplete done, Any user, std::string_view, bool) override {
        done(Any(mTemplate), user);
    }
    // Any other asset is answered at once too, with an empty Any, so that no caller is left
    // waiting.
    void LoadAsset(std::string_view, LoadComplete done, Any user, std::string_view, bool, bool) override {
        done(Any(), user);
    }
    Ref<SceneObject> mTemplate;
};

class Opening : public CombatScreenTest {
protected:
    // The members below are built before this body runs, so mGui already exists when it gets its
    // parent here.
    Opening() {
        TableFiles().AddRows("uipanel", "UIPanel/UI", {"Name='JoyStickPanel' Layer='0' CloseWhenSwitchScene='0'"});
        UIPanelData::Init();
        // Inactive and without a parent, the template stays off the canvas.
        mRoot->SetActive(false);
        mRoot->Transform()->SetParent(nullptr);
        mTemplates = Spawn<Templates>();
        mTemplates->mTemplate = mRoot;
        IResManager::SetInstance(mTemplates);
        const Ref<SceneObject> ui = SceneObject::Create("UIRoot");
        mCanvas->Object()->SetName("CanvasUI");
        mCanvas->Transform()->SetParent(ui->Transform());
        SceneObject::Create("UIBackground", SceneObject::Create("CanvasExtend", ui->Transform())->Transform());
        mGui->SetParent(ui->Transform());
    }
    ~Opening() override { IResManager::SetInstance(nullptr); }

    Ref<LuaManager> mLua = Spawn<LuaManager>();
    Ref<NoneDisplayUpdaterManager> mUpdater = Spawn<NoneDisplayUpdaterManager>();
    Ref<GUIManager> mGui = Spawn<GUIManager>();
    Ref<Templates> mTemplates;
};

TEST_F(Opening, TheViewManagerOpensTheCompiledPanelByNameAndItHearsItsEvents) {
    mGui->CreateView("JoyStickPanel");
    const Ref<JoyStickPanel> panel = DynamicCast<JoyStickPanel>(mGui->GetView("JoyStickPanel").Get());
    ASSERT_TRUE(panel);
    // Indices count from 0 and widget numbers from 1, so index 5 goes with mSkill6Num.
    EXPECT_EQ(panel->GetSkillIdByIndex(5), kRoll);
    mEvents->DispatchEvent(ClientEventDefine::Role_SkillChargeNum, 1);
    // The panel is a copy of the template, with widgets of its own.
    EXPECT_NE(panel->mSkill6NumTxt, mCharges);
    EXPECT_EQ(panel->mSkill6NumTxt->Text(), "1");
    EXPECT_EQ(panel->mSkill6Num, 1);

    mGui->DestroyView("JoyStickPanel");
    Step(2);
    EXPECT_EQ(mEvents->ListenerCount(ClientEventDefine::Role_SkillChargeNum), 0);
}

}  // namespace
}  // namespace kage
