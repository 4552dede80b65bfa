// The steps of stories, and the lines of NPCs' dialogues.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"
#include "net/transport/obj_id.h"

namespace kage {

// A cutscene or a speech bubble. NpcId 0 is the player; Time and BubbleLateTime are in seconds.
struct StoryItem {
    int ID = 0;
    int NoComplete = 0;
    uint8_t Type = 0;
    std::string Path;
    int NpcId = 0;
    ObjID objId;
    std::string Content;
    List<int> NextID;
    int BossSound = 0;
    int Skip = 0;
    uint8_t Pause = 0;
    float Time = 0;
    std::string EmojiName;
    Vector3 Position;
    std::string Action;
    int delay = 0;
    int nextBB = 0;
    bool isSkill = false;
    bool needSynchronous = false;
    std::string cgCameraName;
    uint8_t ContentPit = 0;
    int whetherDisplay = 0;
    int KillThreshold = 0;
    int waitTime = 0;
    int BubbleLateTime = 0;
    std::string CgPicture;
    uint8_t Lan = 0;
    bool PopViewStatus = false;
};

class StoryData : public IConfigData {
public:
    static Shared<StoryItem> GetStoryItem(int id);

    static inline RowMap<int, StoryItem> mConfigDic;

private:
    void Declare(Table& table) const override;
};

struct TalkDataItem {
    int ID = 0;
    std::string Content;
    std::string Name;
    int Audio = 0;
    std::string BGMusic;
    std::string ButtonText;
    std::string ActionName;
    float ActionTime = 0;
    int64_t ConfigID = 0;
    uint8_t FocusPlayer = 0;
    uint8_t IsSomeNpc = 0;
    std::string CameraMode;
    uint8_t ModelPlace = 0;
    std::string CameraRotation;
    bool BanNextStep = false;
    bool LookPlayer = false;
};

// A talk is all the rows whose id is written the same way.
class TalkData : public IConfigData {
public:
    static Shared<RowList<TalkDataItem>> GetTalkItemList(std::string_view talkID);

    static inline RowGroups<std::string, TalkDataItem> mTalkDataDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
