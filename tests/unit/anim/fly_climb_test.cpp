#include <gmock/gmock.h>

#include "camera/camera_manager.h"
#include "config/social/socialactions_data.h"
#include "engine/core/scene_transform.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "unit/anim/action_define.h"
#include "unit/anim/anim_fixture.h"
#include "unit/move/hang_component.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// The server motion type of a climbing unit.
constexpr int kClimbing = 0x3500;

// Players whose job's social controller holds the leap and hang states and their bools.
class FlyClimbTest : public AnimTest {
protected:
    FlyClimbTest() {
        Map<std::string, std::string> actions;
        for (const char* state : kStates) actions.Set(state, "flyclimb");
        SocialactionsData::mSocialAnimatorDic.Set(1, MakeShared<Map<std::string, std::string>>(actions));
        const auto social = StatesOnly("flyclimb", List<std::string>(std::begin(kStates), std::end(kStates)));
        for (const char* bool_ : {"SetFlyUp", "SetFlyDown", "DownIdle1", "DownIdle2", "DownIdle3"})
            social->parameters.Add({bool_});
        mShelf->controllers.Set("Animator/10020002/flyclimb", social);
    }

    // The sample's ninja with its plate's point 2.05 m over the model's feet, under the model that a hang turns.
    Ref<PlayerObject> NinjaWithHeadPoint() {
        const Ref<PlayerObject> player = MakeUnit<PlayerObject>(SampleController());
        player->HeadPoint = SceneObject::Create("Headpoint", player->ModelObject->Transform())->Transform();
        player->HeadPoint->SetLocalPosition({0, 2.05f, 0});
        player->HeadPointLocalPos = player->HeadPoint->LocalPosition();
        return player;
    }

    // Climbs to the branch at (2, 3, 1) by `climb` and lets the climb-up end, after which the model hangs head down.
    template <class Climb>
    void HangFromTheBranch(const Ref<PlayerObject>& player, Climb climb) {
        player->mSMoveType = kClimbing;
        player->mClimbingPos = {2, 3, 1};
        climb();
        Step();
        player->AnimatorComponent->OnEndQuitAction();
        Step();
    }

    static bool Plays(const Ref<IUnitObject>& unit, std::string_view state) {
        return unit->AnimatorComponent->IsCurrentState(state);
    }
    static bool Bool(const Ref<IUnitObject>& unit, std::string_view name) { return AnimatorOf(unit)->GetBool(name); }
    // Whether the model stands on its head.
    static bool HeadDown(const Ref<IUnitObject>& unit) {
        return (unit->ModelObject->Transform()->Rotation() * Vector3(0, 1, 0)).y < -0.99f;
    }
    static bool Upright(const Ref<IUnitObject>& unit) {
        return (unit->ModelObject->Transform()->Rotation() * Vector3(0, 1, 0)).y > 0.999f;
    }

    static constexpr const char* kStates[] = {"Idle", "NinjaJumpStart", "NinjaJumpDown", "NinjaJumpEnd",
                                              "Quit", "downidle",       "Born"};
};

TEST_F(FlyClimbTest, TheLeapPlaysItsActionsAndLeavesTheRestToItsBools) {
    const Ref<PlayerObject> player = MakeUnit<PlayerObject>(SampleController());
    const Ref<AnimatorComponent> driver = player->AnimatorComponent;
    driver->FlyReady();
    driver->SetFlyUpState(true);
    driver->SetFlyDownState(true);
    driver->FlyReady();
    Step();
    EXPECT_TRUE(Plays(player, "NinjaJumpStart"));
    EXPECT_FALSE(Bool(player, "SetFlyUp"));
    EXPECT_FALSE(Bool(player, "SetFlyDown"));

    driver->PlayFlyUp();
    EXPECT_TRUE(Bool(player, "SetFlyUp"));
    driver->PlayFlyDown(false);
    Step();
    EXPECT_TRUE(Bool(player, "SetFlyDown"));
    EXPECT_TRUE(Plays(player, "NinjaJumpStart")) << "without force only the bool is set";
    driver->PlayFlyDown(true);
    Step();
    EXPECT_TRUE(Plays(player, "NinjaJumpDown"));
    driver->PlayFlyEnd();
    Step();
    EXPECT_TRUE(Plays(player, "NinjaJumpEnd"));
}

