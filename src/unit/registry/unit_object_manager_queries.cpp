// The area queries: one pass over every unit, which keeps the foes of the querying unit inside a shape. What each query
// leaves out of the NPCs is a row of the table below; the shapes are those of GameTools.
#include <array>

#include "common/game_define.h"
#include "common/log_manager.h"
#include "config/world/npc_data.h"
#include "config/world/quest_criteria_item.h"
#include "config/world/quest_data.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/npc/local_unit_object.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using Units = List<Ref<IUnitObject>>;

constexpr std::string_view kEventNpc = "EventNpc";
constexpr std::string_view kWorldWarBattleNpc = "WorldWarBattleNpc";
constexpr std::string_view kKillRecord = "QuestCriteriaRecord";
constexpr uint8_t kCriteriaInProgress = 1;

// The fightable scripts: list A; B is A and "WorldWarBattleNpc"; C is A without the last three.
constexpr std::array<std::string_view, 16> kFightable = {
    "NormalNpc",        "SkillNpc",  "GuideNpc",   "SummonNpc",      "NinjaArenaNpc", "GroupPKNpc",
    "GroupPKNormalNpc", "ConvoyNpc", "ShadowNpc",  "WorldWarMounts", "Mounts",        "WorldWarCannon",
    "BonfireAffectNpc", "EventNpc",  "SpecialNpc", "GroupNpc"};
// The first 13 of the 16 scripts, up to "BonfireAffectNpc". The order of the table matters: a
// script that list C should contain has to go before "EventNpc", and this count has to grow with
// it.
constexpr size_t kFightableWithoutEvents = 13;

enum class Scripts {
    // List A, or "WorldWarBattleNpc", or NPC type 14 whatever the script.
    A,
    // List A or "WorldWarBattleNpc", with no exception for the NPC type.
    B,
    // List C, or a lockable NPC.
    C,
};

// How the local player's "EventNpc" targets are kept.
enum class EventRule {
    // No special rule: an "EventNpc" is judged by the script list alone.
    None,
    // Only lockable ones, and only while auto-battle is off.
    Lockable,
    // None while auto-battle is on.
    Auto,
};

// Circle, Ring and Rect are tested on the ground plane, so height does not matter to them. Ball
// and Sector measure in three dimensions, so a unit far above the center can fall outside.
enum class Shape { Circle, Ring, Ball, Sector, Rect };

// The count must not exceed the size of the table, since the loop indexes it directly.
bool InList(std::string_view script, size_t count) {
    for (size_t index = 0; index < count; ++index) {
        if (kFightable[index] == script) return true;
    }
    return false;
}

}  // namespace

// One query, as read by Walk and its filters. The callers fill it with designated initializers,
// which C++ wants in declaration order, so moving a field breaks them. A field left out keeps the
// default given here, and a change of default therefore alters the queries that do not name it.
struct UnitObjectManager::Query {
    Ref<IUnitObject> unitObj;
    // Client-local NPCs are left out altogether.
    bool skipsLocal = false;
    // "CantBeLtdLock", the exclusive NPC rule and "CurState".
    bool guarded = false;
    // The rule takes effect only when the querying unit is a RoleObject. For other units an
    // "EventNpc" goes straight on to the script list.
    EventRule events = EventRule::None;
    Scripts scripts = Scripts::B;
    // Leaves out NPCs in their birth action.
    bool born = true;
    // A lockable test without an NPC row logs it.
    bool logsMissingRow = false;
    // Only NPCs of this config id, and no other unit, when set.
    bool task = false;
    // Read only when task is set.
    int64_t killTarget = 0;

    // The shape decides which of the fields below count: Ring adds radius2 to the center and
    // radius, Sector adds forward and degree, and Rect uses the corners alone.
    Shape shape = Shape::Circle;
    Vector3 center;
    Vector3 forward;
    float radius = 0;
    float radius2 = 0;
    // The full opening of a sector, half of it on each side of forward.
    float degree = 0;
    std::array<Vector2, 4> corners{};
};

