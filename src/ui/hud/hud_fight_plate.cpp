/*
 * Fills the plate over an NPC: its name line, health bar with shields, rank icon and speech
 * bubble. OnCreated looks the parts up once, InitHUD ties the plate to an owner, and Release
 * empties it for the next one. SetName builds the coloured line into mConnectedStr and
 * UpdateTextColor later puts it on the label, so the two run in that order. Building the name also
 * picks the bar's sprite and, for a unit that is not friendly, whether the bar shows. Bar
 * visibility goes through PrivateSetBloodStatus, where a forced hide wins over requests to show.
 */
#include "ui/hud/hud_fight_plate.h"

#include <algorithm>
#include <cmath>

#include "combat/buff_component.h"
#include "common/client_const_define.h"
#include "common/game_define.h"
#include "config/core/text_data.h"
#include "config/world/npc_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/scene_object.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "scene/game_scene_manager.h"
#include "ui/hud/hud_boss.h"
#include "ui/hud/internal/hud_plate_support.h"
#include "ui/hud/internal/hud_role_support.h"
#include "ui/widgets/gui_event_listener.h"
#include "ui/widgets/gui_sprite_name.h"
#include "ui/widgets/inline_text.h"
#include "unit/base/i_unit_object.h"
#include "unit/npc/carrier_npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/link_npc_manager.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

using hud_role::Part;
using hud_role::Ratio;
using hud_role::TotalHp;

namespace {

// Opening tags of the label's rich text; whatever is put after one has to be ended with kClose.
constexpr std::string_view kRed = "<color=#ff444c>";
constexpr std::string_view kYellow = "<color=#ffd71c>";
constexpr std::string_view kClose = "</color>";
// A server name colour that hides the bar.
constexpr std::string_view kBarlessColor = "b2dd93";
constexpr std::string_view kEliteIcon = "jingying";
constexpr std::string_view kBossIcon = "boss";
constexpr std::string_view kTrapScript = "TrapNpc";
constexpr float kNamePadWidth = 8;
constexpr float kNamePadHeight = 4;
constexpr float kBubblePad = 20;
constexpr float kBubbleMinHeight = 90;

// Accepts a missing part, so a plate laid out without some of the children still works.
void SetActive(Ref<Component> part, bool active) {
    if (part) GameTools::SetActiveBetter(part->Object(), active);
}

bool IsShown(Ref<Component> part) { return part && part->Object()->ActiveSelf(); }

}  // namespace

void HUDFightPlate::OnCreated() {
    HUD::OnCreated();
    const Ref<SceneTransform> root = Transform();
    mHp = Part<Image>(root, "HpBg/Hp");
    mHpSpriteName = Part<GUISpriteName>(root, "HpBg/Hp");
    mTextMesh = Part<TextLabel>(root, "Name");
    mHpBgRect = Part<RectTransform>(root, "HpBg");
    mShield1 = Part<Image>(root, "HpBg/Shield1");
    mShield2 = Part<Image>(root, "HpBg/Shield2");
    mSpeakImage = Part<Image>(root, "speak");
    mSpeakContent = Part<InlineText>(root, "speak/speakContent");
    mEmoticon = root->Find("emoticon");
    mHardMosterIcon = Part<Image>(root, "Name/Icon");
    mSpiteName = Part<GUISpriteName>(root, "Name/Icon");
    mWarUnit = Part<RectTransform>(root, "WarUnit");
    mSealUnit = Part<RectTransform>(root, "WarUnit/Seal");
    mWarCanvas = Part<Canvas>(root, "WarUnit");
    mSealImage = Part<Image>(root, "WarUnit/Seal/SealBg");
    mSealRateImage = Part<Image>(root, "WarUnit/Seal/SealImage");
    mChargeUnit = Part<RectTransform>(root, "WarUnit/Charge");
    mChargeImage = Part<Image>(root, "WarUnit/Charge/ChargeBg");
    mChargeRateImage = Part<Image>(root, "WarUnit/Charge/ChargeImage");
    // Both shields are drawn by fill amount: the first grows from the left edge, the second from
    // the right, which is what SetShield's two cases rely on.
    for (const Ref<Image>& shield : {mShield1, mShield2}) {
        if (!shield) continue;
        shield->SetType(ImageType::Filled);
        shield->SetFillMethod(FillMethod::Horizontal);
        shield->SetFillAmount(1);
    }
    if (mShield1) mShield1->SetFillOrigin(FillOrigin::Left);
    if (mShield2) mShield2->SetFillOrigin(FillOrigin::Right);
    // Bosses with the boss bar are told their kind by InitHUD.
    hudType = HUDManager::MONSTER;
    if (mSealImage) GUIEventListener::Get(mSealImage->Object())->onClick = {this, &HUDFightPlate::OnClickSealHandler};
    if (mChargeImage) {
        GUIEventListener::Get(mChargeImage->Object())->onClick = {this, &HUDFightPlate::OnClickChargeHandler};
    }
}

