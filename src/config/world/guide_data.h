// The tutorials that scripts lead the player through, step by step.
#pragma once

#include <cstdint>
#include <string>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

// One step of a guide. The starting values below are what a step has before its row is read.
struct GuideStepData {
    int stepId = 0;
    int nextGuideId = 0;
    // A number and not a flag: it is read without Flag(), unlike closeViewFinish and stopGuide.
    uint8_t isHightLight = 0;
    std::string prefabName;
    std::string path;
    std::string childPath;
    uint8_t childPathType = 0;
    std::string tipPath;
    uint8_t guideType = 0;
    uint8_t eventType = 0;
    uint8_t tipType = 0;
    int sortOrder = 0;
    int jumpStepId = 0;
    std::string tip;
    uint8_t tipState = 0;
    std::string tipPosStr;
    std::string effectPosStr;
    uint8_t direction = 0;
    uint8_t sendMessage = 0;
    bool closeViewFinish = false;
    uint8_t specialType = 0;
    uint8_t specialStep = 0;
    uint8_t delayBegin = 0;
    // Has no column in the table, so a loaded step starts with false.
    bool isBegin = false;
    int CGId = 0;
    std::string bubbleContent;
    uint8_t bubbleRoleIconType = 0;
    int64_t bubbleNpcId = 0;
    // Read as a whole number despite its type, so the table cannot give half a unit.
    float bubbleTime = 0;
    std::string arrowPosStr;
    std::string extraImageName;
    uint8_t extraDirection = 0;
    std::string effectName;
    std::string otherEffectName;
    std::string openPanelParam;
    uint8_t activityId = 0;
    uint8_t checkConditioned = 0;
    // Holds 0 to 255 only, while stepId and jumpStepId are int; a step with a larger id cannot be
    // named here.
    uint8_t gotoStepId = 0;
    bool stopGuide = false;
    std::string checkParam;
    int paramNum = 0;
    uint8_t waitFrames = 0;
    int executeFrames = 0;
    float minPosX = 0;
    float maxPosX = 0;
    uint8_t addPanelHideTween = 0;
    std::string needItemIdStr;
    std::string showPanelName;
    std::string targetBtnName;
};

// For a skill's guide, keyValue is the skill.
struct GuideItemData {
    int guideId = 0;
    int mainType = 0;
    int subType = 0;
    int64_t keyValue = 0;
    std::string mainPanelName;
    int nextGuideId = 0;
    int finishGuideId = 0;
    bool onLineFinish = false;
    bool switchSceneFinish = false;
    // Owned by the guide and filled from its nested Step elements.
    RowList<GuideStepData> stepData;
};

class GuideData : public IConfigData {
public:
    static Shared<GuideItemData> GetGuideItemDataByGuideId(int guideId);
    static Shared<GuideItemData> GetGuideItemDataBySkillId(int64_t skillid);

    // Keyed by guideId; a search by keyValue has to walk it.
    static inline RowMap<int, GuideItemData> mGuideDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
