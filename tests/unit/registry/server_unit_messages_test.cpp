// The server's unit messages, from the bytes on the wire (written out by hand here, not by the client's codec) to
// what they change on the units; and the messages that do not fit their layouts, which are logged and dropped.
#include <cmath>
#include <limits>

#include "base/hash.h"
#include "combat/arrow_aim_component.h"
#include "combat/skill_component.h"
#include "common/client_event_define.h"
#include "common/timer_manager.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_presentation_rows.h"
#include "config/combat/skill_rows.h"
#include "config/core/game_data.h"
#include "config/social/socialactions_data.h"
#include "engine/animation/animator_controller.h"
#include "fx/effect_manager.h"
#include "fx/skill_effect.h"
#include "net/model/custom_system.h"
#include "net/session/server_custom_msg_manager.h"
#include "net/transport/var_list.h"
#include "support/game/scene_managers.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fight_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/fsm_define.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/registry/model_fixture.h"
#include "unit/registry/replay_decoding.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int64_t kSkill = 3001;

// Hex digits with blanks between them for reading.
Bytes Hex(std::string_view digits) {
    std::string packed;
    for (const char c : digits)
        if (c != ' ' && c != '\n') packed += c;
    return FromHex(packed).value();
}

class ServerUnitMessages : public ModelTest<ModelShelf> {
protected:
    ServerUnitMessages() {
        mPrefs->SetScreenPlayer(50);
        CustomSystem::RegistCallback(mReceiver, false);
        mCustoms->Init();
        mReceiver->RegisterCallBack(SocketEvent::E_ON_CUSTOM, [this](const VarList& args) {
            mLast = args;
            CustomSystem::on_custom(args);
        });

        ArriveOwn();
        ArrivePlayer(100);
        Object(Id(101), UnitObjectManager::UnitObjectType_Npc, "FunctionNpc");
        Arrive(Id(101));
        Tick();
        mRole = mUnits->FindUnitObject(kOwn);
        mPlayer = mUnits->FindUnitObject(Id(100));
        mNpc = mUnits->FindUnitObject(Id(101));
        // What the skill code adds to a unit, which the replay writes into.
        for (const Ref<IUnitObject>& unit : {mRole, mPlayer, mNpc}) {
            if (!unit->SkillComponent) unit->SkillComponent = unit->ModelObject->AddComponent<SkillComponent>();
            if (!unit->FightComponent) unit->FightComponent = unit->ModelObject->AddComponent<FightComponent>();
        }
    }
    ~ServerUnitMessages() override {
        CustomSystem::Clear();
        SkillData::mSkillInfoDic.Clear();
        SkillData::mSkillEffectInfoDic.Clear();
    }

    // The message as the server sends it, through the client's decoder and dispatcher.
    const VarList& Receive(std::string_view hex) {
        const Bytes bytes = Hex(hex);
        mLast.Clear();
        mReceiver->ProcessMsg(bytes, static_cast<int>(bytes.size()));
        return mLast;
    }

    Shared<SkillInfo> AddSkill(int64_t id, std::string stepType) {
        const Shared<SkillInfo> row = MakeShared<SkillInfo>();
        row->mSkillStepType = std::move(stepType);
        SkillData::mSkillInfoDic[id] = row;
        return row;
    }

    Ref<NavMeshDataManager> mNav = mLaunch->AddComponent<NavMeshDataManager>();
    Ref<ServerCustomMsgManager> mCustoms = mLaunch->AddComponent<ServerCustomMsgManager>();
    VarList mLast;
    Ref<IUnitObject> mRole, mPlayer, mNpc;
};

// 701 stage 1 from player 100 = (100, 7): uuid 5, skill 3001, facing 0.5, units target (kind 4), cast index 9, the
// two ids 101 and 102.
constexpr std::string_view kBeginUnits =
    "7c 0b00"
    "04 bd020000"
    "04 01000000"
    "05 0500000000000000"
    "05 b90b000000000000"
    "0a 64000000 07000000"
    "06 0000003f"
    "04 04000000"
    "05 0900000000000000"
    "04 02000000"
    "0a 65000000 07000000"
    "0a 66000000 07000000";

