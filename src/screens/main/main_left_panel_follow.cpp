#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "base/log.h"
#include "camera/camera_manager.h"
#include "camera/camera_rig.h"
#include "common/client_const_define.h"
#include "common/game_define.h"
#include "config/core/game_data.h"
#include "config/core/text_data.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "game_tools/game_tools.h"
#include "net/model/custom_header.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/game_command.h"
#include "net/transport/var_list.h"
#include "quest/quest_data_provider.h"
#include "scene/game_scene_manager.h"
#include "scene/scene_mode.h"
#include "screens/main/internal/main_left_parts.h"
#include "screens/main/main_left_panel.h"
#include "social/data_provider_manager.h"
#include "social/team_data_provider.h"
#include "social/team_pos_sync_provider.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/gui_tool.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/move/find_path_manager.h"
#include "unit/move/move_component.h"
#include "unit/move/move_rules.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/player_behaviour_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using D = ClientEventDefine;

// The scripts' walk to the captain.
constexpr int kFindPathCaptain = 3;
constexpr float kNearCaptain = 2;
constexpr float kFarCaptain = 10;
constexpr float kStuck = 0.001f;
constexpr float kStandHeightTolerance = 0.5f;
constexpr float kProbeAbove = 0.5f;
constexpr int kStandRows = 7;
constexpr float kFollowClickSeconds = 0.5f;
// Message 467's let-go, which stands a seated player up as E does: the server frees the seat and tells every screen.
constexpr int kLetGo = 3;
// The follow button's word while the player does not follow, and while he does.
constexpr std::string_view kFollowCaption = "UI_Team_Follow";
constexpr std::string_view kStopFollowCaption = "UI_Team_StopFollow";
// Radians that a stand point turns about the captain at the most to come clear of the bodies beside him.
constexpr float kHalfTurn = std::numbers::pi_v<float>;
// Message 110: sub-kind, marker type, member, its name and its place.
constexpr int kSyncKind = 2;
constexpr int kSyncSet = 1;
constexpr int kSyncDrop = 2;
constexpr int kSyncDropAll = 3;
// The values each sub-kind reads: through the place, the member, the marker type.
constexpr int kSyncSetValues = 9;
constexpr int kSyncDropValues = 5;
constexpr int kSyncDropAllValues = 4;
constexpr int kGatherType = ClientConstDefine::REQUESTTYPE_TEAM_FALLIN;

Shared<TeamPosSyncProvider> Positions() {
    const Shared<DataProviderManager> providers = DataProviderManager::Instance();
    return providers ? providers->teamPosSync : nullptr;
}

void StopScriptedPath() {
    if (const Ref<FindPathManager> paths = FindPathManager::Instance()) paths->LuaStopAutoMove();
}

void StopFollowByHand() {
    TeamDataProvider::CancelFollow();
    TeamDataProvider::LastFollowStatus->IsFollow = false;
    TeamDataProvider::LastFollowStatus->Manul = true;
}

// Ground vectors shorter than this have no direction.
constexpr float kNoLength = 1e-4f;
// Two sides whose clearances differ by less than this, in metres, are as good as each other.
constexpr float kSameClearance = 1e-3f;

// Where a walk from `from` straight toward `to` first comes within `within` of the origin, or `to` where it never does.
Vector2 StopOnTheWay(Vector2 from, Vector2 to, float within) {
    const Vector2 way = to - from;
    const float length = way.Magnitude();
    const float outside = from.SqrMagnitude() - within * within;
    if (outside <= 0) return from;
    if (length < kNoLength) return to;
    const Vector2 along = way * (1 / length);
    const float toward = Vector2::Dot(from, along);
    const float reach = toward * toward - outside;
    if (reach < 0) return to;
    const float at = -toward - std::sqrt(reach);
    return at >= 0 && at <= length ? from + along * at : to;
}

