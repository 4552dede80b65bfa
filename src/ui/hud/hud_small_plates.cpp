// The kill-star NPC plate and the ground item label.
#include "camera/camera_manager.h"
#include "config/core/text_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "engine/core/scene_object.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "ui/hud/hud_kill_star_npc.h"
#include "ui/hud/hud_prop_item.h"
#include "ui/hud/internal/hud_plate_support.h"
#include "ui/hud/internal/hud_role_support.h"
#include "unit/base/i_unit_object.h"

namespace kage {

using hud_role::Part;

namespace {

constexpr std::string_view kKillStarColor = "<color=#b2dd93>";
// Closes the colour alone, while hud_role::kClose also closes a size tag. Only Part is taken from
// that namespace here; a using directive for all of it would make this name ambiguous.
constexpr std::string_view kClose = "</color>";
// Ground item labels stand this far over the item instead of at head height.
constexpr Vector3 kItemOffset{0, 0.5f, 0};

// A missing part counts as hidden.
bool IsShown(Ref<Component> part) { return part && part->Object()->ActiveSelf(); }

void SetActive(Ref<Component> part, bool active) {
    if (part) GameTools::SetActiveBetter(part->Object(), active);
}

}  // namespace

// ---- kill-star NPC

void HUDKillStarNpc::OnCreated() {
    // The base goes first, so the values set below are the ones that stand.
    HUD::OnCreated();
    // Kept as the NPC plate keeps it; the range test reads the manager's distance.
    if (const Ref<HUDManager> manager = HUDManager::Instance()) cameraDistance = manager->NpcNameDistance;
    mFightIcon = Part<Image>(Transform(), "fightIcon");
    mNameText = Part<TextLabel>(Transform(), "Name");
    hasFuncIcon = true;
    hudType = HUDManager::KILLSTARNPC;
}

void HUDKillStarNpc::OnDestroyed() {
    HUD::OnDestroyed();
    mFightIcon = nullptr;
    mNameText = nullptr;
}

void HUDKillStarNpc::InitHUD(Ref<SceneTransform> owner, std::string name, int hp, int maxHp, HUDManager::HUDType type) {
    HUD::InitHUD(owner, name, hp, maxHp, type);
    // Moved only after the base call has used it; moved earlier, the base would be handed a
    // moved-from string.
    mName = std::move(name);
    ReBuildName();
}

void HUDKillStarNpc::InitHUD(Ref<SceneTransform> owner, std::string sName, int quality, HUDManager::HUDType type) {
    HUD::InitHUD(owner, sName, quality, type);
    mName = std::move(sName);
    ReBuildName();
}

// Keeps the tagged text in mConnectedStr, so that it can be written later without building it
// again: "Goro" becomes "<color=#b2dd93>Goro</color>".
void HUDKillStarNpc::ReBuildName() {
    mConnectedStr = std::string(kKillStarColor) + mName + std::string(kClose);
    WriteName();
}

// Until the owner has its data object the label is left as it is; the text waits in mConnectedStr
// for the next rename or for ShowChildrenStatus(true).
void HUDKillStarNpc::WriteName() {
    if (mNameText && ownerUnit && ownerUnit->DataObject) mNameText->SetText(mConnectedStr);
}

void HUDKillStarNpc::UpdateHudName(Ref<SceneTransform>, std::string sName) {
    // Skips the rebuild for an unchanged name. The test comes before an empty name is replaced, so
    // "unknown" is what later names are compared with.
    if (sName == mName) return;
    mName = sName.empty() ? "unknown" : std::move(sName);
    ReBuildName();
}

void HUDKillStarNpc::UpdateHudTaskFlag(Ref<SceneTransform>, std::string taskFlag) {
    if (taskFlag != mTaskFlag) mTaskFlag = std::move(taskFlag);
}

void HUDKillStarNpc::ShowNpcState(int arg) {
    // Remembered so that ShowChildrenStatus can bring the icon back when the plate is shown again
    // during a fight.
    NpcState = arg;
    if (!mFightIcon) mFightIcon = Part<Image>(Transform(), "fightIcon");
    SetActive(mFightIcon, arg == kFightingState);
}

void HUDKillStarNpc::ShowFuncIconStatus(bool val) { HUD::ShowFuncIconStatus(val); }

void HUDKillStarNpc::ShowChildrenStatus(bool val) {
    HUD::ShowChildrenStatus(val);
    SetActive(mNameText, val);
    if (NpcState == kFightingState) SetActive(mFightIcon, val);
    // The icon never outlasts the name: a hidden or missing label takes it away whatever the
    // state. This must follow the two calls above, which may just have changed both.
    if (!IsShown(mNameText)) SetActive(mFightIcon, false);
    if (val) WriteName();
}

void HUDKillStarNpc::Release() {
    HUD::Release();
    SetActive(mFightIcon, false);
    mShow = true;
    mTaskFlag.clear();
    mName.clear();
    mConnectedStr.clear();
    if (mNameText) {
        mNameText->SetText("");
        // A plate released while hidden gets its label back, active but empty, so the next name
        // written to it can show.
        SetActive(mNameText, true);
    }
}

void HUDKillStarNpc::OnLateFrame() {
    HUD::OnLateFrame();
    // The scale follows the camera each late frame, but only while the icon is active.
    if (IsShown(mFightIcon)) ScaleIcon(mFightIcon->Transform());
}

void HUDKillStarNpc::ScaleIcon(Ref<SceneTransform> tf) {
    if (!tf) return;
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const Ref<SceneTransform> camera = cameras ? cameras->mCurrentCamerTransform() : nullptr;
    // Without a camera or an owner there is no distance to measure, so the icon goes back to full
    // size.
    if (!camera || !mOwner) {
        tf->SetLocalScale(Vector3::One());
        return;
    }
    const float d = Vector3::Distance(mOwner->Position(), camera->Position());
    // With a funcIconDistance of 20, an icon up to 2 units away keeps its full size, one at 10
    // gets 1 - (0.5 - 0.1) = 0.6, and from 12 on it stays at 0.5.
    mIconScale = Vector3::One() * hud_plate::IconScale(d, funcIconDistance);
    tf->SetLocalScale(mIconScale);
}

// ---- ground item

void HUDPropItem::OnCreated() {
    HUD::OnCreated();
    mNameText = Part<TextLabel>(Transform(), "Name");
    // Set after the base call, so that this height is the one kept.
    offset = kItemOffset;
    hudType = HUDManager::ITEM;
}

void HUDPropItem::OnDestroyed() {
    HUD::OnDestroyed();
    mNameText = nullptr;
}

void HUDPropItem::InitHUD(Ref<SceneTransform> owner, std::string name, int quality, HUDManager::HUDType type) {
    // The base gets the plain name; only mName carries the colour tags.
    HUD::InitHUD(owner, name, quality, type);
    mQ = quality;
    // A quality without a colour text shows the key in its place, as the text lookup returns it.
    mName = "<color=#" + TextData::GetText(std::string(kQualityColorKey) + std::to_string(quality)) + ">" + name +
            std::string(kClose);
    if (mNameText) mNameText->SetText(mName);
}

void HUDPropItem::ShowChildrenStatus(bool val) {
    // The item registered its label for depth sorting once; visibility leaves that alone.
    SetActive(mNameText, val);
    // mName already holds the tags, so showing the label again needs no colour lookup.
    if (val && mNameText) mNameText->SetText(mName);
}

void HUDPropItem::Release() {
    HUD::Release();
    mQ = 0;
    if (mNameText) {
        mNameText->SetText("");
        SetActive(mNameText, true);
    }
}

}  // namespace kage
