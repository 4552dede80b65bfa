/*
 * Loads function_guide_config into one static map of guides, each of which carries its own list of
 * steps. Declare first describes how a step is read, then hands that description to the guide's,
 * so the steps are stored inside their guide and have no map of their own. One query goes straight
 * to a guide by its id, while the other searches all guides for a key value. Both read the map
 * that loading fills, and neither starts a load itself.
 */
#include "config/world/guide_data.h"

#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<GuideData> kStaged;

void GuideData::Declare(Table& table) const {
    // Describes the nested Step elements only; nothing is stored until the description is passed
    // to Children below. Position columns such as TipPos, EffectPos and ArrowPosDelta are kept as
    // raw text, so a badly written position does not show up here but where the text is parsed.
    // Three columns are read as a narrower type than their field: BubbleNpcId and BubbleTime as
    // int, ExecuteFrames as uint8_t. Widening those fields alone would not widen what the table
    // can hold.
    const auto steps = TableFile<GuideStepData>("Step")
                           .Column(&GuideStepData::stepId, "StepId")
                           .Column(&GuideStepData::nextGuideId, "NextGuideID")
                           .Column(&GuideStepData::isHightLight, "IsHightLight")
                           .Column(&GuideStepData::prefabName, "PrefabName")
                           .Column(&GuideStepData::path, "Path")
                           .Column(&GuideStepData::childPath, "ChildPath")
                           .Column(&GuideStepData::childPathType, "ChildPathType")
                           .Column(&GuideStepData::tipPath, "TipPath")
                           .Column(&GuideStepData::guideType, "GuideType")
                           .Column(&GuideStepData::eventType, "EventType")
                           .Column(&GuideStepData::tipType, "TipType")
                           .Column(&GuideStepData::sortOrder, "SortOrder", 1)
                           .Column(&GuideStepData::jumpStepId, "JumpStepId")
                           .Column(&GuideStepData::tip, "Tip")
                           .Column(&GuideStepData::tipState, "TipState")
                           .Column(&GuideStepData::tipPosStr, "TipPos")
                           .Column(&GuideStepData::effectPosStr, "EffectPos")
                           .Column(&GuideStepData::direction, "Direction")
                           .Column(&GuideStepData::sendMessage, "SendMessage")
                           .Column(&GuideStepData::closeViewFinish, "CloseViewFinish", Flag())
                           .Column(&GuideStepData::specialType, "SpecialType")
                           .Column(&GuideStepData::specialStep, "SpecialStep")
                           .Column(&GuideStepData::delayBegin, "DelayBegin")
                           .Column(&GuideStepData::CGId, "CGId")
                           .Column(&GuideStepData::bubbleContent, "BubbleContent")
                           .Column(&GuideStepData::bubbleRoleIconType, "BubbleRoleIconType")
                           .Column(&GuideStepData::bubbleNpcId, "BubbleNpcId", As<int>())
                           .Column(&GuideStepData::bubbleTime, "BubbleTime", As<int>())
                           .Column(&GuideStepData::arrowPosStr, "ArrowPosDelta")
                           .Column(&GuideStepData::extraImageName, "ExtraImage")
                           .Column(&GuideStepData::extraDirection, "ExtraDirection")
                           .Column(&GuideStepData::effectName, "EffectName")
                           .Column(&GuideStepData::otherEffectName, "OtherEffectName")
                           .Column(&GuideStepData::openPanelParam, "OpenPanelParam")
                           .Column(&GuideStepData::activityId, "ActivityId")
                           .Column(&GuideStepData::checkConditioned, "CheckConditioned")
                           .Column(&GuideStepData::gotoStepId, "GotoStepId")
                           .Column(&GuideStepData::stopGuide, "StopGuide", Flag())
                           .Column(&GuideStepData::checkParam, "CheckParam")
                           .Column(&GuideStepData::paramNum, "ParamNum")
                           .Column(&GuideStepData::waitFrames, "WaitFrames")
                           .Column(&GuideStepData::executeFrames, "ExecuteFrames", As<uint8_t>())
                           .Column(&GuideStepData::minPosX, "MinPosX")
                           .Column(&GuideStepData::maxPosX, "MaxPosX")
                           .Column(&GuideStepData::addPanelHideTween, "AddPanelHideTween")
                           .Column(&GuideStepData::needItemIdStr, "NeedItemId")
                           .Column(&GuideStepData::showPanelName, "ShowPanelName")
                           .Column(&GuideStepData::targetBtnName, "TargetBtnName");
    // Guides are taken from the Property elements under Object. The steps travel with their guide,
    // so when a guideId occurs twice, the guide that replaces the other brings its own steps and
    // the two lists are not merged.
    table.File<GuideItemData>("function_guide_config")
        .At("Object/Property")
        .Column(&GuideItemData::guideId, "GuideID")
        .Column(&GuideItemData::mainType, "MainType")
        .Column(&GuideItemData::subType, "SubType")
        .Column(&GuideItemData::keyValue, "KeyValue")
        .Column(&GuideItemData::mainPanelName, "MainPanelName")
        .Column(&GuideItemData::nextGuideId, "NextGuideID")
        .Column(&GuideItemData::finishGuideId, "FinishGuideId")
        .Column(&GuideItemData::onLineFinish, "OnLineFinish", Flag())
        .Column(&GuideItemData::switchSceneFinish, "SwitchSceneFinish", Flag())
        .Children(&GuideItemData::stepData, steps)
        .Into(mGuideDic, &GuideItemData::guideId, OnRepeat::Replace);
}

// Reaches the steps too, through stepData of the guide that is returned.
Shared<GuideItemData> GuideData::GetGuideItemDataByGuideId(int guideId) { return mGuideDic.Get(guideId); }

Shared<GuideItemData> GuideData::GetGuideItemDataBySkillId(int64_t skillid) {
    // Compares keyValue alone, without a look at mainType or subType. A guide of another kind with
    // the same number would match as well, and a skillid of 0 matches a guide whose keyValue is 0.
    // This walks the map, so it costs more than the lookup by guideId.
    return FirstRow(mGuideDic, [=](const GuideItemData& guide) { return guide.keyValue == skillid; });
}

}  // namespace kage
