/*
 * Builds and switches the parts of an NPC's plate: the name text, task icon, speech bubble,
 * emoticon and war unit. Name, quality and task flag are stored first. ReBuildName then turns the
 * name and quality into mConnectedStr, which UpdateTextColor writes to the label, while
 * ShowFuncIconStatus turns the task flag into an icon. ShowChildrenStatus shows or hides the parts
 * together, and a bubble requested through ShowSpeakUI waits for it to appear. For an NPC whose
 * config row has a war type, SetWorldWarState puts the war unit in place of the other parts.
 */
#include "ui/hud/hud_npc.h"

#include <algorithm>
#include <cmath>

#include "camera/camera_manager.h"
#include "config/core/text_data.h"
#include "config/world/npc_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "ui/widgets/gui_sprite_name.h"
#include "ui/widgets/inline_text.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

constexpr std::string_view kFunctionColor = "<color=#ffb43e>";
// Indexed by mQuality; ReBuildName uses entries 1 to 3 and keeps the index in that range.
constexpr std::string_view kCategoryColors[] = {"", "<color=#aafa4b>", "<color=#54de7b>", "<color=#ff0000>"};

// Null when the root or the path is missing, or when the object lacks the component, so users of
// the result must test it.
template <class T>
Ref<T> Part(Ref<SceneTransform> root, std::string_view path) {
    const Ref<SceneTransform> found = root ? root->Find(path) : nullptr;
    return found ? found->Object()->GetComponent<T>() : nullptr;
}

Ref<SceneObject> PartObject(Ref<SceneTransform> root, std::string_view path) {
    const Ref<SceneTransform> found = root ? root->Find(path) : nullptr;
    return found ? found->Object() : nullptr;
}

void SetActiveIfDifferent(Ref<SceneObject> object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

// Reads the object's own switch, so a part under a hidden parent can still count as active.
bool IsActive(Ref<Component> part) { return part && part->Object()->ActiveSelf(); }

}  // namespace

void HUDNpc::OnCreated() {
    HUD::OnCreated();
    // NPC plates keep the scene's NPC name distance, which no range test reads yet.
    if (const Ref<HUDManager> manager = HUDManager::Instance()) cameraDistance = manager->NpcNameDistance;
    const Ref<SceneTransform> root = Transform();
    mTaskIcon = Part<Image>(root, "taskIcon");
    mTaskSprite = Part<GUISpriteName>(root, "taskIcon");
    mNameText = Part<TextLabel>(root, "Name");
    mSpeak = Part<Image>(root, "speak");
    mSpeakContent = Part<InlineText>(root, "speak/speakContent");
    mWarUnit = PartObject(root, "WarUnit");
    mFlag = PartObject(root, "WarUnit/Flag");
    mFlagSprite = Part<Image>(root, "WarUnit/Flag/FlagSprite");
    mSummon = PartObject(root, "WarUnit/Summon");
    mSummonSprite = Part<Image>(root, "WarUnit/Summon/SummonSprite");
    mEmoticon = root->Find("emoticon");
    hasFuncIcon = true;
    hudType = HUDManager::NPC;
    mSpeakShow = false;
    // Must follow the lookups above, because ShowSpeakUI returns at once while the bubble or its
    // text is unset.
    ShowSpeakUI(false, "");
}

void HUDNpc::OnDestroyed() {
    HUD::OnDestroyed();
    mNameText = nullptr;
    mTaskIcon = nullptr;
    mTaskSprite = nullptr;
}

void HUDNpc::InitHUD(Ref<SceneTransform> owner, std::string name, int hp, int maxHp, HUDManager::HUDType type) {
    // The base gets the name before it is moved into mName; in the other order it would receive a
    // moved-from string.
    HUD::InitHUD(owner, name, hp, maxHp, type);
    mName = std::move(name);
    ShowSpeakUI(false, "");
    ReBuildName();
    SetNameShown(true);
}

void HUDNpc::InitHUD(Ref<SceneTransform> owner, std::string sName, int quality, HUDManager::HUDType type) {
    HUD::InitHUD(owner, sName, quality, type);
    mQuality = quality;
    mName = std::move(sName);
    ShowSpeakUI(false, "");
    ReBuildName();
    SetNameShown(true);
}

void HUDNpc::Release() {
    HUD::Release();
    if (mTaskIcon) mTaskIcon->Object()->SetActive(false);
    mShow = true;
    // Clearing the flag and both strings keeps this NPC's icon and text from carrying over to a
    // later InitHUD.
    mTaskFlag.clear();
    mName.clear();
    mConnectedStr.clear();
    if (mNameText) {
        mNameText->SetText("");
        SetNameShown(true);
    }
    SetActiveIfDifferent(mWarUnit, false);
}

