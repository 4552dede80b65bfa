// The escorts of quest steps: NPCs that exist on this client alone, walk from a born point to a target, wait for a
// lagging player, speak story bubbles on the way and vanish when the step is done. The manager spawns them when a
// flow criterion is taken up, keeps those of other scenes in a cache across scene changes, recovers them from the
// server's record, walks the player after the one it follows, and tells the server where they stopped and when the
// step is complete.
#pragma once

#include <cstdint>
#include <span>

#include "base/any.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"
#include "common/interfaces/i_quest_flow_npc_manager.h"
#include "engine/core/manager.h"
#include "net/transport/obj_id.h"
#include "quest/quest_types.h"

namespace kage {

class IUnitObject;
struct QuestCriteriaItem;
class SceneObject;

// Which story a flow NPC is in.
enum FlowNpcInStory : int {
    FlowNpcInStory_None = 0,
    FlowNpcInStory_Start = 1,
    FlowNpcInStory_Reach = 2,
    FlowNpcInStory_Wait = 3,
};

// Sub-messages of the escort report.
enum QuestFlowSubClientMsg : int {
    FLOW_SUB_CLIENT_SAVENPC = 1,
    FLOW_SUB_CLIENT_DELNPC = 2,
    FLOW_SUB_CLIENT_MODIFY_CRITERIA = 3,
};

// The columns of "QuestFlowNpcRecord", one row for each escort that the server saved where it stopped.
enum QuestFlowNpcCols : int {
    QUEST_FLOWNPC_COL_CRITERIA = 0,
    QUEST_FLOWNPC_COL_SCENEID = 1,
    QUEST_FLOWNPC_COL_NPCID = 2,
    QUEST_FLOWNPC_COL_X = 3,
    QUEST_FLOWNPC_COL_Y = 4,
    QUEST_FLOWNPC_COL_Z = 5,
};

// A spawned escort. The unit belongs to the unit registry; NpcID keeps its config id for the reports that follow
// the unit's end.
struct QuestFlowCacheNpc {
    int SceneID = 0;
    Ref<IUnitObject> FlowNpcObject;
    // The criterion's start stories, each false until its bubble chain ends.
    Map<int, bool> storyFinish;
    Vector3 TargetPos;
    int64_t CriteriaID = 0;
    int64_t NpcID = 0;
    // Her step is over here and she is to go, but the player's records still hold it in progress: she stands where
    // she stopped until the server's answer takes the step from the tracker, and goes as it counts her in.
    bool AwaitsRecord = false;
    // She has been sent on her way at least once. One who waits never walks with the player out of her reach, so
    // until then she stands where she was made, and he is still on his way to her, whichever side he comes from.
    bool SetOut = false;
};

// An escort of a scene that is not the current one.
struct QuestFlowCachePos {
    int64_t NpcID = 0;
    Vector3 Pos;
    Vector3 TargetPos;
    int64_t CriteriaID = 0;
    bool IsReach = false;
};

// Metres between the middles of two units that stand side by side: two bodies and a hand's breadth between them.
inline constexpr float kEscortBodyRoom = 0.9f;
// Metres to the side of an escort at which the player who goes with her walks: her body's room and his, with the
// slack of a path that stops short of its end, and well inside any leash that keeps her waiting for him.
inline constexpr float kEscortSideRoom = 1.2f;

// Metres past a player who stands in an escort's body at which he is sent out of it: the mover takes a path shorter
// than a metre as walked and stops a straight one half a metre short, so this takes him a metre out.
inline constexpr float kEscortStepOut = 1.5f;

// Metres ahead of an escort, along her way home, at which the player beside her is aimed: he is aimed only on the
// escorts' tick, by which she has walked on, and aimed level with her he would trail her by her walk of a tick.
inline constexpr float kEscortLead = 1.0f;

// Where the player who goes with an escort is to stand: `kEscortSideRoom` to the side of the way from her to `home`
// on which he is, and `kEscortLead` ahead of her on it (no farther than her home), so that he walks beside her and
// not into her. A player closer to her than a
// body's room steps straight away from her, `kEscortStepOut` past where he stands; at her home he stands toward where
// he is, and exactly behind or ahead of her he takes her left. Heights are those of `escort`.
Vector3 EscortSideSpot(Vector3 escort, Vector3 home, Vector3 player);

// Where an escort born at `born` appears: there, or, when a unit's body stands within a body's room of it, at
// `kEscortSideRoom` from that body on the side of it that the born point lies, so that she is not made inside the
// player who stands on her spot. Heights are those of `born`.
Vector3 EscortBornSpot(Vector3 born, std::span<const Vector3> bodies);

// The metres within which an escort's player is with her ("FlowNeedPlayerDistance"): beyond them she waits for him.
// Read anew on each use, as the setting may change.
float EscortLeash();

// Metres from her born point within which a new escort is made beside the player (EscortSpotsBeside): the meadow's
// fight, about her born point, leaves him up to 4 m from it on any side, and a boar that he chased draws him farther;
// within these he sees her born point and she him. A player who ran off beyond them before her step began comes to her
// born point, where the quest's tracker sends him.
inline constexpr float kEscortSightReach = 10.0f;

// Where an escort is made for a player at `player` who stands within `reach` of her born point `born`: beside him as
// the lens at `lens` sees him, `kEscortSideRoom` from him square to its look along the ground, first on the side of him
// that her home `home` lies, so that her first steps lead away from him, not across him (on her born point's for a home
// that lies along the look), and then on the other. Her body's room wins over the born point: on it she would stand
// against him, or between the lens and him, faded, her words over his head, or off to his side, nearer the lens, over
// the screen's buttons. None for a player farther off, who comes to her, nor for a lens straight over him. Heights are
// those of `born`.
List<Vector3> EscortSpotsBeside(Vector3 born, Vector3 home, Vector3 player, Vector3 lens, float reach);

// Metres by which a player must be ahead of an escort along her way home before she has fallen behind him: twice
// the lead at which he is aimed beside her, so that one who walks level with her, or a step ahead as he is aimed,
// is not taken for one who left her behind.
inline constexpr float kEscortBehindMargin = 2 * kEscortLead;

// Whether an escort on her way to `home` has fallen behind the player: on the ground, he stands nearer her home than
// she does, and at least `kEscortBehindMargin` ahead of her along the way from her to it, not level with her at her
// side. Only one who has set out with him can fall behind (`QuestFlowCacheNpc::SetOut`).
bool EscortFallenBehind(Vector3 escort, Vector3 home, Vector3 player);

// Whether the player's records hold the criterion as in progress.
bool EscortStepInProgress(int64_t criteriaID);

class QuestFlowNpcManager : public Manager<QuestFlowNpcManager>, public IQuestFlowNpcManager {
public:
    using Interface = IQuestFlowNpcManager;

