// The player's keys and stick, the steps and turns they make, and the reports of moves and stops.
#include <cstring>

#include <gmock/gmock.h>

#include "base/hash.h"
#include "common/client_event_define.h"
#include "common/global_data.h"
#include "config/core/game_data.h"
#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "net/transport/message_ids.h"
#include "ui/widgets/touch_joystick.h"
#include "unit/anim/animator_component.h"
#include "unit/npc/partner_npc_object.h"
#include "unit/player/role_control_fixture.h"
#include "unit/player/role_control_rules.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = ClientEventDefine;

// A client custom message as it goes out: its kind, the count of values, and each value's type and little-endian bytes.
class Layout {
public:
    // The id itself goes in as the first value, so it takes part in the count:
    // Layout(kMove).Int(1) already counts two values.
    explicit Layout(int id) { Int(id); }

    Layout& Int(int32_t value) { return Add(4, &value); }
    Layout& Float(float value) { return Add(6, &value); }
    Layout& Point(Vector3 point) { return Float(point.x).Float(point.y).Float(point.z); }

    // The conversion is implicit, so a Layout can stand in ElementsAre beside the hex strings that
    // the sender gives back. The count takes two bytes, low byte first. Layout(892).Int(11) has a
    // count of 2, so 02 00 follows the kind, then type 4 with 7c 03 00 00 and type 4 with 0b 00 00
    // 00.
    operator std::string() const {
        Bytes message{GlobalClineMsgId::CLIENT_CUSTOM, static_cast<uint8_t>(mCount), static_cast<uint8_t>(mCount >> 8)};
        message.insert(message.end(), mValues.begin(), mValues.end());
        return ToHex(message);
    }

private:
    // Both value types are four bytes wide, so one copy serves them all, and the pointer must lead
    // to four readable bytes. The bytes go out in the order in which the machine holds them, which
    // gives the little-endian layout on a little-endian host.
    Layout& Add(uint8_t type, const void* value) {
        uint8_t bytes[4];
        std::memcpy(bytes, value, 4);
        mValues.push_back(type);
        mValues.insert(mValues.end(), bytes, bytes + 4);
        ++mCount;
        return *this;
    }

    Bytes mValues;
    int mCount = 0;
};

// The first value of the step and stop messages below; the integer after it tells the mode, such
// as 1 for a plain step and 0 for a plain stop.
constexpr int kMove = 301;
// The last value of a step whose caller gives no angle. A carrying step ends in it too, even when
// the caller gives 0.5.
constexpr float kPi = 3.1415927f;

// Adds walking speeds and a starting point to the player of the base fixture. The 2.0 and 0.5 set
// here sum to the 2.5 that a bow walk is expected to leave in mAtkBackSpeed.
class RoleControl : public RoleControlTest {
protected:
    RoleControl() {
        mRole->DataObject->UpdateProperty("WalkSpeed", Var(VarType::Float, 2.0f));
        mRole->DataObject->UpdateProperty("WalkSpeedAdd", Var(VarType::Float, 0.5f));
        mRole->Transform()->SetPosition(kStart);
    }

    // Turns the camera to look along the world's +x.
    void LookAlongX() { mCamera->Transform()->SetEulerAngles({20, 90, 0}); }

    // The three coordinates differ and none is zero, so a message that swapped or dropped one
    // would have other bytes.
    static constexpr Vector3 kStart{1.5f, 0.25f, -2};
};

