// Fights for the local player: each decision picks a target and a slot of the combat screen, walks the player into
// range and asks the screen to cast by raising AutoFight_Skill with the slot (-1 for the normal attack). It also
// walks back to where auto-battle was switched on when the scene limits its roaming, and walks the scripts'
// waypoints, fighting what it meets on the way. Only the local player's unit has one.
// The files by topic: auto_fight_component.cpp (the loop and switching), _skill (choice, marks, costs), _path (the
// walk back and waypoints).
#pragma once

#include <cstdint>

#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class IUnitObject;
class IJoyStickPanel;
class IView;

class AutoFightComponent : public Component {
public:
    // Set by the unit base before it is initialised; none after Clear.
    Ref<IUnitObject> UnitObject;
    // The waypoint walked to; the scripts read and write it.
    int mAutoPathIndex = 0;
    // The player walks back to where auto-battle was switched on.
    bool IsFindLastAutoFightPos = false;
    // While set, the unit is changing its model and auto-battle does nothing on its tick.
    bool IsChangeResource = false;
    // The waypoints of a waypoint fight; the scripts fill it.
    List<Vector3> mAutoPathList;

    void Init();
    // The decision of one frame, from the unit's own tick.
    void OnUpdate();
    // As Init, and lets go of the unit.
    void Clear();

    // Writing it switches auto-battle on or off, raising AutoFight_True or AutoFight_False.
    PROPERTY bool AutoFight() const { return mAutoFight; }
    void SetAutoFight(bool autoFight);
    PROPERTY Ref<IUnitObject> TargetUnit() const { return mTargetUnit; }
    void SetTargetUnit(Ref<IUnitObject> target);
    // The chosen skill slot: a slot key of the combat screen, -1 for the normal attack, -100 for none.
    PROPERTY int ArrowSkillIndex() const { return mSkillIndex; }
    // The next `frames` decisions only count; the frames counted so far stay counted.
    void SetWait(int frames);
    // Forgets the chosen skill and waits before the next choice; the bow clips call it once they have fired.
    void ResetArrowAutoData();
    // The radius within which auto-battle looks for enemies, by scene mode; 15 where the setting has none.
    static float GetSearchRadius(int sceneMode);
    static float GetSearchRadiusByEnum(int sceneMode);

    // ---- Decisions (auto_fight_component.cpp, auto_fight_skill.cpp)

    void FindNearestEnemy();
    // The range of the action chosen now.
    void FindAttackType();
    // Fires when the target is in range; whether it dealt with the frame.
    bool CheckSkillDistance();
    // A skill id of the combat screen's slots by their order; -1 to -3 for the combo step to continue, 0 for the
    // normal attack.
    int64_t GetSuitableSkillId();
    // The player marked the skill for auto-battle.
    bool CheckSkillIsMark(int64_t skillId);
    // At least one of the skill's costs in health, mana or anger is met.
    bool GetConsume(int64_t skillId);

    // ---- Walking (auto_fight_path.cpp)

    void CheckAutoFightSceneDistance();
    void CheckFindEnemySceneDistance();
    bool HasNextAutoPathPoint() const { return mAutoPathIndex < mAutoPathList.Count(); }
    // Every tenth frame, from the scripts.
    void UpdateAutoPathFight();
    void CheckIndexAndAutoPath();
    void CheckBackHasNormalNpc();
    void OnPathEndListener();
    void OnBreakPathListener(Vector3 pos);
    static Vector3 SetVector3YIsZero(Vector3 pos) { return {pos.x, 0, pos.z}; }

private:
    // The combat screen, found again whenever the one held is gone.
    Ref<IView> FindJoy();
    // The one that FindJoy found; throws NullReference once it is gone.
    IJoyStickPanel& Joy() const;
    void WalkTo(Vector3 target, bool includeFindPath);
    void Fire(int wait);

    Ref<IUnitObject> mTargetUnit;
    bool mAutoFight = false;
    bool mAutoPathState = false;
    bool mFindPathToNextPoint = false;
    bool mAutoPathEndEnable = false;
    float mSkillDistance = 2;
    // -100 while there is no usable target; 1 once one is set.
    int mNpcCollision = -100;
    int mSkillIndex = -100;
    Ref<IView> mJoy;
    int mAutoFightIndex = 0;
    int mAutoFightCount = 0;
    Vector3 mTargetPos{};
    int64_t attSkillId = 0;
};

}  // namespace kage
