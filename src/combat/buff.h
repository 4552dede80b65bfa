// One buff that the server has put on one unit: its row, its remaining time, layers and value, its texts, and the
// looping effects it shows on the unit. The kinds (buff_kinds.h, buff_screen_kinds.h) add what their buff type does.
// Buffs come from the effect manager's free lists and go back there, so an object serves many buffs in turn; each
// load it arms holds a UseRef and drops what arrives for an earlier use.
#pragma once

#include <cstdint>
#include <string>

#include "base/list.h"
#include "base/ref.h"
#include "base/shared.h"
#include "common/interfaces/i_buff_effect_count.h"
#include "config/combat/buff_info.h"
#include "engine/core/pooled_use.h"

namespace kage {

class IUnitObject;
class SceneObject;

class IBuff : public Tracked, public PooledUse, public IBuffEffectCount {
public:
    // How many buffs of other players and NPCs show effects that count against the budget
    // (GlobalData::GetBuffEffectMax). A buff counts at most once, and gives its unit back when its effects go.
    static inline int mCurrentBuffEffectIndex = 0;
    // One that serves no buff is installed for good (buff.cpp).
    using Interface = IBuffEffectCount;
    NO_SCRIPT void ResetLiveCount() override { mCurrentBuffEffectIndex = 0; }
    // Placeholders of unit properties in the auto-battle's skill cost expressions, replaced in this order.
    static inline List<std::string> BuffProp{"@CritAdd", "@AtkAdd", "@IntAdd", "@MaxHpAdd", "@DefAdd",     "@Crit",
                                             "@Atk",     "@Int",    "@MaxHp",  "@Def",      "@CritDamage", "@Ang"};

    IBuff() = default;
    ~IBuff() override = default;

    // The object of the row's class, from the free list or new, initialised; none for a config id without a row
    // (logged) and for the types without a class.
    static Shared<IBuff> CreateBuff(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner);

    // ---- What the kinds override
    virtual void OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner);
    // Every frame from the buff component.
    virtual void OnUpdate();
    virtual void UpdateState() {}
    virtual void Excute() {}
    // Drops this buff's effects when its row weighs less than `weight`.
    virtual void DestroyBuffEffect(int weight);
    // Once, as the buff goes back to its free list.
    virtual void OnDestroy();

    // ---- Texts and display
    // Puts BuffValue into the description.
    void Show();
    // Replaces the description's "{0}" by the value, once: the placeholder is used up.
    void SetValue(float value);
    // Puts the shown effects on the effect layer, or hides them.
    void Show(bool show);
    // Plays the row's looping effects on the unit, after giving back those this buff shows now.
    void ShowEffect();
    // The row's one-shot EffectAdd on the unit.
    void PlayBuffEffectAdd();
    // The remaining time for the buff panels.
    std::string GetTimeStr() const;

    PROPERTY bool IsPooled() const { return mIsPooled; }
    void SetIsPooled(bool pooled) { mIsPooled = pooled; }
    // Layers; setting it shows the effects again (a type-9 buff shows the effect of its layer).
    PROPERTY int Lay() const { return mLay; }
    void SetLay(int lay);
    // How many effects are shown now, for tests and panels.
    NO_SCRIPT int EffectCount() const { return BuffGo ? BuffGo->Count() : 0; }

    // "buff_rec" column 1, and column 0 (0 once released).
    int64_t mUnitId = 0;
    int64_t mBuffId = 0;
    BuffType mBuffType = BuffType_0;
    // Seconds from the last record update to the end, and seconds left (never below 0).
    float ContinueTime = 0;
    float ExcuteTime = 0;
    Ref<IUnitObject> UnitObject;
    // The effect instances shown now; none once released or stopped by a heavier buff.
    Shared<List<Ref<SceneObject>>> BuffGo;
    bool mShowUI = false;
    bool mHead = false;
    std::string mIcon;
    std::string BuffName;
    std::string BuffDesc;
    bool ShowTime = false;
    bool ShowByUnitHide = false;
    float BuffValue = 0;
    // The row; none once released.
    Shared<BuffInfo> mBuffInfo;
    bool mActionPlayed = false;

protected:
    // The unit is another player or an NPC.
    bool OwnerIsOther() const;
    // The unit is the local player's.
    bool OwnerIsLocal() const;

private:
    void LoadBuffComplete(Ref<SceneObject> go);
    void CheckActionPlay();
    void ShowAction();
    void PlaySound();
    bool UnitHideModel() const;
    void PlayOneShot(int effectId);
    // Gives back the shown instances and drops the list, with the budget unit this buff held.
    void DropEffects();
    void ReleaseBudget();

    bool mIsPooled = false;
    int mLay = 1;
    bool PlayingAction = false;
    // This use holds one unit of the effect budget.
    bool mCounted = false;
    // Grows at every ShowEffect, so that an instance of an earlier show is not kept beside the new ones.
    uint32_t mShowSerial = 0;
};

// Puts the instances on the effect layer and gives them back to the object pool; a dead one is skipped.
void ReturnBuffEffects(const List<Ref<SceneObject>>& effects);

}  // namespace kage