// The calls name just the destination, and the start of the step in the message is where the
// player stands. The mode follows the state set before each call: 1 when plain, 11264 when
// carrying, 13056 when embracing.
TEST_F(RoleControl, StepsGoOutInTheModeOfWhatTheUnitDoes) {
    // The first tick gives the manager its player and reads MoveSpeed, so it has to come before
    // any direct call to a send method.
    Tick();
    EXPECT_EQ(mControl->mMoveSpeed, 6);
    const Vector3 to{1.5f, 0.25f, -1};
    mControl->SendPosition2Server(to);
    mRole->SetisCarryState(true);
    mControl->SendPosition2Server(to);
    mRole->SetisCarryState(false);
    mRole->SetmIsEmbrace(true);
    mControl->SendPosition2Server(to);
    EXPECT_THAT(mSender->TakeHex(), ElementsAre(Layout(kMove).Int(1).Point(kStart).Point(to).Float(6).Float(kPi),
                                                Layout(kMove).Int(11264).Point(kStart).Point(to).Float(6).Float(kPi),
                                                Layout(kMove).Int(13056).Point(kStart).Point(to).Float(6).Float(kPi)));

    // A bow walk backward goes at the backward speed, which only scripts set; any other action is the first sector.
    mRole->SetmIsEmbrace(false);
    // The modes of the eight bow sectors lie 256 apart from 8960 on. AtkRun_5 gives 8960 + 4 * 256
    // = 9984, AtkRun_8 gives 8960 + 7 * 256 = 10752, and FightRun falls back to 8960.
    mControl->mBackMoveSpeed = 1.25f;
    mControl->SendPosition2Server(to, "AtkRun_5");
    mControl->SendPosition2Server(to, "AtkRun_8");
    mControl->SendPosition2Server(to, "FightRun");
    EXPECT_THAT(mSender->TakeHex(), ElementsAre(Layout(kMove).Int(9984).Point(kStart).Point(to).Float(1.25f).Float(kPi),
                                                Layout(kMove).Int(10752).Point(kStart).Point(to).Float(6).Float(kPi),
                                                Layout(kMove).Int(8960).Point(kStart).Point(to).Float(6).Float(kPi)));

    // Only x and z tell whether a move goes anywhere.
    mControl->SendPosition2Server(kStart + Vector3{0, 4, 0});
    EXPECT_THAT(mSender->TakeHex(), IsEmpty());
}

TEST_F(RoleControl, StopsCarryTheFacingInRadiansAndBowStopsGoOutOncePerStop) {
    Tick();
    // The rotation aimed at and the one the unit has now differ, 90 against 180, so the angle in a
    // stop tells which of them it was taken from. On foot it is the one aimed at.
    mRole->targetRotation = Quaternion::Euler(0, 90, 0);
    mRole->Transform()->SetEulerAngles({0, 180, 0});
    mControl->SendStop2Server();
    // The five calls yield three messages: while mAtkStopSended stands, neither the second bow
    // stop nor the arrow carry stop after it adds one.
    mControl->SendRunAtkStop2Server();
    mControl->SendRunAtkStop2Server();
    mControl->SendArrowCarryStop2Server();
    mControl->SendStopChuangong();
    // Messages are compared byte by byte, so the radians must come out as the very same float: 90
    // * 0.017453292 is about 1.5708.
    const float east = 90 * 0.017453292f;
    EXPECT_THAT(mSender->TakeHex(),
                ElementsAre(Layout(kMove).Int(0).Point(kStart).Float(east).Int(1),
                            Layout(kMove).Int(11008).Point(kStart).Float(east), Layout(892).Int(11)));

    // Riding, the stop faces where the unit does, and it stops turning.
    mControl->mAtkStopSended = false;
    mRole->mIsCarrier = true;
    mControl->SendArrowCarryStop2Server();
    mControl->SendStop2Server();
    const float south = 180 * 0.017453292f;
    EXPECT_THAT(mSender->TakeHex(), ElementsAre(Layout(kMove).Int(11520).Point(kStart).Float(south),
                                                Layout(kMove).Int(0).Point(kStart).Float(south).Int(1)));
    // The target was 90 before the stop and is now the unit's own 180, which leaves no turn to
    // finish.
    EXPECT_EQ(mRole->targetRotation, Quaternion::Euler(0, 180, 0));
}

