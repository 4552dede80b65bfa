// The names of the states and parameters that the unit animator controllers provide, and the animator's hashes of the
// names used most. Controller assets, scripts and the server's relayed actions all use these spellings, odd ones
// included ("Avtion_GatherEnd", "skill5_1"), so none may be corrected.
#pragma once

#include <string>
#include <string_view>

#include "base/list.h"

namespace kage {

// A scope for two forms of one vocabulary: hashes as int members, and names as string_view
// members. A hash is declared here and gets its value in action_define.cpp, so a new one needs a
// line in both files, or the link fails once it is used. A name is complete here, because a
// constexpr static member is inline. Where a name has both forms, the two are often tied only by
// equal text, and a new spelling then has to be written in both files.
class ActionDefine {
public:
    // There is no state to hold in an object; the members are reached as ActionDefine::name.
    ActionDefine() = delete;

    // ---- Name hashes (Animator::Hash), the same for a state and a parameter of one name

    static const int Action_Patrol;
    // Like the other hashes, it shows no value in this header, so code that includes it cannot use
    // it as a case label or a template argument and has to compare with if.
    static const int Action_Run;
    static const int Action_QTEWalk;
    static const int Action_RunStop;
    static const int Action_FightRunStop;
    static const int Action_FightRun;
    // Idle and FightIdle also exist as names further down, each with its own copy of the text.
    // NormalIdle has a hash only.
    static const int Action_Idle;
    static const int Action_FightIdle;
    static const int Action_NormalIdle;
    static const int Action_CS;
    static const int Action_ATK_UD;
    // The jump states, here and from Action_JumpStart on, have hashes but no name constants, so
    // code that needs the text has to write it out.
    static const int Action_Jump;
    static const int Action_Born;
    static const int Action_Replace;
    static const int Action_Lwalk;
    static const int Action_Rwalk;
    static const int Action_Roll;
    static const int Action_Alert;
    // The client does not read it; scripts may.
    static constexpr int mAttackMaxCount = 4;
    // Of the plain "Attack". The steps of the melee combo have other names and their own hashes,
    // from hash_attack1 on.
    static const int Action_Attack;
    static const int Action_HandstandTo;
    // Of "HandstandPatrol".
    static const int Action_Handstand;
    static const int Action_HandstandWalk;
    static const int Action_Lean;
    static const int Action_Attack2Lean;
    static const int Action_Lean2Attack;
    static const int Action_AttackUp;
    static const int Action_AttackDown;
    // Of the bare "Skill", without a number. Skills starts at "Skill1" and has no such entry.
    static const int Action_Skill;
    static const int Action_Damage;
    static const int Action_Dead;
    static const int Action_Warning;
    // The four names from PickUp to PutDown appear again as string constants below, and the hashes
    // do not follow a change made there.
    static const int Action_PickUp;
    static const int Action_CarryIdle;
    static const int Action_CarryWalk;
    static const int Action_PutDown;
    // Embrace and EmbraceIdle have a hash only. EmbraceWalk and EmbraceEnd have a string constant
    // as well.
    static const int Action_Embrace;
    static const int Action_EmbraceIdle;
    static const int Action_EmbraceWalk;
    static const int Action_EmbraceEnd;
    // The hash that goes with SealEnd, whose text is "Seal_End".
    static const int Seal_End;
    // The string constants for this state and the next are World_LiftWalk and World_LiftIdle.
    static const int Action_LiftWalk;
    static const int Action_LiftIdle;
    // Of "CommonCollectEnd".
    static const int Avtion_GatherEnd;
    static const int Action_SitDown;
    static const int Action_StandUp;
    static const int Action_JumpStart;
    static const int Action_JumpStartLocal;
    static const int Action_JumpUp;
    static const int Action_JumpDown;
    static const int Action_JumpTwoUp;
    static const int Action_JumpEnd;
    static const int Action_JumpBeHit;
    static const int Action_JumpBeHitGround;
    static const int Action_JumpBeHitDown;
    // The hashes from here to hash_wind_target_attack3 are computed from the string constants
    // below, so they follow a changed spelling without an edit in action_define.cpp.
    static const int hash_attack1;
    static const int hash_attack2;
    static const int hash_attack3;
    static const int hash_attack4;
    static const int hash_attack5;
    static const int hash_leanattack1;
    static const int hash_leanattack2;
    static const int hash_leanattack3;
    // The three steps of this combo have hashes, but wind_target_attack3_back has none.
    static const int hash_wind_target_attack1;
    static const int hash_wind_target_attack2;
    static const int hash_wind_target_attack3;

