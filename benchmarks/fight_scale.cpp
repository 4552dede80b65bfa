// A fight's frame costs the same for each fighter with a hundred fighters as with ten, and fits in a tenth of a 30 fps
// frame; once warm, the step runner allocates nothing.
//
// Players and monsters stand mixed on a field, as densely in a large fight as in a small one, and each starts a skill
// every second, at its own frame of the second: the server replays the cast (701 for a player, 702 for a monster), the
// client runs its steps with their actions, effects and hit checks, and the server puts a buff on the caster that it
// takes away two seconds later. Half the casts are an area skill, half a three-step chain whose charge and strike
// search their hit shapes for every caster. The local player casts through its skill component, as its skill button
// does.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "camera/camera_manager.h"
#include "combat/buff_component.h"
#include "combat/hit_shapes.h"
#include "combat/skill_component.h"
#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/activity/event_data.h"
#include "config/combat/buff_info.h"
#include "config/combat/camp_data.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_presentation_rows.h"
#include "config/combat/skill_rows.h"
#include "config/core/game_data.h"
#include "config/world/npc_data.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/engine.h"
#include "engine/core/folders.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "fx/effect_manager.h"
#include "fx/ui_effect_play_manager.h"
#include "net/model/custom_system.h"
#include "net/model/game_client.h"
#include "net/model/game_receiver.h"
#include "net/model/game_record.h"
#include "net/session/net_manager.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/var.h"
#include "net/transport/var_list.h"
#include "platform/channel_mgr.h"
#include "quest/quest_flow_npc_manager.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "scene/quality_manager.h"
#include "scene/scene_func_checker.h"
#include "scene/scene_loaded.h"
#include "scene/story_play_manager.h"
#include "support/base/folders.h"
#include "support/crowd.h"
#include "support/measure.h"
#include "support/turns.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_pool.h"
#include "ui/view/gui_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/visual_object_manager.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/role_object.h"
#include "unit/player/role_safe_callback_manager.h"
#include "unit/registry/client_create_npc_manager.h"
#include "unit/registry/item_pick_up_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using namespace crowd;

constexpr ObjID kOwn{1, 1};
constexpr int kSceneId = 1;
constexpr double kFrame = 1.0 / 30;
constexpr int kFramesASecond = 30;
// The aim for a fight's frame: a tenth of a frame at 30 fps.
constexpr double kAimSeconds = kFrame / 10;
constexpr int kFewFighters = 10;
constexpr int kManyFighters = 100;
// Players and monsters alternate on a sunflower spiral this many metres apart, so that a hit shape holds as many
// fighters in a large fight as in a small one.
constexpr float kSpacing = 1.2f;
constexpr float kGroundSize = 80;
constexpr int kPlayersForce = 1;
constexpr int kMonstersForce = 2;
constexpr int64_t kMonster = 3001;

// The area skill: one step that tests a disc and a sector ahead of its caster at two send times.
constexpr int64_t kAreaSkill = 101;
constexpr int kAreaStep = 1011;
// The chain: a wind-up, a charge that searches its shape every frame, and a strike with two hits.
constexpr int64_t kChainSkill = 102;
constexpr int kWindUpStep = 1021;
constexpr int kChargeStep = 1022;
constexpr int kStrikeStep = 1023;
constexpr int kDisc = 1;
constexpr int kSector = 2;
constexpr int kAreaEffect = 11;
constexpr int kWindUpEffect = 12;
constexpr int kChargeEffect = 13;
constexpr int kAuraEffect = 14;
// The buff that the server puts on a caster, and how long it lasts, in frames.
constexpr int64_t kBuff = 5001;
constexpr int kBuffFrames = 2 * kFramesASecond;
constexpr int64_t kServerNowMs = 1700000000000;

void Set(GameSceneObj& object, std::string_view name, const Var& value) { object.UpdateProperty(name, value); }

Vector3 Place(int n) { return SunflowerSeed(n, kSpacing, 1); }

