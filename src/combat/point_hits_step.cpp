/*
 * Loads a step's hit schedule and timed shake from its parameter row, runs them on each RunHits
 * call and resets them at the end. Of a hit entry only the range id matters here; its step, damage
 * and effect id are ignored.
 */
#include "combat/point_hits_step.h"

#include "combat/step_helpers.h"
#include "combat/step_text.h"
#include "config/combat/skill_presentation_rows.h"
#include "unit/base/i_unit_object.h"

namespace kage {

void PointHitsStep::Hurt(int, int, int rangeId, int) {
    if (!CheckTarget(mPos, rangeId)) return;
    // Walks a copy, so that a search that refills mTargets during a turn cannot upset the loop.
    for (const Ref<IUnitObject>& unit : List<Ref<IUnitObject>>(mTargets)) {
        if (unit && unit->FightComponent) unit->Turn2Target(mPos);
    }
}

void PointHitsStep::StartHits() {
    // Clears the last use's values first, since a missing row or shake leaves them as they are.
    EndHits();
    if (!mStepParamInfo) return;
    mCompleteTime = StepSeconds(mStepParamInfo->ExuteTime);
    StartHitSchedule(mStepParamInfo->HurtParams, mParamsList, mCurrentParam);
    if (const std::optional<TimedShake> shake = ParseShakeCamera(mStepParamInfo->ShakeCamera)) {
        mShakeTime = shake->time;
        mShakeId = shake->shakeId;
    }
}

void PointHitsStep::RunHits() {
    RunHitSchedule(*this, mParamsList, mCurrentParam, TimedShake{mShakeTime, mShakeId}, mShakePlayed,
                   [this](const HurtEntry& entry) { Hurt(entry.step, entry.damage, entry.rangeId, entry.effectId); });
}

void PointHitsStep::EndHits() {
    mParamsList.Clear();
    mCurrentParam.clear();
    mCompleteTime = mShakeTime = 0;
    mShakeId = 0;
    mShakePlayed = false;
}

}  // namespace kage