    // ---- State names

    // The five steps of the melee combo.
    static constexpr std::string_view attack1 = "normalAttack_Combo_1";
    // Each name is a view of a whole string literal, so it stays valid for the life of the program
    // and may be kept without a copy.
    static constexpr std::string_view attack2 = "normalAttack_Combo_2";
    static constexpr std::string_view attack3 = "normalAttack_Combo_3";
    static constexpr std::string_view attack4 = "normalAttack_Combo_4";
    static constexpr std::string_view attack5 = "normalAttack_Combo_5";
    // The bow combo while leaning.
    static constexpr std::string_view leanattack1 = "Lean_normalAttack_Combo_1";
    static constexpr std::string_view leanattack2 = "Lean_normalAttack_Combo_2";
    static constexpr std::string_view leanattack3 = "Lean_normalAttack_Combo_3";
    static constexpr std::string_view wind_target_attack1 = "wind_target_normalAttack_Combo_1";
    static constexpr std::string_view wind_target_attack2 = "wind_target_normalAttack_Combo_2";
    static constexpr std::string_view wind_target_attack3 = "wind_target_normalAttack_Combo_3";
    // A name from the BackSkills run, where it stands at index 7, and not one of the
    // "wind_target_" pattern. It cannot be built from the name of the third step.
    static constexpr std::string_view wind_target_attack3_back = "BackSkill_8";
    // The front, up and down combos have four steps each, one fewer than the plain combo. None of
    // them has a hash member, so a caller that wants a number has to hash the name itself.
    static constexpr std::string_view attack_front1 = "front_normalAttack_Combo_1";
    static constexpr std::string_view attack_front2 = "front_normalAttack_Combo_2";
    static constexpr std::string_view attack_front3 = "front_normalAttack_Combo_3";
    static constexpr std::string_view attack_front4 = "front_normalAttack_Combo_4";
    static constexpr std::string_view attack_up1 = "up_normalAttack_Combo_1";
    static constexpr std::string_view attack_up2 = "up_normalAttack_Combo_2";
    static constexpr std::string_view attack_up3 = "up_normalAttack_Combo_3";
    static constexpr std::string_view attack_up4 = "up_normalAttack_Combo_4";
    static constexpr std::string_view attack_down1 = "down_normalAttack_Combo_1";
    static constexpr std::string_view attack_down2 = "down_normalAttack_Combo_2";
    static constexpr std::string_view attack_down3 = "down_normalAttack_Combo_3";
    static constexpr std::string_view attack_down4 = "down_normalAttack_Combo_4";

    // Hit reactions and falls.
    static constexpr std::string_view GetHitRight = "GetHitRight";
    static constexpr std::string_view GetHitLeft = "GetHitLeft";
    static constexpr std::string_view GetHitForward = "GetHitForward";
    static constexpr std::string_view BreakWill = "BreakWill";
    static constexpr std::string_view BreakWill_Loop = "BreakWill_Loop";
    static constexpr std::string_view GetHitGround = "GetHitGround";
    static constexpr std::string_view GetHitGroundLay = "GetHitGroundLay";
    static constexpr std::string_view GetHitGroundUp = "GetHitGroundUp";
    static constexpr std::string_view GetDownUp = "GetDownUp";
    static constexpr std::string_view GetAir = "GetAir";
    static constexpr std::string_view GetAirHigh = "GetAirHigh";
    static constexpr std::string_view GetHitGroundLoop = "GetHitGroundLoop";
    static constexpr std::string_view GetHitDead = "GetHitDead";
    // Not a spelling of attack1: this is the state "Attack_1", while attack1 is
    // "normalAttack_Combo_1".
    static constexpr std::string_view Attack_1 = "Attack_1";
    static constexpr std::string_view GetFly = "GetFly";
    static constexpr std::string_view GetFlyHit = "GetFlyHit";
    static constexpr std::string_view GetFlyKeep = "GetFlyKeep";
    static constexpr std::string_view GetFlyDown = "GetFlyDown";