Shared<AnimationClip> Clip(float seconds, bool loop) {
    const auto clip = MakeShared<AnimationClip>();
    clip->length = seconds;
    clip->loop = loop;
    clip->tracks.Add({.path = "Body", .times = {0, seconds}, .values = {0, 0, 0, 0, 0.05f, 0}});
    return clip;
}

// A fighter's states: idle, running, the area skill's action, and the chain's three actions, each of which goes on
// to the next when it has played.
Shared<AnimatorController> FighterController() {
    const auto controller = MakeShared<AnimatorController>();
    controller->parameters.Add({.name = "Run"});
    const auto after = [](std::string to) { return AnimatorTransition{.to = std::move(to), .exitTime = 1.0f}; };
    AnimatorLayer layer;
    layer.states.Add({.name = "Idle", .clip = Clip(2, true), .loop = true});
    layer.states.Add({.name = "Run", .clip = Clip(0.6f, true), .loop = true});
    AnimatorState area{.name = "Skill1", .clip = Clip(0.8f, false)};
    area.transitions.Add(after("Idle"));
    AnimatorState windUp{.name = "Skill2_1", .clip = Clip(0.2f, false)};
    windUp.transitions.Add(after("Skill2_2"));
    AnimatorState charge{.name = "Skill2_2", .clip = Clip(0.3f, false)};
    charge.transitions.Add(after("Skill2_3"));
    AnimatorState strike{.name = "Skill2_3", .clip = Clip(0.4f, false)};
    strike.transitions.Add(after("Idle"));
    for (AnimatorState* state : {&area, &windUp, &charge, &strike}) layer.states.Add(std::move(*state));
    controller->layers.Add(std::move(layer));
    return controller;
}

// Every model request is answered at once with one animated fighter, and every effect with a small template.
class Shelf : public IResManager {
public:
    void LoadAsset(std::string_view path, LoadComplete cb, Any obj, std::string_view, bool, bool) override {
        if (path.find("Prefab/Effect") != std::string_view::npos) {
            if (!mEffect) mEffect = Effect();
            return cb(Any(mEffect), obj);
        }
        if (!mModel) mModel = Model();
        cb(Any(mModel), obj);
    }

private:
    static Ref<SceneObject> Model() {
        const Ref<SceneObject> root = SceneObject::CreateDormant("Model");
        root->SetLayer(Layers::kInvisible);
        for (const char* point : {"Headpoint", "Hitpoint", "Emit", "JumpZipoint"}) {
            SceneObject::Create(point, root->Transform());
        }
        SceneObject::Create("Body", root->Transform());
        for (const char* bone : {"Bip001 L Hand", "Bip001 R Hand", "Bip001 Spine2", "Bip001 Head"}) {
            SceneObject::Create(bone, root->Transform())->Transform()->SetLocalPosition({0, 1, 0});
        }
        root->AddComponent<Animator>()->SetController(FighterController());
        return root;
    }
    static Ref<SceneObject> Effect() {
        const Ref<SceneObject> made = SceneObject::CreateDormant("Effect");
        SceneObject::Create("p", SceneObject::Create("w1", made->Transform())->Transform());
        return made;
    }

    Ref<SceneObject> mModel;
    Ref<SceneObject> mEffect;
};

Shared<SkillStepInfo> StepRow(int id, std::string action, int effect) {
    const auto row = MakeShared<SkillStepInfo>();
    row->mSkillStep = id;
    row->mSkillStepParamId = id;
    row->mSkillAction = std::move(action);
    row->mSkillEffect = effect;
    SkillData::mSkillStepInfoDic[id] = row;
    return row;
}

Shared<SkillStepParamInfo> ParamRow(int id, float exuteTime, std::string sendTime, std::string ranges,
                                    std::string hurts = "") {
    const auto row = MakeShared<SkillStepParamInfo>();
    row->Id = id;
    row->ExuteTime = exuteTime;
    row->mSendTime = std::move(sendTime);
    row->RangeParam = std::move(ranges);
    row->HurtParams = std::move(hurts);
    row->Forward = 1;
    row->mActionSpeedRatio = -1;
    SkillData::mSkillStepParamInfoDic[id] = row;
    return row;
}

