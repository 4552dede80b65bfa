/*
 * Records where the pieces sit at creation as their homes, scatters them beside the board and
 * tracks which are back. Homes and placed flags are keyed by piece name. A dropped piece calls
 * ValidatePosition, then GetChildPosition, and reports through ResetPositionFlag, which plays the
 * single effect or, once all are placed, dispatches the completion event and loads the final
 * effect. OnCreated must run before RandomPosition, or the scattered positions would be taken for
 * homes.
 */
#include "quest/picture_puzzle_main.h"

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "game_tools/game_tools.h"
#include "quest/image_clip_oper.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "ui/view/i_view.h"

namespace kage {
namespace {

constexpr std::string_view kOneEffect = "UI_PT_one";
constexpr std::string_view kAllEffect = "UI_PT_all";
constexpr float kFrozenAlpha = 0.4f;
// The scatter area beside the board, in board units.
constexpr float kScatterLeft = 65;
constexpr float kScatterRight = 70;
constexpr float kScatterTop = -150;
constexpr float kScatterBottom = -350;
constexpr int kOrderAbovePanel = 20;
constexpr int kOrderWithoutPanel = 15000;

// Gives null when the asset is not a scene object, as after a failed load.
Ref<SceneObject> Loaded(const Any& asset) {
    return asset.Is<Ref<SceneObject>>() ? asset.As<Ref<SceneObject>>() : nullptr;
}

// A copy of the template under the parent, at its origin.
Ref<SceneObject> Place(Ref<SceneObject> original, Ref<SceneTransform> parent) {
    const Ref<SceneObject> copy = SceneObject::Instantiate(original, parent);
    if (!copy) return nullptr;
    copy->Transform()->SetLocalPosition({});
    copy->Transform()->SetLocalRotation(Quaternion::Identity());
    copy->Transform()->SetLocalScale({1, 1, 1});
    return copy;
}

void LoadEffect(std::string_view name, LoadComplete done, Any user) {
    if (const Ref<IResManager> resources = IResManager::Instance())
        resources->LoadUIAsset(ResourcesDefine::mUIEffectPath + std::string(name), std::move(done), std::move(user),
                               IResExtend::Prefab, true);
}

}  // namespace

void PicturePuzzleMain::OnCreated() {
    CanvasComponent::OnCreated();
    // May be null; OnAllEffectLoaded then places its effect on the board itself.
    m_EffectContainer = Transform()->Find("Effect");
    for (int i = 0; i < Transform()->ChildCount(); ++i) {
        const Ref<SceneTransform> child = Transform()->GetChild(i);
        const Ref<ImageClipOper> piece = child->Object()->GetComponent<ImageClipOper>();
        const std::string& name = child->Object()->Name();
        // Names are the keys, so a second piece with a name already seen is left out altogether:
        // it is neither scattered, unlocked nor counted.
        if (!piece || m_NameToPosDic.Contains(name)) continue;
        const Ref<RectTransform> rect = piece->Rectangle();
        m_NameToPosDic.Set(name, rect->AnchoredPosition());
        m_Children.Add(rect);
        m_ChildrenOper.Add(piece);
        m_ResetPositionFlag.Set(name, false);
    }
}

void PicturePuzzleMain::OnDestroyed() {
    m_NameToPosDic.Clear();
    m_Children.Clear();
    m_ChildrenOper.Clear();
    m_OfOneEffect = nullptr;
}

// Each axis is tested on its own and the limit is exclusive. With a threshold of 20, a piece 19
// off on both axes is accepted and one 20 off on either is not. An unknown name is refused.
bool PicturePuzzleMain::ValidatePosition(std::string_view name, Vector2 pos) const {
    if (!m_NameToPosDic.Contains(name)) return false;
    const Vector2 home = m_NameToPosDic.Get(name);
    return std::abs(home.x - pos.x) < m_ThresholdValue && std::abs(home.y - pos.y) < m_ThresholdValue;
}

// Meant for names that ValidatePosition has accepted, which is the order OnEndDrag keeps.
Vector2 PicturePuzzleMain::GetChildPosition(std::string_view name) const { return m_NameToPosDic.Get(name); }

void PicturePuzzleMain::RandomPosition() {
    const int count = m_Children.Count();
    for (const Ref<RectTransform>& piece : m_Children) {
        if (!piece) continue;
        // With no dirty area offset, a piece 100 wide and 80 high lands between x 65 - 40 + 50 =
        // 75 and 70 - 40 + 50 = 80.
        const Vector2 size = piece->Size();
        // Half the height, not the width, comes off x: the scatter area of the puzzle panels is laid out for that.
        const float x = Random::Range(kScatterLeft, kScatterRight) + m_DirtyAreaOffset - size.y / 2 + size.x / 2;
        // The bottom goes first because it is the smaller number: y falls from -150 to -350.
        const float y = Random::Range(kScatterBottom, kScatterTop);
        // Mixes the stacking order as well. The loop runs over m_Children, not over the
        // transform's children, so moving siblings does not disturb it.
        piece->SetSiblingIndex(count > 1 ? Random::Range(0, count - 1) : 0);
        piece->SetAnchoredPosition({x, y});
    }
}

void PicturePuzzleMain::FreezeCells() {
    for (const Ref<ImageClipOper>& piece : m_ChildrenOper)
        if (piece) piece->Freeze(kFrozenAlpha);
}

// Only the pointer hits come back; an alpha set by FreezeCells stays until RealAlpha.
void PicturePuzzleMain::UnLockCells() {
    for (const Ref<ImageClipOper>& piece : m_ChildrenOper)
        if (piece) piece->UnLockImage();
}

void PicturePuzzleMain::GameOver() {
    for (const Ref<ImageClipOper>& piece : m_ChildrenOper)
        if (piece) piece->GameOver();
}

// With four pieces, the first three placements each play the single effect at their location and
// the fourth completes the puzzle. An unknown name changes no flag, but the check still runs.
void PicturePuzzleMain::ResetPositionFlag(std::string_view name, bool flag, Vector2 location) {
    if (m_ResetPositionFlag.Contains(name)) m_ResetPositionFlag.Set(name, flag);
    bool allPlaced = true;
    for (const bool placed : m_ResetPositionFlag.Values()) allPlaced = allPlaced && placed;
    if (!allPlaced) {
        ShowOneEffect(location);
        return;
    }
    // Placed pieces were dimmed when they snapped home, so the finished picture is brought back to
    // full alpha.
    for (const Ref<ImageClipOper>& piece : m_ChildrenOper)
        if (piece) piece->RealAlpha();
    // Sent before the final effect is requested, so listeners do not wait for its load.
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::PingtuGameComplete);
    LoadEffect(kAllEffect, {this, &PicturePuzzleMain::OnAllEffectLoaded}, {});
}

