// The values and records that units, skills, effects, scenes and panels share. The server, the tables and the scripts
// rely on these numbers and spellings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class SceneTransform;

struct GameDefine {
    static constexpr std::string_view Define_StepMin = "StepMin";
    static constexpr std::string_view Define_StepMax = "StepMax";
    static constexpr std::string_view LayerMask_Effect = "Effect";
    static constexpr std::string_view LayerMask_ModelView = "ModelView";
    static constexpr std::string_view LayerMask_Player = "Player";
    static constexpr std::string_view LayerMask_Npc = "NPC";
    static constexpr std::string_view LayerMask_Hud = "HUD";
    static constexpr std::string_view LayerMask_Monster = "Monster";
    static constexpr std::string_view LayerMask_Talk = "Talk";
    static constexpr std::string_view Script_PlayerExpItem = "PlayerExpItem";
    static constexpr std::string_view Script_CapitalItem = "CapitalItem";
    static constexpr std::string_view Panel_ShiZhuang = "ShizhuangPanel";
    static constexpr std::string_view Panel_TalkDialog = "TalkDialogPanel";
    static constexpr std::string_view XueTiaoLan = "xuetiao_lan";
    static constexpr std::string_view XueTiaoGuai = "xuetiao_guai";
    // Higher jobs are temporary roles, which wear no fashion or jewelry.
    static constexpr int TempRoleJob = 50;

    enum NORMAL_NPC_TYPE : int {
        NPC_TYPE_NOMAL = 1,
        NPC_TYPE_ELITE = 2,
        NPC_TYPE_BOSS = 3,
        NPC_TYPE_DESC = 5,
        NPC_TYPE_AREN_NPC = 6,
        NPC_TYPE_NORMAL_BOSS = 7,
        NPC_TYPE_PARTNER = 8,
        NPC_TYPE_VISION = 9,
        NPC_TYPE_NO_BLOOD = 10,
        NPC_TYPE_WORLD_NO_NAME = 12,
        NPC_TYPE_WORLD_HAS_NAME = 13,
        NPC_TYPE_WORLD_Chump = 14,
        NPC_TYPE_WORLD_BOSS = 15,
        NPC_TYPE_MARRYNPC = 16,
        NPC_COPY_INVINCIBLE = 17,
        NPC_TYPE_LINGDANG = 18,
        NPC_TYPE_LINGDANG_SKILL = 19,
        NPC_TYPE_LINGDANG_BUFF = 20,
        NPC_TYPE_GUIDE = 30,
    };

    enum FUNCTION_NPC_TYPE : int {};

    enum LAYER_TYPE : int {
        LAYER_DEFAULT = 0,
        LAYER_UI = 5,
        LAYER_GROUND = 9,
        LAYER_PLAYER = 10,
        LAYER_MONSTER = 11,
        LAYER_NPC = 12,
        LAYER_HUD = 13,
        LAYER_BUILD = 14,
        LAYER_PREVIEW = 15,
        LAYER_PLANT = 16,
        LAYER_MODELVIEW = 17,
        LAYER_PREVIEWUI = 18,
        LAYER_EFFECT = 19,
        LAYER_INVISIBLE = 20,
    };

    // Bit flags.
    enum UnitObjectType : int {
        UnitObjectType_Scene = 1,
        UnitObjectType_Player = 2,
        UnitObjectType_Npc = 4,
        UnitObjectType_Item = 8,
        UnitObjectType_Helper = 16,
        UnitObjectType_Weakbox = 32,
    };

    enum ForceState : int {
        FORCE_STATE_NORMAL = 0,
        FORCE_STATE_CHALLENGE = 1,
        FORCE_STATE_ARENA = 2,
        FORCE_STATE_TEMPTATION = 3,
        FORCE_STATE_GROUP_PK = 4,
        FORCE_STATE_TEAM_PK = 5,
        FORCE_STATE_WORLD_WAR = 6,
        FORCE_STATE_NORTH_AREA = 7,
        FORCE_STATE_SMALL_FIGHT = 8,
        FORCE_STATE_RM = 9,
        FORCE_STATE_HIRED_KILLER = 10,
        FORCE_STATE_SINGLE_MATCHMAKING = 12,
        FORCE_STATE_MAX = 13,
    };

    enum MoveMode : int {
        MoveMode_Stop = 0,
        MoveMode_Motion = 1,
        MoveMode_Jump = 2,
        MoveMode_Jumpto = 3,
        MoveMode_Fly = 4,
        MoveMode_Swim = 5,
        MoveMode_Drift = 6,
        MoveMode_Climb = 7,
        MoveMode_Slide = 8,
        MoveMode_Sink = 9,
        MoveMode_Locate = 10,
    };

