// The local player's HP and MP from the receiver's property event to the status block, through the unit's handlers
// and bindings as its model made them: every change fills the block once.
#include <gmock/gmock.h>

#include "common/client_event_define.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "screens/combat/panel_fixture.h"
#include "screens/main/main_panel.h"
#include "support/engine/canvas_fixture.h"
#include "support/engine/object_path.h"
#include "support/game/model_shelf.h"
#include "unit/registry/model_fixture.h"

namespace kage {
namespace {

// Counts what the view writes, since a write of the text it already shows changes nothing that can be seen.
class CountingLabel : public TextLabel {
public:
    void SetText(std::string text) override {
        ++writes;
        TextLabel::SetText(std::move(text));
    }
    int writes = 0;
};

class MainPanelRoute : public WithCanvas<ModelTest<ModelShelf>> {
protected:
    MainPanelRoute() {
        ArriveOwn();
        Tick();
        mRole = mUnits->mRoleObject;
        mRoot = SceneObject::Create("MainPanel", mCanvas->Transform());
        for (const char* path : {"Hp/RoleHpFill", "Mp/RoleMpFill"})
            Put<Image>(mRoot, std::string("content/LT/Role/") + path);
        mHpText = Put<CountingLabel>(mRoot, "content/LT/Role/Hp/HpText");
        mMpText = Put<CountingLabel>(mRoot, "content/LT/Role/Mp/MpText");
        mPanel = Open<MainPanel>(mRoot);
        Change("Hp", 400);
        Change("MaxHp", 1000);
        Change("Mp", 30);
        Change("MaxMp", 60);
    }

    // As the decoder announces a value that it has stored.
    void Change(std::string_view name, int64_t value) {
        mRole->DataObject->UpdateProperty(name, Var(VarType::Int64, value));
        mReceiver->Raise(SocketEvent::E_ON_OBJECT_PROPERTY_CHANGE, kOwn, std::string(name));
    }
    // The writes of both texts that one change makes.
    std::pair<int, int> WritesOf(std::string_view name, int64_t value) {
        mHpText->writes = mMpText->writes = 0;
        Change(name, value);
        return {mHpText->writes, mMpText->writes};
    }

    Ref<RoleObject> mRole;
    Ref<SceneObject> mRoot;
    Ref<CountingLabel> mHpText;
    Ref<CountingLabel> mMpText;
    Ref<MainPanel> mPanel;
};

TEST_F(MainPanelRoute, EachChangeOfAStatThatTheBlockShowsFillsItOnce) {
    ASSERT_TRUE(mRole && mRole->ModelObject) << "the unit binds its stats once its model is in";
    EXPECT_EQ(mHpText->Text(), "400/1000");
    EXPECT_EQ(mMpText->Text(), "30/60");
    const struct {
        std::string_view name;
        int64_t value;
        std::string_view hp, mp;
    } changes[] = {
        {"Hp", 250, "250/1000", "30/60"}, {"MaxHp", 2000, "250/2000", "30/60"}, {"MaxHpAdd", 500, "250/2500", "30/60"},
        {"Mp", 10, "250/2500", "10/60"},  {"MaxMp", 80, "250/2500", "10/80"},   {"MaxMpAdd", 20, "250/2500", "10/100"},
    };
    for (const auto& change : changes) {
        EXPECT_EQ(WritesOf(change.name, change.value), std::make_pair(1, 1)) << change.name;
        EXPECT_EQ(mHpText->Text(), change.hp) << change.name;
        EXPECT_EQ(mMpText->Text(), change.mp) << change.name;
    }
    EXPECT_EQ(WritesOf("PlayerExp", 5), std::make_pair(1, 1));
}

}  // namespace
}  // namespace kage