// This overload takes start, speed and angle from the caller and is held back by
// GlobalData::SendPosFrame, unlike the direct sends above.
TEST_F(RoleControl, TheStepUploadFollowsTheFrameIntervalAndTheHandstand) {
    Tick();
    const Vector3 from{1, 0, 1};
    const Vector3 to{2, 0, 1};
    // Whether each of a run of frames sent, beside whether its frame count is a multiple of three.
    const auto sends = [&](int interval) {
        // Seven frames in a row hold at least two multiples of three wherever the count starts, so
        // both outcomes occur. TakeHex empties the recorder, so a message counts for the frame
        // that sent it.
        GlobalData::SendPosFrame = interval;
        std::vector<std::pair<bool, bool>> frames;
        for (int frame = 0; frame < 7; ++frame) {
            Step();
            mControl->SendPosition2Server(from, to, 4, 1);
            frames.emplace_back(!mSender->TakeHex().empty(), Time::FrameCount() % 3 == 0);
        }
        return frames;
    };
    for (const auto& [sent, third] : sends(3)) EXPECT_EQ(sent, third);
    // Minus one works like 1, as any frame count divides by either without a remainder.
    for (const int interval : {1, -1}) {
        for (const auto& [sent, third] : sends(interval)) EXPECT_TRUE(sent);
    }
    // Zero cannot serve as a divisor; as an interval it turns the upload off.
    for (const auto& [sent, third] : sends(0)) EXPECT_FALSE(sent);

    // With an interval of 1 the frame count no longer matters, so the four calls that follow can
    // share one frame.
    GlobalData::SendPosFrame = 1;
    mRole->mIsCarrier = true;
    mControl->SendPosition2Server(from, to, 4, 0.5f);
    mRole->SetisCarryState(true);
    mControl->SendPosition2Server(from, to, 4, 0.5f);
    mRole->SetisCarryState(false);
    mRole->mIsCarrier = false;
    // The two handstand states add one message between them. It carries the 2.5 read from this
    // text in place of the 4 passed in, and it has no closing angle.
    GameData::mGameDataDic.Set("HandstandFollowSpeed", "2.5");
    mRole->isHandStand = 1;
    mControl->SendPosition2Server(from, to, 4, 0.5f);
    mRole->isHandStand = 2;
    mControl->SendPosition2Server(from, to, 4, 0.5f);
    EXPECT_THAT(mSender->TakeHex(), ElementsAre(Layout(kMove).Int(1).Point(from).Point(to).Float(4).Float(0.5f),
                                                Layout(kMove).Int(11264).Point(from).Point(to).Float(4).Float(kPi),
                                                Layout(kMove).Int(15104).Point(from).Point(to).Float(2.5f)));
}

TEST_F(RoleControl, TheStickPointsTheWayTheCameraLooks) {
    Tick();
    // The camera is also tilted by 20 degrees, so a direction that kept the tilt would have a y
    // part. The expected ones lie flat.
    LookAlongX();
    // With the camera at yaw 90 its forward is +x and its right is -z. The stick at (1, 1) thus
    // gives (1, 0, -1) scaled to length one, and reversal negates the result, so that up leads to
    // -x.
    const struct {
        Vector2 stick;
        bool reverted;
        Vector3 world;
    } cases[] = {
        {{0, 1}, false, {1, 0, 0}},   {{1, 0}, false, {0, 0, -1}}, {{-1, 0}, false, {0, 0, 1}},
        {{0, -1}, false, {-1, 0, 0}}, {{0, 1}, true, {-1, 0, 0}},  {{1, 1}, false, Vector3{1, 0, -1}.Normalized()},
    };
    for (const auto& [stick, reverted, world] : cases) {
        mControl->mDirectionRevert = reverted;
        // From the keys, and from the stick alone.
        mControl->mOffset = {stick.x, stick.y, 0, 0};
        EXPECT_EQ(mControl->GetJoyStickForward(), world) << stick.x << "," << stick.y << " " << reverted;
        // The first two parts of mOffset hold the keys and the last two the stick. The same input
        // must give the same direction from either half.
        mControl->mOffset = {0, 0, stick.x, stick.y};
        EXPECT_EQ(mControl->GetJoyStickForward(), world) << stick.x << "," << stick.y << " " << reverted;
    }
    mControl->mOffset = {};
    EXPECT_EQ(mControl->GetJoyStickForward(), Vector3::Zero());
    // Without a camera there is nothing to steer by, so even a held key gives the zero vector.
    SceneObject::DestroyImmediate(mCamera->Object());
    mControl->mOffset = {0, 1, 0, 0};
    EXPECT_EQ(mControl->GetJoyStickForward(), Vector3::Zero());
}