    // Where things attach to a character.
    enum ModelPoint : int {
        ModelPoint_Original = 0,
        ModelPoint_Bip001_L_Foot = 1,
        ModelPoint_Bip001_R_Foot = 2,
        ModelPoint_Bip001_L_Hand = 3,
        ModelPoint_Bip001_R_Hand = 4,
        ModelPoint_Bip001_Head = 5,
        ModelPoint_Bip001_Neck = 6,
        ModelPoint_Bip001_L_UpperArm = 7,
        ModelPoint_Bip001_R_UpperArm = 8,
        ModelPoint_Bip001_Spine = 9,
        ModelPoint_Bip001_Spine2 = 10,
        ModelPoint_Bip001_L_Forearm = 11,
        ModelPoint_Bip001_R_Forearm = 12,
        ModelPoint_Bip001_L_Thigh = 13,
        ModelPoint_Bip001_R_Thigh = 14,
        ModelPoint_Bip001_L_Calf = 15,
        ModelPoint_Bip001_R_Calf = 16,
        ModelPoint_Bip001_Bone035 = 17,
        ModelPoint_Bip001_Weapon = 18,
        ModelPoint_Bip001_Weapon2 = 19,
        ModelPoint_Bip001_Bone051 = 20,
        ModelPoint_Bip001_10120029_01 = 21,
        ModelPoint_Bip001 = 22,
        ModelPoint_HitPoint = 23,
        Dummy004 = 24,
        ModelPoint_Max = 25,
    };

    // The currencies.
    enum CapitalType : int {
        CapitalType_Unknown = -1,
        CapitalType_Cooper = 0,
        CapitalType_Silver = 1,
        CapitalType_Gold = 2,
        CapitalType_Yu = 3,
        CapitalType_Max = 4,
    };

    enum SKILL_STAGE : int {
        SKILLSTAGE_NONE = 0,
        SKILLSTAGE_BEGIN = 1,
        SKILLSTAGE_PREPARE = 2,
        SKILLSTAGE_LEAD = 3,
        SKILLSTAGE_EFFECT = 4,
        SKILLSTAGE_BREAK = 5,
        SKILLSTAGE_FINISH = 6,
        SKILLSTATE_RESETDEST = 7,
        SKILLSTATE_FORCESTORAGE = 8,
        SKILLSTATE_FORCESTORAGEEND = 9,
    };

    enum SKILL_STAGE_TARGET_TYPE : int {
        SkillStageTargetType_None = 0,
        SkillStageTargetType_Target = 1,
        SkillStageTargetType_Position = 2,
        SkillStageTargetType_MultiPosition = 3,
        SkillStateTargetType_MulTiTarget = 4,
    };

    enum SKILL_EFFECT_TYPE : int {
        SkillStageEffectType_None = 0,
        SkillStageEffectType_DecHP = 1,
        SkillStageEffectType_Will = 2,
        SkillStageEffectType_HitBack = 3,
        SkillStageEffectType_Spurt = 4,
        SkillStageEffectType_NTSpurt = 5,
        SkillStageEffectType_Drag = 6,
        SkillStageEffectType_HitDown = 7,
        SkillStageEffectType_HitFly = 8,
        SkillStageEffectType_HitDoubleFly = 9,
        SkillStageEffectType_HitKneel = 10,
        SkillStageEffectType_HitBreak = 11,
        SkillStageEffectType_Hits = 12,
        SkillStageEffectType_AddHP = 13,
        SkillStageEffectType_AddHPVA = 14,
        SkillStageEffectType_AddMP = 15,
        SkillStageEffectType_DecMP = 16,
        SkillStageEffectType_Parry = 17,
        SkillStageEffectType_VA = 18,
        SkillStageEffectType_Dodge = 19,
        SkillStageEffectType_WeakDef = 20,
        SkillStageEffectType_Absorb = 21,
        SkillStageEffectType_Dead = 22,
        SkillStageEffectType_Flash = 23,
        SkillStageEffectType_SycState = 24,
        SkillStageEffectType_Seckill = 25,
        SkillStageEffectType_BreakWill = 26,
        SkillStageEffectType_AppendDamage = 27,
        SkillStageEffectType_Sneer = 28,
        SkillStageEffectType_Chain = 29,
        SkillStageEffectType_Strike = 30,
        SkillStageEffectType_HitCount = 31,
    };

    enum LogicState : int {
        LS_NORMAL = 0,
        LS_FIGHTING = 1,
    };