// How near the captain, at the origin, comes to the line of sight of a camera that looks along `look` over the back of
// a follower who stops anywhere from `first` to `last`: how far he stands off the line along `look` through the
// follower, where he is ahead of him. Infinite where he is ahead of none of those places; none where the follower's
// way crosses that line.
float SightClearance(Vector2 first, Vector2 last, Vector2 look) {
    const auto ahead = [look](Vector2 at) { return -Vector2::Dot(at, look); };
    const auto aside = [look](Vector2 at) { return look.y * at.x - look.x * at.y; };
    // The part of the way from which the captain is ahead.
    float from = 0, to = 1;
    const float aheadFirst = ahead(first), aheadLast = ahead(last);
    if (aheadFirst <= 0 && aheadLast <= 0) return std::numeric_limits<float>::infinity();
    if (aheadFirst <= 0) from = aheadFirst / (aheadFirst - aheadLast);
    if (aheadLast <= 0) to = aheadFirst / (aheadFirst - aheadLast);
    const float asideFrom = aside(first + (last - first) * from), asideTo = aside(first + (last - first) * to);
    if ((asideFrom > 0) != (asideTo > 0)) return 0;
    return std::min(std::abs(asideFrom), std::abs(asideTo));
}

// That clearance for a follower who walks from `from` toward `to` and stops where he comes near the captain, at the
// stand point, or anywhere between (a slow client checks too seldom to stop him short of it), with his camera looking
// as it does now: it turns after him only once he has turned far from it. Without a camera, it looks along his way.
float LeastClearance(Vector2 from, Vector2 to, const FollowSight& sight) {
    const Vector2 look = sight.view.Magnitude() < kNoLength ? (to - from).Normalized() : sight.view.Normalized();
    return SightClearance(StopOnTheWay(from, to, sight.stopWithin), to, look);
}

// The place `within` of the captain, behind him, a body's room (`room`) to side `side` (1 right, -1 left) of the line
// along `view` through him.
Vector2 PassBeside(Vector2 view, float side, float within, float room) {
    const Vector2 right{view.y, -view.x};
    return right * (side * room) - view * std::sqrt(std::max(0.0f, within * within - room * room));
}

// The stand offset on side `side` for a follower at `from`: his way passes by `PassBeside`, and ends a body's room from
// the captain, or where it passes nearest him when that is farther.
Vector2 BesideTheView(Vector2 from, Vector2 view, float side, float within, float room) {
    const Vector2 pass = PassBeside(view, side, within, room);
    const Vector2 way = pass - from;
    if (way.Magnitude() < kNoLength) return pass;
    const Vector2 along = way.Normalized();
    const float nearest = -Vector2::Dot(from, along);
    const float off = std::abs(along.x * from.y - along.y * from.x);
    const float back = off < room ? std::sqrt(room * room - off * off) : 0;
    return from + along * (nearest - back);
}

// The places round the captain that a follower whose own stand point is out of reach tries instead: rings a body's
// room and a little more from him, every 15 degrees.
constexpr float kRingStep = 0.4f;
constexpr int kRings = 3;
constexpr int kRingPlaces = 24;

// Of the places on those rings whose ground lies within step of the captain's height and which `reachable` admits, the
// one nearest `wanted`; none when no place is.
std::optional<Vector3> NearestStandAround(Vector3 captain, Vector3 wanted,
                                          const std::function<float(Vector3)>& groundBelow,
                                          const std::function<bool(Vector3)>& reachable) {
    std::vector<Vector3> places;
    places.reserve(kRings * kRingPlaces);
    for (int ring = 0; ring < kRings; ++ring) {
        const float radius = MoveRules::kBodyRoom + ring * kRingStep;
        for (int index = 0; index < kRingPlaces; ++index) {
            const float angle = 2 * std::numbers::pi_v<float> * index / kRingPlaces;
            places.push_back(
                {captain.x + radius * std::sin(angle), captain.y + kProbeAbove, captain.z + radius * std::cos(angle)});
        }
    }
    const auto apart = [wanted](Vector3 at) { return MoveRules::Horizontal(at, wanted); };
    std::stable_sort(places.begin(), places.end(), [&](Vector3 a, Vector3 b) { return apart(a) < apart(b); });
    for (Vector3 place : places) {
        place.y = groundBelow(place);
        if (std::abs(place.y - captain.y) <= kStandHeightTolerance && reachable(place)) return place;
    }
    return std::nullopt;
}

}  // namespace