namespace {

bool IsLockable(const IUnitObject& npc, std::string_view script, bool logsMissingRow) {
    // Other scripts are turned away before the table is read, so they can never log a missing row.
    // MayLogMissingRow names the same two scripts and must change together with this line.
    if (script != kEventNpc && script != kWorldWarBattleNpc) return false;
    const Shared<NpcItem> row = NpcData::GetNpcItem(npc.ConfigId());
    if (!row) {
        if (logsMissingRow) LogManager::LogError("NpcItem null:", npc.ConfigId());
        return false;
    }
    return row->CanBeLocked;
}

// Whether the filters may log for this unit: only a lockable test of an NPC without its row does.
bool MayLogMissingRow(const IUnitObject& unit) {
    const std::string& script = unit.ScriptText();
    return (script == kEventNpc || script == kWorldWarBattleNpc) && dynamic_cast<const NpcObject*>(&unit);
}

// The filters of an NPC other than the shape and the sides.
bool AdmitsNpc(const UnitObjectManager::Query& query, const Ref<IUnitObject>& unit) {
    const IUnitObject& npc = *unit;
    // Walk has already checked that the data object exists. A new caller has to do the same.
    const GameSceneObj& data = *npc.DataObject;
    const std::string& script = npc.ScriptText();
    if (query.guarded) {
        if (data.QueryPropInt("CantBeLtdLock") > 0) return false;
        // The cast gives null when the querying unit is not the role, and that null is passed on
        // as the first argument.
        if (!UnitObjectManager::ExclusiveCanBeAttack(query.unitObj.As<RoleObject>(), unit)) {
            return false;
        }
        if (data.QueryPropInt("CurState") == 0) return false;
    }
    if (query.events != EventRule::None && script == kEventNpc && query.unitObj.As<RoleObject>()) {
        const bool autoFight = query.unitObj->AutoFight();
        if (query.events == EventRule::Auto && autoFight) return false;
        // The lockable test runs only while auto-battle is off, because a true autoFight ends the
        // condition early. No missing row is logged here while auto-battle is on.
        if (query.events == EventRule::Lockable && (autoFight || !IsLockable(npc, script, query.logsMissingRow))) {
            return false;
        }
    }
    // Passing the event rule is not enough, for the script must still be in the chosen list. An
    // NPC of type 14 with a script outside the table passes under A and fails under B.
    switch (query.scripts) {
        case Scripts::A:
            if (!InList(script, kFightable.size()) && script != kWorldWarBattleNpc &&
                npc.NpcType != GameDefine::NPC_TYPE_WORLD_Chump) {
                return false;
            }
            break;
        case Scripts::B:
            if (!InList(script, kFightable.size()) && script != kWorldWarBattleNpc) return false;
            break;
        case Scripts::C:
            // "EventNpc" is past the shortened list, so it gets in only when its row allows
            // locking. "SpecialNpc" and "GroupNpc" are past it too, but IsLockable refuses their
            // scripts, so list C never admits them.
            if (!InList(script, kFightableWithoutEvents) && !IsLockable(npc, script, query.logsMissingRow)) {
                return false;
            }
            break;
    }
    // These types are refused after the script test, whichever list was used, so a listed script
    // does not save them.
    if (npc.NpcType == GameDefine::NPC_TYPE_DESC || npc.NpcType == GameDefine::NPC_TYPE_VISION ||
        npc.NpcType == GameDefine::NPC_COPY_INVINCIBLE) {
        return false;
    }
    return true;
}

bool InShape(const UnitObjectManager::Query& query, Vector3 at) {
    // Drops the height and keeps x and z as the two ground coordinates. The corners from
    // RectCorners are laid out the same way.
    const auto flat = [](Vector3 point) { return Vector2{point.x, point.z}; };
    switch (query.shape) {
        case Shape::Circle:
            return GameTools::InCircle(flat(query.center), query.radius, flat(at));
        case Shape::Ring:
            return GameTools::InRing(flat(query.center), query.radius, query.radius2, flat(at));
        case Shape::Ball:
            return GameTools::InBall(query.center, query.radius, at);
        // Within reach first, then within the angle. With a degree of 60, a unit 30 degrees off
        // forward is in and one 31 degrees off is out. The angle is taken in three dimensions, so
        // a difference in height widens it.
        case Shape::Sector:
            return GameTools::InBall(query.center, query.radius, at) &&
                   Vector3::Angle(query.forward, at - query.center) <= query.degree * 0.5f;
        case Shape::Rect:
            return GameTools::InRect(flat(at), query.corners[0], query.corners[1], query.corners[2], query.corners[3]);
    }
    return false;
}

// P1 and P2 across the right direction at `origin`, P3 and P4 ahead of them by `height` along `forward`.
std::array<Vector2, 4> RectCorners(Vector3 origin, Vector3 right, Vector3 forward, float width, float height) {
    // The origin is the middle of the near edge, not the center of the rectangle. With origin
    // (0,0,0), right (1,0,0), forward (0,0,1), width 4 and height 6, the corners in x and z are
    // (-2,0), (2,0), (2,6) and (-2,6), in order around the edge. Both directions should have
    // length 1, or the sides are scaled.
    const Vector3 p1 = origin - right * (width / 2);
    const Vector3 p2 = origin + right * (width / 2);
    const Vector3 p3 = p2 + forward * height;
    const Vector3 p4 = p1 + forward * height;
    return {Vector2{p1.x, p1.z}, Vector2{p2.x, p2.z}, Vector2{p3.x, p3.z}, Vector2{p4.x, p4.z}};
}

}  // namespace