    enum BeAttack_State : int {
        BE_ATTACK_STATE_NORMAL = 0,
        BE_ATTACK_STATE_HIT_BACK = 1,
        BE_ATTACK_STATE_HIT_DOWN = 2,
        BE_ATTACK_STATE_HIT_FLY = 3,
        BE_ATTACK_STATE_HIT_MAX = 4,
    };

    // The body or the weapon.
    enum class InvisibleMatType : int {
        MODEL = 0,
        WQ = 1,
    };

    enum class ShowingStep : int {
        NONE = -1,
        FIGHTING = 0,
        READY_IDLE = 1,
        DEAD = 2,
        LOST_IDLE = 3,
        HELP = 4,
        TALKING = 5,
    };

    enum BRISOLABOSSSTATE : int {
        BRISOLABOSSSTATE_NONE = 0,
        BRISOLABOSSSTATE_EXIST = 1,
        BRISOLABOSSSTATE_DEAD = 2,
    };

    enum class MoveType : int {
        NONE = 0,
        MOVE = 1,
        JUMP = 2,
        FLY = 3,
        HANG = 4,
        HandStand = 5,
    };

    // The values of the quality settings.
    struct GameQuality {
        static constexpr std::string_view High = "High";
        static constexpr std::string_view Mid = "Mid";
        static constexpr std::string_view Low = "Low";
        static constexpr std::string_view None = "None";
    };

    // The values of an NPC's "Script" property, which picks its class.
    struct NPC_SCRIPT {
        static constexpr std::string_view NormalNpc = "NormalNpc";
        static constexpr std::string_view FunctionNpc = "FunctionNpc";
        static constexpr std::string_view NinjaArenaNpc = "NinjaArenaNpc";
        static constexpr std::string_view TriggerNpc = "TriggerNpc";
        static constexpr std::string_view OcclusionNpc = "OcclusionNpc";
        static constexpr std::string_view GatherNpc = "GatherNpc";
        static constexpr std::string_view MapNpc = "MapNpc";
        static constexpr std::string_view DoorNpc = "DoorNpc";
        static constexpr std::string_view QuestionNpc = "QuestionNpc";
        static constexpr std::string_view PartnerNpc = "PartnerNpc";
        static constexpr std::string_view PKFlagNpc = "PKFlagNpc";
        static constexpr std::string_view ControllerNpc = "ControllerNpc";
        static constexpr std::string_view ObstructNpc = "ObstructNpc";
        static constexpr std::string_view TrapNpc = "TrapNpc";
        static constexpr std::string_view TowerSceneDoor = "TowerSceneDoor";
        static constexpr std::string_view GroupPKNpc = "GroupPKNpc";
        static constexpr std::string_view GroupPKNormalNpc = "GroupPKNormalNpc";
        static constexpr std::string_view FoodNpc = "FoodNpc";
        static constexpr std::string_view GroupPKGatherNpc = "GroupPKGatherNpc";
        static constexpr std::string_view BrisolaTrialNpc = "BrisolaTrialNpc";
        static constexpr std::string_view GeneralNpc = "GeneralNpc";
        static constexpr std::string_view PatrolNpc = "PatrolNpc";
        static constexpr std::string_view PracticingEneryNpc = "MagicPracticeCollectNpc";
        static constexpr std::string_view GuideNpc = "GuideNpc";
        static constexpr std::string_view SummonNpc = "SummonNpc";
        static constexpr std::string_view TrajactoryNpc = "TrajactoryNpc";
        static constexpr std::string_view OcclusionAttackingNpc = "OcclusionAttackingNpc";
        static constexpr std::string_view HoldingWeddingNpc = "HoldingWeddingNpc";
        static constexpr std::string_view ItemDropsNpc = "ItemDropsNpc";
        static constexpr std::string_view EventNpc = "EventNpc";
        static constexpr std::string_view CarryObj = "";
        static constexpr std::string_view QuestFlowNpc = "QuestFlowNpc";
        static constexpr std::string_view SmokeNpc = "SmokeNpc";
        static constexpr std::string_view BonfireAffectNpc = "BonfireAffectNpc";
        static constexpr std::string_view QteNpc = "QteNpc";
        static constexpr std::string_view SkillNpc = "SkillNpc";
        static constexpr std::string_view ConvoyNpc = "ConvoyNpc";
        static constexpr std::string_view CircleNpc = "CircleNpc";
        static constexpr std::string_view EventBoom = "EventBoom";
        static constexpr std::string_view Mounts = "Mounts";
        static constexpr std::string_view WorldWarMounts = "WorldWarMounts";
        static constexpr std::string_view WorldWarCannon = "WorldWarCannon";
        static constexpr std::string_view WorldWarBattleNpc = "WorldWarBattleNpc";
        static constexpr std::string_view WorldWarFlag = "WorldWarFlag";
        static constexpr std::string_view StatueNpc = "StatueNpc";
        static constexpr std::string_view ShadowNpc = "ShadowNpc";
        static constexpr std::string_view SpecialNpc = "SpecialNpc";
        static constexpr std::string_view GroupNpc = "GroupNpc";
        static constexpr std::string_view CondottiereNpc = "CondottiereNpc";
    };

