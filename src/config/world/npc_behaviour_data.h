// What NPCs say and offer, and the NPCs that only the client knows, with the paths they walk.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct DefaultTalkItem {
    // A text's key.
    std::string defaultTalk;
    int sound = 0;
    std::string ActionName;
    float ActionTime = 0;
};

struct FuncNpcOptionItem {
    int64_t npcID = 0;
    int type = 0;
    int storyID = 0;
    int bubbleRange = 0;
    int bubbleCD = 0;
    std::string SpeakTimeStr;
    int probability = 0;
    std::string defaultTalkStr;
    Shared<RowList<DefaultTalkItem>> dtalkList;
    std::string bubbleTalkStr;
    Shared<RowList<DefaultTalkItem>> talkList;
    std::string functionID;

    // The seconds between two bubbles. A bound that is no number throws.
    PROPERTY float SpeakMinTime() const;
    PROPERTY float SpeakMaxTime() const;
    // Parsed at the first reading; nothing for an empty cell.
    PROPERTY Shared<RowList<DefaultTalkItem>> defaultTalk();
    PROPERTY Shared<RowList<DefaultTalkItem>> bubbleTalk();
    PROPERTY List<int> funcID() const;
};

struct NpcFunctionItem {
    int funcID = 0;
    std::string name;
    int Type = 0;
    std::string SubType;
    int oneFuncOpen = 0;
    int MarryStep = 0;
    int ShowTips = 0;
    std::string Icon;
    uint16_t ActID = 0;
};

class FuncNpcOptionData : public IConfigData {
public:
    // Forgets the functions even if their file is missing.
    void Init() override;

    static Shared<FuncNpcOptionItem> GetNpcFunctionOption(int64_t npcId);
    static Shared<DefaultTalkItem> RandomDefaultTalk(int64_t npcId);
    static Shared<DefaultTalkItem> RandomBubbleTalk(int64_t npcId);
    static Shared<NpcFunctionItem> GetFunctionItem(int functionId);

    static inline RowMap<int64_t, FuncNpcOptionItem> mFuncNpcOptionDic;
    static inline RowMap<int, NpcFunctionItem> mNpcFunctionDic;

private:
    void Declare(Table& table) const override;
};

// BornRotation is in degrees. The lower quality settings leave out NPCs by their Weight.
struct ClientCreateNpcInfo {
    int64_t ID = 0;
    int64_t NpcID = 0;
    int SceneID = 0;
    std::string Script;
    Vector3 BornPos;
    Vector3 AroundPos;
    float AroundSpeed = 0;
    Vector3 BornRotation;
    int64_t PathID = 0;
    int PatrolMode = 0;
    int Weight = 0;
};

// ResetTime is the rest at the point, in milliseconds.
struct PatrolPathInfo {
    int64_t StepID = 0;
    Vector3 Pos;
    int64_t ResetTime = 0;
};

class ClientCreateNpcData : public IConfigData {
public:
    static Shared<RowList<ClientCreateNpcInfo>> GetNpcListBySceneID(int sceneId);
    static Shared<RowList<PatrolPathInfo>> GetPathListByID(int64_t pathId);

    static inline RowGroups<int64_t, ClientCreateNpcInfo> mClientCreateNpcDic;
    static inline RowGroups<int64_t, PatrolPathInfo> mPatrolPathDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
