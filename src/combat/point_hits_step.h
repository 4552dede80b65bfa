// A step whose hit schedule turns the units it finds around a point towards that point, until its execute time: the
// sword chain's impacts and the hero's first skill. It sends nothing to the server.
#pragma once

#include <string>

#include "base/list.h"
#include "base/math.h"
#include "combat/skill_step.h"

namespace kage {

class PointHitsStep : public ISkillStep {
public:
    // One hit entry: the units in the hit shape around mPos that can fight turn to face it.
    void Hurt(int step, int damage, int rangeId, int effectId);

    // The centre of the hits.
    Vector3 mPos;
    float mCompleteTime = 0;
    List<std::string> mParamsList;
    std::string mCurrentParam;
    float mShakeTime = 0;
    int mShakeId = 0;
    bool mShakePlayed = false;

protected:
    // Reads the execute time, the hit schedule and the timed shake from the parameter row; without it the step ends
    // at its first update.
    void StartHits();
    // The hit schedule of an update.
    void RunHits();
    // Forgets the schedule as a use ends; mPos stays.
    void EndHits();
};

}  // namespace kage
