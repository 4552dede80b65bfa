// The texts and numbers by which tables, skill code and scripts name the same things.
#pragma once

#include <string_view>

namespace kage {

// The values of SkillInfo::mSkillStepType.
struct SkillStepType {
    // These texts are compared with cell contents, so each spelling, "Muti" included, has to stay
    // equal to what the tables hold. A view of a literal stays valid for the whole run, and static
    // constexpr members are implicitly inline, so any number of sources can include them.
    static constexpr std::string_view Skill_RollBack = "Skill_RollBack";
    static constexpr std::string_view Skill_Roll = "Skill_Roll";
    static constexpr std::string_view Skill_Sprint = "Skill_Sprint";
    static constexpr std::string_view Attack_Melee = "Attack_Melee";
    static constexpr std::string_view Skill_Remote1 = "Skill_Remote1";
    static constexpr std::string_view Skill_Remote2 = "Skill_Remote2";
    static constexpr std::string_view Skill_Remote3 = "Skill_Remote3";
    static constexpr std::string_view Skill_Remote4 = "Skill_Remote4";
    static constexpr std::string_view Skill_Remote5 = "Skill_Remote5";
    static constexpr std::string_view Skill_Parabola = "Skill_Parabola";
    static constexpr std::string_view Skill_Dash = "Skill_Dash";
    static constexpr std::string_view Attack_Dash = "Attack_Dash";
    // The skill table also falls back to this text when a row gives no SkillStepType. That default
    // is written there as its own literal, so a change here has to be made there too.
    static constexpr std::string_view Skill_AOE1 = "Skill_AOE1";
    static constexpr std::string_view Skill_DynamicAOE = "Skill_DynamicAOE";
    static constexpr std::string_view Skill_MutiAOE = "Skill_MutiAOE";
    static constexpr std::string_view Skill_TargetAOE1 = "Skill_TargetAOE1";
    static constexpr std::string_view Skill_MutiTargetAOE1 = "Skill_MutiTargetAOE1";
    static constexpr std::string_view Skill_MutiPositionAOE = "Skill_MutiPositionAOE";
    static constexpr std::string_view Skill_MutiPositionFlyAOE = "Skill_MutiPositionFlyAOE";
    static constexpr std::string_view Skill_MutiDirection = "Skill_MutiDirection";
    // The text has an underscore before the 1 that the constant's name lacks; search the tables
    // for the text, not for the name.
    static constexpr std::string_view Pallumo_Skill1 = "Pallumo_Skill_1";
    static constexpr std::string_view Pallumo_Swordhand = "Pallumo_Swordhand";
    static constexpr std::string_view Pallumo_Gyrocore = "Pallumo_Gyrocore";
    static constexpr std::string_view Pallumo_SAvatar = "Pallumo_SAvatar";
    static constexpr std::string_view Pallumo_DYGyrocore = "Pallumo_DYGyrocore";
    static constexpr std::string_view Pallumo_Stunt = "Pallumo_Stunt";
    static constexpr std::string_view RoleSkill_Rotate = "RoleSkill_Rotate";
};

// The keys of the skill component's extend callbacks.
struct SkillExtandCallBackKey {
    // Unlike the step type Pallumo_Skill_1, these keys have no underscore between Skill and the
    // first number, so the two sets of texts cannot be built by one pattern.
    static constexpr std::string_view Pallumo_Skill2_1 = "Pallumo_Skill2_1";
    static constexpr std::string_view Pallumo_Skill3_1_1 = "Pallumo_Skill3_1_1";
    static constexpr std::string_view Pallumo_Skill3_1_2 = "Pallumo_Skill3_1_2";
    static constexpr std::string_view Pallumo_Skill3_1_3 = "Pallumo_Skill3_1_3";
    static constexpr std::string_view Pallumo_Skill3_3_1 = "Pallumo_Skill3_3_1";
    static constexpr std::string_view Pallumo_Skill3_3_2 = "Pallumo_Skill3_3_2";
};

struct BattleTypeEnum {
    // Plain int constants rather than an enum, so they compare with a number from a table or
    // script without a cast. Zero matches neither value.
    static constexpr int PVE = 1;
    static constexpr int PVP = 2;
};

}  // namespace kage
