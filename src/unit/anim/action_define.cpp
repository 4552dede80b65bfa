/*
 * Gives the animator hashes and the name lists of ActionDefine their values. Small helpers spell
 * out the numbered runs of names, so that long lists need only a few calls. The combo hashes are
 * taken from the string constants in the header, while the other hashes have their text written
 * out here. The lists are filled during static initialization, so the initializer of a static in
 * another source file must not count on them being ready.
 */
#include "unit/anim/action_define.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"

namespace kage {
namespace {

// prefix + first .. prefix + last, each with its number.
void AddNumbered(List<std::string>& names, std::string_view prefix, int first, int last, std::string_view suffix = {}) {
    // Both ends are included, and a first above last adds nothing. The prefix "Skill50Loop" with 1
    // and 3 gives "Skill50Loop1" to "Skill50Loop3"; the numbers are not padded with zeros.
    for (int i = first; i <= last; ++i) names.Add(fmt::format("{}{}{}", prefix, i, suffix));
}

// The unnumbered name takes index 0, so entry i is the prefix followed by i, and the list holds
// count + 1 names.
List<std::string> Numbered(std::string_view first, std::string_view prefix, int count) {
    List<std::string> names{std::string(first)};
    AddNumbered(names, prefix, 1, count);
    return names;
}

// The order of these calls is the order of the list, so a name added in the middle shifts the
// index of all that follow. The index is the skill's number − 1 only up to Skill50: three loop
// names come next, which puts Skill51 at 53 and, after BackSkill_52, Skill53 at 56.
List<std::string> MakeSkills() {
    List<std::string> names;
    AddNumbered(names, "Skill", 1, 50);
    AddNumbered(names, "Skill50Loop", 1, 3);
    names.AddRange({"Skill51", "Skill52", "BackSkill_52"});
    // The run stops at 57 so that the Skill57Loop names come right after their skill, as those of
    // Skill50 do.
    AddNumbered(names, "Skill", 53, 57);
    AddNumbered(names, "Skill57Loop", 1, 5);
    AddNumbered(names, "Skill", 58, 100);
    AddNumbered(names, "SkillLoop", 1, 30);
    // These repeat spellings of the header's constants, the lower-case "skill5_" names included. A
    // change there does not reach this list.
    names.AddRange({"PartnerKeep", "Skill3_1", "Skill3_2", "Skill3_3", "Skill2_1", "Skill2_2", "Skill2_3", "skill5_1",
                    "skill5_2", "skill5_3", "Skill_Wind"});
    AddNumbered(names, "Skill_Wind_Back", 1, 3);
    // AddNumbered does not add the bare prefix, so the name without a number needs a call of its
    // own.
    names.Add("Skill_Wind_Loop");
    AddNumbered(names, "Skill_Wind_Loop", 1, 3);
    return names;
}

// Entry i is "BackSkill_" followed by i + 1. "BackSkill_52" is not here but in Skills.
List<std::string> MakeBackSkills() {
    List<std::string> names;
    AddNumbered(names, "BackSkill_", 1, 50);
    return names;
}

}  // namespace

// From here to Action_JumpBeHitDown the text is a literal, and it need not match the member:
// Action_Handstand takes "HandstandPatrol" and Avtion_GatherEnd takes "CommonCollectEnd".
const int ActionDefine::Action_Patrol = Animator::Hash("Patrol");
const int ActionDefine::Action_Run = Animator::Hash("Run");
const int ActionDefine::Action_QTEWalk = Animator::Hash("QTEWalk");
const int ActionDefine::Action_RunStop = Animator::Hash("RunStop");
const int ActionDefine::Action_FightRunStop = Animator::Hash("FightRunStop");
const int ActionDefine::Action_FightRun = Animator::Hash("FightRun");
const int ActionDefine::Action_Idle = Animator::Hash("Idle");
const int ActionDefine::Action_FightIdle = Animator::Hash("FightIdle");
const int ActionDefine::Action_NormalIdle = Animator::Hash("NormalIdle");
const int ActionDefine::Action_CS = Animator::Hash("CS");
const int ActionDefine::Action_ATK_UD = Animator::Hash("ATK_UD");
const int ActionDefine::Action_Jump = Animator::Hash("Jump");
const int ActionDefine::Action_Born = Animator::Hash("Born");
const int ActionDefine::Action_Replace = Animator::Hash("Replace");
const int ActionDefine::Action_Lwalk = Animator::Hash("Lwalk");
const int ActionDefine::Action_Rwalk = Animator::Hash("Rwalk");
const int ActionDefine::Action_Roll = Animator::Hash("Roll");
const int ActionDefine::Action_Alert = Animator::Hash("Alert");
const int ActionDefine::Action_Attack = Animator::Hash("Attack");
const int ActionDefine::Action_HandstandTo = Animator::Hash("HandstandTo");
const int ActionDefine::Action_Handstand = Animator::Hash("HandstandPatrol");
const int ActionDefine::Action_HandstandWalk = Animator::Hash("HandstandWalk");
const int ActionDefine::Action_Lean = Animator::Hash("Lean");
const int ActionDefine::Action_Attack2Lean = Animator::Hash("Attack2Lean");
const int ActionDefine::Action_Lean2Attack = Animator::Hash("Lean2Attack");
const int ActionDefine::Action_AttackUp = Animator::Hash("AttackUp");
const int ActionDefine::Action_AttackDown = Animator::Hash("AttackDown");
const int ActionDefine::Action_Skill = Animator::Hash("Skill");
const int ActionDefine::Action_Damage = Animator::Hash("Damage");
const int ActionDefine::Action_Dead = Animator::Hash("Dead");
const int ActionDefine::Action_Warning = Animator::Hash("Warning");
const int ActionDefine::Action_PickUp = Animator::Hash("PickUp");
const int ActionDefine::Action_CarryIdle = Animator::Hash("CarryIdle");
const int ActionDefine::Action_CarryWalk = Animator::Hash("CarryWalk");
const int ActionDefine::Action_PutDown = Animator::Hash("PutDown");
const int ActionDefine::Action_Embrace = Animator::Hash("Embrace");
const int ActionDefine::Action_EmbraceIdle = Animator::Hash("EmbraceIdle");
const int ActionDefine::Action_EmbraceWalk = Animator::Hash("EmbraceWalk");
const int ActionDefine::Action_EmbraceEnd = Animator::Hash("EmbraceEnd");
const int ActionDefine::Seal_End = Animator::Hash("Seal_End");
const int ActionDefine::Action_LiftWalk = Animator::Hash("LiftWalk");
const int ActionDefine::Action_LiftIdle = Animator::Hash("LiftIdle");
const int ActionDefine::Avtion_GatherEnd = Animator::Hash("CommonCollectEnd");
const int ActionDefine::Action_SitDown = Animator::Hash("SitDown");
const int ActionDefine::Action_StandUp = Animator::Hash("StandUp");
const int ActionDefine::Action_JumpStart = Animator::Hash("JumpStart");
const int ActionDefine::Action_JumpStartLocal = Animator::Hash("JumpStartLocal");
const int ActionDefine::Action_JumpUp = Animator::Hash("JumpUp");
const int ActionDefine::Action_JumpDown = Animator::Hash("JumpDown");
const int ActionDefine::Action_JumpTwoUp = Animator::Hash("JumpTwoUp");
const int ActionDefine::Action_JumpEnd = Animator::Hash("JumpEnd");
const int ActionDefine::Action_JumpBeHit = Animator::Hash("JumpBeHit");
const int ActionDefine::Action_JumpBeHitGround = Animator::Hash("JumpBeHitGround");
const int ActionDefine::Action_JumpBeHitDown = Animator::Hash("JumpBeHitDown");
// The combo names are constexpr, so they have their values before these initializers run, and a
// new spelling in the header changes the hash with it.
const int ActionDefine::hash_attack1 = Animator::Hash(attack1);
const int ActionDefine::hash_attack2 = Animator::Hash(attack2);
const int ActionDefine::hash_attack3 = Animator::Hash(attack3);
const int ActionDefine::hash_attack4 = Animator::Hash(attack4);
const int ActionDefine::hash_attack5 = Animator::Hash(attack5);
const int ActionDefine::hash_leanattack1 = Animator::Hash(leanattack1);
const int ActionDefine::hash_leanattack2 = Animator::Hash(leanattack2);
const int ActionDefine::hash_leanattack3 = Animator::Hash(leanattack3);
const int ActionDefine::hash_wind_target_attack1 = Animator::Hash(wind_target_attack1);
const int ActionDefine::hash_wind_target_attack2 = Animator::Hash(wind_target_attack2);
const int ActionDefine::hash_wind_target_attack3 = Animator::Hash(wind_target_attack3);

// Eleven names: the bare one at index 0, and "Skill_Wind10" at index 10.
const List<std::string> ActionDefine::skill_winds = Numbered("Skill_Wind", "Skill_Wind", 10);
const List<std::string> ActionDefine::skill_winds_target = Numbered("Skill_Wind_Target", "Skill_Wind_Target", 10);
// The position stands for the job: job 1 takes "10020002" and job 4 takes "10010002". Sorting the
// list would hand jobs each other's controllers.
const List<std::string> ActionDefine::RuntimeController{"10020002", "10010001", "10020001", "10010002"};
// Keeps the order of RuntimeController, as both are read by job − 1.
const List<std::string> ActionDefine::QteRuntimeController{"10020002qte", "10010001qte", "10020001qte", "10010002qte"};
const List<std::string> ActionDefine::Skills = MakeSkills();
const List<std::string> ActionDefine::BackSkills = MakeBackSkills();

}  // namespace kage
