// The steps that a unit's weapon costume and a preview's share when they fit the models of a weapon-costume row onto
// the bones of a model: the pool or an asynchronous load for each model, hanging a model on its bone, and taking the
// models off again. What differs (the layer, shadows, the show event) stays with the caller.
#pragma once

#include <functional>
#include <string_view>

#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class Any;
class SceneObject;
class SceneTransform;
struct FashionWeaponItem;

namespace fashion {

// Hands a loaded weapon model to the fitting it was asked for, with the user object [path, row, index]; false when
// that fitting is over, and the copy then goes to the pool unworn.
using WeaponArrival = std::function<bool(const Any& asset, const Any& args)>;

// For each model of `row` in order: one in the pool is put on at once through `putOn` with its index; one that is
// not is loaded asynchronously and reaches `arrive`, but only while no model has come from the pool yet.
void FitWeaponModels(const Shared<FashionWeaponItem>& row,
                     const std::function<void(Ref<SceneObject> go, int index)>& putOn, const WeaponArrival& arrive);

// The answer to a weapon-model load: a copy of the template named after its path, so that it goes back to the pool
// under it, handed on with its row and index. Nothing without an asset or a full user object.
void CompleteWeaponLoad(const Any& asset, const Any& args,
                        const std::function<void(Ref<SceneObject>, Shared<FashionWeaponItem>, int)>& putOn);

// Hangs `go` at the bone itself: scale 1, no offset, no turn.
void HangOnBone(const Ref<SceneObject>& go, const Ref<SceneTransform>& bone);

// The bone at `boneName` below the model; none without either.
Ref<SceneTransform> FindBone(const Ref<SceneObject>& model, std::string_view boneName);

// The first object hung on each bone of the row goes back to the pool.
void TakeOffWeaponRow(const Ref<SceneObject>& model, FashionWeaponItem& row);
// The same for every weapon costume of the job.
void TakeOffJobWeapons(const Ref<SceneObject>& model, int job);

}  // namespace fashion
}  // namespace kage