void PicturePuzzleMain::ShowOneEffect(Vector2 location) {
    // Stored even while a load is running, because OnOneEffectLoaded reads it when the effect
    // arrives.
    mOneEffectLocation = location;
    if (m_OfOneEffect) {
        // Hidden while it moves, then shown again, so it restarts at the new place and is not seen
        // jumping there.
        m_OfOneEffect->Object()->SetActive(false);
        if (const Ref<RectTransform> rect = m_OfOneEffect->Object()->GetComponent<RectTransform>())
            rect->SetAnchoredPosition(location);
        else
            m_OfOneEffect->SetLocalPosition({location.x, location.y, 0});
        m_OfOneEffect->Object()->SetActive(true);
        return;
    }
    if (mOneEffectLoading) return;
    // Set before the request, since the completion clears it and may come within the call.
    mOneEffectLoading = true;
    LoadEffect(kOneEffect, {this, &PicturePuzzleMain::OnOneEffectLoaded}, {});
}

void PicturePuzzleMain::OnOneEffectLoaded(const Any& asset, const Any&) {
    // Cleared before the null check, so a failed load can be tried again at the next placement.
    mOneEffectLoading = false;
    const Ref<SceneObject> effect = Place(Loaded(asset), Transform());
    if (!effect) return;
    m_OfOneEffect = effect->Transform();
    // The latest placement wins over the one that started the load.
    if (const Ref<RectTransform> rect = effect->GetComponent<RectTransform>())
        rect->SetAnchoredPosition(mOneEffectLocation);
    else
        m_OfOneEffect->SetLocalPosition({mOneEffectLocation.x, mOneEffectLocation.y, 0});
    GameTools::SetRendererOrder(effect, EffectOrder());
    GameTools::SetSortingLayerOrder(effect, EffectOrder());
}

// Unlike the single effect, this copy is not kept in a member, so each completion loads and places
// a new one.
void PicturePuzzleMain::OnAllEffectLoaded(const Any& asset, const Any&) {
    const Ref<SceneObject> effect = Place(Loaded(asset), m_EffectContainer ? m_EffectContainer : Transform());
    if (!effect) return;
    GameTools::SetRendererOrder(effect, EffectOrder());
    GameTools::SetSortingLayerOrder(effect, EffectOrder());
}

// A panel with sort order 100 gives 120; a board outside any panel gets the fixed order 15000.
int PicturePuzzleMain::EffectOrder() const {
    const Ref<IView> panel = Object()->GetComponentInParent<IView>();
    return panel ? panel->SortOrder() + kOrderAbovePanel : kOrderWithoutPanel;
}

}  // namespace kage