TEST_F(RoleControl, TheTurnsFaceTheStickAsTheCameraSeesItAndTheStickTellsItsAngle) {
    Tick();
    LookAlongX();
    // Four cases run through two turn methods and yield four events, so one method of the pair
    // reports the stick's angle and the other stays silent.
    const auto angles = RecordEvents(Events::UIMoveJoyStick);
    // The yaw is the camera's 90 plus the stick's own angle clockwise from up: (1, 1) gives 90 +
    // 45 = 135, (-1, 0) gives 90 - 90 = 0, and reversal adds 180, so 135 becomes 315.
    const struct {
        Vector2 stick;
        bool reverted;
        float yaw;
    } cases[] = {{{1, 1}, false, 135}, {{0, 1}, false, 90}, {{-1, 0}, false, 0}, {{1, 1}, true, 315}};
    for (const auto& [stick, reverted, yaw] : cases) {
        mControl->mDirectionRevert = reverted;
        mControl->RotateXZLerpXY(stick.x, stick.y);
        EXPECT_LT(Quaternion::Angle(mRole->targetRotation, Quaternion::Euler(0, yaw, 0)), 0.01f)
            << stick.x << "," << stick.y << " " << reverted;
        // Cleared so that the next expectation does not read what the first method left behind.
        mRole->targetRotation = Quaternion::Identity();
        mControl->RotateXZLerpZW(stick.x, stick.y);
        EXPECT_LT(Quaternion::Angle(mRole->targetRotation, Quaternion::Euler(0, yaw, 0)), 0.01f)
            << stick.x << "," << stick.y << " " << reverted;
    }
    // The stick's angle goes out before reversal, as the stick itself shows it.
    ASSERT_EQ(angles->Count(), 4);
    // The first and the last case hold the stick at (1, 1) and both report -45, though one turns
    // the player to 135 and the other to 315.
    EXPECT_FLOAT_EQ((*angles)[0].As<float>(), -45);
    EXPECT_FLOAT_EQ((*angles)[3].As<float>(), -45);

    // A rider turns relative to where it faces, not to the camera.
    mControl->mDirectionRevert = false;
    mRole->mIsCarrier = true;
    // The camera still looks along yaw 90. Straight up must keep the rider at its own 30, so a
    // turn taken from the camera would miss by 60 degrees.
    mRole->Transform()->SetEulerAngles({0, 30, 0});
    mControl->RotateXZLerpXY(0, 1);
    EXPECT_LT(Quaternion::Angle(mRole->targetRotation, Quaternion::Euler(0, 30, 0)), 0.01f);
}

