// Moves a unit over the ground of a game scene: straight moves in sections about 1 m long whose heights follow the
// ground, the local player's steps through its character controller, paths over the navigation mesh corner by corner,
// jumps and falls, the server's motion of other units and the upload of the local player's position. The unit base
// creates it, calls Initialize and ticks UpdateMove once a frame.
#pragma once

#include <optional>
#include <vector>

#include "base/any.h"
#include "base/math.h"
#include "base/ref.h"
#include "engine/core/component.h"
#include "engine/physics/contact_receiver.h"
#include "unit/move/motion_data.h"
#include "unit/move/move_jump_state.h"
#include "unit/move/move_listeners.h"
#include "unit/move/move_path_state.h"
#include "unit/move/move_rules.h"
#include "unit/move/move_walk_state.h"

namespace kage {

class IUnitObject;
struct StandingBody;

// Main thread only. Listeners run inside the operation that raises them, and may destroy the unit.
class MoveComponent : public Component,
                      public ContactReceiver,
                      public WalkState,
                      public JumpState,
                      public PathState,
                      public MoveListeners {
public:
    // The key of the timer that asks for the fast run 2 s into a path.
    static constexpr std::string_view DELAY_RUN_FAST_EVENT = "DELAY_RUN_FAST_EVENT";
    // The sub-step of the jump prediction, seconds.
    static constexpr float perupdate = 0.0165f;
    static constexpr std::string_view JUMP_STATE_KEY_TIMER = "Jump_State_Timer_Key";
    // The repeating timers of the local player's first and second jumps.
    static constexpr std::string_view kRefreshJumpTo1 = "refreshJumpTo1";
    static constexpr std::string_view kRefreshJumpTo2 = "refreshJumpTo2";

    Ref<IUnitObject> UnitObject;

    // The unit's flags of the same names.
    PROPERTY bool IsAnimatorMoving() const;
    void SetIsAnimatorMoving(bool moving);
    PROPERTY bool IsMoving() const;
    void SetIsMoving(bool moving);
    PROPERTY float mReachDistance() const { return ReachDistance; }
    // False without a controller. The local player's air-walk collider is on exactly while its controller is off.
    PROPERTY bool CharacterEnabled() const;
    void SetCharacterEnabled(bool enabled);
    // The corners still to walk: the list itself.
    PROPERTY List<Vector3>& FindingPaths() { return mFindingPaths; }

    // ---- The mover (move_component.cpp)

    // Once, until StopAutoMoveDead arms it again.
    void Initialize();
    // The tick, from the unit's own update.
    void UpdateMove();
    // The real time that this frame's walking, jumping and falling cover, seconds, so that a unit covers the same
    // ground in the same time at any frame rate. Game time's scale does not slow it, as the server's own clock does
    // not slow; a stall counts as Time::kMaximumDelta, so that one step cannot carry a unit across the world.
    NO_SCRIPT static float MoveSeconds();
    void OnUpdate() {}
    // A straight move to `target` at `speed` m/s; bPlayMove goes to moveListener, bChangeOrient turns the unit.
    void Move(Vector3 target, float speed, bool bPlayMove, bool bChangeOrient);
    // Moves the unit by the displacement at once.
    void Move(Vector3 nextPos);
    // The target unchanged, and never blocked; the flags change nothing.
    Vector3 TryMove(Vector3 target, bool& isBlocked, bool doneAvoid, bool doDynamicCollision, bool isAbsHeight);
    // A skill's displacement of its caster, which stops short of whatever it would run into; the unit's position
    // afterwards.
    Vector3 DirectMove(Vector3 nextPos);
    // Forgets the move and the path; `invoke` raises moveListener with false.
    void ClearPath(bool invoke);
    void ClearPathPoint();
    void SetStepOffset(float offset);
    void ChangeMoveSpeed(float speed) { mSpeed = speed; }
    // Puts the unit on the ground at the point, facing `orient` radians.
    void OnLocation(Vector3 target, float orient);
    // Before the component is destroyed.
    void Clear();
    // 0 within a quarter of zero, else the sign.
    NO_SCRIPT static int Sign(double value);

    // ---- Server motion and the position upload (move_component_server.cpp)

    // Hands the motion to the unit base's OnMoving at once; nothing is queued.
    void PustMotion(int mode, float orient, Vector3 dest, float speed, float jumpSpeed);
    // The oldest entry of the motion list, removed.
    std::optional<MotionData> PopMotion();
    void SendCustomSpeedToServer(float speed, int state);

    // ---- Jumps and falls (move_component_jump.cpp)

    // The local player's take-off, first or second.
    void StartJump();
    // Ends any jump or fall at once.
    void StopJump();
    void ResetJump() { StopJump(); }
    // Another unit's jump toward the server's point; vSpeed is not used.
    void OtherJump(Vector3 destV, float hSpeed, float vSpeed);
    void StartOtherJump(int state, Vector3 serverPos);
    void SetOtherJumpTo(Vector3 target);
    // Marks the unit falling; the point is not used.
    void StartOtherDown(Vector3 target);

    // ---- Path following (move_component_path.cpp)

    // Stores a path request, which a later fifth frame starts.
    void SetFindPathMove(Vector3 pTarget, float speed, bool sysInvoke, bool stopLast, bool includeFindPath);
    void CheckFindPathMove();
    bool IsPathFindSamePoint(Vector3 target) const;
    // The first of eight points `off` around the target that a path reaches, or the target.
    Vector3 GetAround8Point(Vector3 target, float off);
    // The route, from where the unit stands, bent round the props that stand in the scene (the square's crate and
    // bench) by the unit's own room, as a walk by hand goes round them: the navigation mesh and the walkable grid
    // hold only the fixed walls, and a route over either is walked without the controller.
    List<Vector3> RoundProps(const List<Vector3>& route);
    // Metres that the unit's middle keeps from a prop's body on its way, over that body's own: its controller's radius,
    // and for the local player at least half a body's room (MoveRules::kBodyRoom), for the swing of his legs.
    NO_SCRIPT float PropRoom() const;
    // Where a walk that ends at `end`, beside the one who stands at `beside`, stops so that the unit stands clear of
    // every other body there, players, villagers and props alike: `end` turned about `beside` by at most `widest`
    // radians (StandClear), or `end`. The one at `beside` is the walk's own business and is left out. The walker goes
    // there from `end` in a straight leg, so a stand point that an air wall, a house or a wall of the walkable grid
    // stands between is passed over. Of two players who find each other on one end, each turns away to the side that
    // their role ids give him, the same on every client, so that the two step apart even when both step at once.
    // Another player who comes before this unit by role id is kept `apart` metres off between the two middles, one
    // who comes after it a body's room (MoveRules::kBodyRoom): of two who stand nearer than `apart` but clear of each
    // other's body, the later steps and the earlier stays.
    Vector3 StandClearOf(Vector3 end, Vector3 beside, float widest, float apart = MoveRules::kBodyRoom);
    // Whether another player stands within `metres` of `point` on the ground and still walks, as the server last told
    // (his stop not yet come) or as this screen still draws him. A player's mirror runs up to a report and a trip
    // behind him, so a walk that ends beside him waits for this to turn false before it looks whether his body
    // stands on its end.
    bool WalkerNear(Vector3 point, float metres);
    // Whether another player stands still on `point`, as this screen draws him, his middle nearer to it on the ground
    // than `apart` metres (at least a body's room) less a mirror's slack (0.7 m for a body's room, 0.9 m for the metre
    // that two players keep at the end of the path walk's walks), and comes before this unit by role id: the one for
    // whom this unit, standing at `point`, steps aside. Two whose walks ended on one spot while neither client yet saw
    // the other there part so, however late either client hears of the other and wherever inside the other's room each
    // walk stopped: the later by role id steps aside once his client sees the other stand in his room, and the other,
    // who makes room for him on no client, stays.
    bool MakesRoomAt(Vector3 point, float apart = MoveRules::kBodyRoom);
    // Where this unit, standing at `here` after a walk to a bare point whose last leg came from `from`, stands
    // `apart` metres off the middle of the nearest other player who stands still nearer than that, as this screen
    // draws him, and comes before this unit by role id (as for MakesRoomAt): beside him across the way that the walk
    // came, on the side where this unit already stands off his line, as far ahead of him as it stands now, so that
    // the two show side by side to the camera behind either and the step never crosses his body; on his other side,
    // or `here`, where that point is off the walkable mesh or a straight leg to it crosses a wall. `here` where nobody
    // stands so near. The step aims an arrival's reach past that room, as the mover stops short by up to that much; a
    // stand no more than a mirror's slack inside the room is left as it is.
    Vector3 StandApartAt(Vector3 here, Vector3 from, float apart);
    // Where a walk whose last leg runs from `from` to `end`, before the one who stands at `beside`, stops so that he
    // stands a body's room off that leg's line and shows beside the walker rather than behind his back: `end` turned
    // about `beside` by at most `widest` radians (StandInSight), or `end`. The camera that follows him comes to rest
    // over his shoulder at the walk's end, on either side (CameraManager's mOffsetAngle), so the room holds off each
    // of those lines too. The last leg then runs from `from`, so a stand point that an air wall, a house or a wall of
    // the walkable grid stands between is passed over.
    Vector3 StandInSightOf(Vector3 end, Vector3 beside, Vector3 from, float widest);
    // A walk that the client runs for this unit on its own, such as a watchman's beat, from where the unit stands:
    // the route bent round the props, the players and the villagers who stand on it by the room that the escort's way
    // keeps (RoundBodiesOnTheWay), and ended at the body that stands where it ends, as a walker who comes up to one
    // stops at it; the route itself where none stands on it.
    // A walker who stands in a body itself, as a watchman on whose beat another player's mirror, walking, was passed
    // by and then stopped, first steps out of its room, and is then bent round it: the body's room held every step
    // that came nearer its middle, and he stood in the player for as long as the player stood.
    List<Vector3> KeepRoomOnAWalk(const List<Vector3>& route) const;
    // Whether a step from where the unit stands to `to` keeps that room off every such body, or comes no nearer one
    // that it is already within: a walker who cannot turn off his way, such as one who walks a circle, waits while
    // it is false and goes on once the body has gone.
    bool StepKeepsRoom(Vector3 to) const;
    // Where a walker who stands in a body or its room, where a step to `to` would take him further in, steps instead,
    // `stride` metres at the most, on his way out to just past its room: one who walks a circle waits at a body on it,
    // and in one he would wait for as long as it stood. Nothing where he stands in none.
    NO_SCRIPT std::optional<Vector3> StepOutOfABody(Vector3 to, float stride) const;
    // The camera on a route that a script walks the local player along corner by corner, as the quest tracker's walk
    // does, as on a path that the mover finds itself: it follows him turned behind him (auto-follow), unless he
    // escorts a quest's villager or walks after a team mate. Without it, a walk by the stick before, which leaves the
    // camera where he turned it, had him run at the lens the whole way. The camera's path mode (InAutoFindPath), which
    // such a route never had, it leaves as it is.
    void CameraFollowsPath();
    void StopAutoMove(bool stop, bool callPathEnd);
    void StopAutoMoveAndClearData(bool stop, bool callPathEnd);
    void StopAutoMoveDead();

    // Whether this unit's middle at `at` keeps clear of every body that a walk by hand stops at: a body's half room
    // from the villagers, the monsters that stand alive and the other players whom this screen draws standing, and
    // its prop room from the props, each `slack` metres more. One let go of a hold is put down only where it holds,
    // so that he stands in nobody.
    bool StandsClearOfBodies(Vector3 at, float slack = 0) const;

private:
    void OnControllerHit(const Contact& contact) override;

    // move_component.cpp
    // The walk as a new mover has it: no move, no path, no motion, the default speeds and gravity.
    void ResetWalk();
    void OnApplayGravity(const Any& apply);
    void GetTowPosSectionPoint(Vector3 startPoint, Vector3 endPoint, float sumDistance);
    void WalkStep();
    void Arrive();
    bool IsRole() const;

    // move_component_server.cpp: false when a fall has started and the step ends.
    bool UploadPosition(Vector3 prev, Vector3 now);

    // move_component_jump.cpp
    void UpdateJump();
    void UpdateOtherJump();
    // The fall of both kinds; true on landing.
    bool UpdateFall(bool local);
    void StartFall(bool local);
    void SendSink();
    Vector3 TryJump(int step, float spendtime, float jumpSpeed, float gravity, float flySpeed);
    void sendPosToServer();
    void TimerCallBack();
    void RemoveJumpTimers();
    void SendLanding();

    // move_component_path.cpp
    void FindPathMove(Vector3 pTarget, float speed, bool sysInvoke, bool includeFindPath);
    void OnPathFindEnd(const List<Vector3>& corners);
    void OnPathFindBreak(Vector3 end);
    void OnDelayCallFastRun();
    void FindingPathEndListener();
    void FindingPathInterruptedListener(Vector3 pos);
    void FindingPathNextPointListener(Vector3 pos);
    // Where the local player's step by hand from `from` to `to` ends, kept off the bodies of the villagers, of the
    // monsters that stand alive and of the other players whom this screen draws standing (KeepOffBodies): none has a
    // collider for the controller to stop at.
    Vector3 KeptOffBodies(Vector3 from, Vector3 to) const;
    // Where a monster's mirror's step from `from` to `to` ends, kept off the local player's body by the round that
    // holds the monster as drawn (DrawnReach): the server stops its run at his body where he last told it he stands,
    // and he may have walked a report's way on towards it since. It may step anywhere but further in. So does the
    // mirror of a villager whom the server walks, by a body's room: the smith's mirror on his round walked on to
    // 0.54 m of a player who came up to him, and 0.62 m of one who waited at his room.
    Vector3 KeptOffLocalPlayer(Vector3 from, Vector3 to) const;
    // Where the local player's step along a route from `from` to `to` ends, kept off the villagers who walk, their
    // circles or as the server walks them (KeepOffBodies): the route is bent only round those who stand, as one who
    // walks would leave a bend round each place that he passed, and one who keeps to his circle waits at the player
    // who comes in his way but cannot step aside from one who comes up behind him or from his side. The server stops
    // its villager at a player who stands in his way, not at one who walks into him: a route that ended where the
    // smith walked left the two 0.58 m apart.
    Vector3 KeptOffWalkingVillagers(Vector3 from, Vector3 to) const;
    // Where the local player's step along a route from `from` to `to` ends, kept off the monsters that stand alive as
    // a step by hand is (MonsterBodies): the route is bent only round those that stand (BodiesOnTheWay), and one that
    // runs, as a boar that comes at him, is slid round or waited for. A monster whose room holds `end` is the walk's
    // own goal, as auto-battle's approach to it, and is walked up to.
    Vector3 KeptOffMonsters(Vector3 from, Vector3 to, Vector3 end) const;
    // Whether this unit's route is bent round the bodies that come onto it as it is walked: the local player's, and an
    // escort's.
    bool KeepsRoomOnTheWay() const;
    // Bends the rest of the route round the props, the other players and the villagers who stand on it, a corner in
    // one of them moved out of him, and walks on along the bend; false where none stands on it. A player who still
    // walks is passed by: his mirror runs a report and a trip behind him. A bend that would take the player's probe
    // into an air wall that the route itself passes is not taken, as the wall would break the walk: it is bent once
    // he is past the wall.
    bool RoundBodiesOnTheWay();
    // The bodies that a walk keeps room off, each with the room that its kind asks: the props, the villagers and
    // players who stand still, for the local player the monsters that stand alive but one whose room holds `end`,
    // and, for a walker whom the client walks on its own but an escort, the local player
    // even while he walks. With `end`, but the players who stand on it where the walk's arrival steps aside from
    // them (mArrivalStepsAside), and with the players drawn standing on it though last told as walking; for a
    // villager on his beat or his circle, with every player drawn standing though last told as walking.
    std::vector<StandingBody> BodiesOnTheWay(std::optional<Vector3> end = std::nullopt) const;
};

}  // namespace kage
