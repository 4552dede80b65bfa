/*
 * Creates the practice targets once their template has loaded, and keeps each target and its
 * rectangle at the same index of two lists. m_Inited turns true when that is done. RandomIndex has
 * to run before RandomPosition; until then RandomPosition updates a target's data but leaves it
 * parked.
 */
#include "quest/balloon_main.h"

#include "config/activity/activity_data.h"
#include "config/core/game_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "quest/balloon_oper.h"
#include "resources/res_manager.h"

namespace kage {
namespace {

constexpr std::string_view kTargetTemplate = "Prefab/Puzzle/Shuriken";
// Off the board until placed.
constexpr Vector2 kParked{9999, 9999};

}  // namespace

void BalloonMain::OnCreated() {
    // Replaces the default of 10 before the load starts. BalloonOper compares scores with the same
    // configured number.
    m_InitBalloonNum = ActivityScarecrowData::scarecrowNum;
    m_Image = Object()->GetComponent<Image>();
    if (const Ref<RectTransform> rect = Object()->GetComponent<RectTransform>()) m_Rect = rect->Size();
    m_BalloonContainer.Clear();
    m_BalloonRect.Clear();
    if (const Ref<IResManager> resources = IResManager::Instance())
        resources->LoadUIAsset(kTargetTemplate, {this, &BalloonMain::OnTemplateLoaded}, {}, IResExtend::Prefab, true);
}

void BalloonMain::OnDestroyed() {
    m_BalloonContainer.Clear();
    m_BalloonRect.Clear();
}

void BalloonMain::OnTemplateLoaded(const Any& asset, const Any&) {
    m_Template = asset.Is<Ref<SceneObject>>() ? asset.As<Ref<SceneObject>>() : nullptr;
    // A failed load leaves m_Inited false and both lists empty.
    if (!m_Template) return;
    for (int i = 0; i < m_InitBalloonNum; ++i) {
        const Ref<SceneObject> copy = SceneObject::Instantiate(m_Template, Transform());
        if (!copy) continue;
        const Ref<BalloonOper> target = copy->GetComponent<BalloonOper>();
        if (target) target->Setindex(i);
        // Added even when null, as the rectangle is below, so that one index fits both lists.
        m_BalloonContainer.Add(target);
        copy->Transform()->SetLocalPosition({});
        copy->Transform()->SetLocalRotation(Quaternion::Identity());
        copy->Transform()->SetLocalScale({1, 1, 1});
        const Ref<RectTransform> rect = copy->GetComponent<RectTransform>();
        m_BalloonRect.Add(rect);
        if (rect) rect->SetAnchoredPosition(kParked);
    }
    m_Inited = true;
}

// Without a spot table the list stays empty, and RandomPosition then moves nothing.
void BalloonMain::RandomIndex() {
    const Shared<List<Vector2>> spots = GameData::GetPositions();
    m_RandomIndex.Clear();
    for (int i = 0; spots && i < spots->Count(); ++i) m_RandomIndex.Add(i);
}

// The data is updated before the spot is looked up, so a target without a spot still gets its
// score. With three spots, target 3 is updated but not moved.
void BalloonMain::RandomPosition(int idx, int num, bool get) {
    const Ref<BalloonOper> target = m_BalloonContainer.Get(idx);
    if (!target) return;
    target->UpdateData(idx, num, get);
    if (idx >= m_RandomIndex.Count()) return;
    const Shared<List<Vector2>> spots = GameData::GetPositions();
    const Ref<RectTransform> rect = m_BalloonRect.Get(idx);
    // The table is fetched again here, so an index stored by RandomIndex is checked against its
    // present size.
    if (spots && rect && spots->HasIndex(m_RandomIndex[idx])) rect->SetAnchoredPosition((*spots)[m_RandomIndex[idx]]);
}

void BalloonMain::SetBalloonStatusByIndex(int idx, bool get) {
    if (const Ref<BalloonOper> target = m_BalloonContainer.Get(idx)) target->SetHitStatus(get);
}

}  // namespace kage
