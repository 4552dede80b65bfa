// The bell contest between two camps in the small-battle scenes. Its panels are scripted; this gives them the
// requests to the server, a cache of what the server said, the contest's client events and the ready-panel text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/list.h"
#include "base/shared.h"

namespace kage {

class VarList;

// One member of the contest.
struct LingdangTeamData {
    LingdangTeamData() = default;
    LingdangTeamData(int64_t rguid, std::string memName, int score, int camp, int job, int sex, int level, int fightVal,
                     int skillGenre, int status, std::string path)
        : rguid(rguid),
          memName(std::move(memName)),
          score(score),
          camp(camp),
          job(job),
          sex(sex),
          level(level),
          fightVal(fightVal),
          skillGenre(skillGenre),
          status(status),
          path(std::move(path)) {}

    static constexpr int SMALL_CAMP_LEFT = 1;
    static constexpr int SMALL_CAMP_RIGHT = 2;
    static constexpr int SF_PLAYER_STATE_ONLINE = 0;
    static constexpr int SF_PLAYER_STATE_OFFLINE = 1;
    static constexpr int SF_PLAYER_STATE_LEAVE = 2;

    int64_t rguid = 0;
    std::string memName;
    int score = 0;
    int camp = 0;
    int job = 0;
    int sex = 0;
    int level = 0;
    int fightVal = 0;
    int skillGenre = 0;
    int status = 0;
    // The head icon's sprite.
    std::string path;
};

// A member's new score or state.
struct UpdateLingdangData {
    UpdateLingdangData() = default;
    UpdateLingdangData(int64_t rguid, int score) : rguid(rguid), score(score) {}

    int64_t rguid = 0;
    int score = 0;
};

// What the server said of the contest, for the whole process.
struct LingdangCacheData {
    // The last member list; none before the first.
    static inline Shared<List<Shared<LingdangTeamData>>> initData;
    // The updates heard while the bell panel was not loaded, oldest first, since the last member list; a script
    // drains it.
    static inline Shared<List<Shared<UpdateLingdangData>>> updateData = MakeShared<List<Shared<UpdateLingdangData>>>();
    // Kept across contests until a member list names the local player.
    static inline int myCamp = -1;
    static inline int64_t sTime = 0;
    static inline int64_t aTime = 0;
    static inline int64_t eTime = 0;
    // Server seconds until which the ready panel is offered.
    static inline int64_t pTime = 0;
    static inline int64_t finishTime = 0;
};

// The sub-messages of the server's small-fight message.
enum class SmallFightMode : int {
    S2C_SMALL_FIGHT_BATTLE_INFO = 0,
    S2C_SMALL_FIGHT_UPDATE_SCORE = 1,
    S2C_SMALL_FIGHT_PLAYER_STATE = 2,
    S2C_SMALL_FIGHT_TIME_END = 3,
    S2C_SMALL_FIGHT_FINISH = 4,
    S2C_SMALL_FIGHT_DEL_MEMBER = 5,
    S2C_SMALL_FIGHT_WAIT_INFO = 6,
};

class LingdangDataProvider {
public:
    static constexpr int C2S_SMALL_FIGHT_APPLY_FIGHT = 0;
    static constexpr int C2S_SMALL_FIGHT_EXIT = 1;
    static constexpr int C2S_SMALL_FIGHT_USE_SKILL = 2;
    static constexpr int PREPARE_PANEL_REFUSE = 0;
    static constexpr int PREPARE_PANEL_AGREE = 1;

    static void SignUp();
    static void ExitScene();
    static void UseSkillInLingdang(int slot);
    // PREPARE_PANEL_AGREE or PREPARE_PANEL_REFUSE.
    static void Ready(int flag);

    // Whether the last member list has that member in the local player's camp.
    static bool isMyCamp(int64_t rguid);
    static bool isRole(std::string_view name);
    // One small-fight message as the scripts receive it.
    static void OnSmallFightData(const VarList& args);
    // The left camp's text, "#", the right camp's.
    static std::string GetStringData(const List<Shared<LingdangTeamData>>& members);
    // "rguid:name:sex:job:level:power:genre," for each member in order.
    static std::string ParseString(const List<Shared<LingdangTeamData>>& members);
};

}  // namespace kage