TEST(BowWalk, EightSectorsClockwiseFromAheadAndTheOppositeWhenReversed) {
    // A sector is 45 degrees wide and centred on its direction, so the borders lie at 22.5 and
    // 67.5 degrees. The ratio 0.414 is just under the first and stays in sector 1; 2.415 is just
    // over the second and falls in sector 3. Reversal moves four sectors on, 2 to 6 and 6 to 2. A
    // stick at rest or a NaN gives sector 1 and is not reversed.
    const struct {
        float f, g;
        const char* plain;
        const char* reverted;
    } cases[] = {
        {0, 0, "AtkRun_1", "AtkRun_1"},      {0, 1, "AtkRun_1", "AtkRun_5"},      {1, 1, "AtkRun_2", "AtkRun_6"},
        {1, 0, "AtkRun_3", "AtkRun_7"},      {1, -1, "AtkRun_4", "AtkRun_8"},     {0, -1, "AtkRun_5", "AtkRun_1"},
        {-1, -1, "AtkRun_6", "AtkRun_2"},    {-1, 0, "AtkRun_7", "AtkRun_3"},     {-1, 1, "AtkRun_8", "AtkRun_4"},
        {0.414f, 1, "AtkRun_1", "AtkRun_5"}, {2.415f, 1, "AtkRun_3", "AtkRun_7"}, {NAN, 1, "AtkRun_1", "AtkRun_1"},
    };
    for (const auto& [f, g, plain, reverted] : cases) {
        EXPECT_EQ(QuadrantAction(f, g, false), plain) << f << "," << g;
        EXPECT_EQ(QuadrantAction(f, g, true), reverted) << f << "," << g;
    }
    // Points on an axis need a quadrant too. A zero first value counts as right, so (0, -1) is in
    // 4, while (-1, 0) goes with the lower left, 3.
    EXPECT_EQ(QuadrantZW(0, 0), 1);
    EXPECT_EQ(QuadrantZW(0, -1), 4);
    EXPECT_EQ(QuadrantZW(-1, 0), 3);
    EXPECT_EQ(QuadrantZW(-1, 1), 2);
    // Taken as points, the way from the second pair to the first runs counterclockwise in all
    // three calls: 45 to about 63 degrees, 45 to 135, and 225 to 315. Each gives the rate of 2
    // with a minus sign.
    EXPECT_EQ(LeftOrRightRotation(1, 2, 1, 1, 2), -2);
    EXPECT_EQ(LeftOrRightRotation(-1, 1, 1, 1, 2), -2);
    EXPECT_EQ(LeftOrRightRotation(1, -1, -1, -1, 2), -2);
}

TEST_F(RoleControl, InputWindowsNeverShortenAndANoTurnFrameReadsNoInput) {
    Tick();
    mControl->SetUnControl(5);
    // Five frames are left, so a window of two would end sooner and is ignored.
    mControl->SetUnControl(2);
    EXPECT_EQ(mControl->mUnControlCount - mControl->mUnControlIndex, 5);
    Tick(2);
    // Two ticks leave 3 of the 5 frames. A new window of the same length does take over, and its
    // count starts again from 0.
    mControl->SetUnControl(3);
    EXPECT_EQ(mControl->mUnControlCount, 3);
    EXPECT_EQ(mControl->mUnControlIndex, 0);
    Tick(3);
    EXPECT_TRUE(mControl->ClientControl());

    // The key stays down throughout. The two ticks of the window pass it by, and the third reads
    // it without a new press.
    InputFeed::KeyDown(Key::W);
    mControl->SetUnRotate(2);
    Tick(2);
    EXPECT_FALSE(mControl->mIsPress);
    EXPECT_TRUE(mControl->ClientUnRodate());
    Tick();
    EXPECT_TRUE(mControl->mIsPress);
    InputFeed::KeyUp(Key::W);
}

// The bow walk needs both mIsArrow and mAtkPress. The unit stays at kStart between ticks here, so
// two ticks with the same key give two equal messages.
TEST_F(RoleControl, KeysSteerABowWalkAndTellTheServerOfEachStep) {
    const auto progress = RecordEvents(Events::BreakProgress);
    const auto breaks = RecordEvents(Events::BreakAutoPath);
    mRole->mIsArrow = true;
    mRole->mAtkPress = true;
    mControl->mBackMoveSpeed = 1.25f;
    mCameras->mCurrentCamera = mCamera;
    InputFeed::KeyDown(Key::W);
    Tick(2);
    // A step reaches one unit ahead, at any frame rate.
    const Vector3 ahead = mControl->mNextTargetPos;
    EXPECT_EQ(ahead, kStart + Vector3::Forward());
    EXPECT_TRUE(mControl->mIsPress);
    EXPECT_EQ(mControl->mAtkBackSpeed, 2.5f);
    EXPECT_THAT(mSender->TakeHex(),
                ElementsAre(Layout(kMove).Int(8960).Point(kStart).Point(ahead).Float(6).Float(kPi),
                            Layout(kMove).Int(8960).Point(kStart).Point(ahead).Float(6).Float(kPi)));
    // Progress is broken by each step, but the automatic path just once per walk:
    // mBreakAutoFindDispatched holds back the second event until the keys are let go.
    EXPECT_EQ(progress->Count(), 2);
    EXPECT_EQ(breaks->Count(), 1);

    InputFeed::KeyUp(Key::W);
    InputFeed::KeyDown(Key::S);
    Tick();
    // Backward is the fifth sector, 8960 + 4 * 256 = 9984, and goes out at mBackMoveSpeed, 1.25,
    // instead of the run speed of 6.
    const Vector3 behind = mControl->mNextTargetPos;
    EXPECT_EQ(behind, kStart - Vector3::Forward());
    EXPECT_THAT(mSender->TakeHex(),
                ElementsAre(Layout(kMove).Int(9984).Point(kStart).Point(behind).Float(1.25f).Float(kPi)));
    InputFeed::KeyUp(Key::S);
    Tick();
    EXPECT_FALSE(mControl->mIsPress);
    EXPECT_FALSE(mControl->mBreakAutoFindDispatched);
}