    // The member starts with a small letter but the text with a capital, here and in the skill2
    // names. Skills holds the same texts as literals of its own.
    static constexpr std::string_view skill3_1 = "Skill3_1";
    static constexpr std::string_view skill3_2 = "Skill3_2";
    static constexpr std::string_view skill3_3 = "Skill3_3";
    static constexpr std::string_view skill2_1 = "Skill2_1";
    static constexpr std::string_view skill2_2 = "Skill2_2";
    static constexpr std::string_view skill2_3 = "Skill2_3";
    // In these three the text starts with a small letter too, unlike "Skill3_1" and "Skill2_1". A
    // name put together from "Skill" and a number would not match them.
    static constexpr std::string_view skill5_1 = "skill5_1";
    static constexpr std::string_view skill5_2 = "skill5_2";
    static constexpr std::string_view skill5_3 = "skill5_3";

    // "Skill_Wind", then "Skill_Wind1" to "Skill_Wind10".
    static const List<std::string> skill_winds;
    // "Skill_Wind_Target", then "Skill_Wind_Target1" to "Skill_Wind_Target10".
    static const List<std::string> skill_winds_target;
    // The loop names stand on their own and are not in skill_winds. Skills holds all four of them.
    static constexpr std::string_view skill_wind_loop = "Skill_Wind_Loop";
    static constexpr std::string_view skill_wind_loop1 = "Skill_Wind_Loop1";
    static constexpr std::string_view skill_wind_loop2 = "Skill_Wind_Loop2";
    static constexpr std::string_view skill_wind_loop3 = "Skill_Wind_Loop3";
    // These four are in neither Skills nor skill_winds_target, so code that walks those lists does
    // not meet them.
    static constexpr std::string_view skill_wind_target_loop = "Skill_Wind_Target_Loop";
    static constexpr std::string_view skill_wind_target_loop1 = "Skill_Wind_Target_Loop1";
    static constexpr std::string_view skill_wind_target_loop2 = "Skill_Wind_Target_Loop2";
    static constexpr std::string_view skill_wind_target_loop3 = "Skill_Wind_Target_Loop3";

    // The names from FightIdle to Roll have a hash above with the same text. RockRoll, RollBack,
    // RockRollBack and Dash have none.
    static constexpr std::string_view FightIdle = "FightIdle";
    static constexpr std::string_view Idle = "Idle";
    static constexpr std::string_view Run = "Run";
    static constexpr std::string_view Attack = "Attack";
    static constexpr std::string_view Roll = "Roll";
    static constexpr std::string_view RockRoll = "RockRoll";
    static constexpr std::string_view RollBack = "RollBack";
    static constexpr std::string_view RockRollBack = "RockRollBack";
    static constexpr std::string_view Dash = "Dash";

    // By job − 1: the folder of a job's social-action controllers, and its quick-time-event controller.
    static const List<std::string> RuntimeController;
    // Each entry is that of RuntimeController with "qte" added, so the two lists must keep one
    // order. They have four entries, for jobs 1 to 4, and a job of 0 would give the index −1.
    static const List<std::string> QteRuntimeController;

    // The 157 skill states, in the order that the tests walk them.
    static const List<std::string> Skills;
    // "BackSkill_1" to "BackSkill_50".
    static const List<std::string> BackSkills;

    // ---- Constant names