void HUDNpc::UpdateHudName(Ref<SceneTransform>, std::string sName) {
    if (sName == mName) return;
    // The fallback is reached only when mName holds something: an empty name over an empty mName
    // has already returned above.
    mName = sName.empty() ? "unknown" : std::move(sName);
    ReBuildName();
    SetNameShown(true);
}

void HUDNpc::UpdateHudTaskFlag(Ref<SceneTransform>, std::string taskFlag) {
    // Only stores the flag; the icon changes at the next ShowFuncIconStatus.
    if (taskFlag != mTaskFlag) mTaskFlag = std::move(taskFlag);
}

void HUDNpc::ChangeNameColor(int colorType) {
    mQuality = colorType;
    ReBuildName();
    SetNameShown(true);
}

void HUDNpc::SetNameShown(bool shown) {
    if (mNameText) SetActiveIfDifferent(mNameText->Object(), shown);
}

void HUDNpc::ReBuildName() {
    if (!ownerUnit) return;
    // A war flag gets no text built: mConnectedStr stays as it was and only the war unit is
    // switched.
    if (ownerUnit->Script() == "WorldWarFlag") return SetWorldWarState();
    SetActiveIfDifferent(mWarUnit, false);
    mConnectedStr.clear();
    const Shared<FunctionNpcItem> function = FuncNpcData::GetFunctionNpcItem(ownerUnit->ConfigId());
    if (function && !function->NpcFunctionName.empty()) {
        mConnectedStr =
            std::string(kFunctionColor) + TextData::GetCharacterText(function->NpcFunctionName) + "</color>\n";
    }
    // With quality 2 and the name "Ann" this adds "<color=#54de7b>Ann</color>" below the function
    // line, if there is one. A quality outside 1 to 3 adds no name.
    if (mQuality >= 1 && mQuality <= 3) mConnectedStr += std::string(kCategoryColors[mQuality]) + mName + "</color>";
    UpdateTextColor();
}

void HUDNpc::UpdateTextColor() {
    // Without a DataObject the label keeps its old text; ShowChildrenStatus(true) tries again
    // later with the string already built.
    if (mNameText && ownerUnit && ownerUnit->DataObject) mNameText->SetText(mConnectedStr);
}

// The argument is ignored. The NPC with id kAlwaysIconNpc shows its icon even without a flag and
// keeps its current sprite; for others the stored flag decides.
void HUDNpc::ShowFuncIconStatus(bool) {
    if (!mTaskIcon) return;
    if (ownerUnit && ownerUnit->ConfigId() == kAlwaysIconNpc) return SetActiveIfDifferent(mTaskIcon->Object(), true);
    if (mTaskFlag.empty()) return SetActiveIfDifferent(mTaskIcon->Object(), false);
    SetActiveIfDifferent(mTaskIcon->Object(), true);
    if (mTaskSprite) mTaskSprite->SetSpriteName(mTaskFlag);
}

void HUDNpc::ShowChildrenStatus(bool val) {
    HUD::ShowChildrenStatus(val);
    SetNameShown(val);
    // Comes after the name is shown, because turning the war unit on hides the name again.
    SetWorldImageStatus(val);
    // Hiding always applies, but showing needs a bubble requested through ShowSpeakUI, so an empty
    // one does not appear with the plate.
    if (mSpeak && (mSpeakShow || !val)) SetActiveIfDifferent(mSpeak->Object(), val);
    if (mEmoticon) SetActiveIfDifferent(mEmoticon->Object(), val && mEmoticonShow);
    if (mTaskIcon) GameTools::SafeActive(mTaskIcon->Object(), val);
    if (val) UpdateTextColor();
}

List<Ref<SceneObject>> HUDNpc::ReadableMarks() const {
    if (!mTaskIcon) return {};
    return {mTaskIcon->Object()};
}

void HUDNpc::OnLateFrame() {
    HUD::OnLateFrame();
    // Only an icon at exactly scale one is sized, so once ScaleIcon has shrunk it, later frames
    // leave it alone until its scale is one again.
    if (IsActive(mTaskIcon) && mTaskIcon->Transform()->LocalScale() == Vector3::One())
        ScaleIcon(mTaskIcon->Transform());
}