TEST_F(FlyClimbTest, AnNpcPlaysNoneOfTheSequencesButItsBoolsCanStillBeSet) {
    const auto controller = StatesOnly("npc", {"Idle", "NinjaJumpStart", "Quit", "Born"});
    for (const char* bool_ : {"SetFlyUp", "DownIdle2"}) controller->parameters.Add({bool_});
    const Ref<NpcObject> npc = MakeUnit<NpcObject>(controller);
    const Ref<AnimatorComponent> driver = npc->AnimatorComponent;
    Step();
    driver->FlyReady();
    driver->PlayClimbTree();
    driver->PlayClimbOffTree();
    driver->PlayFlyUp();
    Step();
    EXPECT_TRUE(Plays(npc, "Idle"));
    EXPECT_FALSE(Bool(npc, "SetFlyUp"));
    driver->SetFlyUpState(true);
    driver->RandomClimbAction(2);
    EXPECT_TRUE(Bool(npc, "SetFlyUp"));
    EXPECT_TRUE(Bool(npc, "DownIdle2"));
}

TEST_F(FlyClimbTest, TheRandomIdlesAreSetOneAtATimeAndClearedTogether) {
    const Ref<PlayerObject> player = MakeUnit<PlayerObject>(SampleController());
    const Ref<AnimatorComponent> driver = player->AnimatorComponent;
    driver->ForcePlaySocialAction("Idle");
    Step();
    driver->RandomClimbAction(2);
    EXPECT_TRUE(Bool(player, "DownIdle2"));
    EXPECT_FALSE(Bool(player, "DownIdle1"));
    driver->RandomClimbAction(3);
    driver->OnClimbRandomActionEnd();
    for (const char* idle : {"DownIdle1", "DownIdle2", "DownIdle3"}) EXPECT_FALSE(Bool(player, idle)) << idle;

    driver->RandomClimbAction(1);
    driver->PlayClimbTree();
    Step();
    EXPECT_FALSE(Bool(player, "DownIdle1"));
    EXPECT_TRUE(Plays(player, "Quit"));
}

TEST_F(FlyClimbTest, AClimbEndsHeadDownAtTheClimbingPointAndTheClimbDownRightsIt) {
    const Ref<PlayerObject> player = MakeUnit<PlayerObject>(SampleController());
    const Ref<AnimatorComponent> driver = player->AnimatorComponent;
    player->mMoveType = GameDefine::MoveType::HANG;
    player->mSMoveType = kClimbing;
    player->mClimbingPos = {2, 3, 1};
    player->mClimbingAngle = 0;
    driver->PlayClimbTree();
    Step();
    driver->OnEndQuitAction();
    Step();
    EXPECT_TRUE(Plays(player, "downidle"));
    EXPECT_NEAR(Vector3::Distance(player->Position(), {2, 3, 1}), 0, 0.01f);
    EXPECT_TRUE(HeadDown(player));

    // A second hang start, and a relocation that resets the holder, leave one half-turn to undo.
    driver->OnEndQuitAction();
    EXPECT_TRUE(HeadDown(player));
    player->OnLocation({2, 3, 1}, 1.0f);
    driver->PlayClimbOffTree();
    Step();
    EXPECT_TRUE(Plays(player, "Born"));
    driver->OnEndBornAction();
    EXPECT_NEAR((player->ModelObject->Transform()->Rotation() * Vector3(0, 1, 0)).y, 1, 0.001f);
    driver->OnEndBornAction();
    EXPECT_NEAR((player->ModelObject->Transform()->Rotation() * Vector3(0, 1, 0)).y, 1, 0.001f);
}

