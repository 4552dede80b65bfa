// A form that a player takes by changing role or mounting a carrier, with its own skills and combat screen. A skill id
// of 0 hides its button.
#pragma once

#include <cstdint>
#include <string>

#include "base/list.h"
#include "base/math.h"
#include "base/shared.h"

namespace kage {

struct ChangeRoleData {
    // The model id of the form.
    int64_t Id = 0;
    int64_t ChangeSkillId = 0;
    // SkillList, joined by commas.
    std::string Skills;
    bool IsQuitCR = false;
    bool IsNature = false;
    int64_t CRBuff = 0;
    // Read by position: four attacks, the roll, the replacement, the dash, four skills and the backward roll.
    List<int64_t> SkillList;
    int64_t Attack01 = 0;
    int64_t Attack02 = 0;
    int64_t Attack03 = 0;
    int64_t Attack04 = 0;
    int64_t Roll = 0;
    int64_t ReplaceSkill = 0;
    int64_t Dash = 0;
    int64_t BackRoll = 0;
    bool IsPartner = false;
    int64_t Skill01 = 0;
    int64_t Skill02 = 0;
    int64_t Skill03 = 0;
    int64_t Skill04 = 0;
    int64_t TakeOffSkill = 0;
    bool IsNoAngry = false;
    bool IsNoGod = false;
    bool IsNoJump = false;
    bool IsNoFastRun = false;
    bool IsNoPartner = false;
    bool IsNoDrug = false;
    uint8_t ShowSkillCount = 0;
    std::string IconName;
    Vector3 Scale;
    Vector3 LookAtPoint;
    // The distance from which a carrier can be mounted.
    float GetOnRange = 0;
    // The character controller in this form.
    Vector3 CtrlCenter;
    float CtrlRadius = 0;
    int64_t GreySkill = 0;
    Shared<List<std::string>> HideTransList;
};

}  // namespace kage
