/*
 * Binds the columns of the two quick-time event files to row fields and answers lookups in the
 * static containers they fill. Declare groups the step rows under their QteID and keys the event
 * rows one by one by QteEventID. The getters read those same statics, so they have nothing to find
 * until the tables are loaded. A null result means that no row matched.
 */
#include "config/combat/qte_data.h"

#include "base/numbers.h"
#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<QteData> kStaged;

void QteData::Declare(Table& table) const {
    // Many rows may share a QteID, so they are gathered into groups rather than treated as
    // repeats. NoEventDis is the one column with an extra step: it is read as a float and passed
    // through Truncate before it is stored.
    table.File<QteStepInfo>("qte")
        .Column(&QteStepInfo::QteID, "QteID")
        .Column(&QteStepInfo::Step, "Step")
        .Column(&QteStepInfo::Type, "Type")
        .Column(&QteStepInfo::ChangeCamera, "ChangeCamera")
        .Column(&QteStepInfo::CameraPos, "CameraPos", Vector3Of())
        .Column(&QteStepInfo::Action, "Action")
        .Column(&QteStepInfo::DoingAction, "DoingAction")
        .Column(&QteStepInfo::Effect, "Effect", ListOf<std::string>(','))
        .Column(&QteStepInfo::DoingEffect, "DoingEffect", ListOf<std::string>(','))
        .Column(&QteStepInfo::NeedComboNextStep, "NeedComboNextStep")
        .Column(&QteStepInfo::Time, "Time")
        .Column(&QteStepInfo::CgID, "CgID")
        .Column(&QteStepInfo::TriggerNpcID, "TriggerNpcID")
        .Column(&QteStepInfo::NeedDeleteDoingEffect, "NeedDeleteDoingEffect")
        .Column(&QteStepInfo::MaxStartOffset, "MaxStartOffset")
        .Column(&QteStepInfo::MinStartOffset, "MinStartOffset")
        .Column(&QteStepInfo::MinTime, "MinTime")
        .Column(&QteStepInfo::MaxTime, "MaxTime")
        .Column(&QteStepInfo::OverCGId, "OverCGId")
        .Column(&QteStepInfo::EventList, "EventList", ListOf<int>(','))
        .Column(&QteStepInfo::MinRunSpeed, "MinRunSpeed")
        .Column(&QteStepInfo::MaxRunSpeed, "MaxRunSpeed")
        .Column(&QteStepInfo::EventRatio, "EventRatio")
        .Column(&QteStepInfo::RollMoveDelta, "RollMoveDelta")
        .Column(&QteStepInfo::TargetPos, "TargetPos", Vector3Of())
        .Column(&QteStepInfo::RatioPower, "RatioPower")
        .Column(&QteStepInfo::PowerAspeed, "PowerAspeed")
        .Column(&QteStepInfo::TiltedRatio, "TiltedRatio")
        .Column(&QteStepInfo::BtnPower, "BtnPower")
        .Column(&QteStepInfo::GravityRatio, "GravityRatio")
        .Column(&QteStepInfo::NoEventDis, "NoEventDis",
                As<float>().Then([](float distance) { return Truncate(distance); }))
        .Column(&QteStepInfo::FailCanSkip, "FailCanSkip")
        .IntoGroups(mQteStepDic, &QteStepInfo::QteID);

    // Here an id stands for one row, so a second row with the same QteEventID falls under the
    // Reject policy instead of joining a group.
    table.File<QteEventInfo>("qte_event")
        .Column(&QteEventInfo::QteEventID, "QteEventID")
        .Column(&QteEventInfo::Effect, "Effect")
        .Column(&QteEventInfo::Time, "Time")
        .Column(&QteEventInfo::Type, "Type")
        .Column(&QteEventInfo::LeftTips, "LeftTips")
        .Column(&QteEventInfo::RightTips, "RightTips")
        .Column(&QteEventInfo::OffsetPos, "OffsetPos", Vector3Of())
        .Column(&QteEventInfo::OffsetRotation, "OffsetRotation", Vector3Of())
        .Column(&QteEventInfo::Power, "Power")
        .Into(mQteEventDic, &QteEventInfo::QteEventID, OnRepeat::Reject);
}

Shared<QteStepInfo> QteData::GetQteStepInfo(int64_t qteId, int step) {
    const Shared<RowList<QteStepInfo>> steps = mQteStepDic.Get(qteId);
    // Step is compared by value and is not an index: in a group with Steps 1 and 2, asking for 2
    // gives the second row. An unknown QteID leaves the group null, which must be tested before it
    // is dereferenced.
    return steps ? FirstRow(*steps, [=](const QteStepInfo& row) { return row.Step == step; }) : nullptr;
}

Shared<QteStepInfo> QteData::GetNpcTriggerQteStepInfo(int64_t npcID) {
    for (const auto& [id, steps] : mQteStepDic) {
        // Only row 0 of a group is tested, so an NPC named on a later step is not found. This
        // walks every sequence in the worst case.
        if (Shared<QteStepInfo> first = steps->Get(0); first && first->TriggerNpcID == npcID) return first;
    }
    return nullptr;
}

Shared<QteEventInfo> QteData::GetQteEventByID(int eventID) { return mQteEventDic.Get(eventID); }

}  // namespace kage
