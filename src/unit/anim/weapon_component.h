// Shows a unit's weapons: of the weapon points in the model's hands exactly one is visible, the others vanish with an
// effect; the clips play states on a point and on the arrow point's animator; and a player's weapon carries its
// enchant effect (or enchant material) or, without one, its star effect. The component sits on the unit's pooled
// model: Init begins a use and Clear ends it, and the delayed enchant ends with the use.
#pragma once

#include <cstdint>
#include <string>

#include "base/list.h"
#include "engine/core/component.h"
#include "engine/core/pooled_use.h"
#include "engine/core/routine.h"
#include "net/model/listeners.h"

namespace kage {

class Animator;
class Any;
class IUnitObject;
class SceneTransform;
class ViewItem;

class WeaponComponent : public Component, public IRecord, public PooledUse {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    // Finds the weapon points, listens to the local player's enchant record and, for players, applies the enchant
    // once the equipment view has arrived.
    void Init();
    // Gives the effects back and forgets the points; the unit base disables the component afterwards.
    void Clear();

    // ---- Weapon points, driven by the clips

    // Shows the point of that name and hides every other visible point behind the vanishing effect.
    void ShowWeapon(std::string name);
    void HideAllWeapon();
    // Plays the state on every point of that name that has an animator.
    void PlayWeaponAnimator(std::string name, std::string action);
    // Plays the state on the arrow point's animator.
    void OnArrowJZEvent(std::string actionName);
    // After a weapon costume was fitted: finds the arrow point's animator again.
    void ChangeWeapon();
    PROPERTY Ref<SceneTransform> MainWeapon() const { return mMainWeapon; }

    // ---- The enchant and star effects

    // The unit base passes the dead flag: the enchant effect is visible exactly while `show` is false.
    void SetFMEffectShow(bool show);
    Ref<SceneObject> GetWeaponFMEffect() const { return mFMEffect; }
    // The enchant id of the local player's record "equip_enchant_rec", -1 without one.
    int64_t GetWeaponFmId() const;
    // Applies the enchant once the equipment view has its weapon, or after about 9.3 seconds in any case.
    void ShowWeaponEffect();
    // Gives back both effects and shows the enchant effect or material of "EnchantLevel", else the star effect.
    void SetWeaponFM();
    // `fmId` names an effect below the effect root's "Common/" when `isEffObj`, else an enchant material.
    void CreateFMEffect(std::string fmId, bool isEffObj);
    void CreateStarEffect(int star);
    // Finds the points that the effects hang on, once per job.
    void SetWeaponTran();
    NO_SCRIPT void LoadWeaponFMEffectComplete(const Any& asset, const Any& point);
    NO_SCRIPT void LoadWeaponStarEffectComplete(const Any& asset, const Any& point);

    // ---- The enchant record

    void on_record_table(int nRecordCount) override;
    void on_record_add_row(const std::string& strRecordName, int nRow, int nRows) override;
    void on_record_remove_row(const std::string& strRecordName, int nRow) override;
    void on_record_remove_row_before(const std::string& strRecordName, int nRow) override;
    void on_record_grid(const std::string& strRecordName, int nCount) override;
    void on_record_single_grid(const std::string& strRecordName, int nRow, int nCol) override;
    void on_record_clear(const std::string& strRecordName) override;

    // ---- State

    // Left-hand points first, then right-hand ones, each in number order.
    List<Ref<SceneTransform>> mWeaponTransformList;
    Ref<SceneObject> mFMEffect;
    Ref<SceneObject> mStarEffect;
    Ref<SceneTransform> mWQTrans;
    Ref<SceneTransform> mWQEnChTrans;
    Ref<Animator> mJZAnimator;
    Ref<SceneTransform> mJzTrans;

private:
    // Polls the equipment view every 0.3 seconds of game time, at most 31 times, then applies the enchant.
    Routine DelaySetWeaponFM();
    void FindWeaponPoints(Ref<SceneTransform> hand, std::string_view prefix, bool firstIsMain);
    // Puts the pooled copy of `path` in `slot` under `point`, or back in the pool when there is no point; false when
    // the pool holds none.
    bool TakePooled(const std::string& path, Ref<SceneObject>& slot, const Ref<SceneTransform>& point);
    // Loads `path` of that kind for `point` and hands it to `complete`, unless this use has ended by then. The copy
    // that lands in `slot` is named after its path, so that the pool finds it again.
    void Load(std::string path, std::string_view kind, const Ref<SceneTransform>& point,
              Ref<SceneObject> WeaponComponent::*slot, void (WeaponComponent::*complete)(const Any&, const Any&));
    void DropEffects();
    void Register(bool add);

    Ref<SceneTransform> mMainWeapon;
    Routine mDelayFM;
    bool mRegistered = false;
};

}  // namespace kage