Vector2 InSightOfCaptain(Vector2 offset, Vector2 follower, const FollowSight& sight, float room) {
    // So near the captain he takes no walk, and no way of his comes nearer than a body's room.
    if (follower.Magnitude() <= std::max(room, sight.stopWithin)) return offset;
    if (LeastClearance(follower, offset, sight) >= room) return offset;
    // Without a camera to go by, its line is taken to run from him to the captain.
    const Vector2 view = sight.view.Magnitude() < kNoLength ? -follower.Normalized() : sight.view.Normalized();
    // One already a body's room off the camera's line through the captain stays so, on his side of it.
    const float aside = Vector2::Dot(follower, Vector2{view.y, -view.x});
    if (std::abs(aside) >= room) return PassBeside(view, aside > 0 ? 1 : -1, sight.stopWithin, room);
    const Vector2 right = BesideTheView(follower, view, 1, sight.stopWithin, room);
    const Vector2 left = BesideTheView(follower, view, -1, sight.stopWithin, room);
    const float rightClear = LeastClearance(follower, right, sight);
    const float leftClear = LeastClearance(follower, left, sight);
    if (!(std::abs(rightClear - leftClear) <= kSameClearance)) return rightClear > leftClear ? right : left;
    // As good as each other: the side that the offset leans to.
    return Vector2::Distance(right, offset) <= Vector2::Distance(left, offset) ? right : left;
}

void MainLeftPanel::onFollowChanged(Shared<GameSceneObj> /*player*/) {
    const Shared<GameSceneObj> data = PlayerData();
    if (!data) return;
    const int64_t followed = data->QueryPropInt64("TeamFollowRGUID");
    if (followed != mRguid) mCancelFollowSent = false;
    mRguid = followed;
    ShowFollowCaption();
    if (mRguid != 0) {
        if (const Ref<CameraManager> camera = CameraManager::Instance())
            camera->SetCameraAct(CameraAction::CameraAction_Follow);
        TeamDataProvider::LastFollowStatus->Manul = false;
        if (const Shared<PlayerBehaviourManager> behaviour = PlayerBehaviourManager::Instance())
            behaviour->SetAction(ActionBehaviour::TEAM_FOLLOW);
        return;
    }
    if (mFollowTex) mFollowTex->SetText("");
    if (!needStopFollow) StopScriptedPath();
    mRguid = 0;
}

void MainLeftPanel::ShowFollowCaption() {
    if (mFollowCaptionTex)
        mFollowCaptionTex->SetText(TextData::GetText(mRguid != 0 ? kStopFollowCaption : kFollowCaption));
}

void MainLeftPanel::updataFollowRGU() {
    if (!mFollowIma || !mFollowIma->Object()->ActiveSelf()) return;
    if (idx > 5) idx = 0;
    if (mFollowTex) mFollowTex->SetText(arr[idx]);
    ++idx;
}

bool MainLeftPanel::CheckCaptainVisible(Vector3& pos) {
    pos = {0, 0, 0};
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (units && units->FindUnitObjectPositionByRGuid(mRguid, pos)) return true;
    pos = {0, 0, 0};
    if (TeamDataProvider::CheckAllowConvey(mSceneType)) return false;
    const Shared<TeamPosSyncProvider> positions = Positions();
    const Shared<MemberPos> synced = positions ? positions->GetMemberPosition(mRguid) : nullptr;
    if (!synced) return false;
    pos = {synced->x, synced->y, synced->z};
    return true;
}

bool MainLeftPanel::CheckCaptainOverDistance() const {
    const Ref<RoleObject> role = GetRole();
    return role && Vector3::Distance(role->Position(), mTempPos) > kFarCaptain;
}

