// Fights for the player.
#pragma once

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class AutoFightComponent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Init();
    void OnUpdate();
    void Clear();
    // The place on the path that it follows.
    int mAutoPathIndex = 0;

    // Setting it false ends auto-battle.
    PROPERTY bool AutoFight() const;
    void SetAutoFight(bool autoFight);
    // The radius within which auto-battle looks for enemies, by scene mode.
    static float GetSearchRadius(int sceneMode);
    static float GetSearchRadiusByEnum(int sceneMode);
    // While set, the automatic fighting does nothing on its tick.
    bool IsChangeResource = false;
    // The chosen skill slot: a slot key of the combat screen, -1 for the normal attack, -100 for none.
    PROPERTY int ArrowSkillIndex() const { return mSkillIndex; }
    // Forgets the chosen skill and waits before the next choice; the bow clips call it once they have fired.
    void ResetArrowAutoData();

private:
    int mSkillIndex = -100;
};

}  // namespace kage
