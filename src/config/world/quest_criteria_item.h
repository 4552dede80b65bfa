// What it takes to fulfil one criterion of a quest.
#pragma once

#include <cstdint>
#include <string>

#include "base/map.h"
#include "base/math.h"
#include "base/shared.h"

namespace kage {

// How many of each item or NPC, in the order of the cell.
using IdCounts = Map<int64_t, int>;

// Any of the items counts towards the number.
struct QuestCollectItem {
    // The order is that of the cell, and it matters where a single item stands for the whole list.
    List<int64_t> Items;
    int Count = 0;
};

// One entry of a flow cell, used both for where NPCs are born and for where they go.
struct QuestFlowScenePos {
    int SceneID = 0;
    Vector3 pos;
};

// One row of the criteria table. Most fields ending in Str, and panelInfo, keep their cell as text
// for the methods below, so a malformed cell shows up when a method is called and not when the
// table loads.
struct QuestCriteriaItem {
    int64_t ID = 0;
    uint8_t CriteriaType = 0;
    std::string TrackInfo;
    // Null, not an empty map, when the cell has no entries. The same holds for the other IdCounts
    // fields, so test them before use.
    Shared<IdCounts> KillNpcList;
    bool CreateNpcBelong = false;
    bool ShareNpc = false;
    int64_t TargetNpc = 0;
    int UseDist = 0;
    Shared<IdCounts> UseItem;
    int SceneID = 0;
    // Whole units: the fraction is cut off on load.
    float Radius = 0;
    // PositionStr and Position are read from the same cell, once as text and once parsed. Changing
    // one later leaves the other as it was. TargetNpcPosStr and TargetNpcPos are paired in the
    // same way.
    std::string PositionStr;
    Vector3 Position;
    std::string DialogID;
    Shared<IdCounts> RecoverItems;
    Shared<IdCounts> GiveItems;
    int64_t FlopNpc = 0;
    // Item ids parted by semicolons, then a comma and the one number they share.
    std::string CollectItemStr;
    Shared<IdCounts> ConvoyNpcList;
    // The lookups in QuestCriteriaData use the keys alone and ignore the counts.
    Shared<IdCounts> PassChapterSceneList;
    int ConvoyTime = 0;
    // Its cell separates the coordinates with semicolons, unlike the other positions of this row.
    Vector3 ConvoyBorn;
    int ConvoyCondition = 0;
    std::string TargetNpcPosStr;
    Vector3 TargetNpcPos;
    int cgID = 0;
    int GatherTime = 0;
    std::string btnListStr;
    int NeedGatherIndex = 0;
    // The panel's name, then optionally its tab and sub tab, parted by commas.
    std::string panelInfo;
    int CountHidden = 0;
    int TalkWhenReach = 0;
    std::string PanelDesc;
    int AnswerType = 0;
    int NeedAnswer = 0;
    int TotalAnswer = 0;
    int UseCustomPos = 0;
    std::string CustomType;
    int GatherIsShake = 0;
    int TeamFlag = 0;
    std::string GatherDescStr;
    int GatherDontHideObj = 0;
    std::string DoingBubbleStr;
    std::string GatherActionStr;
    int QteID = 0;
    int NotShowUpdateEffect = 0;
    bool NotAutoFight = false;
    bool NotFindPath = false;
    List<int64_t> DoingDisplayNpc;
    List<int64_t> DoingHideNpc;
    int AcceptTriggerStory = 0;
    std::string CollectItemDesc;
    std::string PromptMessage;
    std::string HaveNoSubmitItemDesc;
    std::string TaskBottomDesc;
    std::string GuidePanel;
    int64_t AdventureTeacherID = 0;
    std::string AdventureTalkStr;
    std::string Prefix;
    std::string PanelPrefix;
    std::string FindPathCondition;
    std::string FlowNpcStr;
    std::string FlowNpcTargetPosStr;
    bool FlowIsStart = false;
    std::string FlowNpcBornPosStr;
    std::string startStoryIDStr;
    std::string reachStoryIDStr;
    std::string waitStoryIDStr;
    int WaitStoryLoopTime = 0;
    std::string FlowDestoryNpcStr;
    bool IsWaitPlayer = false;
    std::string DestroyNpcEffectIDStr;

    // Each parses its text anew.
    PROPERTY Shared<QuestCollectItem> CollectItemList() const;
    PROPERTY List<std::string> GatherBtnList() const;
    PROPERTY List<std::string> GatherDesc() const;
    PROPERTY List<int> GatherAction() const;
    // Entries of the form "npc:text".
    PROPERTY List<std::string> DoingBubble() const;
    PROPERTY List<int64_t> AdventureTalkList() const;
    PROPERTY List<int64_t> FlowNpc() const;
    PROPERTY List<QuestFlowScenePos> FlowNpcTargetPos() const;
    PROPERTY List<QuestFlowScenePos> FlowNpcBornPos() const;
    PROPERTY List<int> StartStoryID() const;
    PROPERTY List<int> ReachStoryID() const;
    PROPERTY List<int> WaitStoryID() const;
    PROPERTY List<int64_t> FlowDestoryNpc() const;
    PROPERTY List<int> DestroyNpcEffectID() const;
    PROPERTY std::string panel() const;
    PROPERTY int panelTab() const;
    PROPERTY int panelSubTab() const;
};

}  // namespace kage