void MainLeftPanel::upateFollowCaptain() {
    if (needStopFollow) return;
    const Ref<RoleObject> role = GetRole();
    if (!role) return;
    Vector3 captain;
    if (!CheckCaptainVisible(captain)) {
        // At most twice a second, as the server answers each one.
        const float now = static_cast<float>(Time::UnscaledNow());
        if (lastFollowTime >= 0 && now - lastFollowTime < kFollowClickSeconds) return;
        lastFollowTime = now;
        TeamDataProvider::AgainFollowCaptain();
        StopScriptedPath();
        return;
    }
    mTempPos = captain;
    if (TeamDataProvider::Convying) return;
    // A seated follower stands up before he walks, and the walk waits for the stand-up to end, which sets him on his
    // feet facing out from the seat.
    if (role->mSitDownState) {
        const float now = static_cast<float>(Time::UnscaledNow());
        if (lastStandUpTime >= 0 && now - lastStandUpTime < kFollowClickSeconds) return;
        lastStandUpTime = now;
        GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_GLOBAL_EVENT_NPC, kLetGo);
        return;
    }
    if (role->AnimatorComponent && role->AnimatorComponent->isSitDown()) return;
    if (role->AutoFightComponent && role->AutoFightComponent->AutoFight()) return;
    const Vector3 here = role->Position();
    if (Vector3::Distance(here, captain) <= kNearCaptain) {
        if (TeamDataProvider::LastFollowStatus->IsFollow) StopScriptedPath();
        return;
    }
    const Vector3 walk = GetWalkPosition(captain);
    const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance();
    if (nav && !nav->ValidPointForAutoFight(here, walk)) {
        const bool stuck = lastPosition && Vector3::Distance(here, *lastPosition) < kStuck;
        lastPosition = here;
        if (stuck) return StopScriptedPath();
    }
    if (realBreakFollow) return;
    if (const Ref<FindPathManager> paths = FindPathManager::Instance())
        paths->FindPathByLua(kFindPathCaptain, 0, walk, 0, Any(), Any(), "", false, ObjID(), true);
}

Vector3 StandPoint(Vector3 captain, Vector3 follower, Vector2 first, Vector2 second,
                   const std::function<float(Vector3)>& groundBelow, const std::function<bool(Vector3)>& reachable,
                   const std::optional<FollowSight>& sight) {
    // The side of the captain that the follower comes from, where he stops when no stand point will do.
    const Vector2 hisSide = Vector2{follower.x - captain.x, follower.z - captain.z} == Vector2{}
                                ? Vector2{0, -1}
                                : Vector2{follower.x - captain.x, follower.z - captain.z};
    const auto place = [&](Vector2 offset, float probeHeight) {
        Vector2 clear = MoveRules::ClearOfBody(offset, MoveRules::kBodyRoom, hisSide);
        if (sight) clear = InSightOfCaptain(clear, hisSide, *sight, MoveRules::kBodyRoom);
        Vector3 out{captain.x + clear.x, probeHeight, captain.z + clear.y};
        out.y = groundBelow(out);
        return out;
    };
    const auto accept = [&](Vector2 offset, float probeHeight, Vector3& out) {
        out = place(offset, probeHeight);
        return std::abs(out.y - captain.y) <= kStandHeightTolerance && reachable(out);
    };
    // The table's nearer offsets would put the follower inside the captain; they are lengthened along their own
    // direction.
    Vector3 point;
    if (accept(first, captain.y + kProbeAbove, point)) return point;
    // Each pair of offsets is a vector and its opposite, so the second try starts again from the captain.
    if (accept(second, point.y + kProbeAbove, point)) return point;
    const Vector3 beside = place({}, captain.y + kProbeAbove);
    const bool level = std::abs(beside.y - captain.y) <= kStandHeightTolerance;
    if (level && reachable(beside)) return beside;
    // A captain on the pond's rim or by a wall, with the follower coming from that side, would have him walk onto the
    // water or into the wall: he takes the nearest place round the captain that he can reach instead.
    if (const std::optional<Vector3> near = NearestStandAround(captain, beside, groundBelow, reachable)) return *near;
    return level ? beside : Vector3{beside.x, captain.y, beside.z};
}

