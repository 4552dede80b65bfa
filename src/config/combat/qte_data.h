// The quick-time events that scripts run: the steps of each sequence, and the prompts that a step can show.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct QteStepInfo {
    int64_t QteID = 0;
    int Step = 0;
    int Type = 0;
    int ChangeCamera = 0;
    Vector3 CameraPos;
    std::string Action;
    std::string DoingAction;
    List<std::string> Effect;
    List<std::string> DoingEffect;
    int NeedComboNextStep = 0;
    int Time = 0;
    int CgID = 0;
    int64_t TriggerNpcID = 0;
    int NeedDeleteDoingEffect = 0;
    int MaxStartOffset = 0;
    int MinStartOffset = 0;
    float MinTime = 0;
    float MaxTime = 0;
    int OverCGId = 0;
    List<int> EventList;
    float MinRunSpeed = 0;
    float MaxRunSpeed = 0;
    float EventRatio = 0;
    float RollMoveDelta = 0;
    Vector3 TargetPos;
    int RatioPower = 0;
    float PowerAspeed = 0;
    float TiltedRatio = 0;
    int BtnPower = 0;
    float GravityRatio = 0;
    float NoEventDis = 0;
    int FailCanSkip = 0;
};

struct QteEventInfo {
    int QteEventID = 0;
    int64_t Effect = 0;
    float Time = 0;
    int Type = 0;
    std::string LeftTips;
    std::string RightTips;
    Vector3 OffsetPos;
    Vector3 OffsetRotation;
    float Power = 0;
};

class QteData : public IConfigData {
public:
    static Shared<QteStepInfo> GetQteStepInfo(int64_t qteId, int step);
    // The first step of the first sequence that begins with this NPC.
    static Shared<QteStepInfo> GetNpcTriggerQteStepInfo(int64_t npcID);
    static Shared<QteEventInfo> GetQteEventByID(int eventID);

    static inline RowGroups<int64_t, QteStepInfo> mQteStepDic;
    static inline RowMap<int, QteEventInfo> mQteEventDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