TEST_F(ServerUnitMessages, EachLayoutDecodesFromItsBytes) {
    {
        BeginStage begin;
        std::string error;
        ASSERT_TRUE(ReadBeginStage(Receive(kBeginUnits), begin, error)) << error;
        EXPECT_EQ(mLast.GetCount(), 12);
        EXPECT_EQ(begin.uuid, 5);
        EXPECT_EQ(begin.skillId, kSkill);
        EXPECT_EQ(begin.caster, Id(100));
        EXPECT_EQ(begin.facing, 0.5f);
        EXPECT_EQ(begin.skillIndex, 9);
        EXPECT_EQ(begin.targets.kind, 4);
        EXPECT_THAT(begin.targets.ids, ElementsAre(Id(101), Id(102)));
    }
    {
        // 702 for cast 6 of skill 3001 by 100 at the points (1, 2, 3) and (-1, 0, 0.5): kind 3, count 2.
        SkillSuccess success;
        std::string error;
        ASSERT_TRUE(ReadSkillSuccess(Receive("7c 0c00"
                                             "04 be020000"
                                             "05 0600000000000000"
                                             "05 b90b000000000000"
                                             "0a 64000000 07000000"
                                             "04 03000000"
                                             "04 02000000"
                                             "06 0000803f 06 00000040 06 00004040"
                                             "06 000080bf 06 00000000 06 0000003f"),
                                     success, error))
            << error;
        EXPECT_EQ(success.uuid, 6);
        EXPECT_EQ(success.caster, Id(100));
        EXPECT_THAT(success.targets.points, ElementsAre(Vector3(1, 2, 3), Vector3(-1, 0, 0.5f)));
    }
    {
        // 701 stage 4 on 101: a strike (type 30) of effect 0x1_0000_0007 on the two units 100 and 102.
        EffectStage effect;
        std::string error;
        ASSERT_TRUE(ReadEffectStage(Receive("7c 0b00"
                                            "04 bd020000"
                                            "04 04000000"
                                            "05 0700000000000000"
                                            "05 b90b000000000000"
                                            "0a 65000000 07000000"
                                            "04 00000000"
                                            "04 1e000000"
                                            "05 0700000001000000"
                                            "04 02000000"
                                            "0a 64000000 07000000"
                                            "0a 66000000 07000000"),
                                    effect, error))
            << error;
        EXPECT_EQ(effect.type, 30);
        EXPECT_EQ(effect.unit, Id(101));
        EXPECT_EQ(effect.effectId, 0x100000007LL);
        EXPECT_THAT(effect.ids, ElementsAre(Id(100), Id(102)));
    }
    {
        // 301 from 101: "DBM_NAME_EFFECT" of skill 3001 with the names "Rin" and "Kai".
        DbmNames names;
        std::string error;
        const VarList& args = Receive(
            "7c 0700"
            "04 2d010000"
            "0a 65000000 07000000"
            "08 10000000 44424d5f4e414d455f45464645435400"
            "05 b90b000000000000"
            "04 02000000"
            "08 04000000 52696e00"
            "08 04000000 4b616900");
        EXPECT_EQ(args.Text(3), "DBM_NAME_EFFECT");
        ASSERT_TRUE(ReadDbmNames(args, names, error)) << error;
        EXPECT_EQ(names.skillId, kSkill);
        EXPECT_THAT(names.names, ElementsAre("Rin", "Kai"));
    }
}

// Each layout of a result puts its arguments in their fields, and one item less than it reads is refused.
TEST_F(ServerUnitMessages, EachResultLayoutReadsItsArgumentsFromTheirItems) {
    const ObjID sender = Id(100), receiver = Id(102);
    // 701 stage 4 on 101, then the arguments from item 8.
    const auto result = [](int count, int type, const auto&... arguments) {
        return VarList::Of(count, 701, 4, int64_t{5}, kSkill, Id(101), 0, type, arguments...);
    };
    const struct {
        const char* what;
        VarList args;
        EffectStage want;
    } cases[] = {
        {"damage", result(11, 1, sender, 2, 30), {.sender = sender, .category = 2, .value = 30}},
        {"will hit", result(9, 2, sender), {.sender = sender}},
        {"knock", result(10, 3, "HitBack", sender), {.sender = sender, .action = "HitBack"}},
        {"spurt", result(10, 4, "Spurt", 1), {.action = "Spurt", .flag = 1}},
        {"will break", result(9, 26, 1500), {.value = 1500}},
        {"chain",
         result(12, 29, 0, int64_t{77}, sender, receiver),
         {.sender = sender, .effectId = 77, .receiver = receiver}},
        {"hit index", result(10, 31, 0, 3), {.value = 3}},
    };
    for (const auto& c : cases) {
        EffectStage got;
        std::string error;
        ASSERT_TRUE(ReadEffectStage(c.args, got, error)) << c.what << ": " << error;
        EXPECT_EQ(got.unit, Id(101)) << c.what;
        EXPECT_EQ(got.sender, c.want.sender) << c.what;
        EXPECT_EQ(got.category, c.want.category) << c.what;
        EXPECT_EQ(got.value, c.want.value) << c.what;
        EXPECT_EQ(got.action, c.want.action) << c.what;
        EXPECT_EQ(got.flag, c.want.flag) << c.what;
        EXPECT_EQ(got.effectId, c.want.effectId) << c.what;
        EXPECT_EQ(got.receiver, c.want.receiver) << c.what;

        VarList shorter;
        shorter.Copy(c.args, 0, c.args.GetCount() - 1);
        EffectStage cut;
        EXPECT_FALSE(ReadEffectStage(shorter, cut, error)) << c.what;
    }
}

