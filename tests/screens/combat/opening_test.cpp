/*
 * Opens a staged panel by name through the view manager, sends it an event and checks that
 * destroying the view ends its listening.
 */
#include "combat_screen_fixture.h"
#include "common/client_event_define.h"
#include "support/game/table_files.h"
#include "ui/view_manager_stage.h"

namespace kage {
namespace {

class Opening : public WithViewManager<CombatScreenTest> {
protected:
    Opening() { StagePanel("JoyStickPanel"); }
};

TEST_F(Opening, TheViewManagerOpensTheCompiledPanelByNameAndItHearsItsEvents) {
    mGui->CreateView("JoyStickPanel");
    const Ref<JoyStickPanel> panel = DynamicCast<JoyStickPanel>(mGui->GetView("JoyStickPanel").Get());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetSkillIdByIndex(5), kRoll);
    mEvents->DispatchEvent(ClientEventDefine::Role_SkillChargeNum, 1);
    // The panel is a copy of the template, with widgets of its own.
    EXPECT_NE(panel->mSkill6NumTxt, mCharges);
    EXPECT_EQ(panel->mSkill6NumTxt->Text(), "1");
    EXPECT_EQ(panel->mSkill6Num, 1);

    mGui->DestroyView("JoyStickPanel");
    // The count is read two steps after the destroy call, not straight after it; zero means that
    // neither the view nor its template still listens.
    Step(2);
    EXPECT_EQ(mEvents->ListenerCount(ClientEventDefine::Role_SkillChargeNum), 0);
}

}  // namespace
}  // namespace kage