TEST_F(RoleControl, WithoutAMainStickItsHalfKeepsItsValueAndReversedKeysTurnTheWalk) {
    // No stick exists in this scene, so the tick has nothing to read the last two parts from and
    // must leave them alone.
    mControl->mOffset = {0, 0, 0.5f, 0.5f};
    Tick();
    EXPECT_EQ(mControl->mOffset.z, 0.5f);

    mRole->mIsArrow = true;
    mRole->mAtkPress = true;
    mControl->mDirectionRevert = true;
    // Right is sector 3, and reversal makes it 7: 8960 + 6 * 256 = 10496. The target lies exactly
    // to the left, so the 0.5 still in the stick's half has no share in it.
    InputFeed::KeyDown(Key::D);
    Tick();
    const Vector3 left = mControl->mNextTargetPos;
    EXPECT_EQ(left, kStart - Vector3::Right());
    EXPECT_THAT(mSender->TakeHex(),
                ElementsAre(Layout(kMove).Int(10496).Point(kStart).Point(left).Float(6).Float(kPi)));
    InputFeed::KeyUp(Key::D);
}

TEST_F(RoleControl, ARiderPulledStraightBackBacksUpWithoutTurning) {
    mRole->mIsCarrier = true;
    mRole->mRotateLerp = 0.3f;
    // Facing yaw 90, the rider has +x ahead, so a step back ends one unit toward -x while the
    // target rotation stays at 90.
    mRole->Transform()->SetEulerAngles({0, 90, 0});
    InputFeed::KeyDown(Key::S);
    Tick();
    EXPECT_EQ(mControl->mNextTargetPos, kStart - Vector3::Right());
    EXPECT_EQ(mRole->mCarrierRotateSpeed, 0);
    EXPECT_EQ(mRole->targetRotation, Quaternion::Euler(0, 90, 0));
    InputFeed::KeyUp(Key::S);

    // Sideways it turns at the rider's rate toward the stick, as the carrier sees it.
    InputFeed::KeyDown(Key::D);
    Tick();
    // The rate is the mRotateLerp set above, and the target is the rider's own 90 plus the 90 of a
    // stick held right.
    EXPECT_EQ(mRole->mCarrierRotateSpeed, 0.3f);
    EXPECT_EQ(mRole->targetRotation, Quaternion::Euler(0, 180, 0));
    InputFeed::KeyUp(Key::D);
}

