/*
 * Loads the constants as texts, turns a fixed set of them into typed fields right after, and
 * parses two lists only when they are first asked for. DeriveConstants runs once the constants are
 * in mGameDataDic and drops the cached MirrorNpcName list, as Clear does, so that list follows the
 * loaded text. The shuriken positions are cached apart and stay until shutdown. Scenes go into
 * their own dictionary, from the staged load or from a document handed to ParseSceneXml.
 */
#include "config/core/game_data.h"

#include <limits>

#include "base/log.h"
#include "common/global_data.h"
#include "common/interfaces/i_game_scene_manager.h"
#include "config/core/table.h"
#include "engine/core/engine.h"
#include "engine/core/installed.h"

namespace kage {

using namespace cells;
using SceneInfo = GameDefine::SceneInfo;

const StagedTable<GameData> kStaged;

namespace {

// What GetPositions serves once it has read a list.
Shared<List<Vector2>> gShurikenPositions;
const FrameSystem gForget(FramePhase::Shutdown, [] { gShurikenPositions = nullptr; });

// The type of the fallback decides how the text is parsed: 3.0f reads a float and 15 an int.
template <class T>
T Constant(std::string_view key, T fallback) {
    return ReadNumber(GameData::mGameDataDic.Get(key), fallback);
}

// The numbers of a constant such as "1,2,3". One that is malformed is logged, and has none.
template <class T>
List<T> NumbersOf(std::string_view key) {
    // Strict makes a bad piece throw, so "1,x,3" gives an empty list and not 1 and 3.
    try {
        return ListOf<T>(',', Strict<T>())(GameData::mGameDataDic.Get(key));
    } catch (const Error& error) {
        Log::Error("game constant {}: {}", key, error.what());
        return {};
    }
}

// Both files fill one dictionary, so an id has to be unique across the two. isAutoFight is the
// reverse of its column: a 1 in the file makes it false.
TableFile<SceneInfo> SceneFile() {
    return TableFile<SceneInfo>("scene")
        .ContinuedIn("scene_battle")
        .Column(&SceneInfo::mId, "ID")
        .Column(&SceneInfo::mName, "Name")
        .Column(&SceneInfo::maxPlayer, "MaxPlayer")
        .Column(&SceneInfo::mMiniMap, "MiniMap")
        .Column(&SceneInfo::mMapPath, "MapPath")
        .Column(&SceneInfo::mBgm, "Sound")
        .Column(&SceneInfo::mIsFightScene, "IsFightScene", Flag(1))
        .Column(&SceneInfo::isShowName, "IsShowName", Flag())
        .Column(&SceneInfo::sceneName, "SceneName")
        .Column(&SceneInfo::bgName, "BGName")
        .Column(&SceneInfo::LoadingType, "LoadingType")
        .Column(&SceneInfo::isAutoFight, "IsAutoFight", NonZero().Then(std::logical_not()))
        .Column(&SceneInfo::TabVisType, "TabVisType")
        .Column(&SceneInfo::AutoFightDistance, "AutoFightDistance")
        .Column(&SceneInfo::dayOrNight, "DayOrNight")
        .Column(&SceneInfo::Delivery, "Delivery")
        .Column(&SceneInfo::mAutoRender, "AutoRender", Flag())
        .Column(&SceneInfo::mEffectLow, "EffectLow", Flag())
        .Column(&SceneInfo::FindEnemyDistance, "FindEnemyDistance")
        .Column(&SceneInfo::SceneType, "SceneType")
        .Column(&SceneInfo::Type, "Type")
        .Column(&SceneInfo::mMainID, "MainId")
        .Column(&SceneInfo::isUseSocialAction, "UseSocialAction", Flag())
        .Column(&SceneInfo::isUsePartnerChange, "UsePartnerChange", Flag())
        .Column(&SceneInfo::ShowBeHurtEffect, "ShowBeHurtEffect", Flag())
        .Column(&SceneInfo::EffectMax, "EffectMax", std::numeric_limits<int>::max())
        .Column(&SceneInfo::NameDistance, "NameDistance", 10)
        .Column(&SceneInfo::NpcNameDistance, "NpcNameDistance", 10)
        .Column(&SceneInfo::FunIconDistance, "FunIconDistance", 20)
        .Into(GameData::mSceneInfoDic, &SceneInfo::mId, OnRepeat::LogError("GameData id exist, id : {}"));
}

}  // namespace

void GameData::Declare(Table& table) const {
    // The choice is made at each Declare, so a changed flag counts from the next Init.
    table.File(GlobalData::mGlobalXML ? "global" : "globaltest")
        .At("GameConfigs/GameConfigs/GameConfig")
        .Into(mGameDataDic, "Id", "Val", OnRepeat::Reject)
        .After(&DeriveConstants);

    table.Add(SceneFile());
}

// The fallbacks count once this has run; before that the initial values of the fields do. Without
// its constant, mAutoFightMaxDistance goes from 15 to 20.
void GameData::DeriveConstants() {
    mDeadHeightMax = Constant("DeadHeightMax", 3.0f);
    mDeadHeightMin = Constant("DeadHeightMin", 2.0f);
    mDeadActionPointTime = Constant("DeadActionPointTime", 0.1f);
    mDeadActionContinueTime = Constant("DeadActionContinueTime", 0.5f);
    mDeadActionDelayTime = Constant("DeadActionDelayTime", 0.5f);
    mAutoFightMaxDistance = Constant("AutoFightMaxDistance", 20.0f);
    // The type is named because a plain 6000 would make T an int.
    mSkillChargeTime = Constant<int64_t>("SkillChargeTime", 6000);
    mJoyPressAutoFightWait = Constant("JoyPressAutoFightWait", 15);
    mAttackAutoFightWait = Constant("AttackAutoFightWait", 30);
    GlobalData::ChatBtnLimLevel = Constant("ChatBtnLimLevel", 11);
    GlobalData::ContinuousSignAward = GetGameData("ContinuousSignAward");
    // A lookup made between Clear and this load would have cached an empty list.
    mModifyNames.reset();
}

void GameData::Clear() {
    IConfigData::Clear();
    mModifyNames.reset();
}

// A key that is there with an empty value gives an empty text, not nothing.
std::optional<std::string> GameData::GetGameData(std::string_view key) {
    const std::string* value = mGameDataDic.Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

Shared<List<Vector2>> GameData::GetPositions() {
    // Callers share this one list, so a change made by one shows for the others.
    if (gShurikenPositions) return gShurikenPositions;

    const auto positions = MakeShared<List<Vector2>>();
    const List<float> numbers = NumbersOf<float>("ShurikenPracticeLocation");
    // An odd count refuses the whole list. The empty one returned is not cached, so the next call
    // tries again.
    if (numbers.IsEmpty() || numbers.Count() % 2 != 0) {
        Log::Error("game constant ShurikenPracticeLocation must hold pairs of numbers");
        return positions;
    }
    // The text "1,2,3,4" becomes the points (1, 2) and (3, 4).
    for (int index = 0; index < numbers.Count(); index += 2) positions->Add({numbers[index], numbers[index + 1]});
    return gShurikenPositions = positions;
}

bool GameData::HasModifyNameByID(int64_t npcID) {
    if (!mModifyNames) mModifyNames = NumbersOf<int64_t>("MirrorNpcName");
    return mModifyNames->Contains(npcID);
}

void GameData::ParseSceneXml(const BinXmlNode& doc, std::string_view head) {
    SceneFile().KeptOnLoad().At(head).ReadRows(doc);
}

Shared<SceneInfo> GameData::GetSceneInfo(int sceneId) { return mSceneInfoDic.Get(sceneId); }

int GameData::GetSceneDataType() {
    if (!Installed<IGameSceneManager>::IsInstalled()) return 0;
    return FieldOf(GetSceneInfo(Installed<IGameSceneManager>::Get().GetSceneId()), &SceneInfo::Type);
}

}  // namespace kage