void SkillRow(int64_t id, std::string type, std::initializer_list<int> steps) {
    const auto row = MakeShared<SkillInfo>();
    row->mSkillId = id;
    row->mSkillStepType = std::move(type);
    int slot = 0;
    for (const int step : steps) row->mSkillSteps[slot++] = step;
    row->mControlState = 1;
    SkillData::mSkillInfoDic[id] = row;
}

void ShapeRow(int id, SkillRangeType type, std::string param2, std::string param3) {
    const auto row = MakeShared<SkillRangeInfo>();
    row->mRangeId = id;
    row->mHitType = type;
    row->HitShapeParam1 = "0";
    row->HitShapeParam2 = std::move(param2);
    row->HitShapeParam3 = std::move(param3);
    SkillData::mSkillRangeInfoDic[id] = row;
}

void EffectRow(int id, std::string path, float seconds, bool onModel) {
    const auto row = MakeShared<SkillEffectInfo>();
    row->mSkillEffectId = id;
    row->mSkillEffectPath = std::move(path);
    row->mIsSkill = true;
    row->mEffectTime = seconds;
    row->mBandPosition = onModel;
    SkillData::mSkillEffectInfoDic[id] = row;
}

// The tables of the fight: the two skills with their steps, shapes and effects, the buff, and the monsters' row.
void Tables() {
    SkillRow(kAreaSkill, "Skill_MutiAOE", {kAreaStep});
    StepRow(kAreaStep, "Skill1", kAreaEffect);
    ParamRow(kAreaStep, 0.8f, "0.2,0.5", "1,2");
    SkillRow(kChainSkill, "Pallumo_SAvatar", {kWindUpStep, kChargeStep, kStrikeStep});
    StepRow(kWindUpStep, "Skill2_1", kWindUpEffect);
    StepRow(kChargeStep, "Skill2_2", kChargeEffect);
    StepRow(kStrikeStep, "Skill2_3", 0);
    ParamRow(kWindUpStep, 1, "", "");
    ParamRow(kChargeStep, 1, "", "1");
    ParamRow(kStrikeStep, 1, "0.1", "", "0.1,1,100,1,0,0;0.2,1,100,2,0,0");
    ShapeRow(kDisc, SkillRangeType_CircleTarget, "3", "0");
    ShapeRow(kSector, SkillRangeType_Sector, "4", "90");
    EffectRow(kAreaEffect, "Area", 1, false);
    EffectRow(kWindUpEffect, "WindUp", 0.5f, true);
    EffectRow(kChargeEffect, "Charge", 0.5f, true);
    EffectRow(kAuraEffect, "Aura", 2, true);
    const auto buff = MakeShared<BuffInfo>();
    buff->mId = kBuff;
    buff->mBuffType = BuffType_0;
    buff->mEffect = std::to_string(kAuraEffect);
    buff->mShowUI = true;
    SkillData::mBuffInfoDic[kBuff] = buff;
    const auto monster = MakeShared<NpcItem>();
    monster->ID = kMonster;
    monster->Script = "NormalNpc";
    monster->ScaleMode = 100;
    NpcData::mNpcDic.Set(kMonster, monster);
    const auto players = MakeShared<GameDefine::Force>();
    players->mHostile = {kMonstersForce};
    CampData::mForceDataDic.Set(kPlayersForce, players);
    const auto monsters = MakeShared<GameDefine::Force>();
    monsters->mHostile = {kPlayersForce};
    CampData::mForceDataDic.Set(kMonstersForce, monsters);
}

Shared<GameRecord> Record(std::string name, std::initializer_list<int> types) {
    const auto record = MakeShared<GameRecord>(static_cast<int>(types.size()));
    record->SetName(std::move(name));
    int col = 0;
    for (const int type : types) record->SetColType(col++, type);
    return record;
}

