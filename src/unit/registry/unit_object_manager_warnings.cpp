// The warnings that NPC casters show before their skills land (markers that last the skill's prepare time, the
// warning action, announcements of big skills and boss mechanics), and the boss-mechanics texts.
#include <string>

#include "base/numbers.h"
#include "base/text.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_rows.h"
#include "fx/effect_manager.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var_list.h"
#include "scene/game_scene_manager.h"
#include "scene/scene_mode.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/event_npc_object.h"
#include "unit/registry/replay_decoding.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr float kGroundSearch = 0.5f;
constexpr uint8_t kSmallSkillIcon = 0;
constexpr uint8_t kBigSkillIcon = 1;

Vector3 OnGround(Vector3 point) {
    // Without a navigation mesh manager the point keeps the height it came with; x and z stay as
    // given in either case.
    if (const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance())
        point.y = nav->GetGroundHeight(point, kGroundSearch);
    return point;
}

void Raise(uint16_t id, const Any& argument) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

// The directions of a multi-direction skill, degrees from the caster's facing; pieces that are no number are left out.
List<float> Directions(const std::string& subParam) {
    List<float> angles;
    for (const std::string& piece : Split(subParam, ',', EmptyPieces::Drop)) {
        // Parsing alone would let infinities and NaN through, which are no usable angles. For
        // example "30,,abc,-45" gives 30 and -45.
        if (const auto angle = TryParseFloat(piece); angle && std::isfinite(*angle)) angles.Add(*angle);
    }
    return angles;
}

// What every warning starts with: the caster's warning action, and the marker's effect id when the row has one.
struct WarningStart {
    Shared<SkillInfo> skill;
    Ref<EffectManager> effects;
    Shared<List<std::string>> ids;
    int marker = 0;
    // True only when the skill, the effect manager and at least one effect id are there, so
    // callers test it before they use any of those pointers.
    bool markers = false;
};

// A missing skill row, caster or animator gives an empty start, whose markers flag is false. The
// warning action plays before the marker conditions are tested, so a skill without marker effects
// still animates its caster.
WarningStart StartWarning(Ref<IUnitObject> sender, int64_t skillid, float time) {
    WarningStart start;
    start.skill = SkillData::GetSkillInfo(skillid);
    if (!start.skill) {
        LogManager::LogError("PlaySkillWarning null:", skillid);
        return {};
    }
    if (!sender || !sender->AnimatorComponent) return {};
    sender->AnimatorComponent->PlayAction("Warning", start.skill->mWarningType);
    start.effects = EffectManager::Instance();
    start.ids = start.skill->GetWarningEffect();
    // A time or a warning type of 0 turns off more than the marker: every caller returns on false,
    // so further effects and the MonsterWorning event are left out too.
    start.markers = start.effects && start.ids && start.ids->Count() > 0 && time != 0 && start.skill->mWarningType != 0;
    // Entry 0 is the marker that gets the warning time; FurtherEffects plays the entries after it.
    if (start.markers) start.marker = GameTools::IntParse((*start.ids)[0]);
    return start;
}

// Plays the same marker once for each angle, so an mSubParam of "0,90,180" gives three markers and
// one without numbers gives none.
void MultiDirection(const WarningStart& start, Ref<IUnitObject> sender, float time) {
    for (const float angle : Directions(start.skill->mSubParam))
        start.effects->PlayWarningEffect(sender, start.marker, time, angle);
}

// Starts at 1 because entry 0 is already used as the marker. These effects are not given the
// warning time.
void FurtherEffects(const WarningStart& start, Ref<IUnitObject> sender) {
    for (int i = 1; i < start.ids->Count(); ++i)
        start.effects->PlayEffect(sender, GameTools::IntParse((*start.ids)[i]), false, nullptr);
}

}  // namespace

void UnitObjectManager::NPCWarning(const VarList& args) {
    BeginStage stage;
    std::string error;
    if (!ReadBeginStage(args, stage, error)) {
        LogManager::LogWarning("dropped warning: ", error);
        return;
    }
    const Ref<IUnitObject> caster = FindUnitObject(stage.caster);
    if (!caster) return;
    // The turn comes before the markers because the angles of a multi-direction skill count from
    // this facing. It also comes before the skill checks, so the caster turns even for a skill
    // without prepare time.
    caster->RotateAroundY(stage.facing, false);
    const Shared<SkillInfo> skill = SkillData::GetSkillInfo(stage.skillId);
    if (!skill) {
        LogManager::LogError("NPCWarning null:", stage.skillId);
        return;
    }
    const float time = skill->mPrepareTime;
    // A skill without prepare time stops here, with no announcement, boss-mechanics event or
    // marker.
    if (time == 0) return;
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    // The scene mode limits only the icon announcements; the boss-mechanics event below is raised
    // in a normal scene as well.
    if (!skill->mNameIconPath.empty() && scenes && scenes->SceneModel() != SceneMode::NormalScene) {
        if (skill->mNameIconType == kBigSkillIcon) Raise(ClientEventDefine::EnemyBigSkill, Any(stage.skillId));
        if (skill->mNameIconType == kSmallSkillIcon) Raise(ClientEventDefine::EnemySmallSkill, Any(stage.skillId));
    }
    if (!skill->DBM.empty()) OnServerDBM(stage.skillId, "");
    const CastTargets& t = stage.targets;
    // Only the kinds that carry points of their own choose between a path and an area marker; a
    // warning on a target uses the area form whatever mIsWarningPath says.
    const auto pointWarning = [&](Vector3 at) {
        if (skill->mIsWarningPath) {
            PlaySkillPathWarning(caster, stage.skillId, time, at.x, at.y, at.z);
        } else {
            PlaySkillWarning(caster, stage.skillId, time, at.x, at.y, at.z);
        }
    };
    switch (static_cast<CastTargetKind>(t.kind)) {
        case CastTargetKind::None:
            PlaySkillWarning(caster, stage.skillId, time);
            break;
        case CastTargetKind::Target: {
            const Ref<IUnitObject> target = FindUnitObject(t.target);
            // A target that is not found leaves the marker at the caster's own position instead of
            // dropping the warning.
            const Vector3 at = OnGround(target ? target->Position() : caster->Position());
            PlaySkillWarning(caster, stage.skillId, time, at.x, at.y, at.z);
            break;
        }
        case CastTargetKind::Position:
            pointWarning(OnGround(t.point));
            break;
        case CastTargetKind::MultiPosition:
            // Each point runs a complete warning of its own, so three points with markers on raise
            // MonsterWorning three times.
            for (const Vector3& point : t.points) pointWarning(OnGround(point));
            break;
        case CastTargetKind::MultiTarget:
            PlaySkillWarning(caster, stage.skillId, time, t.ids);
            break;
    }
}