// The hanger puts the climber on the ground and then plays the climb-down, whose end comes 0.6 s later or, when a walk
// or another action cuts the clip short, never: the climber stands on his feet from the moment he is down.
TEST_F(FlyClimbTest, AClimberPutBackOnTheGroundStandsUprightThroughTheClimbDown) {
    const Ref<PlayerObject> player = NinjaWithHeadPoint();
    const Ref<AnimatorComponent> driver = player->AnimatorComponent;
    const Ref<HangComponent> hang = player->Object()->AddComponent<HangComponent>();
    hang->UnitObject = player;
    hang->Initialize();
    HangFromTheBranch(player, [&] { hang->StartHang(); });
    ASSERT_TRUE(HeadDown(player));

    player->mSMoveType = 0;
    player->mClimbingPos = {2, 0, 1};
    hang->StopHang();
    EXPECT_NEAR(Vector3::Distance(player->Position(), {2, 0, 1}), 0, 0.01f);
    EXPECT_TRUE(Upright(player));
    // The plate's point, mirrored for the hang, is mirrored back with the turn: it stays over the head.
    EXPECT_NEAR(player->GetHeadPosition().y, 2.05f, 0.001f);
    Step();
    EXPECT_TRUE(Plays(player, "Born"));
    EXPECT_TRUE(Upright(player));
    // A walk cuts the clip short of its end, which then never comes.
    driver->ForcePlayAction(std::string(ActionDefine::Run), true, false, 0);
    Step();
    EXPECT_TRUE(Plays(player, ActionDefine::Run));
    EXPECT_TRUE(Upright(player));
}

// The sample's ninja: the plate's point 2.05 m over the model's feet, the camera's 1.2 m over the holder's.
TEST_F(FlyClimbTest, AHangingPlayersPlateStandsOverItsFeetAtTheBranchAndComesBackOverItsHead) {
    Screen::SetDisplaySize(400, 300);
    const Ref<PlayerObject> player = NinjaWithHeadPoint();
    const Ref<AnimatorComponent> driver = player->AnimatorComponent;
    player->HeadPointLocalPos = player->HeadPoint->LocalPosition();
    player->LookAtPoint = SceneObject::Create("LookAtPoint", player->Transform())->Transform();
    player->LookAtPoint->SetLocalPosition({0, 1.2f, 0});
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->Transform()->SetPosition({2, 3, -7});
    const auto screenY = [&](Vector3 world) { return camera->WorldToScreenPoint(world).y; };

    player->mMoveType = GameDefine::MoveType::HANG;
    HangFromTheBranch(player, [&] { driver->PlayClimbTree(); });
    ASSERT_TRUE(HeadDown(player));
    // The feet hang from the branch and the head 1.7 m below them: the plate stands just over the feet, not a body's
    // length over them.
    const Vector3 feet = player->Position();
    const Vector3 plate = player->GetHeadPosition();
    EXPECT_NEAR(plate.y, feet.y + 0.6f, 0.001f);
    EXPECT_NEAR(Vector3::Distance(plate, feet + Vector3(0, plate.y - feet.y, 0)), 0, 0.01f);
    EXPECT_GT(screenY(plate), screenY(feet));
    EXPECT_GT(screenY(feet), screenY(feet - Vector3(0, 1.7f, 0)));
    // The holder does not turn, so the camera's point stays where it was.
    EXPECT_NEAR(player->LookAtPoint->Position().y, feet.y + 1.2f, 0.001f);

    // A second start of the hang moves nothing back; the climb down puts the plate over the upright head.
    driver->OnEndQuitAction();
    EXPECT_NEAR(player->GetHeadPosition().y, feet.y + 0.6f, 0.001f);
    player->OnLocation({2, 0, 1}, 0);
    driver->PlayClimbOffTree();
    Step();
    driver->OnEndBornAction();
    EXPECT_NEAR(player->HeadPoint->LocalPosition().y, 2.05f, 0.001f);
    EXPECT_NEAR(player->GetHeadPosition().y, 2.05f, 0.001f);
    EXPECT_NEAR(player->LookAtPoint->LocalPosition().y, 1.2f, 0.001f);
}

TEST_F(FlyClimbTest, AClimbThatIsNoLongerClimbingSkipsTheIdleButStillHangsAndTurnsTheLocalCamera) {
    const Ref<CameraManager> camera = mLaunch->AddComponent<CameraManager>();
    const Ref<RoleObject> role = MakeUnit<RoleObject>(SampleController());
    role->mMoveType = GameDefine::MoveType::HANG;
    role->mClimbingPos = {-1, 2, 0};
    role->AnimatorComponent->PlayClimbTree();
    Step();
    role->AnimatorComponent->OnEndQuitAction();
    Step();
    EXPECT_TRUE(Plays(role, "Quit"));
    EXPECT_NEAR(Vector3::Distance(role->Position(), {-1, 2, 0}), 0, 0.01f);
    EXPECT_TRUE(HeadDown(role));
    EXPECT_TRUE(camera->Hang());
    EXPECT_TRUE(camera->mLockRotation);
}

}  // namespace
}  // namespace kage