// Appends to the list and does not clear it, which lets GetTaskEnemysInCircle gather several
// passes in one list. Callers clear it themselves.
void UnitObjectManager::Walk(const Query& query, List<Ref<IUnitObject>>& into) {
    // Counts passes and not calls: a task query adds one for each kill target.
    ++mQueriesWalked;
    for (const auto& [id, unit] : UnitObjectDic) {
        IUnitObject* candidate = unit.Get();
        // The shape test reads the position, so the transform must be checked before it.
        if (!candidate || !candidate->Transform()) continue;
        // The shape first: it is the cheapest test and neither logs nor changes anything, so that a query costs
        // little for each unit outside it. A unit outside goes on only where a later test may log.
        const bool inShape = InShape(query, candidate->Transform()->Position());
        if (!inShape && !(query.logsMissingRow && MayLogMissingRow(*candidate))) continue;
        if (!candidate->DataObject || candidate->IsDead() || unit == query.unitObj) continue;
        // Units that are not NpcObjects, such as other players, skip the NPC filters and the birth
        // test. For them the remaining tests are those for shape, death and side.
        const bool npc = dynamic_cast<NpcObject*>(candidate) != nullptr;
        if (query.skipsLocal && dynamic_cast<LocalUnitObject*>(candidate)) continue;
        // A task query goes by config id in place of the NPC filters, so scripts, guards and
        // excluded types play no part in it. The birth and team tests still apply.
        if (query.task && (!npc || candidate->ConfigId() != query.killTarget)) continue;
        if (npc && !query.task && !AdmitsNpc(query, unit)) continue;
        if (npc && query.born && candidate->AnimatorComponent && candidate->AnimatorComponent->isBorn()) continue;
        // A unit outside the shape that was let through for logging is dropped here, after its
        // filters have run. Moving this test up would lose those log lines.
        if (!inShape || IsTeam(query.unitObj, unit)) continue;
        into.Add(unit);
    }
}

// Of the queries here, only this one leaves out client-local units. The sector starts at pos
// itself, with no shift along forward.
void UnitObjectManager::GetEnemysInSector(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward, float radius,
                                          float degree, Units& into) {
    into.Clear();
    Walk({.unitObj = unitObj,
          .skipsLocal = true,
          .guarded = true,
          .events = EventRule::Lockable,
          .scripts = Scripts::A,
          .logsMissingRow = true,
          .shape = Shape::Sector,
          .center = pos,
          .forward = forward,
          .radius = radius,
          .degree = degree},
         into);
}

// The circle is centered fDis ahead of pos: with pos (10,0,0), forward (0,0,1) and fDis 3, the
// center is (10,0,3). The includeBornAction value goes straight into the born field, so true
// leaves out NPCs in their birth action and false lets them in.
void UnitObjectManager::GetEnemysInCircle(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward, float radius,
                                          float fDis, bool includeBornAction, Units& into) {
    into.Clear();
    Walk({.unitObj = unitObj,
          .guarded = true,
          .events = EventRule::Lockable,
          .scripts = Scripts::A,
          .born = includeBornAction,
          .shape = Shape::Circle,
          .center = pos + forward * fDis,
          .radius = radius},
         into);
}

// The circle has the same geometry as in GetEnemysInCircle, but the guard tests are off and list B
// applies. For the local player, an "EventNpc" counts whether or not it is lockable, as long as
// auto-battle is off.
void UnitObjectManager::GetEnemysInCircleContrainsEventNpc(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward,
                                                           float radius, float fDis, Units& into) {
    into.Clear();
    Walk({.unitObj = unitObj,
          .events = EventRule::Auto,
          .shape = Shape::Circle,
          .center = pos + forward * fDis,
          .radius = radius},
         into);
}