Var Long(int64_t value) {
    Var cell;
    cell.SetInt64(value);
    return cell;
}

Var Int(int value) {
    Var cell;
    cell.SetInt(value);
    return cell;
}

struct Fighter {
    ObjID id;
    Ref<IUnitObject> unit;
    int foe = 0;
    // The buffs that the server has put on it, by instance id, with the frame on which each comes off.
    List<std::pair<int64_t, int>> buffs;
};

struct Fight {
    Engine engine{Engine::ClockKind::Manual};
    Shared<GameClient> client = MakeShared<GameClient>();
    Shared<GameReceiver> receiver = MakeShared<GameReceiver>();
    Ref<UnitObjectManager> units;
    Ref<EffectManager> effects;
    Ref<TimerManager> timers;
    List<Fighter> fighters;
    int frame = 0;
    // While set, what the casts' replays and the runner's pass allocate is counted.
    bool countRunner = false;
    // Whether the local player starts skills with the others.
    bool ownFights = true;
    List<Ref<IUnitObject>> found;
    size_t runnerAllocations = 0;
    int64_t casts = 0;
    int64_t buffIds = 0;

    explicit Fight(int count) {
        Screen::SetDisplaySize(1334, 750);
        InterfaceRoot();
        const Ref<SceneObject> launch = SceneObject::Create("Launch");
        launch->KeepAcrossScenes();
        const Ref<PlayerPrefsManager> prefs = launch->AddComponent<PlayerPrefsManager>();
        prefs->SetScreenPlayer(kManyFighters * 2);
        prefs->SetEffectQuality("Mid");
        launch->AddComponent<ClientEventManager>();
        timers = launch->AddComponent<TimerManager>();
        launch->AddComponent<NetManager>()->GameClient = client;
        launch->AddComponent<GameSceneManager>()->SceneId = kSceneId;
        launch->AddComponent<LoadingManager>();
        launch->AddComponent<QualityManager>();
        AddSceneSetUpManagers(launch);
        effects = EffectManager::Instance();
        TimeSyncManager::Instance()->Init();
        const Ref<HUDManager> huds = launch->AddComponent<HUDManager>();
        huds->GetHUD()->mPlayerTemplate = PlayerPlate(PlateParts::NameAndBars);
        huds->GetHUD()->mNpcTemplate = PlayerPlate(PlateParts::NameAndBars);
        launch->AddComponent<PoolManager>();
        IResManager::SetInstance(launch->AddComponent<Shelf>());
        launch->AddComponent<VisualObjectManager>();
        units = launch->AddComponent<UnitObjectManager>();
        const Ref<Camera> camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
        camera->Transform()->SetPosition({0, 30, -30});
        camera->Transform()->LookAt({});
        launch->AddComponent<CameraManager>()->mCurrentCamera = camera;
        const auto row = MakeShared<GameDefine::SceneInfo>();
        row->NameDistance = row->NpcNameDistance = 20;
        row->FunIconDistance = 40;
        // A fight scene shows hit effects, and its budget of live skill effects holds those of every fighter.
        row->ShowBeHurtEffect = true;
        row->EffectMax = 10 * kManyFighters;
        GameData::mSceneInfoDic.Set(kSceneId, row);
        HiredKillerData::mInited = true;
        Tables();
        SceneObject::Create("SceneRoot")->AddComponent<SceneLoaded>();
        Ground(kGroundSize);
        client->CreateScene();
        client->SetPlayerIdent(kOwn);
        receiver->SetGameClient(client);
        units->RegisterCallback(receiver);
        MakeSceneReady();
        // The server's clock, which the buffs' ends are told in.
        CustomSystem::on_custom(VarList::Of(5, 355, kServerNowMs / 1000, kServerNowMs, 8, 0));

        for (int n = 0; n < count; ++n) {
            const bool monster = n % 2 == 1;
            const ObjID id = n == 0 ? kOwn : ObjID{static_cast<uint32_t>(n) + 2, 3};
            Arrive(id, monster, Place(n));
            fighters.Add({.id = id});
        }
        for (int frame = 0; frame < 10; ++frame) Frame(false);
        for (int n = 0; n < count; ++n) {
            Fighter& fighter = fighters[n];
            fighter.unit = units->FindUnitObject(fighter.id);
            if (!fighter.unit) continue;
            fighter.unit->Force = n % 2 == 1 ? kMonstersForce : kPlayersForce;
            // It faces the nearest foe, whom its casts aim at.
            float nearest = 1e9f;
            for (int other = n % 2 == 0 ? 1 : 0; other < count; other += 2) {
                const float away = Vector3::Distance(Place(n), Place(other));
                if (away < nearest) {
                    nearest = away;
                    fighter.foe = other;
                }
            }
            fighter.unit->Transform()->LookAt(Place(fighter.foe));
        }
    }

