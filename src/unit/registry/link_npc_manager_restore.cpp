// The end of a link: where each side ends up, by the kind of link.
#include <cmath>
#include <optional>

#include "base/numbers.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/combat/change_role_data.h"
#include "config/combat/skill_data.h"
#include "engine/core/scene_object.h"
#include "ui/hud/hud_monster.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/follow_obj.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/carrier_npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/link_npc_manager.h"
#include "unit/registry/link_rules.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

namespace {

// Ground under a point is looked for from this far above it, metres.
constexpr float kGroundProbeRise = 0.5f;

void Raise(uint16_t id, const Any& argument = {}) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

bool IsLocalPlayer(const Ref<IUnitObject>& unit) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    return unit && units && units->mRoleObject && units->mRoleObject == unit;
}

Vector3 OnGround(Vector3 at) { return {at.x, NavMeshDataManager::CheckGroudHeight(at, kGroundProbeRise), at.z}; }

}  // namespace

Vector3 LinkRules::EmbraceEndPosition(Vector3 embracer, bool walkable, Vector3 walkablePoint) {
    if (walkable && std::abs(walkablePoint.y - embracer.y) <= kEmbraceEndClimb) return walkablePoint;
    return embracer;
}

Vector3 LinkRules::EmbraceEndPosition(Vector3 embracer, Vector3 forward,
                                      const std::function<std::optional<Vector3>(Vector3 probe)>& walkableAt) {
    // A point found within this share of the room short of it still counts as the room's.
    constexpr float kRoomSlack = 0.95f;
    const Vector2 ahead = Vector2(forward.x, forward.z).Normalized();
    const Vector2 right{ahead.y, -ahead.x};
    for (const float turn : kEmbraceEndTurns) {
        const Vector2 way = ahead * std::cos(turn) + right * std::sin(turn);
        const Vector3 probe = embracer + Vector3(way.x, 0, way.y) * kEmbraceEndRoom;
        const std::optional<Vector3> found = walkableAt(probe);
        if (!found || std::hypot(found->x - embracer.x, found->z - embracer.z) < kEmbraceEndRoom * kRoomSlack) continue;
        if (EmbraceEndPosition(embracer, true, *found) != embracer) return *found;
    }
    return embracer;
}

Vector3 LinkRules::CarryEndPosition(Vector3 at, int carryType, float groundHeight) {
    const bool lifted = carryType == static_cast<int>(LinkNpcManager::WorldActionType::Lift);
    const bool noRow = carryType == static_cast<int>(LinkNpcManager::WorldActionType::No);
    return {at.x, lifted || noRow ? kPutAwayHeight : groundHeight, at.z};
}

Shared<ChangeRoleData> LinkRules::CarrierRow(const IUnitObject& carrier) {
    const std::optional<int64_t> form = TryParseInt64(carrier.ModelId);
    return form ? SkillData::GetChangeRoleInfo(*form) : nullptr;
}

void LinkNpcManager::UnLink() {
    if (fallowObj) {
        fallowObj->EndFallow();
        SceneObject::Destroy(fallowObj);
    }
    fallowObj = nullptr;
    switch (linkType) {
        case LinkType::SocialAction:
            UnLinkEmbrece();
            break;
        case LinkType::Carrier:
            UnLinkSetPlayerState();
            break;
        case LinkType::Carry:
            UnLinkSetEventNpcPos();
            break;
        case LinkType::Null:
            break;
    }
    mRiderControllerSaved = false;
    if (mTarget) mTarget->BUnLink(*this);
    if (linkType == LinkType::Carrier) Raise(ClientEventDefine::MainPanelSkillDesBtnEvent, Any(false));
    ClearData();
}

void LinkNpcManager::UnLinkSetEventNpcPos() {
    if (!mSelf || !mSelf->DataObject) return;
    const Vector3 at = mSelf->Position();
    const float ground = NavMeshDataManager::CheckGroudHeight(at, kGroundProbeRise);
    mSelf->SetPosition(LinkRules::CarryEndPosition(at, GetWorldActionType(mSelf), ground));
    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) units->EventNpcEffectState(mSelf, true);
}

void LinkNpcManager::UnLinkSetPlayerState() {
    const Ref<IUnitObject> rider = mTarget;
    const auto carrier = DynamicCast<CarrierNpcObject>(mSelf.Get());
    if (rider) {
        rider->SetModelActive(true, 1);
        rider->mIsCarrier = false;
        // The saved controller comes back whether or not the carrier is still there, but only when the attach saved
        // it: without a change-role row it changed nothing, and the saved slot may hold another link's values.
        if (mRiderControllerSaved) rider->SetCharacterCtrl(true, MakeShared<ChangeRoleData>());
        if (const auto role = DynamicCast<RoleObject>(rider.Get()); role && IsLocalPlayer(rider)) {
            role->BindModelSkill(role->ModelId);
            role->SetChangeRoleBack(role->ModelId);
            if (role->LookAtPoint) role->LookAtPoint->SetLocalPosition(role->mDefaultLookAtPos);
            role->CheckSkillVisble = true;
            Raise(ClientEventDefine::Role_ChangeResource);
        }
    }
    Raise(ClientEventDefine::CarrierMainHpAndMpEvent);
    if (!carrier) return;
    if (const auto plate = carrier->HudComponent.As<HUDMonster>()) plate->CarrierName(false);
    carrier->SetPosition(OnGround(carrier->Position()));
    carrier->SetInEffectActive(true);
}

void LinkNpcManager::UnLinkEmbrece() {
    const Ref<IUnitObject> held = mSelf;
    const Ref<IUnitObject> embracer = mTarget;
    // The embracer's own radius comes back even when the held unit has no animator to restore.
    if (embracer) embracer->SetCharacterCtrl(true, 0.f);
    if (!held || !held->AnimatorComponent) return;
    if (const auto player = DynamicCast<PlayerObject>(held.Get())) player->SetCircleShadowVisible(true);
    held->RestAfterEmbrace();
    if (held->ModelObject) held->ModelObject->Transform()->SetLocalPosition({});
    held->LookAtPoint = held->RealLookPoint();
    if (!embracer) {
        held->SetPosition(OnGround(held->Position()));
        return;
    }
    const Vector3 from = embracer->Position();
    const Vector3 forward = embracer->Transform()->Forward();
    const Ref<NavMeshDataManager> navigation = NavMeshDataManager::Instance();
    const Ref<MoveComponent> mover = held->MoveComponent;
    // First the places where he stands in nobody, as a villager or a crate beside his holder, with room to spare: set
    // in one, he could step only out of it; and a mirror stands up to an arrival's radius off its unit, so that a place
    // that this screen finds a hair clear of a villager may stand in him on another screen, or on this one once the
    // villager's mirror has stopped again. Then the places clear by the room alone; where every place has a body, the
    // first with ground.
    for (const std::optional<float> slack :
         {std::optional{LinkRules::kEmbraceEndSlack}, std::optional{0.f}, std::optional<float>{}}) {
        const auto walkableAt = [&](Vector3 probe) -> std::optional<Vector3> {
            Vector3 walkable = probe;
            if (!navigation || !navigation->CanWalk(from, probe, walkable)) return std::nullopt;
            if (slack && mover && !mover->StandsClearOfBodies(walkable, *slack)) return std::nullopt;
            return walkable;
        };
        const Vector3 at = LinkRules::EmbraceEndPosition(from, forward, walkableAt);
        if (at != from || !slack) return held->SetPosition(at);
    }
}

}  // namespace kage