void HUDFightPlate::OnDestroyed() {
    if (mSealImage) {
        if (const Ref<GUIEventListener> listener = mSealImage->Object()->GetComponent<GUIEventListener>())
            listener->onClick = {};
    }
    HUD::OnDestroyed();
    // UpdateTextColor finds no label from here on and returns.
    mTextMesh = nullptr;
}

void HUDFightPlate::InitHUD(Ref<SceneTransform> owner, std::string name, int hp, int maxHp, HUDManager::HUDType type) {
    // Goes first, since ReBuildName gives up without an ownerUnit.
    HUD::InitHUD(owner, name, hp, maxHp, type);
    // Moved only now, after the base class has had its copy.
    mName = std::move(name);
    ReBuildName();
    UpdateTextColor();
    if (type == HUDManager::MONSTER || type == HUDManager::BOSS) {
        // This pass also runs AfterVisibility, through which HUDBoss forces its look before the
        // text reaches the label.
        ShowChildrenStatus(true);
        usePropertyShow = false;
    }
}

// Same steps as the overload above, with a quality in place of the health values; a change to one
// usually belongs in the other.
void HUDFightPlate::InitHUD(Ref<SceneTransform> owner, std::string name, int quality, HUDManager::HUDType type) {
    HUD::InitHUD(owner, name, quality, type);
    mName = std::move(name);
    ReBuildName();
    UpdateTextColor();
    if (type == HUDManager::MONSTER || type == HUDManager::BOSS) {
        ShowChildrenStatus(true);
        usePropertyShow = false;
    }
}

void HUDFightPlate::Release() {
    HUD::Release();
    // Loads still on their way belong to the former owner.
    ++mServing;
    std::fill(std::begin(mEffectPending), std::end(mEffectPending), false);
    // Has to be cleared before PrivateSetBloodStatus(true) below, which would otherwise leave the
    // bar hidden for the next owner.
    mForceHide = false;
    mCarrierStatus = false;
    mShow = true;
    // The next owner's line is built anew; until it can be, the plate shows no name rather than the last owner's.
    mConnectedStr.clear();
    // Label and mConnectedStr are emptied together, so UpdateTextColor sees them as equal until a
    // new line has been built.
    if (mTextMesh) {
        mTextMesh->SetText("");
        SetActive(mTextMesh, true);
    }
    PrivateSetBloodStatus(true);
    SetActive(mChargeUnit, false);
    SetActive(mSealUnit, false);
    if (mSealEffect) SceneObject::Destroy(mSealEffect);
    mSealEffect = nullptr;
}

void HUDFightPlate::UpdateHudName(Ref<SceneTransform>, std::string name) {
    if (name == mName) return;
    // An empty name replaces a known one as "unknown".
    mName = name.empty() ? "unknown" : std::move(name);
    ReBuildName();
    UpdateTextColor();
}

void HUDFightPlate::ChangeProperty(int) {}

void HUDFightPlate::ChangeNameColorByProperty() {
    HUD::ChangeNameColorByProperty();
    if (!npcItem && ownerUnit) npcItem = NpcData::GetNpcItem(ownerUnit->ConfigId());
    SetName();
}

void HUDFightPlate::SetBloodBarVisible(bool val) {
    // Set before the call, which reads it. A hide lasts through later visibility passes until this
    // is called with true or the plate is released.
    mForceHide = !val;
    PrivateSetBloodStatus(val);
}