    // The fighters leave as at a scene switch, while the pool that their buffs' effects go back to is still there.
    ~Fight() { units->ClearAllUnit(); }

    void MakeSceneReady() {
        engine.Step(kFrame);
        GameSceneManager::Instance()->Init();
    }

    void Arrive(ObjID id, bool monster, Vector3 at) {
        const Shared<GameSceneObj> object = client->GetCurrentScene()->AddSceneObj(id);
        object->SetObjId(id);
        object->SetLocation(at.x, at.y, at.z, 0);
        object->SetDestination(at.x, at.y, at.z, 0, 0, 0, 0, 0);
        Set(*object, "Type",
            Var(VarType::Int,
                monster ? UnitObjectManager::UnitObjectType_Npc : UnitObjectManager::UnitObjectType_Player));
        Set(*object, "Script", Var(VarType::String, std::string(monster ? "NormalNpc" : "")));
        Set(*object, "ConfigID", Var(VarType::Int64, monster ? kMonster : 0));
        Set(*object, "Resource", Var(VarType::String, std::string("10010001")));
        Set(*object, "Name", Var(VarType::String, std::string(monster ? "Wolf" : "Fighter")));
        Set(*object, "CurState", Var(VarType::Int, 1));
        Set(*object, "HpRatio", Var(VarType::Int, 100));
        object->AddRecord2Set(
            "buff_rec", Record("buff_rec", {VarType::Int64, VarType::Int64, VarType::Int, VarType::Int, VarType::Int64,
                                            VarType::Int, VarType::Word, VarType::Float}));
        object->AddRecord2Set("damage_absorb_rec", Record("damage_absorb_rec", {VarType::Int64, VarType::Int}));
        receiver->Raise(SocketEvent::E_ON_ADD_OBJECT, id, 0);
        if (!units->FindUnitObject(id)) units->AddObj(id);
    }

    // The server's cast of one fighter: the replay of its start, and the buff on the caster.
    void Cast(Fighter& fighter, int n) {
        if (!fighter.unit || (fighter.id == kOwn && !ownFights)) return;
        // Each fighter takes turns with the two skills, and neighbours in the list start different ones.
        const int64_t skill = (frame / kFramesASecond + n) % 2 ? kChainSkill : kAreaSkill;
        const int64_t uuid = ++casts;
        const float facing = fighter.unit->Transform()->EulerAngles().y * 0.017453292f;
        if (fighter.id == kOwn) fighter.unit->SkillComponent->ReleaseSkill(skill, {});
        const ObjID foe = fighters[fighter.foe].id;
        if (fighter.unit->IsNpc) {
            const VarList success = VarList::Of(7, 702, uuid, skill, fighter.id, 1, foe);
            Counted([&] { units->OnUnitSkillSuccess(success); });
        } else {
            const VarList begin = VarList::Of(10, 701, static_cast<int>(GameDefine::SKILLSTAGE_BEGIN), uuid, skill,
                                              fighter.id, facing, 1, uuid, foe);
            Counted([&] { units->OnUnitObjectAction(begin); });
        }
        AddBuff(fighter);
    }