    static constexpr std::string_view QuestFlowNpc = "QuestFlowNpc";

    void OnCreated() override;
    void OnDestroyed() override;
    void Destroy();
    void GuideNpcEffectLoadOver(const Any& asset, const Any& userObject);

    // ---- Take-up, follow and scenes
    void EventCheckFlowNpcCreate(const Any& criteriaID);
    void CheckCreateFlowNpc(int64_t criteriaID);
    // Re-establishes the follow of a flow criterion whose NPCs exist; false when there are none.
    bool CheckRoleFlow(int64_t criteriaID);
    void RoleEndFindPath(const Any& argument);
    void SwitchScene(const Any& sceneMode);
    // A reconnect into the scene: its units were all destroyed, so the escorts cached at its entry come back.
    void OnReconnect(const Any& argument);
    void CheckSceneFlowNpcAdd(int sceneId);
    // Before the units of the scene being entered are cleared.
    void CheckSceneFlowNpcClear(int sceneId) override;
    void RecoverNpcDataFromServer() override;
    // Drops the escorts whose quest is no longer in progress.
    void CheckQuestFailOrRemove();

    // ---- Entries
    void AddFlowNpcUnit(int sceneId, Ref<IUnitObject> unit, Map<int, bool> storyFinish, Vector3 target,
                        int64_t criteriaID);
    // False, touching nothing, for an entry that the list no longer holds.
    bool RemoveFlowNpcUnit(Shared<QuestFlowCacheNpc> entry);
    void AddFlowNpcCache(int sceneId, int64_t npcID, Vector3 pos, Vector3 target, int64_t criteriaID, bool isReach);
    void RemoveFlowNpcCache(int sceneId, Shared<QuestFlowCachePos> entry);
    // The last live entry of that NPC; entries whose unit is gone are dropped on the way.
    Shared<QuestFlowCacheNpc> FindFlowCacheNpc(int64_t npcID);
    Ref<IUnitObject> FindFlowNpcObject(int64_t npcID) const;
    Shared<QuestFlowCacheNpc> FindFlowCacheNpcByIdent(ObjID id) const;