// Has the same filters as GetEnemysInCircleContrainsEventNpc and differs in the shape alone. Both
// radii are measured from the shifted center.
void UnitObjectManager::GetEnemysInRing(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward, float radius1,
                                        float radius2, float fDis, Units& into) {
    into.Clear();
    Walk({.unitObj = unitObj,
          .events = EventRule::Auto,
          .shape = Shape::Ring,
          .center = pos + forward * fDis,
          .radius = radius1,
          .radius2 = radius2},
         into);
}

// Uses the guard tests and the lockable rule like GetEnemysInCircle, but with list B, so type 14
// alone does not admit an NPC. Height counts towards the distance.
void UnitObjectManager::GetEnemysInBall(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward, float radius,
                                        float fDis, Units& into) {
    into.Clear();
    Walk({.unitObj = unitObj,
          .guarded = true,
          .events = EventRule::Lockable,
          .shape = Shape::Ball,
          .center = pos + forward * fDis,
          .radius = radius},
         into);
}

void UnitObjectManager::GetEnemysInRect(Ref<IUnitObject> unitObj, Vector3 forward, float width, float height,
                                        Units& into) {
    into.Clear();
    // The list is already empty at this point, so a missing unit or transform reads as no targets
    // and not as stale ones.
    if (!unitObj || !unitObj->Transform()) return;
    const Ref<SceneTransform> at = unitObj->Transform();
    // The width runs along the unit's own right direction while the length follows the forward
    // passed in. The shape is a true rectangle only when the two are at right angles. List C
    // handles "EventNpc" by itself, so no event rule is set.
    Walk({.unitObj = unitObj,
          .guarded = true,
          .scripts = Scripts::C,
          .logsMissingRow = true,
          .shape = Shape::Rect,
          .corners = RectCorners(at->Position(), at->Right(), forward, width, height)},
         into);
}

// The region is placed by t and the sides are judged by unitObj, so the area may lie away from the
// querying unit.
void UnitObjectManager::GetEnemysInRectContrainsEventNpc(Ref<IUnitObject> unitObj, Ref<SceneTransform> t,
                                                         Vector3 forward, float width, float height, Units& into) {
    into.Clear();
    if (!t) return;
    Walk({.unitObj = unitObj,
          .guarded = true,
          .events = EventRule::Auto,
          .shape = Shape::Rect,
          .corners = RectCorners(t->Position(), t->Right(), forward, width, height)},
         into);
}

void UnitObjectManager::GetTaskEnemysInCircle(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward, float radius,
                                              float fDis, Units& into) {
    into.Clear();
    // Makes one pass for each target id, so the result is grouped by target and not by distance.
    // An id named by two criteria is walked twice, and its units are then in the list twice. With
    // no kill targets the list stays empty.
    for (const int64_t configId : TaskKillList()) {
        Walk({.unitObj = unitObj,
              .task = true,
              .killTarget = configId,
              .shape = Shape::Circle,
              .center = pos + forward * fDis,
              .radius = radius},
             into);
    }
}

// This overload and those below fill the shared member temp and return a reference to it. The next
// call to one of them overwrites the result, so copy the list, or use the overload that takes a
// list, to keep it across another query.
const Units& UnitObjectManager::GetEnemysInSector(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward, float radius,
                                                  float degree) {
    GetEnemysInSector(unitObj, pos, forward, radius, degree, temp);
    return temp;
}

const Units& UnitObjectManager::GetEnemysInCircle(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward, float radius,
                                                  float fDis, bool includeBornAction) {
    GetEnemysInCircle(unitObj, pos, forward, radius, fDis, includeBornAction, temp);
    return temp;
}

const Units& UnitObjectManager::GetEnemysInCircleContrainsEventNpc(Ref<IUnitObject> unitObj, Vector3 pos,
                                                                   Vector3 forward, float radius, float fDis) {
    GetEnemysInCircleContrainsEventNpc(unitObj, pos, forward, radius, fDis, temp);
    return temp;
}

const Units& UnitObjectManager::GetEnemysInRing(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward, float radius1,
                                                float radius2, float fDis) {
    GetEnemysInRing(unitObj, pos, forward, radius1, radius2, fDis, temp);
    return temp;
}

const Units& UnitObjectManager::GetEnemysInBall(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward, float radius,
                                                float fDis) {
    GetEnemysInBall(unitObj, pos, forward, radius, fDis, temp);
    return temp;
}