    void AddBuff(Fighter& fighter) {
        const Shared<GameRecord> record = fighter.unit->DataObject->GetGameRecordByName("buff_rec");
        const int row = record->GetRowCount();
        const int64_t uid = ++buffIds;
        record->InsertRow(row);
        record->SetValue(row, 0, Long(kBuff));
        record->SetValue(row, 1, Long(uid));
        record->SetValue(row, 2, Int(0));
        record->SetValue(row, 3, Int(0));
        record->SetValue(row, 4, Long(kServerNowMs + 3600000));
        record->SetValue(row, 5, Int(0));
        Var lay;
        lay.SetWord(1);
        record->SetValue(row, 6, lay);
        Var value;
        value.SetFloat(0);
        record->SetValue(row, 7, value);
        fighter.unit->BuffComponent->on_record_add_row("buff_rec", row, record->GetRowCount());
        fighter.buffs.Add({uid, frame + kBuffFrames});
    }

    void EndBuffs(Fighter& fighter) {
        while (!fighter.buffs.IsEmpty() && fighter.buffs[0].second <= frame) {
            fighter.buffs.RemoveAt(0);
            const Shared<GameRecord> record = fighter.unit->DataObject->GetGameRecordByName("buff_rec");
            fighter.unit->BuffComponent->on_record_remove_row_before("buff_rec", 0);
            record->DeleteRow(0);
            fighter.unit->BuffComponent->on_record_remove_row("buff_rec", 0);
        }
    }

    // One frame of the main loop, in which the fighters whose turn it is start a skill.
    void Frame(bool fighting = true) {
        ++frame;
        if (fighting) {
            for (int n = 0; n < fighters.Count(); ++n) {
                if (!fighters[n].unit) continue;
                EndBuffs(fighters[n]);
                if (n * kFramesASecond / fighters.Count() == frame % kFramesASecond) Cast(fighters[n], n);
            }
        }
        engine.Step(kFrame);
        units->OnUpdate();
        timers->OnUpdate();
        Counted([this] { effects->OnUpdate(); });
    }

    // What the replays of the casts and the runner's pass allocate is counted while `countRunner` is set.
    template <class Work>
    void Counted(const Work& work) {
        if (!countRunner) return work();
        runnerAllocations += AllocationsIn(work);
    }

    void Second() {
        for (int i = 0; i < kFramesASecond; ++i) Frame();
    }

    // Each fighter searches the fight's two hit shapes, as its steps do.
    void SearchShapes() {
        for (const Fighter& fighter : fighters) {
            const Ref<IUnitObject>& unit = fighter.unit;
            const Vector3 forward = unit->Transform()->Forward();
            for (const int shape : {kDisc, kSector}) {
                SearchHitShape(*SkillData::GetSkillRangeInfo(shape), unit, unit->Position(), forward, found);
            }
        }
    }
};

// What keeps the fight from being one: every fighter must be made, with its skill and buff components and its
// animator, and the fight must run steps and buffs.
bool Fights(const Fight& fight) {
    int made = 0;
    for (const Fighter& fighter : fight.fighters) {
        const Ref<IUnitObject>& unit = fighter.unit;
        made += unit && unit->SkillComponent && unit->BuffComponent && unit->AnimatorComponent &&
                        unit->BuffComponent->GetAllBuffList()->Count() == fighter.buffs.Count()
                    ? 1
                    : 0;
    }
    if (made != fight.fighters.Count()) {
        fmt::print("fight_scale: only {} of {} fighters fight with their buffs\n", made, fight.fighters.Count());
        return false;
    }
    if (fight.effects->SkillSteps().IsEmpty()) {
        fmt::print("fight_scale: no step runs\n");
        return false;
    }
    return true;
}

// Two seconds of the fight, since the skills take turns by the second; kept out of line so that the instruction
// counter can tell them apart.
[[gnu::noinline]] void CountedSeconds(Fight& fight) {
    fight.Second();
    fight.Second();
}