Vector3 MainLeftPanel::GetWalkPosition(Vector3 captain) {
    if (standIndex < 0 || standIndex >= kStandRows) standIndex = 0;
    const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance();
    const Ref<RoleObject> role = GetRole();
    if (!nav || !role) return captain;
    const Vector3 from = role->Position();
    // His camera looks over his back; the stand point keeps the captain out from behind him.
    std::optional<FollowSight> sight;
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (cameras && cameras->mCurrentCamera) {
        const Vector3 view = cameras->mCurrentCamera->Transform()->Forward();
        sight = FollowSight{{view.x, view.z}, kNearCaptain};
    }
    const Vector3 stand = StandPoint(
        captain, from, aroundCoord[2 * standIndex], aroundCoord[2 * standIndex + 1],
        [&nav](Vector3 probe) { return nav->GetGroundHeight(probe, kProbeAbove); },
        [&nav, from](Vector3 point) { return OnWalkableMesh(point) && nav->ValidPoint(from, point); }, sight);
    // A captain who stands before a villager, as at the end of the tracker's walk to him, would have the offset put
    // the follower inside that body, or inside a third player's: he stands round the captain, clear of them all.
    return role->MoveComponent ? role->MoveComponent->StandClearOf(stand, captain, kHalfTurn) : stand;
}

void MainLeftPanel::onClickFollowHandler(Ref<SceneObject> /*clicked*/) {
    Raise(D::LuaStopAutoMove);
    if (mRguid != 0) return StopFollowByHand();
    const float now = static_cast<float>(Time::UnscaledNow());
    if (lastFollowTime >= 0 && now - lastFollowTime < kFollowClickSeconds) return;
    lastFollowTime = now;
    realBreakFollow = false;
    if (isDead != 1) {
        if (const Shared<PlayerBehaviourManager> behaviour = PlayerBehaviourManager::Instance())
            behaviour->SetAction(ActionBehaviour::TEAM_FOLLOW);
    }
    sureExcute();
}

void MainLeftPanel::AutoFollowCaptain(const Any& /*unused*/) { onClickFollowHandler(nullptr); }

void MainLeftPanel::OnCancelTeamFollow(const Any& /*unused*/) {
    if (mRguid >= 1) StopFollowByHand();
}

void MainLeftPanel::onBreakFollow(const Any& /*unused*/) {
    if (mRguid != 0) {
        StopFollowByHand();
        realBreakFollow = true;
    }
    lastPosition = Vector3{0, 0, 0};
}

void MainLeftPanel::onCancelConvey(const Any& /*unused*/) { TeamDataProvider::CancelConvey(); }

void MainLeftPanel::onClickArrayHandler(Ref<SceneObject> /*clicked*/) {
    if (teamList.Count() == 0) return ShowTip(TextData::GetText("Team_Tips_14"));
    if (isDead == 1) return;
    TeamDataProvider::ArrayTeam();
    ShowTip(TextData::GetText("Team_Tips_11"));
}

void MainLeftPanel::updateTeamRequest() {
    const int joins = TeamDataProvider::GetRequestNum();
    if (msgTipIma) msgTipIma->Object()->SetActive(joins != 0);
    if (joins != 0 && msgTipNum) msgTipNum->SetText(GameTools::Int2String(joins));

    const List<Shared<RequestDataInfo>> calls = TeamDataProvider::GetArrayRequest();
    if (calls.Count() == 0) return;
    const Shared<RequestDataInfo> call = calls[calls.Count() - 1];
    int captainScene = 0;
    for (const Shared<TeamDataInfo>& entry : teamList) {
        if (entry->isLeader) {
            captainScene = entry->sceneId;
            break;
        }
    }
    // The box gets the ids of its message and title, not their texts.
    IView::SetUIData("JoinGroupMessagePanel", Any(MakeShared<JoinGroupMessagePanelInfo>(
                                                  1, "Team_Tips_05", Any(call->fname), D::BeArrayOkEvent,
                                                  D::BeArrayCancelEvent, call->time, "UI_Team_30", true, true)));
    const Shared<GameDefine::SceneInfo> scene = GameData::GetSceneInfo(captainScene);
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    if (scene && scene->SceneType == static_cast<int>(SceneMode::MultiScene) && scenes &&
        !GameTools::IsSameScene(captainScene, scenes->SceneId)) {
        TeamDataProvider::CheckLeaderCanBeFollow(0);
        return;
    }
    if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->CreateView("JoinGroupMessagePanel");
}