TEST_F(RoleControl, TheMainStickSteersWhileItIsHeldAndTheKeysComeFirst) {
    const auto stick = Spawn<TouchJoystick>("Stick");
    stick->axisX.name = "HorizontalJoystick";
    stick->axisY.name = "VerticalJoystick";
    mRole->mIsArrow = true;
    mRole->mAtkPress = true;
    // The axes are written after Step and right before the update, so the manager reads these
    // values in the same frame.
    const auto hold = [&](bool held, Vector2 axes) {
        Step();
        stick->JoystickPress = held;
        stick->axisX.value = axes.x;
        stick->axisY.value = axes.y;
        mControl->OnUpdate();
    };
    hold(true, {1, 0});
    EXPECT_EQ(mControl->mOffset, (Vector4{0, 0, 1, 0}));
    const Vector3 right = mControl->mNextTargetPos;
    EXPECT_EQ(right, kStart + Vector3::Right());
    // The stick's right is the third sector.
    EXPECT_THAT(mSender->TakeHex(),
                ElementsAre(Layout(kMove).Int(9472).Point(kStart).Point(right).Float(6).Float(kPi)));

    // Let go, the stick's half reads nothing, and the player stops steering.
    hold(false, {1, 0});
    // The axis still says 1, so it is JoystickPress that decides whether the stick counts.
    EXPECT_EQ(mControl->mOffset, Vector4{});
    EXPECT_FALSE(mControl->mIsPress);

    InputFeed::KeyDown(Key::W);
    // Both inputs are held, and the step goes straight ahead, not diagonally: the keys replace the
    // stick and are not added to it.
    hold(true, {1, 0});
    EXPECT_EQ(mControl->mNextTargetPos, kStart + Vector3::Forward());
    InputFeed::KeyUp(Key::W);
}

TEST_F(RoleControl, AStepThatABossBlocksRunsOnTheSpotAndLettingGoSendsOneStop) {
    GiveRunningAnimator();
    // A colliding boss just ahead, which the player faces.
    const auto boss = Spawn<PartnerNpcObject>("Boss");
    boss->SetTransform(boss->Object()->Transform());
    // The boss stands 0.8 ahead, nearer than the one unit that a step reaches: the player at z -2
    // aims for -1, and the boss is at -1.2.
    boss->Transform()->SetPosition(kStart + Vector3{0, 0, 0.8f});
    mCameras->mBoss = boss;
    mCameras->BossIsCollide = true;
    mCameras->mRole = mRole;

    InputFeed::KeyDown(Key::W);
    Tick();
    EXPECT_TRUE(mRole->AnimatorComponent->isIdle());
    // A blocked step keeps its target at the player's own place, and a move that goes nowhere
    // sends nothing. The player still counts as moving, which starts the run a frame later.
    EXPECT_EQ(mControl->mNextTargetPos, kStart);
    EXPECT_TRUE(mRole->IsMoving());
    EXPECT_TRUE(mControl->mIsPress);
    Step();
    EXPECT_TRUE(mRole->AnimatorComponent->isRun()) << "the run starts on the spot";
    EXPECT_THAT(mSender->TakeHex(), IsEmpty());

    // Let go: one stop for the whole idle spell, and the count of idle frames starts over at the fifth.
    InputFeed::KeyUp(Key::W);
    Tick(4);
    EXPECT_FALSE(mControl->mIsPress);
    EXPECT_FALSE(mRole->IsMoving());
    EXPECT_EQ(mControl->indexWSAD, 4);
    Tick();
    EXPECT_EQ(mControl->indexWSAD, 0);
    // Five idle ticks have passed since the last take and gave a single stop.
    EXPECT_THAT(mSender->TakeHex(), ElementsAre(Layout(kMove).Int(0).Point(kStart).Float(0).Int(1)));
}

TEST_F(RoleControl, ARunSpeedThatIsNoNumberIsNeverReported) {
    // NaN equals nothing, not even itself, so the comparison with 0 below fails if it gets
    // through.
    mRole->DataObject->UpdateProperty("MoveSpeed", Var(VarType::Float, NAN));
    Tick();
    EXPECT_EQ(mControl->mMoveSpeed, 0);
}

TEST_F(RoleControl, ALockedManagerDoesNothingAtAll) {
    mControl->SetLockMove(true);
    InputFeed::KeyDown(Key::W);
    Tick(2);
    // The manager has not even taken up its player, so the lock is tested before anything else in
    // the update.
    EXPECT_FALSE(mControl->mRole);
    EXPECT_FALSE(mControl->mIsPress);
    InputFeed::KeyUp(Key::W);
}

}  // namespace
}  // namespace kage