// What a fighter costs in a fight of `count`, in instructions a frame, counted in a run of its own; nothing if that
// failed.
std::optional<double> InstructionsAFighter(int count) {
    const std::optional<double> counted = CountedInstructions("CountedSeconds", {"--count", std::to_string(count)});
    if (!counted) return std::nullopt;
    return *counted / (2 * kFramesASecond) / count;
}

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    using namespace kage;
    // `--count N` makes a fight of N fighters and runs its counted seconds alone, for the instruction counter.
    const bool counting = argc == 3 && std::string_view(argv[1]) == "--count";
    // Otherwise the small fight and the large one each need a world of their own, and are timed in turn.
    std::optional<TakingTurns> turns;
    std::optional<double> fewCounted, manyCounted;
    if (!counting) {
        // A fighter's share of a frame, counted in instructions, holds the target: the larger fight's data meets the
        // other work's in the shared cache, so on a loaded machine its time grows with the load, and not with the code.
        fewCounted = InstructionsAFighter(kFewFighters);
        manyCounted = InstructionsAFighter(kManyFighters);
        if (!fewCounted || !manyCounted) return 1;
        turns.emplace();
    }
    const int count = counting ? std::stoi(argv[2]) : turns->IsFirst() ? kFewFighters : kManyFighters;
    const TemporaryFolder data;
    Folders::UseData(data.Path());
    Fight fight(count);
    for (int second = 0; second < 3; ++second) fight.Second();
    if (!Fights(fight)) return 1;
    if (counting) {
        CountedSeconds(fight);
        return Fights(fight) ? 0 : 1;
    }
    const std::optional<Turns> timed = turns->Rounds([&fight] { CountedSeconds(fight); });
    if (!timed || !Fights(fight)) return 1;
    if (turns->IsFirst()) return 0;
    const double fewFrame = Median(timed->first) / (2 * kFramesASecond);
    const double frame = Median(timed->second) / (2 * kFramesASecond);

    // The share of the area queries: those of a second of the fight, at what a query of each of the fight's two shapes
    // costs, on average, from every fighter.
    const int64_t walked = fight.units->QueriesWalked();
    fight.Second();
    const int64_t queries = fight.units->QueriesWalked() - walked;
    const double query = SecondsPerCall([&fight] { fight.SearchShapes(); }) / (2.0 * kManyFighters);
    const double share = static_cast<double>(queries) * query / (kFramesASecond * frame);

    // What the casts' replays and the runner's pass allocate in a second: with the local player among the fighters,
    // and then, once its last casts have ended, without it.
    fight.countRunner = true;
    fight.Second();
    const size_t withOwn = std::exchange(fight.runnerAllocations, 0);
    fight.ownFights = false;
    fight.countRunner = false;
    fight.Second();
    fight.countRunner = true;
    fight.Second();
    fight.countRunner = false;

    fmt::print(
        "fight_scale: a frame takes {:.3f} ms with {} fighters and {:.3f} ms with {} ({:.2f} a fighter), {:.0f}% of it "
        "in {} area queries a second; {:.0f} thousand instructions a fighter with {}, {:.0f} thousand with {}; the "
        "runner allocates {} times a second, {} with the local player's casts\n",
        fewFrame * 1000, kFewFighters, frame * 1000, kManyFighters,
        timed->Median([](double few, double many) { return (many / kManyFighters) / (few / kFewFighters); }),
        share * 100, queries, *fewCounted / 1000, kFewFighters, *manyCounted / 1000, kManyFighters,
        fight.runnerAllocations, withOwn);
    ReportAtMost("fight_scale", *manyCounted / *fewCounted, 1.3);
    // Against a fixed aim the quickest round counts, as in SecondsPerCall: load only ever adds to a round.
    ReportAtMost("fight_scale.frame", std::ranges::min(timed->second) / (2 * kFramesASecond) / kAimSeconds, 1);
    ReportAtMost("fight_scale.allocations", static_cast<double>(fight.runnerAllocations), 0);
    return BenchmarkStatus();
}