void UnitObjectManager::PlaySkillWarning(Ref<IUnitObject> sender, int64_t skillid, float time) {
    const WarningStart start = StartWarning(sender, skillid, time);
    if (!start.markers) return;
    const std::string& type = start.skill->mSkillStepType;
    if (type == "Skill_TargetAOE1") {
        // LastObject of the caster names the unit that the marker is attached to. When the lookup
        // finds no unit, the caster takes the marker itself.
        const ObjID last = sender->DataObject ? sender->DataObject->QueryPropObject("LastObject") : ObjID::zero;
        const Ref<IUnitObject> target = FindUnitObject(last);
        start.effects->PlayWarningEffect(sender, start.marker, time, target ? target : sender);
    } else if (type == "Skill_MutiDirection") {
        MultiDirection(start, sender, time);
    } else {
        start.effects->PlayWarningEffect(sender, start.marker, time);
    }
    FurtherEffects(start, sender);
}

void UnitObjectManager::PlaySkillWarning(Ref<IUnitObject> sender, int64_t skillid, float time, float x, float y,
                                         float z) {
    const WarningStart start = StartWarning(sender, skillid, time);
    if (!start.markers) return;
    // A multi-direction skill ignores the point, as its markers are placed by the caster and the
    // angles alone.
    if (start.skill->mSkillStepType == "Skill_MutiDirection") {
        MultiDirection(start, sender, time);
    } else {
        start.effects->PlayWarningEffect(sender, start.marker, time, Vector3(x, y, z), false);
    }
    FurtherEffects(start, sender);
    Raise(ClientEventDefine::MonsterWorning, Any(skillid));
}

void UnitObjectManager::PlaySkillWarning(Ref<IUnitObject> sender, int64_t skillid, float time, List<ObjID> ids) {
    const WarningStart start = StartWarning(sender, skillid, time);
    if (!start.markers) return;
    const std::string& type = start.skill->mSkillStepType;
    // Both types show one marker for each id, and an id without a unit puts its marker on the
    // caster. Types that match neither branch show no marker here but still play their further
    // effects.
    if (type == "Skill_MutiTargetAOE1" || type == "Skill_TargetAOE1") {
        for (const ObjID& id : ids) {
            const Ref<IUnitObject> target = FindUnitObject(id);
            start.effects->PlayWarningEffect(sender, start.marker, time, target ? target : sender);
        }
    } else if (type == "Skill_MutiDirection") {
        MultiDirection(start, sender, time);
    }
    FurtherEffects(start, sender);
}

void UnitObjectManager::PlaySkillPathWarning(Ref<IUnitObject> sender, int64_t skillid, float time, float x, float y,
                                             float z) {
    const WarningStart start = StartWarning(sender, skillid, time);
    if (!start.markers) return;
    // The final true asks for the path form of the marker, where the point overload of
    // PlaySkillWarning passes false. The step type is not looked at, and the further effects are
    // not played.
    start.effects->PlayWarningEffect(sender, start.marker, time, Vector3(x, y, z), true);
    Raise(ClientEventDefine::MonsterWorning, Any(skillid));
}

void UnitObjectManager::OnServerDBM(int64_t skillId, std::string param) {
    const Shared<SkillInfo> skill = SkillData::GetSkillInfo(skillId);
    // The row is checked again here because the method can be called without NPCWarning, which has
    // already tested DBM.
    if (!skill || skill->DBM.empty()) return;
    // Listeners get a list of two values in a fixed order, the skill id and then the parameter,
    // which is empty when NPCWarning raises the event.
    Raise(ClientEventDefine::EnemyDBM, Any::Of(List<Any>{Any(skillId), Any(std::move(param))}));
}

void UnitObjectManager::ServerDBM(int64_t uistrId) { Raise(ClientEventDefine::ServerDBM, Any(uistrId)); }

void UnitObjectManager::EventNpcEffectState(Ref<IUnitObject> unit, bool state) {
    if (const Ref<EventNpcObject> npc = unit.As<EventNpcObject>()) npc->SetLoadEffectState(state);
}

}  // namespace kage
