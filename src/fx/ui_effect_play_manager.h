// Plays interface effects that run by themselves under a panel element: after a delay, for a time or until removed,
// with an icon, user data or a flight from one anchored position to another. Each gets an id to test and remove it by.
// Instances are kept hidden per path under the manager's object, and drawn at their panel's order plus an additive one.
// Start and end times are looked at on every fifth frame only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/core/manager.h"
#include "fx/ui_effect_item.h"

namespace kage {

class LayerSortingOrder;

class UIEffectPlayManager : public Manager<UIEffectPlayManager> {
public:
    // The last id given, 0 before the first; back to 0 when the manager goes.
    static inline uint64_t sInstanceID = 0;

    // The id, or 0 without a parent. An effect that finds its parent gone, or its panel missing or hidden, when it is
    // due to start is dropped, though its id was given. `duration` -1 plays until removed.
    uint64_t PlayUIEffect(std::string path, Ref<SceneTransform> parent, float delay, float duration,
                          std::string iconPath, bool deleteBySwtichScene, int additiveOrder);
    uint64_t PlayUIEffectWithUserData(std::string path, Ref<SceneTransform> parent, float delay, float duration,
                                      Shared<UIEffUserData> userData, bool deleteBySwtichScene, int additiveOrder);
    // Flies from `startPos` to `endPos` (anchored, x and y) over the duration.
    uint64_t PlayUIMoveEffect(std::string path, Ref<SceneTransform> parent, float delay, float duration,
                              Vector3 startPos, Vector3 endPos, std::string iconPath, bool deleteBySwtichScene,
                              int additiveOrder);

    bool HasPlayingEffectByPath(std::string_view path, Ref<SceneTransform> parent) const;
    bool HasWaitEffectByPath(std::string_view path, Ref<SceneTransform> parent) const;
    bool HasPlayingEffectByID(uint64_t effID) const;
    bool HasWaitEffectByID(uint64_t effID) const;
    // Playing or waiting.
    bool HasPlayingEffectByPathBoth(std::string_view path, Ref<SceneTransform> parent) const;
    bool HasWaitEffectByIDBoth(uint64_t effID) const;

    // The most recently started match, or every one with `batch`; waiting ones too with `includeDelay`.
    void DestroyUIEffect(std::string_view path, Ref<SceneTransform> parent, bool includeDelay, bool batch);
    void DestroyEffectsByID(uint64_t effID, bool includeDelay);
    // Destroys the pooled instances, and the playing ones: all of them, or with `switchScene` those flagged for it.
    void ClearEffect(bool switchScene, bool includeDelay);

    // A shown, restarted instance, or none.
    Ref<LayerSortingOrder> GetFromPool(std::string_view path);
    void PutInPool(std::string_view path, Ref<LayerSortingOrder> instance);

    void OnSwitchScene(const Any& argument);
    void UpdateSortingOrder();

private:
    static constexpr int kFramesBetweenChecks = 5;

    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

    uint64_t Request(Shared<UIEffectItem> item, std::string path, Ref<SceneTransform> parent, float delay,
                     float duration, bool deleteBySwtichScene, int additiveOrder);
    void Play(const Shared<UIEffectItem>& item);
    // Gives an item's instance back, if it still holds it, and forgets it.
    void Release(UIEffectItem& item);

    Map<std::string, List<Ref<LayerSortingOrder>>> mPool;
    List<Shared<UIEffectItem>> mCache;
    List<Shared<UIEffectItem>> mDelayEffect;
};

}  // namespace kage
