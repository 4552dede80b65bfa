// The local player's "MoveSpeed" from the receiver's property event to the moves that it reports: a speed that no
// unit can take up never reaches the server.
#include <cmath>

#include <gmock/gmock.h>

#include "support/game/model_shelf.h"
#include "support/game/recording_sender.h"
#include "unit/player/role_control_manager.h"
#include "unit/registry/model_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;

class MoveSpeedRoute : public ModelTest<ModelShelf> {
protected:
    MoveSpeedRoute() {
        ArriveOwn();
        Tick();
        mRole = mUnits->mRoleObject;
        Change(6);
        mControl->OnUpdate();
        mRole->Transform()->SetPosition({});
        mSent->TakeCustoms();
    }

    // As the decoder announces a value that it has stored.
    void Change(float speed) {
        mRole->DataObject->UpdateProperty("MoveSpeed", Var(VarType::Float, speed));
        mReceiver->Raise(SocketEvent::E_ON_OBJECT_PROPERTY_CHANGE, kOwn, std::string("MoveSpeed"));
    }

    Ref<RoleControlManager> mControl = mLaunch->AddComponent<RoleControlManager>();
    const Shared<RecordingSender> mSent = RecordingSender::Install();
    Ref<RoleObject> mRole;
};

TEST_F(MoveSpeedRoute, ASpeedThatIsNoNumberOrBelowZeroKeepsTheLastOneInEveryReport) {
    ASSERT_TRUE(mRole && mRole->ModelObject) << "the unit has all its handlers once its model is in";
    for (const float bad : {NAN, INFINITY, -1.0f}) {
        Change(bad);
        mControl->SendPosition2Server({0, 0, 1});
        EXPECT_EQ(mControl->mMoveSpeed, 6) << bad;
        EXPECT_EQ(mRole->MoveSpeed, 6) << bad;
    }
    Change(7.5f);
    mControl->SendPosition2Server({0, 0, 1});
    EXPECT_THAT(mSent->TakeCustoms(),
                ElementsAre("301 1 0f 0f 0f 0f 0f 1f 6f 3.1415927f", "301 1 0f 0f 0f 0f 0f 1f 6f 3.1415927f",
                            "301 1 0f 0f 0f 0f 0f 1f 6f 3.1415927f", "301 1 0f 0f 0f 0f 0f 1f 7.5f 3.1415927f"));
}

}  // namespace
}  // namespace kage
