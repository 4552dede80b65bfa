// A kind's handler that shares its name and arguments with one of the base's is a second handler, not an override:
// the base's registration must still reach the base's own.
#include "net/transport/var.h"
#include "resources/resources_define.h"
#include "ui/hud/hud_fixture.h"
#include "unit/npc/player_object.h"

namespace kage {
namespace {

using SameNameHandlers = HudTest;

TEST_F(SameNameHandlers, APlayersCampChangeReachesTheBasesHandlerToo) {
    const Ref<SceneTransform> holder = Owner(5);
    const Ref<PlayerObject> player = holder->Object()->AddComponent<PlayerObject>();
    player->SetTransform(holder);
    player->DataObject = MakeShared<GameSceneObj>();
    player->Ident = ObjID(7, 1);
    // A unit with a model to load makes the base's handlers.
    player->DataObject->UpdateProperty("Resource", Var(VarType::String, std::string("10010001")));
    player->CreateObject();
    player->DataObject->UpdateProperty("SFCamp", Var(VarType::Int, 3));
    player->OnObjectPropertyChange("SFCamp");
    EXPECT_EQ(player->mSFCamp, 3);
}

// The local player loads its collision probe through a completion of the base's name; its body is the base's load.
// Its PK mode has a handler of the base's name too, and the base's still tells the panels of a white mode.
TEST_F(SameNameHandlers, TheLocalPlayersBodyLoadAndPKModeReachTheBasesHandlers) {
    const Shared<List<Any>> pkInfo = RecordEvents(ClientEventDefine::MainPanel_OhterPlayerPKInfoMsg);
    mRole->DataObject = MakeShared<GameSceneObj>();
    mRole->DataObject->UpdateProperty("Resource", Var(VarType::String, std::string("10010002")));
    mRole->Ident = ObjID(1, 1);
    mRole->IUnitObject::CreateObject();
    const std::string path = ResourcesDefine::GetCharacterRolePath() + "10010002";
    ASSERT_TRUE(mLoads->Requested(path));
    mLoads->Deliver(path, Any(SceneObject::CreateDormant("Body")));
    ASSERT_TRUE(mRole->ModelObject);
    EXPECT_EQ(mRole->ModelObject->Name(), "Role_" + path);
    EXPECT_FALSE(mRole->mCollider);
    EXPECT_EQ(pkInfo->Count(), 1) << "the white mode at the binding's first call";
}

}  // namespace
}  // namespace kage