void HUDFightPlate::ShowChildrenStatus(bool val) {
    HUD::ShowChildrenStatus(val);
    SetActive(mTextMesh, val);
    PrivateSetBloodStatus(val);
    SetWarUnitVisible(val);
    // Hiding always takes the bubble down, but showing brings it back only if a speech is pending;
    // the emoticon below follows the same rule.
    if (!val || mSpeakShow) SetActive(mSpeakImage, val);
    if (mEmoticon && (!val || mEmoticonShow)) GameTools::SetActiveBetter(mEmoticon->Object(), val);
    // Comes after the bar has been switched, so that a derived plate can overrule it, and before
    // UpdateTextColor, as it may build a new name line.
    AfterVisibility(val);
    if (val) UpdateTextColor();
}

// ---- the name line

void HUDFightPlate::ReBuildName() {
    if (!ownerUnit) return;
    // Looked up afresh here, while other methods fetch the row only if it is missing. SetName
    // needs it for the prefix and UpdateIconIndicate for the icon.
    npcItem = NpcData::GetNpcItem(ownerUnit->ConfigId());
    SetName();
    UpdateIconIndicate();
}

bool HUDFightPlate::IsHostile() const {
    const Ref<RoleObject> role = LocalPlayer();
    // Without a local player or an owner nothing counts as hostile.
    if (!role || !ownerUnit) return false;
    return UnitObjectManager::ExclusiveCanBeAttack(role, ownerUnit) && !UnitObjectManager::IsTeam(role, ownerUnit);
}

std::string_view HUDFightPlate::BarSprite(bool friendly) const {
    return friendly ? GameDefine::XueTiaoLan : GameDefine::XueTiaoGuai;
}

void HUDFightPlate::SetHpSprite(std::string_view sprite) {
    // Names are rebuilt often, so a sprite that is already set is left alone.
    if (mHpSpriteName && mHpSpriteName->SpriteName() != sprite) mHpSpriteName->SetSpriteName(std::string(sprite));
}

std::string HUDFightPlate::ForeignLine(const std::string& base) {
    const std::string color =
        ownerUnit && ownerUnit->DataObject ? ownerUnit->DataObject->QueryPropString("NameColor") : std::string();
    // A colour sent by the server wins over the rules below and also decides about the bar:
    // "b2dd93" on "Guard" gives "<color=#b2dd93>Guard</color>" and no bar.
    if (!color.empty()) {
        PrivateSetBloodStatus(color != kBarlessColor);
        return "<color=#" + color + ">" + base + std::string(kClose);
    }
    // An earlier colour may have hidden the bar, so it is asked for again.
    PrivateSetBloodStatus(true);
    const Ref<RoleObject> role = LocalPlayer();
    const bool aggressive =
        ownerUnit && ownerUnit->DataObject && ownerUnit->DataObject->QueryPropInt("Initiative") == 1;
    const bool noPrefix = !npcItem || npcItem->NamePrefix.empty();
    // Red needs an Initiative of 1 and either no name prefix or a local player in the convoy lord
    // state. An aggressive NPC with a prefix is otherwise yellow.
    const bool red = aggressive && (noPrefix || (role && role->mIsConvoyLordState));
    return std::string(red ? kRed : kYellow) + base + std::string(kClose);
}

void HUDFightPlate::SetName() {
    // Friend or foe is judged from the local player's side; until there is one, the previous line
    // stays.
    if (!LocalPlayer()) return;
    const std::string base = SetCarrierName();
    std::string line;
    // The friendly branch leaves the bar's visibility as it is; ForeignLine in the other one sets
    // it.
    if (IsFriendly()) {
        line = std::string(kYellow) + base + std::string(kClose);
        SetHpSprite(BarSprite(true));
    } else {
        SetHpSprite(BarSprite(false));
        line = ForeignLine(base);
    }
    // Only the string changes here; the label follows at the next UpdateTextColor.
    mConnectedStr = SetNamePrefix(std::move(line));
}

std::string HUDFightPlate::SetNamePrefix(std::string nameStr) {
    if (!npcItem || npcItem->NamePrefix.empty()) return nameStr;
    // The prefix names a text that serves as a pattern and takes the finished line, colour tags
    // included, as its argument.
    return hud_plate::FillFormat(TextData::GetCharacterTextUseColor(npcItem->NamePrefix), {nameStr});
}