    // ---- The tick, every tenth frame
    void OnUpdate();
    bool CanFindPath(Shared<QuestFlowCacheNpc> entry) const;
    bool CheckRoleDisCanRun(int64_t criteriaID) const;
    void UpdateFlowNpc(Shared<QuestFlowCacheNpc> entry);
    void UpdateRoleFlow();

    // ---- Story bubbles
    void PlayStoryBubble(int storyID, int inStoryType, int64_t criteriaID, bool isFirst, int firstStoryID);
    void TimerPlayStoryBubble(const List<Any>& args);
    void TimerDestoryBubble(const List<Any>& args);
    void SetStoryFinish(int storyID, bool destroyObject, bool updateCriteria);
    // Takes down the criterion's wait bubbles that are still up, the escorts' and the player's, once the player is back
    // within her reach: her call and his word that she fell behind are over as she sets off with him again.
    NO_SCRIPT void EndWaitBubbles(const QuestCriteriaItem& criteria);

    // ---- Arrival and the end of a step
    void FlowNpcIsReach(Ref<IUnitObject> unit);
    void CheckDestoryFlowNpc(int64_t criteriaID);
    void TimerDestroyNpc(const List<Any>& args);

    static inline bool mRecovered = false;
    static inline List<Shared<QuestFlowCacheNpc>> mQuestFlowNpcList;
    static inline Map<int, Shared<List<Shared<QuestFlowCachePos>>>> mQuestFlowOtherSceneDic;

    FlowData mFlowData;
    Ref<SceneObject> mGuideNpcEffectObj;
    bool mNeedRunStopUpdate = false;

private:
    // Where a new escort of the born point `born` and the home `home` is made: beside the player who stands within
    // `kEscortSightReach` of it (EscortSpotsBeside), on free ground that he can walk to, or else there, moved off the
    // bodies on it (EscortBornSpot).
    Vector3 StartSpot(Vector3 born, Vector3 home) const;
    // A new escort unit at the point, with its guide effect and its arrival call; none when it cannot be made.
    Ref<IUnitObject> SpawnFlowNpc(int64_t npcID, int index, Vector3 point);
    // A take-up names the follow activity last; a follow taken up again names it before the quest run is raised.
    void SetFollow(Ref<IUnitObject> unit, int scene, Vector3 position, int64_t criteriaID, bool activityFirst);
    // The follow of the escort's step ends, for `why`: logged as its end when it still carried the player, then the
    // player's follow state is cleared and the step is forgotten, so that neither a later break nor a scene change
    // takes it for one under way.
    void ClearFollow(std::string_view why);
    // As `ClearFollow`, with the end of the quest's run told (event 307).
    void EndFollow(std::string_view why);
    // Follow cleared, automatic movement stopped, the step reported to the quest server.
    void FinishStep(int64_t criteriaID);
    bool HasEscort(int64_t criteriaID, int64_t npcID) const;
    // The end of an escort whose step is over: at once when the records no longer hold the step in progress, else
    // when they stop doing so.
    void DestroyWhenRecorded(const Shared<QuestFlowCacheNpc>& entry);
    void DestroyAtOnce(const Shared<QuestFlowCacheNpc>& entry);
    // The live entries as they are now; the walks that can end paths or fire timers go over this copy.
    List<Shared<QuestFlowCacheNpc>> Snapshot() const { return mQuestFlowNpcList; }

    // The tick's own copy of the live entries, kept between ticks so that a steady tick allocates nothing; emptied
    // after each walk.
    List<Shared<QuestFlowCacheNpc>> mTickWalk;
};

}  // namespace kage