void HUDNpc::ScaleIcon(Ref<SceneTransform> tf) {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const Ref<Camera> camera = cameras ? cameras->mCurrentCamera : nullptr;
    // The manager's distance, since a plate made before the first scene copied -1 into its own.
    const float distance = HUDManager::Instance() ? HUDManager::Instance()->FuncIconDistance : funcIconDistance;
    float scale = 1;
    if (camera && mOwner && distance > 0) {
        const float d = Vector3::Distance(mOwner->Position(), camera->Transform()->Position());
        // Full size up to a tenth of the distance, then shrinking to half size from six tenths on.
        // With a distance of 20, a camera 10 away gives 1 - (0.5 - 0.1) = 0.6.
        scale = std::clamp(1 - (d / distance - 0.1f), 0.5f, 1.f);
    }
    mIconScale = Vector3::One() * scale;
    tf->SetLocalScale(mIconScale);
}

Ref<SceneObject> HUDNpc::SpeechBubble() const { return mSpeak ? mSpeak->Object() : nullptr; }

void HUDNpc::ShowSpeakUI(bool show, std::string content) {
    if (!mSpeak || !mSpeakContent) return;
    if (show) {
        // The text is set before measuring, since the preferred sizes below depend on it. A
        // preferred height of 40 gives 76, the minimum, and one of 90 gives 110.
        mSpeakContent->SetText(std::move(content));
        const float width = mSpeakContent->PreferredWidth() < 140 ? 140 : 200;
        const float height = std::max(mSpeakContent->PreferredHeight() + 20, 76.f);
        RectTransform::Of(mSpeak->Transform())->SetSizeDelta({width, height});
    } else {
        mSpeakShow = false;
    }
    const bool active = mSpeak->Object()->ActiveSelf();
    if (!active && show) {
        // Only records the request; ShowChildrenStatus(true) activates the bubble. One already
        // active just takes the new text and size.
        mSpeakShow = true;
    } else if (active && !show) {
        mSpeak->Object()->SetActive(false);
        mSpeakContent->SetText("");
    }
}

bool HUDNpc::GetQueltoFlagStatus() const {
    if (!ownerUnit || !ownerUnit->DataObject) return false;
    const Shared<NpcItem> row = NpcData::GetNpcItem(ownerUnit->ConfigId());
    return row && (row->WarNpcType == 1 || row->WarNpcType == 2);
}

// Acts only on a change: the other parts are hidden and the fill is set when the war unit turns
// on, and a call while it is already shown leaves them alone.
void HUDNpc::SetWorldWarState() {
    const bool shown = mWarUnit && mWarUnit->ActiveSelf();
    if (GetQueltoFlagStatus()) {
        if (shown || !mWarUnit) return;
        mWarUnit->SetActive(true);
        SetNameShown(false);
        if (mEmoticon) SetActiveIfDifferent(mEmoticon->Object(), false);
        if (mSpeak) SetActiveIfDifferent(mSpeak->Object(), false);
        if (mTaskIcon) SetActiveIfDifferent(mTaskIcon->Object(), false);
        SetWorldImageFill();
    } else if (shown) {
        mWarUnit->SetActive(false);
    }
}

void HUDNpc::SetWorldImageStatus(bool status) {
    if (status) return SetWorldWarState();
    SetActiveIfDifferent(mWarUnit, false);
}

void HUDNpc::SetWorldImageFill() {
    if (!ownerUnit || !ownerUnit->DataObject) return;
    const Shared<NpcItem> row = NpcData::GetNpcItem(ownerUnit->ConfigId());
    if (!row) return;
    // The sign of the camp value picks the sprite, and its size sets how full the image is.
    const int camp = ownerUnit->DataObject->QueryPropInt("CampValue");
    if (row->WarNpcType == 2) {
        SetActiveIfDifferent(mFlag, true);
        SetActiveIfDifferent(mSummon, false);
        if (const Ref<GUISpriteName> name =
                mFlagSprite ? mFlagSprite->Object()->GetComponent<GUISpriteName>() : nullptr)
            name->SetSpriteName(camp < 0 ? "zhaoji_7" : "zhaoji_6");
        SetImageFillValue(mFlagSprite, camp);
    } else if (row->WarNpcType == 1) {
        SetActiveIfDifferent(mFlag, false);
        SetActiveIfDifferent(mSummon, true);
        if (const Ref<GUISpriteName> name =
                mSummonSprite ? mSummonSprite->Object()->GetComponent<GUISpriteName>() : nullptr)
            name->SetSpriteName(camp < 0 ? "zhaoji_4" : "");
        SetImageFillValue(mSummonSprite, camp);
    }
}

void HUDNpc::SetImageFillValue(Ref<Image> sprite, int value) {
    // Converting to float before taking the absolute value avoids the overflow that the lowest int
    // would cause; -30 and 30 fill equally.
    if (sprite) sprite->SetFillAmount(std::abs(static_cast<float>(value)) * kCampFill);
}

}  // namespace kage
