/*
 * Keeps one pointer for each bell NPC and decides every tenth frame which of them show. InitNpcs
 * collects the bells already in the scene, and the add and remove events keep the list current
 * while the panel is shown. A pointer is either listed in mLingdangs or parked in mCacheRenderers,
 * and it is unlisted whenever it is parked. OnStart has to find the root, template and canvas
 * before a pointer can be made.
 */
#include "screens/main/lingdang_point_panel.h"

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "game_tools/dist_sort.h"
#include "resources/reference_holders.h"
#include "screens/main/direct_renderer.h"
#include "screens/main/dist_sort.h"
#include "unit/base/i_unit_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

using Events = ClientEventDefine;

namespace {

// Frames between two choices of the pointers that show.
constexpr int kChoiceFrames = 10;
constexpr Vector3 kParked{-9999, -9999, 0};

using Handler = void (LingdangPointPanel::*)(const Any&);
// One table serves OnShow and OnHide, so that what is added on show is also what is removed on
// hide.
struct Listening {
    uint16_t event;
    Handler handler;
};
constexpr Listening kListening[] = {
    {Events::LingdangNpcAdded, &LingdangPointPanel::OnLingdangNpcAdded},
    {Events::LingdangNpcRemove, &LingdangPointPanel::OnLingdangNpcRemove},
    {Events::Reconnect, &LingdangPointPanel::OnReconnect},
};

// An event that carries something other than a unit gives null, which AddNpc and RemoveNpc ignore.
Ref<IUnitObject> UnitOf(const Any& data) { return data.TryAs<Ref<IUnitObject>>().value_or(nullptr); }

}  // namespace

void LingdangPointPanel::OnStart(const List<Any>& args) {
    IView::OnStart(args);
    mRectRoot = GetChildRectTransform("LingdangPointer");
    if (mRectRoot)
        if (const Ref<PrefabsCollector> templates = mRectRoot->Object()->GetComponent<PrefabsCollector>();
            templates && !templates->prefabs.IsEmpty())
            mTemplate = templates->prefabs[0];
    // The view's own canvas comes first; the one on the view's object stands in when there is
    // none.
    mCanvasIns = SelfCanvas ? SelfCanvas : (ViewObject ? ViewObject->GetComponent<Canvas>() : nullptr);
}

void LingdangPointPanel::OnShow() {
    IView::OnShow();
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        for (const Listening& listening : kListening)
            events->AddEventListener(listening.event, {this, listening.handler});
    InitNpcs();
}

// The pointers stay listed while the panel is hidden. Bells that leave meanwhile are not heard of,
// and the ParkGone in InitNpcs clears their pointers on the next show.
void LingdangPointPanel::OnHide() {
    IView::OnHide();
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        for (const Listening& listening : kListening)
            events->RemoveEventListener(listening.event, {this, listening.handler});
}

void LingdangPointPanel::ParkGone() {
    // Entries are removed during the loop, so it walks a snapshot of the list. An empty reference
    // is dropped without being parked.
    for (const Ref<DirectRenderer>& pointer : mLingdangs.Snapshot()) {
        if (pointer && pointer->GetObject()) continue;
        if (pointer) AddtoCache(pointer);
        mLingdangs.Remove(pointer);
    }
}

void LingdangPointPanel::InitNpcs() {
    ParkGone();
    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance())
        for (const Ref<IUnitObject>& unit : units->GetAllLingdangNpcs()) AddNpc(unit);
    // Starts the wait before the first choice: bells collected at second 100 leave the choice of
    // pointers idle until the clock has passed 105.
    mEndTime = Time::Now() + mDelayShowTime;
}

void LingdangPointPanel::OnLingdangNpcAdded(const Any& unit) { AddNpc(UnitOf(unit)); }

void LingdangPointPanel::OnLingdangNpcRemove(const Any& unit) { RemoveNpc(UnitOf(unit)); }

void LingdangPointPanel::OnReconnect(const Any& /*arg*/) {
    // The bells come back through their events; a pointer left listed would be handed to a new bell while it still
    // stood for an old one.
    for (const Ref<DirectRenderer>& pointer : mLingdangs.Snapshot())
        if (pointer) AddtoCache(pointer);
    mLingdangs.Clear();
}