TEST_F(ServerUnitMessages, AMessageThatDoesNotFitItsLayoutIsRefused) {
    const ObjID a = Id(100);
    const struct {
        const char* what;
        VarList args;
        bool (*read)(const VarList&, std::string&);
    } cases[] = {
        {"a begin stage without its cast index", VarList::Of(9, 701, 1, int64_t{5}, kSkill, a, 0.5f, 0),
         [](const VarList& v, std::string& e) {
             BeginStage s;
             return ReadBeginStage(v, s, e);
         }},
        {"a facing that is no number", VarList::Of(10, 701, 1, int64_t{5}, kSkill, a, kNaN, 0, int64_t{1}),
         [](const VarList& v, std::string& e) {
             BeginStage s;
             return ReadBeginStage(v, s, e);
         }},
        {"a point that is no number",
         VarList::Of(13, 701, 1, int64_t{5}, kSkill, a, 0.f, 2, int64_t{1}, 1.f, kNaN, 3.f),
         [](const VarList& v, std::string& e) {
             BeginStage s;
             return ReadBeginStage(v, s, e);
         }},
        {"an infinite point in a list",
         VarList::Of(14, 701, 1, int64_t{5}, kSkill, a, 0.f, 3, int64_t{1}, 1, 1.f, 2.f,
                     std::numeric_limits<float>::infinity()),
         [](const VarList& v, std::string& e) {
             BeginStage s;
             return ReadBeginStage(v, s, e);
         }},
        {"a count of units beyond the message",
         VarList::Of(12, 701, 1, int64_t{5}, kSkill, a, 0.f, 4, int64_t{1}, std::numeric_limits<int>::max(), a, a),
         [](const VarList& v, std::string& e) {
             BeginStage s;
             return ReadBeginStage(v, s, e);
         }},
        {"a count of points one point short",
         VarList::Of(13, 701, 1, int64_t{5}, kSkill, a, 0.f, 3, int64_t{1}, 2, 1.f, 2.f, 3.f),
         [](const VarList& v, std::string& e) {
             BeginStage s;
             return ReadBeginStage(v, s, e);
         }},
        {"a negative count", VarList::Of(8, 702, int64_t{5}, kSkill, a, 4, -1),
         [](const VarList& v, std::string& e) {
             SkillSuccess s;
             return ReadSkillSuccess(v, s, e);
         }},
        {"a damage without its value", VarList::Of(10, 701, 4, int64_t{5}, kSkill, a, 0, 1, a, 1),
         [](const VarList& v, std::string& e) {
             EffectStage s;
             return ReadEffectStage(v, s, e);
         }},
        {"a strike that counts more units than it holds",
         VarList::Of(11, 701, 4, int64_t{5}, kSkill, a, 0, 30, int64_t{1}, 3, a),
         [](const VarList& v, std::string& e) {
             EffectStage s;
             return ReadEffectStage(v, s, e);
         }},
        {"line effects that count their effect id as a receiver", VarList::Of(6, 301, a, "LINE_EFFECT", 2, a, a),
         [](const VarList& v, std::string& e) {
             LineEffectArgs s;
             return ReadLineEffectArgs(v, 4, s, e);
         }},
        {"names that run out", VarList::Of(7, 301, a, "DBM_NAME_EFFECT", kSkill, 3, "x"),
         [](const VarList& v, std::string& e) {
             DbmNames s;
             return ReadDbmNames(v, s, e);
         }},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(c.read(c.args, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST_F(ServerUnitMessages, TheEffectTypesAreOneTableFromOneToThirtyOne) {
    EXPECT_EQ(EffectTypeOf(0), nullptr);
    EXPECT_EQ(EffectTypeOf(32), nullptr);
    for (const int idle : {6, 11, 12, 20}) EXPECT_EQ(EffectTypeOf(idle)->behaviour, EffectBehaviour::Nothing) << idle;
    // The instant kill reports as 18; 13 and 14 skip a value of 0 and 15 does not; 18 is a double hit.
    EXPECT_EQ(EffectTypeOf(25)->reportType, 18);
    EXPECT_TRUE(EffectTypeOf(13)->skipZero);
    EXPECT_TRUE(EffectTypeOf(14)->skipZero);
    EXPECT_FALSE(EffectTypeOf(15)->skipZero);
    EXPECT_EQ(EffectTypeOf(16)->behaviour, EffectBehaviour::MinusValueReport);
    EXPECT_EQ(EffectTypeOf(18)->hitType, 1);
    EXPECT_EQ(EffectTypeOf(1)->hitType, 0);
}

TEST_F(ServerUnitMessages, BossMechanicNamesAreShortenedOnlyWhenLongTogether) {
    const struct {
        List<std::string> names;
        std::string text;
    } cases[] = {
        {{"abcd", "abcde", "abcde"}, "ab..,ab..,ab.."},
        {{"abcd", "abcd", "abcde"}, "abcd,abcd,abcde"},
        {{"abcdefghijklmn", "xy"}, "ab..,xy"},
        {{}, ""},
        // Counted in UTF-16 units and cut between characters: seven two-unit characters reach 14.
        {{"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
          "\xE5\x90\x8D\xE5\x89\x8D\xE5\xAD\x97\xE4\xB8\x80"
          "\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94"},
         "\xF0\x9F\x98\x80..,\xE5\x90\x8D\xE5\x89\x8D.."},
    };
    for (const auto& c : cases) EXPECT_EQ(DbmNameText(c.names), c.text);
}

TEST_F(ServerUnitMessages, TheBeginStageTurnsAnotherPlayerAndHandsItsCastOn) {
    ASSERT_TRUE(mPlayer && mPlayer->SkillComponent);
    AddSkill(kSkill, "Skill_MutiTargetAOE1");
    // Until the scene is ready the dispatcher's 701 plays nothing.
    Receive(kBeginUnits);
    EXPECT_EQ(mPlayer->SkillComponent->SkillId, 0);
    mUnits->SKILLSTAGE_BEGIN(mLast);
    EXPECT_EQ(mPlayer->SkillComponent->SkillId, kSkill);
    EXPECT_NEAR(mPlayer->Rotation().EulerAngles().y, 0.5f * 57.29578f, 0.01f);

    // A player whose model is the placeholder is neither turned nor given the cast.
    mPlayer->SkillComponent->SkillId = 0;
    mPlayer->SetRotation(Quaternion::Identity());
    mPlayer->IsEmptyRes = true;
    mUnits->SKILLSTAGE_BEGIN(mLast);
    EXPECT_EQ(mPlayer->SkillComponent->SkillId, 0);
    EXPECT_NEAR(mPlayer->Rotation().EulerAngles().y, 0, 0.01f);
}

TEST_F(ServerUnitMessages, AReleaseToOneUnitRecordsTheCastOnTheCaster) {
    AddSkill(kSkill, "Skill_AOE1");
    mUnits->SKILLSTAGE_BEGIN(VarList::Of(10, 701, 1, int64_t{5}, kSkill, Id(100), 0.f, 1, int64_t{44}, Id(101)));
    EXPECT_EQ(mPlayer->SkillComponent->SkillIndex, 44);
    EXPECT_EQ(mPlayer->SkillComponent->LockTarget, mNpc);

    // The server's acceptance has no cast index of its own.
    mUnits->PlaySkillSuccess(VarList::Of(7, 702, int64_t{5}, kSkill, Id(100), 1, Id(999)));
    EXPECT_EQ(mPlayer->SkillComponent->SkillIndex, -1);
    EXPECT_FALSE(mPlayer->SkillComponent->LockTarget);

    // An unknown skill is logged and the caster keeps what it had.
    mUnits->SKILLSTAGE_BEGIN(VarList::Of(10, 701, 1, int64_t{5}, int64_t{777}, Id(100), 0.f, 1, int64_t{1}, Id(101)));
    EXPECT_EQ(mPlayer->SkillComponent->SkillId, kSkill);
    EXPECT_THAT(mLog.Lines(), testing::Contains(HasSubstr("SKILLSTAGE_BEGIN null:777")));
}

TEST_F(ServerUnitMessages, AResultRecordsTheHitOnTheUnitItNames) {
    ASSERT_TRUE(mNpc && mNpc->SkillComponent);
    mPlayer->SetPosition(Vector3(4, 0, 2));
    // Damage of 30 from player 100, category 2.
    mUnits->SKILLSTAGE_EFFECT(VarList::Of(11, 701, 4, int64_t{5}, kSkill, Id(101), 0, 1, Id(100), 2, 30));
    EXPECT_EQ(mNpc->SkillComponent->BeSkillId, kSkill);
    EXPECT_EQ(mNpc->SkillComponent->BeSkillPos, Vector3(4, 0, 2));
    // The hit index.
    mUnits->SKILLSTAGE_EFFECT(VarList::Of(10, 701, 4, int64_t{5}, int64_t{3002}, Id(101), 0, 31, 0, 3));
    EXPECT_EQ(mNpc->SkillComponent->BeSkillId, 3002);
    EXPECT_EQ(mNpc->SkillComponent->BeSkillIndex, 3);
    // Types 0 and 32, and a unit that is not in the scene, change nothing.
    for (const VarList& nothing : {VarList::Of(8, 701, 4, int64_t{5}, int64_t{1}, Id(101), 0, 0),
                                   VarList::Of(8, 701, 4, int64_t{5}, int64_t{1}, Id(101), 0, 32),
                                   VarList::Of(10, 701, 4, int64_t{5}, int64_t{1}, Id(555), 0, 31, 0, 9)})
        mUnits->SKILLSTAGE_EFFECT(nothing);
    EXPECT_EQ(mNpc->SkillComponent->BeSkillId, 3002);
    EXPECT_EQ(mNpc->SkillComponent->BeSkillIndex, 3);
}

// Each result type on the local player from an NPC: whether it reports a number (which the local player's hurt
// event shows), records the hit on the unit, and puts the NPC on the hurt list.
TEST_F(ServerUnitMessages, EachResultTypeReportsRecordsAndListsItsSenderAsItsRowSays) {
    const Ref<RoleObject> role = mRole.As<RoleObject>();
    ASSERT_TRUE(role);
    const ObjID npc = Id(101);
    const auto result = [](int count, int type, const auto&... arguments) {
        return VarList::Of(count, 701, 4, int64_t{5}, kSkill, kOwn, 0, type, arguments...);
    };
    const struct {
        const char* what;
        VarList args;
        bool reported;
        bool recorded;
        bool listed;
    } cases[] = {
        {"damage", result(11, 1, npc, 2, 30), true, true, true},
        {"parry", result(11, 17, npc, 2, 30), true, true, false},
        {"double hit", result(11, 18, npc, 2, 30), true, true, true},
        {"instant kill", result(11, 25, npc, 2, 30), true, true, false},
        {"added damage", result(11, 27, npc, 2, 30), true, true, true},
        {"healing of 0", result(11, 13, npc, 2, 0), false, false, false},
        {"healing", result(11, 13, npc, 2, 5), true, false, false},
        {"healing over time of 0", result(11, 14, npc, 2, 0), false, false, false},
        {"mana of 0", result(11, 15, npc, 2, 0), true, false, false},
        {"mana lost of 0", result(11, 16, npc, 2, 0), true, false, false},
        {"dodge", result(9, 19, npc), false, false, false},
        {"shield", result(9, 21, npc), true, false, false},
        {"will hit", result(9, 2, npc), false, true, false},
        {"knock", result(10, 3, "HitBack", npc), false, true, false},
        {"spurt without its flag", result(10, 4, "Spurt", 0), false, false, false},
        {"spurt", result(10, 4, "Spurt", 1), false, true, false},
        {"hit index", result(10, 31, 0, 2), false, true, false},
        {"drag", result(8, 6), false, false, false},
        {"hit break", result(8, 11), false, false, false},
        {"hits", result(8, 12), false, false, false},
        {"weak defence", result(8, 20), false, false, false},
        {"taunt", result(8, 28), false, false, false},
    };
    const auto reports = RecordEvents(ClientEventDefine::RoleBeHurtEvent);
    for (const auto& c : cases) {
        role->SkillComponent->BeSkillId = 0;
        if (role->HurtList()) role->HurtList()->Clear();
        reports->Clear();
        mUnits->SKILLSTAGE_EFFECT(c.args);
        EXPECT_EQ(reports->Count(), c.reported ? 1 : 0) << c.what;
        EXPECT_EQ(role->SkillComponent->BeSkillId, c.recorded ? kSkill : 0) << c.what;
        EXPECT_EQ(role->HurtList() && role->HurtList()->Contains(npc), c.listed) << c.what;
    }

    // An arena NPC's blow is reported but goes on no hurt list.
    Object(Id(103), UnitObjectManager::UnitObjectType_Npc, "NinjaArenaNpc");
    Arrive(Id(103));
    Tick();
    ASSERT_TRUE(mUnits->FindUnitObject(Id(103)));
    if (role->HurtList()) role->HurtList()->Clear();
    reports->Clear();
    mUnits->SKILLSTAGE_EFFECT(result(11, 1, Id(103), 2, 30));
    EXPECT_EQ(reports->Count(), 1);
    EXPECT_FALSE(role->HurtList() && role->HurtList()->Contains(Id(103)));
}

// A blow of at least the NPC's remaining Hp knocks it down; it turns to the hitter only when that is the local player.
TEST_F(ServerUnitMessages, AKillingBlowKnocksTheNpcDownAndTurnsItOnlyToTheLocalPlayer) {
    const auto controller = MakeShared<AnimatorController>();
    AnimatorLayer layer;
    for (const std::string_view state : {ActionDefine::Idle, ActionDefine::GetHitGround})
        layer.states.Add({.name = std::string(state), .loop = true});
    controller->layers.Add(std::move(layer));
    const Ref<Animator> animator = mNpc->ModelObject->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    animator->SetController(controller);
    Set(*mNpc->DataObject, "Hp", Var(VarType::Int, 20));
    mNpc->SetPosition(Vector3(0, 0, 0));
    mRole->SetPosition(Vector3(5, 0, 0));
    mPlayer->SetPosition(Vector3(0, 0, -5));
    const struct {
        const char* what;
        ObjID sender;
        int damage;
        bool down;
        float facing;
    } cases[] = {
        {"the local player's blow of its Hp", kOwn, 20, true, 90},
        {"another player's blow of more than its Hp", Id(100), 25, true, 0},
        {"the local player's blow short of its Hp", kOwn, 19, false, 0},
    };
    for (const auto& c : cases) {
        mNpc->SetRotation(Quaternion::Identity());
        mNpc->AnimatorComponent->ForcePlayAction(std::string(ActionDefine::Idle), true, false, 0);
        Tick();
        mUnits->SKILLSTAGE_EFFECT(VarList::Of(11, 701, 4, int64_t{5}, kSkill, Id(101), 0, 1, c.sender, 2, c.damage));
        Tick();
        EXPECT_EQ(mNpc->AnimatorComponent->IsCurrentState(ActionDefine::GetHitGround), c.down) << c.what;
        EXPECT_NEAR(mNpc->Rotation().EulerAngles().y, c.facing, 0.01f) << c.what;
    }
}

// The local player's own arrow shots are shown by its own skill code and are not replayed; another player's are. An
// area skill shot as an arrow plays the shot as well as the skill. A stunt tells the local player's screen that the
// local player is not hurt.
TEST_F(ServerUnitMessages, OnlyOtherUnitsShotsAreReplayedAndAStuntClearsTheLocalPlayersHurt) {
    const Vector3 at(3, 0, 4);
    const struct {
        const char* what;
        const char* type;
        bool parabola;
        ObjID caster;
        bool shot;
    } cases[] = {
        {"the local player's arrow", "Skill_Parabola", false, kOwn, false},
        {"another player's arrow", "Skill_Parabola", false, Id(100), true},
        {"another player's area skill as an arrow", "Skill_AOE1", true, Id(100), true},
        {"another player's area skill", "Skill_AOE1", false, Id(100), false},
    };
    for (const auto& c : cases) {
        AddSkill(kSkill, c.type)->mIsParabolaAOE = c.parabola;
        const Ref<IUnitObject> caster = mUnits->FindUnitObject(c.caster);
        ASSERT_TRUE(caster && caster->SkillComponent) << c.what;
        caster->SkillComponent->RemotePosition = Vector3(0, 0, 0);
        mUnits->PlaySkillEffect(5, kSkill, c.caster, ObjID::zero, at.x, at.y, at.z, 1);
        EXPECT_EQ(caster->SkillComponent->RemotePosition == at, c.shot) << c.what;
    }

    AddSkill(kSkill, "Pallumo_Stunt");
    const auto hurt = RecordEvents(ClientEventDefine::Role_BeHurt);
    mUnits->PlaySkillEffect(5, kSkill, Id(100), ObjID::zero, 0, 0, 0, 1);
    EXPECT_EQ(hurt->Count(), 0);
    mUnits->PlaySkillEffect(5, kSkill, kOwn, ObjID::zero, 0, 0, 0, 1);
    ASSERT_EQ(hurt->Count(), 1);
    EXPECT_EQ((*hurt)[0].TryAs<bool>(), false);
}

// A flash of a stunt skill tells the stunt which unit reappears.
TEST_F(ServerUnitMessages, AStuntsFlashNamesTheUnitThatReappears) {
    AddSkill(kSkill, "Pallumo_Stunt");
    const auto flashes = RecordEvents(ClientEventDefine::Role_Stunt);
    mUnits->SKILLSTAGE_EFFECT(VarList::Of(8, 701, 4, int64_t{5}, kSkill, Id(100), 0, 23));
    ASSERT_EQ(flashes->Count(), 1);
    EXPECT_EQ((*flashes)[0].TryAs<ObjID>(), Id(100));
    // The flash of another step type is no stunt's.
    AddSkill(kSkill, "Skill_AOE1");
    mUnits->SKILLSTAGE_EFFECT(VarList::Of(8, 701, 4, int64_t{5}, kSkill, Id(100), 0, 23));
    EXPECT_EQ(flashes->Count(), 1);
}

TEST_F(ServerUnitMessages, ADroppedMessageIsLoggedAndChangesNothing) {
    AddSkill(kSkill, "Skill_MutiTargetAOE1");
    mUnits->SKILLSTAGE_BEGIN(VarList::Of(12, 701, 1, int64_t{5}, kSkill, Id(100), kNaN, 4, int64_t{1}, 1, Id(101)));
    mUnits->SKILLSTAGE_BEGIN(
        VarList::Of(12, 701, 1, int64_t{5}, kSkill, Id(100), 0.f, 4, int64_t{1}, 1 << 30, Id(101)));
    mUnits->SKILLSTAGE_EFFECT(VarList::Of(9, 701, 4, int64_t{5}, kSkill, Id(101), 0, 31));
    EXPECT_EQ(mPlayer->SkillComponent->SkillId, 0);
    EXPECT_EQ(mNpc->SkillComponent->BeSkillId, 0);
    const std::vector<std::string> lines = mLog.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("dropped message 701") != line.npos; }),
              3);

    // Named effects: an effect id that is no number, a count that takes in the effect id, a born jump to no place.
    mUnits->OnEffectCreate(VarList::Of(6, 301, Id(101), "SBLOOD_EFFECT", Id(100), "x1"));
    mUnits->OnEffectCreate(VarList::Of(7, 301, Id(101), "LINE_EFFECT", 2, Id(100), Id(102)));
    mUnits->OnEffectCreate(VarList::Of(8, 301, Id(101), "BORN_EFFECT", 1.f, kNaN, 1.f, 0.f));
    // An unknown kind, and one spelt otherwise than the server spells it, do nothing at all.
    mUnits->OnEffectCreate(VarList::Of(4, 301, Id(101), "UNKNOWN_EFFECT"));
    mUnits->OnEffectCreate(VarList::Of(6, 301, Id(101), "DESTROY_LINE_EFFECT", 0, int64_t{1}));
    const std::vector<std::string> after = mLog.Lines();
    for (const char* kind : {"SBLOOD_EFFECT", "LINE_EFFECT", "BORN_EFFECT"}) {
        EXPECT_EQ(std::count_if(after.begin(), after.end(),
                                [kind](const std::string& line) {
                                    return line.find(std::string("dropped message 301 ") + kind + ":") != line.npos;
                                }),
                  1)
            << kind;
    }
    EXPECT_EQ(std::count_if(after.begin(), after.end(),
                            [](const std::string& line) { return line.find("dropped message 301") != line.npos; }),
              3);
}

TEST_F(ServerUnitMessages, ACancelAndTheMessagesOfOtherPlayersReachTheirUnits) {
    const auto cancels = RecordEvents(ClientEventDefine::Skill_Cancel);
    // 706 for 100.
    Receive("7c 0200 04 c2020000 0a 64000000 07000000");
    ASSERT_EQ(cancels->Count(), 1);
    EXPECT_EQ((*cancels)[0].TryAs<ObjID>(), Id(100));

    // 707 for 100: aim 0.25, facing pi / 2. A unit without a bow's aim is not turned, nor is the local player.
    constexpr std::string_view kAim = "7c 0400 04 c3020000 0a 64000000 07000000 06 0000803e 06 db0fc93f";
    Receive(kAim);
    EXPECT_NEAR(mPlayer->Rotation().EulerAngles().y, 0, 0.01f);
    for (const Ref<IUnitObject>& unit : {mPlayer, mRole})
        unit->ArrowAIMComponent = unit->ModelObject->AddComponent<ArrowAIMComponent>();
    Receive(kAim);
    Receive("7c 0400 04 c3020000 0a 01000000 01000000 06 0000803e 06 db0fc93f");
    EXPECT_NEAR(mPlayer->Rotation().EulerAngles().y, 90, 0.01f);
    EXPECT_NEAR(mRole->Rotation().EulerAngles().y, 0, 0.01f);
    // One without its facing, or with a value that is no number, leaves him as he stands.
    for (const VarList& aim : {VarList::Of(4, 707, Id(100), 0.5f), VarList::Of(5, 707, Id(100), kNaN, 0.f),
                               VarList::Of(5, 707, Id(100), 0.5f, kNaN)}) {
        mUnits->OnSyncIK(aim);
        EXPECT_NEAR(mPlayer->Rotation().EulerAngles().y, 90, 0.01f) << aim.GetCount();
    }

    // 301 "SEAL_EFFECT" 5 on the local player reaches the screen; on another player it does not.
    const auto seals = RecordEvents(ClientEventDefine::SealBossStatusChangeEvent);
    Receive("7c 0400 04 2d010000 0a 01000000 01000000 08 0c000000 5345414c5f45464645435400 04 05000000");
    Receive("7c 0400 04 2d010000 0a 64000000 07000000 08 0c000000 5345414c5f45464645435400 04 06000000");
    ASSERT_EQ(seals->Count(), 1);
    EXPECT_EQ((*seals)[0].TryAs<int>(), 5);

    // 301 "DBM_COUNT_EFFECT" of a boss mechanic: the count as text.
    AddSkill(kSkill, "Skill_AOE1")->DBM = "boss";
    const auto dbm = RecordEvents(ClientEventDefine::EnemyDBM);
    Receive(
        "7c 0500 04 2d010000 0a 65000000 07000000 08 11000000 44424d5f434f554e545f45464645435400"
        "05 b90b000000000000 04 07000000");
    ASSERT_EQ(dbm->Count(), 1);
    const auto pair = (*dbm)[0].TryAs<List<Any>>();
    ASSERT_TRUE(pair);
    EXPECT_EQ((*pair)[0].TryAs<int64_t>(), kSkill);
    EXPECT_EQ((*pair)[1].TryAs<std::string>(), "7");
}

TEST_F(ServerUnitMessages, AnNpcCasterIsTurnedAndWarnsInsteadOfCasting) {
    const Shared<SkillInfo> skill = AddSkill(kSkill, "Skill_AOE1");
    skill->mPrepareTime = 1.5f;
    skill->mNameIconPath = "icon";
    skill->mNameIconType = 1;
    const auto big = RecordEvents(ClientEventDefine::EnemyBigSkill);
    const auto warned = RecordEvents(ClientEventDefine::MonsterWorning);
    mUnits->SKILLSTAGE_BEGIN(VarList::Of(12, 701, 1, int64_t{5}, kSkill, Id(101), 1.f, 2, int64_t{1}, 1.f, 0.f, 1.f));
    EXPECT_EQ(mNpc->SkillComponent->SkillId, 0);
    ASSERT_EQ(big->Count(), 1);
    EXPECT_EQ((*big)[0].TryAs<int64_t>(), kSkill);
    // Without warning effects in its row no marker is placed, and so no warning is announced.
    EXPECT_EQ(warned->Count(), 0);

    // A skill without a prepare time announces nothing.
    skill->mPrepareTime = 0;
    mUnits->SKILLSTAGE_BEGIN(VarList::Of(12, 701, 1, int64_t{5}, kSkill, Id(101), 1.f, 2, int64_t{1}, 1.f, 0.f, 1.f));
    EXPECT_EQ(big->Count(), 1);
}

// The markers of an NPC's warning as its skill row asks: one per direction of a multi-direction skill, turned by it
// from the caster's facing; at a point, drawn as a path without the further effects, or with them when it is no path.
TEST_F(ServerUnitMessages, AnNpcsWarningMarkersFollowItsSkillRow) {
    ASSERT_TRUE(mLaunch->AddComponent<EffectManager>());
    for (const int id : {41, 42}) {
        const Shared<SkillEffectInfo> row = MakeShared<SkillEffectInfo>();
        row->mSkillEffectPath = "Warn" + std::to_string(id);
        SkillData::mSkillEffectInfoDic[id] = row;
    }
    // The marker is the first effect of the row and the others play on the caster.
    const auto placed = [](std::string_view name) {
        List<Ref<SceneObject>> found;
        for (const Ref<ISkillEffect>& effect : SceneObject::FindComponents<ISkillEffect>()) {
            if (effect->Object()->Name().find(name) != std::string::npos) found.Add(effect->Object());
        }
        return found;
    };
    const auto warn = [this](const Shared<SkillInfo>& skill, auto... targets) {
        skill->mPrepareTime = 2;
        skill->mWarningType = 1;
        skill->mWarningEffectStr = "41,42";
        mUnits->SKILLSTAGE_BEGIN(VarList::Of(9 + static_cast<int>(sizeof...(targets)), 701, 1, int64_t{5}, kSkill,
                                             Id(101), 0.f, targets...));
    };
    const auto warned = RecordEvents(ClientEventDefine::MonsterWorning);

    const Shared<SkillInfo> directions = AddSkill(kSkill, "Skill_MutiDirection");
    directions->mSubParam = "0,90,-90";
    warn(directions, 0, int64_t{1});
    const List<Ref<SceneObject>> markers = placed("Warn41");
    ASSERT_EQ(markers.Count(), 3);
    std::vector<int> turns;
    for (const Ref<SceneObject>& marker : markers)
        turns.push_back(static_cast<int>(std::lround(marker->Transform()->EulerAngles().y)) % 360);
    std::sort(turns.begin(), turns.end());
    EXPECT_THAT(turns, ElementsAre(0, 90, 270));
    EXPECT_EQ(placed("Warn42").Count(), 1);
    EXPECT_EQ(warned->Count(), 0) << "a warning around the caster raises no event";

    const Shared<SkillInfo> path = AddSkill(kSkill, "Skill_AOE1");
    path->mIsWarningPath = true;
    warn(path, 2, int64_t{1}, 0.f, 0.f, 6.f);
    EXPECT_EQ(placed("Warn41").Count(), 4);
    EXPECT_EQ(placed("Warn42").Count(), 1) << "a path has no further effects";
    EXPECT_EQ(warned->Count(), 1);

    warn(AddSkill(kSkill, "Skill_AOE1"), 2, int64_t{1}, 0.f, 0.f, 6.f);
    EXPECT_EQ(placed("Warn41").Count(), 5);
    EXPECT_EQ(placed("Warn42").Count(), 2);
    EXPECT_EQ(warned->Count(), 2);
}

// Message 20 plays another unit's action, never the local player's, and another player's roll also puts it in the
// skill state; 410 for a unit that is not in the scene is logged; 461 finds its unit by the ident at item 3.
TEST_F(ServerUnitMessages, TheSmallUnitMessagesReachTheUnitsTheyName) {
    const auto controller = MakeShared<AnimatorController>();
    AnimatorLayer layer;
    for (const std::string_view state : {ActionDefine::Idle, ActionDefine::Roll, ActionDefine::GetHitGround})
        layer.states.Add({.name = std::string(state), .loop = true});
    controller->layers.Add(std::move(layer));
    for (const Ref<IUnitObject>& unit : {mRole, mPlayer, mNpc}) {
        unit->ModelObject->GetComponent<Animator>()->SetController(controller);
        if (!unit->FSMComponent) {
            unit->FSMComponent = unit->ModelObject->AddComponent<FSMComponent>();
            unit->FSMComponent->UnitObject = unit;
            unit->FSMComponent->Init();
        }
    }
    const struct {
        const char* what;
        Ref<IUnitObject> unit;
        ObjID id;
        bool plays;
        bool skillState;
    } cases[] = {
        {"the local player", mRole, kOwn, false, false},
        {"another player", mPlayer, Id(100), true, true},
        {"an NPC", mNpc, Id(101), true, false},
    };
    const auto logical = [](const Ref<IUnitObject>& unit) {
        return unit->FSMComponent->mState ? unit->FSMComponent->GetCurrentState() : std::string("none");
    };
    for (const auto& c : cases) {
        mUnits->OnPlayerPlayAction(VarList::Of(5, 20, c.id, std::string(ActionDefine::Roll), 0));
        Tick();
        EXPECT_EQ(c.unit->AnimatorComponent->IsCurrentState(ActionDefine::Roll), c.plays) << c.what;
        EXPECT_EQ(logical(c.unit) == FSMDefine::FSMSTATE_SKILL, c.skillState) << c.what << ": " << logical(c.unit);
    }

    // The same from the wire: 20 for player 100, "Roll" on layer 0.
    mPlayer->AnimatorComponent->ForcePlayAction(std::string(ActionDefine::Idle), true, false, 0);
    Tick();
    ASSERT_FALSE(mPlayer->AnimatorComponent->IsCurrentState(ActionDefine::Roll));
    Receive("7c 0400 04 14000000 0a 64000000 07000000 08 05000000 526f6c6c00 04 00000000");
    Tick();
    EXPECT_TRUE(mPlayer->AnimatorComponent->IsCurrentState(ActionDefine::Roll));

    // Nothing binds 410: scripts reach the death on the spot through the custom messages' two forwards.
    ServerCustomMsgManager::OnUnitObjectSituDead(VarList::Of(3, 410, Id(101)));
    Tick();
    EXPECT_TRUE(mNpc->AnimatorComponent->IsCurrentState(ActionDefine::GetHitGround));
    EXPECT_TRUE(mLog.Contains("OnUnitObjectSituDead...."));
    ServerCustomMsgManager::OnUnitSituDead(VarList::Of(3, 410, Id(555)));
    EXPECT_TRUE(mLog.Contains("IUnitObject not find:" + Id(555).ToString()));

    // 461 naming the NPC at item 2 and player 100 at item 3 ends the player's channel: he stands idle again.
    const Shared<SocialactionData> channel = MakeShared<SocialactionData>();
    channel->ActionName = "CS";
    SocialactionsData::mSocialactionDataList[9] = channel;
    for (const Ref<IUnitObject>& unit : {mPlayer, mNpc}) unit->saStatus = 9;
    Receive("7c 0400 04 cd010000 0a 65000000 07000000 0a 64000000 07000000 04 09000000");
    Tick();
    SocialactionsData::mSocialactionDataList.Remove(9);
    EXPECT_TRUE(mPlayer->AnimatorComponent->IsCurrentState(ActionDefine::Idle));
    EXPECT_TRUE(mNpc->AnimatorComponent->IsCurrentState(ActionDefine::GetHitGround));
}

TEST_F(ServerUnitMessages, AOnceEffectThatHidesAndOneThatShowsLeaveTheModelShown) {
    for (const auto& [id, hide] : {std::pair{11, 1}, std::pair{12, 2}}) {
        const Shared<SkillEffectInfo> row = MakeShared<SkillEffectInfo>();
        row->mHideKillerBoss = hide;
        SkillData::mSkillEffectInfoDic[id] = row;
    }
    ASSERT_TRUE(mNpc->ModelObject);
    mUnits->OnEffectCreate(VarList::Of(5, 301, Id(101), "ONCE_EFFECT", "11"));
    mUnits->OnEffectCreate(VarList::Of(5, 301, Id(101), "ONCE_EFFECT", "12"));
    for (int frame = 0; frame < 30; ++frame) {
        StepSeconds(0.05);
        mTimers->OnUpdate();
    }
    EXPECT_TRUE(mNpc->SelfVisible);

    // Hidden alone, the model goes.
    mUnits->OnEffectCreate(VarList::Of(5, 301, Id(101), "ONCE_EFFECT", "11"));
    for (int frame = 0; frame < 30; ++frame) {
        StepSeconds(0.05);
        mTimers->OnUpdate();
    }
    EXPECT_FALSE(mNpc->SelfVisible);
}

// The unit messages reach the registry through the receiver, each its own handler, for as long as the registry is
// registered: here each handler refuses a message that does not fit it, in words of its own.
TEST_F(ServerUnitMessages, EachUnitMessageReachesItsOwnHandlerWhileTheRegistryIsRegistered) {
    AddSceneManagers(*mLaunch);
    mScenes->Init();
    ASSERT_TRUE(mScenes->SceneReady());
    AddSkill(kSkill, "Skill_MutiTargetAOE1");
    mPlayer->ArrowAIMComponent = mPlayer->ModelObject->AddComponent<ArrowAIMComponent>();
    const struct {
        VarList message;
        std::string_view refusal;
    } cases[] = {
        {VarList::Of(12, 701, 1, int64_t{5}, kSkill, Id(100), kNaN, 4, int64_t{1}, 1, Id(101)),
         "dropped message 701 begin"},
        {VarList::Of(2, 702), "dropped message 702"},
        {VarList::Of(6, 301, Id(101), "SBLOOD_EFFECT", Id(100), "x1"), "dropped message 301 SBLOOD_EFFECT"},
        {VarList::Of(3, 707, Id(100)), "dropped message 707"},
    };
    const auto refusals = [this](std::string_view refusal) {
        const std::vector<std::string> lines = mLog.Lines();
        return std::count_if(lines.begin(), lines.end(),
                             [refusal](const std::string& line) { return line.find(refusal) != line.npos; });
    };
    for (const auto& c : cases) {
        CustomSystem::on_custom(c.message);
        EXPECT_EQ(refusals(c.refusal), 1) << c.refusal;
    }

    mUnits->UnregisterCallback(mReceiver);
    for (const auto& c : cases) {
        CustomSystem::on_custom(c.message);
        EXPECT_EQ(refusals(c.refusal), 1) << c.refusal << " after the registry went";
    }
}

}  // namespace
}  // namespace kage