const Units& UnitObjectManager::GetEnemysInRect(Ref<IUnitObject> unitObj, Vector3 forward, float width, float height) {
    GetEnemysInRect(unitObj, forward, width, height, temp);
    return temp;
}

const Units& UnitObjectManager::GetEnemysInRectContrainsEventNpc(Ref<IUnitObject> unitObj, Ref<SceneTransform> t,
                                                                 Vector3 forward, float width, float height) {
    GetEnemysInRectContrainsEventNpc(unitObj, t, forward, width, height, temp);
    return temp;
}

const Units& UnitObjectManager::GetTaskEnemysInCircle(Ref<IUnitObject> unitObj, Vector3 pos, Vector3 forward,
                                                      float radius, float fDis) {
    GetTaskEnemysInCircle(unitObj, pos, forward, radius, fDis, temp);
    return temp;
}

// Goes by side and distance only: the script lists and guard tests of Walk are not applied. The
// bound is strict and shrinks with each hit, so with a distance of 10 and foes at 10, 7 and 7, the
// first one at 7 is returned.
Ref<IUnitObject> UnitObjectManager::GetEnemysNearestRoleByDistance(Ref<IUnitObject> unitObj, float distance) {
    if (!unitObj) return nullptr;
    const Vector3 from = unitObj->Position();
    Ref<IUnitObject> best;
    float limit = distance;
    for (const auto& [id, unit] : UnitObjectDic) {
        if (!unit || !unit->Transform() || !unit->DataObject || unit->IsDead() || unit == unitObj) continue;
        // The dead and the unit itself are already out here. The team test runs before the
        // distance is measured.
        if (IsTeam(unitObj, unit)) continue;
        const float away = Vector3::Distance(from, unit->Transform()->Position());
        if (away < limit) {
            best = unit;
            limit = away;
        }
    }
    return best;
}

List<int64_t> UnitObjectManager::TaskKillList() const {
    List<int64_t> kills;
    // Falls back to LocalPlayer when the registry holds no role yet.
    const Ref<RoleObject> role = mRoleObject ? mRoleObject : LocalPlayer();
    // The record is looked up before its rows are counted. Without a role, data or record the list
    // is empty, which callers read as no kill targets.
    if (!role || !role->DataObject || !role->DataObject->FindRecord(kKillRecord)) return kills;
    const GameSceneObj& data = *role->DataObject;
    const int rows = data.GetRecordRows(kKillRecord);
    for (int row = 0; row < rows; ++row) {
        // Column 1 holds the state of a criterion and column 0 its id. Rows in another state add
        // no targets.
        if (data.QueryRecordByte(kKillRecord, row, 1) != kCriteriaInProgress) continue;
        const Shared<IdCounts> targets = QuestCriteriaData::GetKillNpcList(data.QueryRecordInt64(kKillRecord, row, 0));
        if (!targets) continue;
        // Takes the config ids and leaves the counts. Ids are not merged between criteria, so one
        // can appear more than once.
        for (const auto& [configId, count] : *targets) kills.Add(configId);
    }
    return kills;
}

// Builds the whole kill list anew on each call. When testing many units, fetch TaskKillList once
// and search that.
bool UnitObjectManager::IsTaskEnemy(int64_t configId) { return TaskKillList().Contains(configId); }

bool UnitObjectManager::InRect(Ref<SceneTransform> regionTrans, Vector3 targetPos, float width, float height) {
    // A missing region contains nothing. The height of the target is ignored, as in the rectangle
    // queries, but here the length follows the region's own forward.
    if (!regionTrans) return false;
    const std::array<Vector2, 4> corners =
        RectCorners(regionTrans->Position(), regionTrans->Right(), regionTrans->Forward(), width, height);
    return GameTools::InRect({targetPos.x, targetPos.z}, corners[0], corners[1], corners[2], corners[3]);
}

bool UnitObjectManager::InSector(Ref<SceneTransform> regionTrans, Ref<SceneTransform> targetTrans, float radius,
                                 float degree) {
    if (!regionTrans || !targetTrans) return false;
    // This test is left to GameTools::InSector, whereas the sector query does its own ball and
    // angle test in InShape. A change to one does not carry over to the other.
    return GameTools::InSector(regionTrans->Position(), regionTrans->Forward(), radius, degree, targetTrans);
}

}  // namespace kage
