// The bell battle's pointers: one edge pointer per bell NPC of the scene, of which at most five show, those out of
// view or hidden behind scenery first. Pointers of bells that leave are parked off screen and reused.
#pragma once

#include "base/list.h"
#include "base/ref.h"
#include "ui/view/i_view.h"

namespace kage {

class Canvas;
class DirectRenderer;
class IUnitObject;
class RectTransform;

class LingdangPointPanel : public IView {
public:
    // Pointers shown at most, and the seconds of game time after the bells are collected before any shows.
    static constexpr int kMostShown = 5;

    void OnStart(const List<Any>& args) override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void InitNpcs();
    void OnLingdangNpcAdded(const Any& unit);
    void OnLingdangNpcRemove(const Any& unit);
    void OnReconnect(const Any& arg);
    void AddNpc(Ref<IUnitObject> unit);
    void RemoveNpc(Ref<IUnitObject> unit);
    bool HasUnit(Ref<IUnitObject> unit, Ref<DirectRenderer>& pointer) const;
    Ref<DirectRenderer> CreateDirect();
    void AddtoCache(Ref<DirectRenderer> pointer);

    Ref<RectTransform> mRectRoot;
    Ref<SceneObject> mTemplate;
    List<Ref<DirectRenderer>> mLingdangs;
    Ref<Canvas> mCanvasIns;
    List<Ref<DirectRenderer>> mCacheRenderers;
    float mDelayShowTime = 5;
    double mEndTime = 0;

private:
    // Pointers whose bell has gone while nobody heard of it go back to the cache.
    void ParkGone();
};

}  // namespace kage
