// An equipment model hung on a named point of a unit's model: made from a row of the unit's record "attach_rec",
// shown or hidden, and given back to the pool when destroyed. The weapon kind also plays animator states on its model.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class Animator;
class Any;
class IUnitObject;
class SceneObject;
struct EquipDataItem;

class IAttachment : public std::enable_shared_from_this<IAttachment> {
public:
    virtual ~IAttachment() = default;

    // An attachment for the equipment row, already initialised; nothing for an id without a row (logged) and for a
    // weapon row, which no attachment carries.
    static Shared<IAttachment> CreateAttachment(int64_t unitId, int64_t attachId, Ref<IUnitObject> owner);

    // Takes the row and hangs its model, from the pool by path or loaded at once; without a row it does nothing.
    virtual void OnInit(int64_t unitId, int64_t attachId, Ref<IUnitObject> owner);
    virtual void PlayAction(std::string actionName);
    virtual void SetActive(bool active);
    // Forgets the unit and the row and gives the model back to the pool.
    virtual void OnDestroy();
    NO_SCRIPT void LoadmAttachModelComplete(const Any& asset, const Any& user);

    // The attached unit's id, from column 1 of the record row.
    int64_t UID = 0;
    // The equipment id, from column 0 of the record row.
    int64_t AttachID = 0;
    Ref<IUnitObject> UnitObject;
    // The row's EquipType.
    int AttachType = 0;

    std::string mAttachPath;
    Ref<SceneObject> mAttachModel;
    Shared<EquipDataItem> mEquipDataItem;

protected:
    // Hangs the model on the row's point, or gives it back when the unit's model lacks that point.
    void Hang(Ref<SceneObject> model);

private:
    // Grows at every destruction, so that a load answered after it lands nowhere.
    uint32_t mServing = 0;
};

class WeaponAttachment : public IAttachment {
public:
    void OnInit(int64_t unitId, int64_t attachId, Ref<IUnitObject> owner) override;
    // Plays the state on the model's animator, which is looked up once.
    void PlayAction(std::string actionName) override;
    void OnDestroy() override;

    Ref<Animator> mWeaponAnimator;
};

}  // namespace kage
