// Every kind of NPC that the server can place, by its config id.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "config/combat/skill_rows.h"
#include "config/core/bin_xml.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

// ScaleMode and ScaleEffect are percentages; BreakTime is in seconds.
struct NpcItem {
    int64_t ID = 0;
    uint8_t IsKillStar = 0;
    std::string Script;
    std::string NamePrefix;
    std::string Resource;
    std::string ResourceB;
    float BreakTime = 0;
    List<std::string> TriggerType;
    std::string Photo;
    uint8_t NpcType = 0;
    int Level = 0;
    float RunSpeed = 0;
    uint8_t WarNpcType = 0;
    int WarSealType = 0;
    int WarSealMaxNum = 0;
    int WarChargeMaxNum = 0;
    float SpringRange = 0;
    int PartnerID = 0;
    float DoubleTestRange = 0;
    std::string GatherIconName;
    std::string GatherOverPanel;
    uint8_t GatherType = 0;
    std::string Smash;
    uint8_t GatherItemType = 0;
    int SocialActionId = 0;
    int ToolType = 0;
    int ToolLevelLimit = 0;
    int CostVigour = 0;
    int CostDurability = 0;
    Shared<List<int>> Itemid;
    std::string InteractiveAction;
    int InteractiveBubble = 0;
    Shared<List<int64_t>> TaskIds;
    Shared<List<std::string>> TalkFontIds;
    uint8_t CarryType = 0;
    int64_t SpecialSkillId = 0;
    int FireEffect = 0;
    uint8_t CollideRadius = 0;
    bool IsCollide = false;
    int Radius = 0;
    int64_t SkillStr = 0;
    int DropID = 0;
    int BornEffect = 0;
    int DeadEffect = 0;
    int DestroyEffect = 0;
    int EventLoadEffect = 0;
    int Weapon = 0;
    int PatrolSpeed = 0;
    uint16_t ScaleMode = 0;
    uint16_t ScaleEffect = 0;
    int Sound = 0;
    int Quality = 0;
    std::string TextPhoto;
    std::string NinjaTrainPhoto;
    float LockScale = 0;
    float LockOffset = 0;
    int GuideNpcType = 0;
    bool IsBigBoss = false;
    bool CanBeLocked = false;
    bool DeadCantDisplace = false;
    bool IsNeedHate = false;
    bool Level5Hide = false;
    uint8_t Taplogo = 0;
    int Fixed = 0;
    int BossCameraId = 0;
    float HitRadius = 0;
    uint8_t MonsterType = 0;
    bool BossHUD = false;
    uint8_t Proficiency = 0;
    bool LowYield = false;
    int64_t ConcernFuncId = 0;
    std::string QuestLimitStr;

    PROPERTY List<int64_t> QuestLimit() const;
};

struct TrapNpcItem {
    int64_t ID = 0;
    int DestroyEffect = 0;
};

// One item that an NPC can be gathered for.
struct GatherNpcData {
    int npcID = 0;
    int itemID = 0;
    int Proficiency = 0;
    bool LowYield = false;
};

class NpcData : public IConfigData {
public:
    // Adds the NPCs of these row nodes to those there are, a repeated id replacing the row before it.
    static void SetNpcDataDic(const List<BinXmlNode>& rows);
    static Shared<NpcItem> GetNpcItem(int64_t id);
    static int GetToolLevelLimit(int64_t id);
    static std::string GetNinjaTrainPhotoById(int64_t id);
    static std::string GetTextPhotoById(int64_t id);
    static RowList<GatherNpcData> GetNpcItemsByToolType(int toolType);
    static Shared<TrapNpcItem> GetTrapNpcItem(int64_t id);
    static Shared<NpcSkillPak> GetNpcSkillPak(int64_t id);
    static void InitNpcSkillPak() {}

    static inline RowMap<int64_t, NpcItem> mNpcDic;
    static inline RowMap<int64_t, TrapNpcItem> mTrapNpcDic;
    static inline RowMap<int64_t, NpcSkillPak> mNpcSkillPakDic;

private:
    void Declare(Table& table) const override;
};

// A chapter's door: ID is the chapter.
struct FunNpcItem {
    int ID = 0;
    int64_t NpcId = 0;
    Vector3 pos;
};

// BubbleIds pair with TalkFontIds, the keywords that call them up.
struct FunctionNpcItem {
    int64_t NpcId = 0;
    std::string Script;
    float SpringRange = 0;
    std::string Resource;
    float MoveSpeed = 0;
    Shared<List<std::string>> TalkFontIds;
    Shared<List<std::string>> BubbleIds;
    std::string NpcFunctionName;
    int CantTalk = 0;
    int NotQuit = 0;
    float TaskTriggerRadius = 0;
    int ChatButton = 0;
    std::string HitAction;
    int WorldCGID = 0;
};

// The NPCs that a player talks to.
class FuncNpcData : public IConfigData {
public:
    // Also empties the list of NoShadowNpcData.
    void Clear() override;

    static Shared<FunctionNpcItem> GetFunctionNpcItem(int64_t npcId);
    static bool HasDoorNpc(int64_t npcId);
    // The chapter that the NPC is the door of, or -1.
    static int GetFuncNpcOpen(int64_t npcId);
    static Vector3 GetFuncNpcPos(int64_t npcId);

    static inline RowMap<int64_t, FunNpcItem> mFuncNpcDic;
    static inline RowMap<int64_t, FunctionNpcItem> mFunctionNpcDic;

private:
    void Declare(Table& table) const override;
};

struct NoShadowNpcInfo {
    int64_t ID = 0;
    bool NoCastShadow = false;
};

// It has no file: the two tables above fill it, and the first row to name an id decides.
class NoShadowNpcData : public IConfigData {
public:
    void Clear() override;

    static Shared<NoShadowNpcInfo> GetInfoByCfgID(int64_t id);

    static inline RowMap<int64_t, NoShadowNpcInfo> mNpcShadowDic;
};

}  // namespace kage
