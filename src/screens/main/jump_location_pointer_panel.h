// Puts a pointer on the screen over each jump point of the current scene, as the table of jump points lists them for
// the scene and the player's level. Idle pointers are parked off screen and taken again before new ones are made.
#pragma once

#include "base/list.h"
#include "base/ref.h"
#include "base/shared.h"
#include "game_tools/dist_sort.h"
#include "ui/view/i_view.h"

namespace kage {

class Canvas;
class IUnitObject;
class JumpPointerRenderer;
class RectTransform;
struct PlayerSnatchItem;

class JumpLocationPointerPanel : public IView {
public:
    // Where an idle pointer waits, in canvas units.
    static constexpr float kParked = -9999;

    JumpLocationPointerPanel();
    ~JumpLocationPointerPanel() override;

    void OnStart(const List<Any>& args) override;
    void OnShow() override;
    void OnHide() override;
    void InitNpcs();
    NO_SCRIPT void AddNpc(Shared<PlayerSnatchItem> point);
    Ref<JumpPointerRenderer> CreateDirect();
    // Parking a pointer twice does nothing. It stays listed in mJumpRenderer unless the caller removes it.
    void AddtoCache(Ref<JumpPointerRenderer> marker);
    void OnReconnect(const Any& unused);
    void OnUpdate() override;
    void OnDestroy() override;
    // Pointers stand for jump points, not units, so there is no pointer of a unit to remove: it does nothing.
    void RemoveNpc(Ref<IUnitObject> unit);

    Ref<RectTransform> mRectRoot;
    Ref<SceneObject> mPrefab;
    // One for each jump point shown.
    List<Ref<JumpPointerRenderer>> mJumpRenderer;
    Ref<Canvas> mCanvasIns;
    List<Ref<JumpPointerRenderer>> mCacheRenderers;
    // Until jump points were found; the pointers' upkeep does nothing meanwhile.
    bool mStopUpdate = true;
    JumpDistSort mSort;

private:
    void ParkAll();
    // F, the key on the cap that the pointers' template draws, taps the nearest pointer that shows, and only that one.
    void LeapByKey();
};

}  // namespace kage
