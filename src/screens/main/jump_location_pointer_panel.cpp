/*
 * Shows one pointer for each jump point that the table lists for the current scene and the
 * player's level, and takes the pointers back on hide. A pointer moves between two lists:
 * mJumpRenderer holds those in use, mCacheRenderers those parked off screen and switched off.
 * OnStart must come first, as the root, template and canvas that it finds go into the pointers. A
 * show builds the set through InitNpcs, AddNpc and CreateDirect, and a hide returns it through
 * ParkAll and AddtoCache.
 */
#include "screens/main/jump_location_pointer_panel.h"

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/social/contest_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "game_tools/dist_sort.h"
#include "net/model/game_client.h"
#include "net/model/game_obj.h"
#include "net/session/net_manager.h"
#include "resources/reference_holders.h"
#include "unit/move/jump_pointer_renderer.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {

JumpLocationPointerPanel::JumpLocationPointerPanel() = default;
JumpLocationPointerPanel::~JumpLocationPointerPanel() = default;

void JumpLocationPointerPanel::OnStart(const List<Any>& args) {
    IView::OnStart(args);
    if (const Ref<SceneObject> layer = GetChildGameObject("LingdangPointer")) {
        mRectRoot = layer->GetComponent<RectTransform>();
        if (const Ref<PrefabsCollector> prefabs = layer->GetComponent<PrefabsCollector>())
            mPrefab = prefabs->prefabs.Get(0);
    }
    if (ViewObject) mCanvasIns = ViewObject->GetComponent<Canvas>();
    mSort = {};
}

void JumpLocationPointerPanel::OnShow() {
    IView::OnShow();
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->AddEventListener(ClientEventDefine::Reconnect, {this, &JumpLocationPointerPanel::OnReconnect});
    InitNpcs();
}

void JumpLocationPointerPanel::OnHide() {
    IView::OnHide();
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->RemoveEventListener(ClientEventDefine::Reconnect, {this, &JumpLocationPointerPanel::OnReconnect});
    ParkAll();
}

void JumpLocationPointerPanel::ParkAll() {
    for (const Ref<JumpPointerRenderer>& marker : mJumpRenderer.Snapshot()) {
        if (marker) AddtoCache(marker);
    }
    mJumpRenderer.Clear();
}

void JumpLocationPointerPanel::InitNpcs() {
    // Each show lists its own pointers; those of an earlier show wait in the cache.
    ParkAll();
    const Ref<NetManager> net = NetManager::Instance();
    const Shared<GameObj> scene = net && net->GameClient ? net->GameClient->GetCurrentScene() : nullptr;
    const Ref<RoleObject> role = LocalPlayer();
    // Without a scene or a player the panel stays empty, and mStopUpdate keeps its value, so
    // OnUpdate idles until the first show that finds a list of points.
    if (!scene || !role) return;
    const int level = role->Level;
    // The table takes a 16-bit level. The clamp turns 70000 into 65535 and -1 into 0, where a bare
    // cast would wrap them to 4464 and 65535.
    const Shared<RowList<PlayerSnatchItem>> points = PlayerSnatch::GetJumpPointsBySceneAndLevel(
        scene->QueryPropInt("ID"), static_cast<uint16_t>(std::clamp(level, 0, 0xFFFF)));
    if (!points) return;
    mStopUpdate = false;
    for (const Shared<PlayerSnatchItem>& point : *points) AddNpc(point);
}

void JumpLocationPointerPanel::AddNpc(Shared<PlayerSnatchItem> point) {
    const Ref<JumpPointerRenderer> marker = CreateDirect();
    if (!marker) return;
    // A reused pointer gets its root and canvas anew as well, before its data.
    marker->mRoot = mRectRoot;
    marker->mCanvas = mCanvasIns;
    marker->SetData(std::move(point));
    mJumpRenderer.Add(marker);
}

// Takes the pointer parked longest and passes over empty references; only with the cache used up
// does it copy the template. It returns null without a template or root, and AddNpc then lists
// nothing.
Ref<JumpPointerRenderer> JumpLocationPointerPanel::CreateDirect() {
    while (mCacheRenderers.Count() > 0) {
        const Ref<JumpPointerRenderer> cached = mCacheRenderers[0];
        mCacheRenderers.RemoveAt(0);
        if (!cached) continue;
        // AddtoCache switched the object off, so it has to be switched on again here.
        cached->Object()->SetActive(true);
        return cached;
    }
    if (!mPrefab || !mRectRoot) return nullptr;
    const Ref<SceneObject> copy = SceneObject::Instantiate(mPrefab, mRectRoot->Transform());
    const Ref<JumpPointerRenderer> marker = copy->AddComponent<JumpPointerRenderer>();
    copy->Transform()->SetLocalRotation(Quaternion::Identity());
    copy->Transform()->SetLocalScale(Vector3::One());
    copy->Transform()->SetLocalPosition({kParked, kParked, 0});
    return marker;
}

void JumpLocationPointerPanel::AddtoCache(Ref<JumpPointerRenderer> marker) {
    // A pointer cached twice would later be handed to two jump points at once.
    if (!marker || mCacheRenderers.Contains(marker)) return;
    if (const Ref<RectTransform> rect = marker->Object()->GetComponent<RectTransform>())
        rect->SetAnchoredPosition({kParked, kParked});
    marker->Object()->SetActive(false);
    mCacheRenderers.Add(marker);
}

// Parks the pointers but leaves them listed. The ParkAll that opens InitNpcs passes over those
// already cached and clears the list before CreateDirect hands them out again.
void JumpLocationPointerPanel::OnReconnect(const Any& /*unused*/) {
    for (const Ref<JumpPointerRenderer>& marker : mJumpRenderer.Snapshot()) {
        if (marker) AddtoCache(marker);
    }
}

}  // namespace kage