// Finds the pointer listed for this unit and hands it back through the second argument, which is
// null when the answer is false.
bool LingdangPointPanel::HasUnit(Ref<IUnitObject> unit, Ref<DirectRenderer>& pointer) const {
    pointer = mLingdangs.FirstWhere(
        [&unit](const Ref<DirectRenderer>& listed) { return listed && listed->GetObject() == unit; });
    return static_cast<bool>(pointer);
}

void LingdangPointPanel::AddNpc(Ref<IUnitObject> unit) {
    Ref<DirectRenderer> pointer;
    // A bell may come both from InitNpcs and from its event; the test keeps it to one pointer.
    if (!unit || HasUnit(unit, pointer)) return;
    pointer = CreateDirect();
    if (!pointer) return;
    pointer->SetCanvasAndRoot(mRectRoot, mCanvasIns);
    pointer->SetData(unit);
    mLingdangs.Add(pointer);
}

void LingdangPointPanel::RemoveNpc(Ref<IUnitObject> unit) {
    Ref<DirectRenderer> pointer;
    if (!unit || !HasUnit(unit, pointer)) return;
    // Only parked here, not destroyed: the next bell takes this pointer from the cache.
    AddtoCache(pointer);
    mLingdangs.Remove(pointer);
}

// Prefers a parked pointer and copies the template only when none is left. Null means that no
// pointer can be made, and AddNpc then skips the bell.
Ref<DirectRenderer> LingdangPointPanel::CreateDirect() {
    while (!mCacheRenderers.IsEmpty()) {
        const Ref<DirectRenderer> parked = mCacheRenderers[0];
        mCacheRenderers.RemoveAt(0);
        if (!parked) continue;
        parked->Object()->SetActive(true);
        return parked;
    }
    if (!mTemplate || !mRectRoot) return nullptr;
    const Ref<SceneObject> object = SceneObject::Instantiate(mTemplate, mRectRoot->Transform());
    if (!object) return nullptr;
    object->SetActive(true);
    const Ref<DirectRenderer> pointer = object->GetOrAddComponent<DirectRenderer>();
    object->Transform()->SetLocalRotation(Quaternion::Identity());
    object->Transform()->SetLocalScale(Vector3::One());
    // A new pointer starts off screen, so it is not seen at the root's origin before it is placed.
    object->Transform()->SetLocalPosition(kParked);
    return pointer;
}

void LingdangPointPanel::AddtoCache(Ref<DirectRenderer> pointer) {
    // A second entry for the same pointer would let CreateDirect give it to two bells.
    if (!pointer || mCacheRenderers.Contains(pointer)) return;
    if (const Ref<RectTransform> rectangle = pointer->Object()->GetComponent<RectTransform>())
        rectangle->SetAnchoredPosition({kParked.x, kParked.y});
    pointer->Object()->SetActive(false);
    mCacheRenderers.Add(pointer);
}

void LingdangPointPanel::OnUpdate() {
    IView::OnUpdate();
    if (Time::Now() <= mEndTime || Time::FrameCount() % kChoiceFrames != 0) return;
    // Clears out empty entries and pointers without a bell first, because the loop below uses each
    // pointer without a test.
    ParkGone();
    if (mLingdangs.Count() > 1) InsertionSort(mLingdangs, &DistSort::Compare);
    for (int index = 0; index < mLingdangs.Count(); ++index) {
        const Ref<DirectRenderer>& pointer = mLingdangs[index];
        // The place counts all listed pointers, not just those that show. If the first of seven
        // bells is in plain view, at most the four after it show, and the sixth does not move up.
        pointer->SetInShowList(index < kMostShown && (!pointer->InCamera() || pointer->IsBehindCollision()));
    }
}

void LingdangPointPanel::OnDestroy() {
    IView::OnDestroy();
    // Listed and parked pointers are both released, since a parked one is still a live object.
    for (const Ref<DirectRenderer>& pointer : mLingdangs)
        if (pointer) pointer->Destory();
    mLingdangs.Clear();
    for (const Ref<DirectRenderer>& pointer : mCacheRenderers)
        if (pointer) pointer->Destory();
    mCacheRenderers.Clear();
    mRectRoot = nullptr;
    mTemplate = nullptr;
}

}  // namespace kage