    static constexpr std::string_view AtkRun_1 = "AtkRun_1";
    static constexpr std::string_view AtkRun_2 = "AtkRun_2";
    static constexpr std::string_view AtkRun_3 = "AtkRun_3";
    static constexpr std::string_view AtkRun_4 = "AtkRun_4";
    static constexpr std::string_view AtkRun_5 = "AtkRun_5";
    static constexpr std::string_view AtkRun_6 = "AtkRun_6";
    static constexpr std::string_view AtkRun_7 = "AtkRun_7";
    static constexpr std::string_view AtkRun_8 = "AtkRun_8";
    // In the gather group the member and the text differ: GatherStart is "CommonCollect", and the
    // fishing names drop the prefix. A search for a state seen in a controller has to go by the
    // text.
    static constexpr std::string_view GatherStart = "CommonCollect";
    static constexpr std::string_view GatherLoop = "CommonCollectLoop";
    // Avtion_GatherEnd is the hash of the same text, written out a second time in
    // action_define.cpp.
    static constexpr std::string_view GatherEnd = "CommonCollectEnd";
    static constexpr std::string_view GatherCollect4 = "collect4";
    static constexpr std::string_view GatherFishingStart = "fishing";
    static constexpr std::string_view GatherFishingLoop = "fishingLoop";
    static constexpr std::string_view GatherFishingEnd = "fishingEnd";
    // SitDown and StandUp have hashes, while SitIdle between them has only its name.
    static constexpr std::string_view SitDown = "SitDown";
    static constexpr std::string_view SitIdle = "SitIdle";
    static constexpr std::string_view StandUp = "StandUp";
    static constexpr std::string_view PickUp = "PickUp";
    static constexpr std::string_view CarryIdle = "CarryIdle";
    static constexpr std::string_view CarryWalk = "CarryWalk";
    static constexpr std::string_view PutDown = "PutDown";
    // The prefix "World_" is not part of the text. Removing it is not enough either, as World_Lift
    // is "LiftUp".
    static constexpr std::string_view World_Smash = "Smash";
    static constexpr std::string_view World_Throw = "Throw";
    static constexpr std::string_view World_Lift = "LiftUp";
    static constexpr std::string_view World_LiftIdle = "LiftIdle";
    static constexpr std::string_view World_LiftWalk = "LiftWalk";
    static constexpr std::string_view Seal_Loop = "Seal_Loop";
    static constexpr std::string_view Seal = "Seal";
    static constexpr std::string_view SealEnd = "Seal_End";
    static constexpr std::string_view Born_Jump1 = "Born_Jump1";
    static constexpr std::string_view Born_Jump2 = "Born_Jump2";
    // Neither this text nor that of BossLoss can be told from its member: they are "leisure" and
    // "fail".
    static constexpr std::string_view BossReadyIdle = "leisure";
    static constexpr std::string_view BossLoss = "fail";
    static constexpr std::string_view EmbraceWalk = "EmbraceWalk";
    // The names that end in MM and MW are full texts of their own, without hashes. There is no
    // constant for the plain "Embrace" or "EmbraceIdle".
    static constexpr std::string_view EmbraceMM = "EmbraceMM";
    static constexpr std::string_view EmbraceIdleMM = "EmbraceIdleMM";
    static constexpr std::string_view EmbraceWalkMM = "EmbraceWalkMM";
    static constexpr std::string_view EmbraceMW = "EmbraceMW";
    static constexpr std::string_view EmbraceIdleMW = "EmbraceIdleMW";
    static constexpr std::string_view EmbraceWalkMW = "EmbraceWalkMW";
    static constexpr std::string_view EmbraceEnd = "EmbraceEnd";
    static constexpr std::string_view BEmbrace = "BEmbrace";
    static constexpr std::string_view BEmbraceIdle = "BEmbraceIdle";
    // Ends in "Move" where the other embrace names have "Walk", so putting a "B" before
    // EmbraceWalk does not give this name.
    static constexpr std::string_view BEmbraceMove = "BEmbraceMove";
    // A set apart from SitDown, SitIdle and StandUp: it ends with SitGroundUp, and none of its
    // three names has a hash.
    static constexpr std::string_view SitGround = "SitGround";
    static constexpr std::string_view SitGroundIdle = "SitGroundIdle";
    static constexpr std::string_view SitGroundUp = "SitGroundUp";
    static constexpr std::string_view Dancing = "Dancing";
    static constexpr std::string_view Heart = "Heart";
    static constexpr std::string_view FlyKiss = "FlyKiss";
    static constexpr std::string_view Happy = "Happy";
    static constexpr std::string_view HitFace = "HitFace";
    static constexpr std::string_view BFlower = "BFlower";
    static constexpr std::string_view GiveFlower = "GiveFlower";
    static constexpr std::string_view GiveFlowerIdle = "GiveFlowerIdle";
    static constexpr std::string_view GiveFlowerEnd = "GiveFlowerEnd";
    static constexpr std::string_view pashu = "pashu";
};

}  // namespace kage