// Changes nothing despite its name: it returns the name to show, before colour and prefix.
std::string HUDFightPlate::SetCarrierName() {
    if (mCarrierStatus && ownerUnit && ownerUnit->linkObj) {
        const Ref<IUnitObject> rider = ownerUnit->linkObj->target();
        // A "Wagon" ridden by "Scout" becomes "Wagon(Scout)". A rider's name already contained in
        // mName is not added twice, and an empty one is found in any string, so no empty brackets
        // appear.
        if (rider && mName.find(rider->Name) == std::string::npos) return mName + "(" + rider->Name + ")";
    }
    // Checked after the rider, so a trap that carries one still gets a name.
    if (ownerUnit && ownerUnit->Script() == kTrapScript) return {};
    return mName;
}

void HUDFightPlate::CarrierName(bool status) {
    mCarrierStatus = status;
    SetName();
}

void HUDFightPlate::UpdateIconIndicate() {
    if (!npcItem && ownerUnit) npcItem = NpcData::GetNpcItem(ownerUnit->ConfigId());
    if (!npcItem || !mHardMosterIcon) return;
    // Switched on first and off again for 0; 1 and 2 choose the sprite.
    SetActive(mHardMosterIcon, true);
    switch (npcItem->Taplogo) {
        case 0:
            SetActive(mHardMosterIcon, false);
            break;
        case 1:
            if (mSpiteName) mSpiteName->SetSpriteName(std::string(kEliteIcon));
            break;
        case 2:
            if (mSpiteName) mSpiteName->SetSpriteName(std::string(kBossIcon));
            break;
        default:
            break;
    }
}

// The colour sits in the tags of mConnectedStr, so setting the text is all it takes.
void HUDFightPlate::UpdateTextColor() {
    // Every visibility pass asks; laying the same line out again would change nothing.
    if (!mTextMesh || mTextMesh->Text() == mConnectedStr) return;
    mTextMesh->SetText(mConnectedStr);
    // Measured after SetText, because the preferred size depends on the new text: 100 by 20 gives
    // a label of 108 by 24.
    if (const Ref<RectTransform> rect = RectTransform::Of(mTextMesh->Transform())) {
        rect->SetSizeDelta(
            {mTextMesh->PreferredWidth() + kNamePadWidth, mTextMesh->PreferredHeight() + kNamePadHeight});
    }
}

// ---- the bar

void HUDFightPlate::PrivateSetBloodStatus(bool on) {
    if (!mHpBgRect) return;
    const bool shown = mHpBgRect->Object()->ActiveSelf();
    // Hiding needs no permission, showing does. The object is touched only when its state really
    // changes.
    if (on && !shown && !mForceHide) {
        mHpBgRect->Object()->SetActive(true);
    } else if (!on && shown) {
        mHpBgRect->Object()->SetActive(false);
    }
}

// The caller must have checked ownerUnit and its DataObject; both are used here without a test.
float HUDFightPlate::HpFill() const {
    const Shared<GameSceneObj> data = ownerUnit->DataObject;
    return Ratio(static_cast<double>(data->QueryPropInt64(ClientConstDefine::Hp)), TotalHp(*data));
}

// The argument is ignored; health is read from the owner's properties, and the absorb value from
// its buffs when it has them.
void HUDFightPlate::UpdateHp(int) {
    if (!ownerUnit || !ownerUnit->DataObject) return;
    if (mHp) mHp->SetFillAmount(HpFill());
    if (ownerUnit->BuffComponent) SetShield(ownerUnit->BuffComponent->GetDamageAbsorb());
}

void HUDFightPlate::UpdateShield(int shield) { SetShield(shield); }

void HUDFightPlate::SetShield(int shield) {
    if (!ownerUnit || !ownerUnit->DataObject) return;
    const Shared<GameSceneObj> data = ownerUnit->DataObject;
    const double total = TotalHp(*data);
    const double hp = static_cast<double>(data->QueryPropInt64(ClientConstDefine::Hp));
    // Before the properties arrive there is no total to measure either part against.
    if (shield == 0 || total <= 0) {
        SetActive(mShield1, false);
        SetActive(mShield2, false);
        if (mHp) mHp->SetFillAmount(Ratio(hp, total));
    } else if (hp + shield > total) {
        SetActive(mShield1, false);
        SetActive(mShield2, true);
        if (mShield2) mShield2->SetFillAmount(Ratio(shield, total));
    } else {
        // Since the sum fits, health can be above the total here only with a negative shield.
        const double shown = std::min(hp, total);
        if (mHp) mHp->SetFillAmount(Ratio(shown, total));
        SetActive(mShield1, true);
        SetActive(mShield2, false);
        // The fill includes the health, because this shield starts at the left edge and not where
        // the health ends.
        if (mShield1) mShield1->SetFillAmount(Ratio(shown + shield, total));
    }
}

