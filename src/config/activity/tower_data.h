// The tower, whose floors are scenes of their own, and the questions of the quizzes held there and elsewhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

// One row of tower_scene. The map holds it under ID; SceneID and ActID are found by searching.
struct TowerItem {
    int64_t ID = 0;
    int SceneID = 0;
    int Floor = 0;
    int ActID = 0;
    // A single byte, as are the two below, so the table can hold only 0 to 255 here.
    uint8_t MinPlayer = 0;
    uint8_t MaxPlayer = 0;
    uint8_t TipStatus = 0;
    int64_t Power = 0;
    // What the player is led along.
    List<Vector3> Path;
};

// Loads at its first query.
class TowerData : public IConfigData {
public:
    static void CheckInited();
    static Shared<TowerItem> GetItemByID(int64_t id);
    static Shared<TowerItem> GetItemByActID(int actId);
    static Shared<TowerItem> GetItemBySceneID(int sceneId);

    static inline RowMap<int64_t, TowerItem> mConfigDic;
    // Shared by CheckInited and the table description, which sets it through MarksAfter; resetting
    // it alone would not empty the map.
    static inline bool mInited = false;

private:
    void Declare(Table& table) const override;
};

struct TowerHelpItem {
    int ID = 0;
    // The key of mConfigDic, so one row is kept per floor.
    int Floor = 0;
    int SkipNeed = 0;
    int HelpType = 0;
    int SkipLimit = 0;
    // Searched by GetNpcPic and GetNpcDes; several floors may name the same npc, and then the
    // first one found counts.
    int64_t HelpNpc = 0;
    std::string HelpNpcPic;
    std::string HelpNpcDes;
};

// Loads at its first query.
class TowerHelpData : public IConfigData {
public:
    static void CheckInited();
    // Takes a floor; a row's ID works only where the two numbers coincide.
    static Shared<TowerHelpItem> GetItemByID(int floor);
    static std::optional<std::string> GetNpcPic(int64_t npcId);
    static std::string GetNpcDes(int64_t npcId);

    static inline RowMap<int, TowerHelpItem> mConfigDic;
    static inline bool mInited = false;

private:
    void Declare(Table& table) const override;
};

struct TowerQuestionHelpItem {
    int ID = 0;
    int A = 0;
    int B = 0;
    int C = 0;
};

// Read once, when a script asks.
class TowerQuestionHelpData {
public:
    // Has to be called before GetItemByID, which does not load on its own.
    static void Init();
    static bool HasLoaded() { return mHasLoaded; }
    static Shared<TowerQuestionHelpItem> GetItemByID(int id);

    static inline RowMap<int, TowerQuestionHelpItem> mConfigDic;
    static inline bool mHasLoaded = false;
};

struct GameQuestionItem {
    int ID = 0;
    std::string question;
    int AnswerType = 0;
    int Time1 = 0;
    int Time2 = 0;
    std::string A;
    std::string B;
    std::string C;
    std::string D;
    // The number that questions are looked up by; ID is only carried along.
    int QuestionNO = 0;
    std::string AnswerGroup;
};

// Has no flag and no load at query, so its rows are there only once the table has been loaded.
class GameQuestionData : public IConfigData {
public:
    static Shared<GameQuestionItem> GetItemByID(int questionNo);

    static inline RowMap<int, GameQuestionItem> mConfigDic;

private:
    void Declare(Table& table) const override;
};

struct GameQuestionDynamicItem {
    int ID = 0;
    int QuestionNO = 0;
    int AnswerType = 0;
    std::string Des;
    int Time1 = 0;
    int Time2 = 0;
};

// Loads at its first query.
class GameQuestionDynamic : public IConfigData {
public:
    // Loads the table if needed, then looks up by QuestionNO and not by ID.
    static Shared<GameQuestionDynamicItem> GetItemByID(int questionNo);

    static inline RowMap<int, GameQuestionDynamicItem> mConfigDic;
    static inline bool mInited = false;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