    // The kinds of effect in the server's effect messages.
    struct SERVER_EFFECT_TYPE {
        static constexpr std::string_view COMMON_EFFECT = "COMMON_EFFECT";
        static constexpr std::string_view LINE_EFFECT = "LINE_EFFECT";
        static constexpr std::string_view LINE_EFFECT1 = "LINE_EFFECT1";
        static constexpr std::string_view LINE_EFFECT2 = "LINE_EFFECT2";
        static constexpr std::string_view LINE_EFFECT3 = "LINE_EFFECT3";
        static constexpr std::string_view LINE_EFFECT4 = "LINE_EFFECT4";
        static constexpr std::string_view IMMUNE_EFFECT = "IMMUNE_EFFECT";
        static constexpr std::string_view TEXT_EFFECT = "TEXT_EFFECT";
        static constexpr std::string_view RESISTBACK_EFFECT = "RESISTBACK_EFFECT";
        static constexpr std::string_view DESTORY_LINE_EFFECT = "DESTORY_LINE_EFFECT";
        static constexpr std::string_view TRAP_EFFECT = "TRAP_EFFECT";
        static constexpr std::string_view SBLOOD_EFFECT = "SBLOOD_EFFECT";
        static constexpr std::string_view RBLOOD_EFFECT = "RBLOOD_EFFECT";
        static constexpr std::string_view WILL_EFFECT = "WILL_EFFECT";
        static constexpr std::string_view BORN_EFFECT = "BORN_EFFECT";
        static constexpr std::string_view ONCE_EFFECT = "ONCE_EFFECT";
        static constexpr std::string_view SEAL_EFFECT = "SEAL_EFFECT";
        static constexpr std::string_view DBM_NAME_EFFECT = "DBM_NAME_EFFECT";
        static constexpr std::string_view DBM_COUNT_EFFECT = "DBM_COUNT_EFFECT";
    };

    // A row of the scene tables.
    struct SceneInfo {
        int mId = 0;
        std::string mName;
        int maxPlayer = 0;
        std::string mResource;
        std::string mMiniMap;
        std::string mMapPath;
        int mBgm = 0;
        bool mIsFightScene = false;
        bool isShowName = false;
        std::string sceneName;
        std::string bgName;
        std::string LoadingType;
        bool isAutoFight = false;
        int TabVisType = 0;
        float AutoFightDistance = 0;
        int dayOrNight = 0;
        uint8_t Delivery = 0;
        bool mAutoRender = false;
        bool mEffectLow = false;
        float FindEnemyDistance = 0;
        int SceneType = 0;
        int Type = 0;
        int mMainID = 0;
        bool isUseSocialAction = false;
        bool isUsePartnerChange = false;
        bool ShowBeHurtEffect = false;
        int EffectMax = 0;
        float NameDistance = 0;
        float NpcNameDistance = 0;
        float FunIconDistance = 0;
    };

    struct CharacterControllData {
        Vector3 center{};
        float radius = 0;
        float height = 0;
    };

    struct Camp {
        int mId = 0;
        List<int> mHostile;
        List<int> mFriendly;
        List<int> mNeutral;
    };

    struct Force {
        int mId = 0;
        int mCamp = 0;
        List<int> mHostile;
        List<int> mFriendly;
        List<int> mNeutral;
    };

    // One seal stage of a boss.
    struct SealBoosItem {
        int id = 0;
        // The stage's effect has been shown.
        bool sealEffectState = false;
    };

    // The local player's small-fight skills, by slot.
    struct RoleLingdangeSkill {
        static void AddSkillID(int index, int64_t skillID) { skillIDIndex.Set(index, skillID); }
        static void RemoveSkillID(int index) { skillIDIndex.Remove(index); }
        // Nothing, rather than an empty list, when no slot is set.
        static Shared<List<int64_t>> GetSkillIDs();
        static void Clear() { skillIDIndex.Clear(); }

        static Map<int, int64_t> skillIDIndex;
    };

    // The bone of the model under `trans`, or nothing.
    static Ref<SceneTransform> GetModelPoint(Ref<SceneTransform> trans, ModelPoint point);
};

}  // namespace kage