void HUDFightPlate::OnLateFrame() {
    if (mHp && ownerUnit && ownerUnit->DataObject) {
        // Compared every late frame, so the bar follows the property even when nobody calls
        // UpdateHp; the small tolerance skips writes that would change nothing visible.
        const float fill = HpFill();
        if (std::abs(fill - mHp->FillAmount()) > 1e-6f) mHp->SetFillAmount(fill);
    }
    SetWarUnitPosition();
    HUD::OnLateFrame();
}

// ---- the forced friend-or-foe look

void HUDFightPlate::SetHpAndNameTextColorByForce(bool on) {
    if (!on || !ownerUnit || ownerUnit.As<CarrierNpcObject>()) return;
    const Ref<RoleObject> role = LocalPlayer();
    const bool team = role && UnitObjectManager::IsTeam(role, ownerUnit);
    const bool battle = hud_role::CurrentMode() == SceneMode::QueltoBattleScene;
    // Team members lose the bar outside the battle scene; inside it they keep it.
    if (team && !battle) {
        PrivateSetBloodStatus(false);
        return SetName();
    }
    // Without a local player SetName returns at once, and this line alone gives the bar its
    // sprite.
    SetHpSprite(team ? GameDefine::XueTiaoLan : GameDefine::XueTiaoGuai);
    PrivateSetBloodStatus(true);
    // Last, because ForeignLine may hide the bar again for a colour that goes without one.
    SetName();
}

void HUDBoss::SetHpAndNameTextColorByForce(bool on) {
    if (!on || !ownerUnit || ownerUnit.As<CarrierNpcObject>()) return;
    const Ref<RoleObject> role = LocalPlayer();
    const bool team = role && UnitObjectManager::IsTeam(role, ownerUnit);
    // Hidden only for a team member outside the battle scene. Such a boss is also friendly to
    // IsFriendly, so SetName then leaves the bar hidden and merely picks the sprite through
    // BarSprite.
    PrivateSetBloodStatus(!(team && hud_role::CurrentMode() != SceneMode::QueltoBattleScene));
    SetName();
}

bool HUDBoss::IsFriendly() const {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role || !ownerUnit) return false;
    if (UnitObjectManager::IsTeam(role, ownerUnit)) return true;
    // A boss whose data has not arrived is not taken as reserved for the player.
    return ownerUnit->DataObject && ownerUnit->DataObject->QueryPropInt64("ExcluOtherGUID") == role->RGuid;
}

std::string_view HUDBoss::BarSprite(bool friendly) const {
    return friendly ? hud_role::kFriendBar : hud_role::kEnemyBar;
}

// ---- speech

Ref<SceneObject> HUDFightPlate::SpeechBubble() const { return mSpeakImage ? mSpeakImage->Object() : nullptr; }

void HUDFightPlate::ShowSpeakUI(bool show, std::string content) {
    if (!mSpeakImage) return;
    if (show) {
        if (mSpeakContent) {
            mSpeakContent->SetText(std::move(content));
            const Ref<RectTransform> bubble = RectTransform::Of(mSpeakImage->Transform());
            // Measured after the text is set; the width stays. A text 50 high would give 70 and is
            // raised to 90, one of 120 gives 140.
            const float height = std::max(mSpeakContent->PreferredHeight() + kBubblePad, kBubbleMinHeight);
            bubble->SetSizeDelta({bubble->SizeDelta().x, height});
        }
        // The bubble is not switched on here: the flag lets the next ShowChildrenStatus(true) do
        // it. One already on screen just gets the new text.
        if (!IsShown(mSpeakImage)) mSpeakShow = true;
        return;
    }
    // Cleared even if the bubble is not up yet, so that a pending speech does not appear at the
    // next visibility pass.
    mSpeakShow = false;
    if (IsShown(mSpeakImage)) {
        if (mSpeakContent) mSpeakContent->SetText("");
        SetActive(mSpeakImage, false);
    }
}

}  // namespace kage