void MainLeftPanel::BeArrayOkEvent(const Any& captainName) {
    const std::string name = captainName.TryAs<std::string>().value_or("");
    if (name.empty()) return;
    if (!TeamDataProvider::LeaderCanBeFollow()) return ShowTip(TextData::GetText("Team_Tips_20"));
    TeamDataProvider::AgreeOrRefuseArray(name, 1);
    realBreakFollow = false;
}

void MainLeftPanel::BeArrayCancelEvent(const Any& captainName) {
    const std::string name = captainName.TryAs<std::string>().value_or("");
    if (!name.empty()) TeamDataProvider::AgreeOrRefuseArray(name, 0);
}

void MainLeftPanel::OnSyncPosition(const VarList& args) {
    const Shared<TeamPosSyncProvider> positions = Positions();
    if (!positions) return;
    struct Kind {
        int kind;
        int values;
        void (TeamPosSyncProvider::*apply)(const VarList&);
    };
    static constexpr Kind kKinds[] = {
        {kSyncSet, kSyncSetValues, &TeamPosSyncProvider::SyncPosition},
        {kSyncDrop, kSyncDropValues, &TeamPosSyncProvider::CancelSyncPosition},
        {kSyncDropAll, kSyncDropAllValues, &TeamPosSyncProvider::CancelAllSysncPosition},
    };
    const int kind = args.GetInt(kSyncKind);
    for (const Kind& each : kKinds) {
        if (each.kind != kind) continue;
        if (args.GetCount() < each.values)
            return Log::Warning("A team member's position of kind {} came with {} values", kind, args.GetCount());
        return ((*positions).*each.apply)(args);
    }
}

void MainLeftPanel::OnDeadChanged(Shared<GameSceneObj> /*player*/) {
    const Ref<RoleObject> role = GetRole();
    const Shared<GameSceneObj> data = PlayerData();
    if (!role || !data) return;
    const bool dead = data->QueryPropInt("Dead") == 1;
    const Ref<GUIManager> gui = GUIManager::Instance();
    // The dressing room, and the quests window, whose walk to a quest a fallen player cannot take, close on a fall:
    // neither should stand over the fallen screen nor outlast the rise.
    if (dead && gui) {
        for (const std::string_view window : {"ShizhuangPanel", "QuestPanel"}) gui->DestroyView(window);
    }
    const bool keepsFollowing = mSceneType == static_cast<int>(SceneMode::ArenaScene) ||
                                mSceneType == static_cast<int>(SceneMode::TeamPVPScene) ||
                                mSceneType == static_cast<int>(SceneMode::KillStartScene) ||
                                data->QueryPropInt("BrisolaTrialGroupID") >= 1 || role->mWorldPkFlag == 1;
    if (keepsFollowing) return;
    if (dead) {
        if (gui) gui->CreateView("RevivePanel");
        StopFollowByHand();
        StopScriptedPath();
        Raise(D::RoleDeadEvent);
        return;
    }
    if (mRevListen) GUITool::PlaySound(mRevListen->Clip, mRevListen->Volume(), mRevListen->Pitch);
    if (gui) gui->DestroyView("RevivePanel");
}

void MainLeftPanel::JoyStackStart(const Any& /*unused*/) { QuestDataProvider::SendBreakAutoQuest(); }

}  // namespace kage
