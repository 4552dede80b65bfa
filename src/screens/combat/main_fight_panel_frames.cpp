/*
 * Fills the frames of the locked target: one for another player, and an enemy or a boss frame for
 * NPCs. SetOtherPlayerInfo and SetTargetInfo do a full refresh and end by calling the shield and
 * buff handlers, while the other handlers update one part after an event. They share mLockIdent,
 * against which incoming ids are checked, and mLockUnit, which several of them overwrite with a
 * fresh lookup and which is therefore null once the unit can't be found. Health is written before
 * the shield, because the shield step may replace the health fill.
 */
#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "combat/buff_component.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/core/create_role_data.h"
#include "config/core/game_data.h"
#include "config/core/text_data.h"
#include "config/world/npc_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "game_tools/game_tools.h"
#include "net/model/custom_header.h"
#include "net/model/game_scene_obj.h"
#include "net/session/net_manager.h"
#include "net/transport/game_command.h"
#include "screens/combat/internal/target_frame_rules.h"
#include "screens/combat/internal/target_frame_units.h"
#include "screens/combat/main_fight_panel.h"
#include "ui/widgets/gui_image_loader.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

using namespace target_frame;

namespace {

// The frame and portrait look by the NPC row's kind.
constexpr std::array<int, 5> kFullSizeNpcTypes = {3, 6, 7, 15, 17};
constexpr std::array<int, 5> kSmallNpcTypes = {1, 2, 12, 13, 14};
constexpr int kConvoyNpcType = 30;
constexpr float kSmallFrameScale = 0.8f;
constexpr float kFullHpBarWidth = 285;
// The first argument of the title request: another player's information.
constexpr int kTitleOfOtherPlayer = 2;
const Color kFriendly = Color::White();
const Color kHostile = Color::Red();

std::string Money(int64_t value) { return GameTools::FormatMoney(Any(value), false, -1); }
std::string Digits(int64_t value) { return std::to_string(value); }

// A null label is skipped, so callers can pass widgets without testing them first; SetFill and
// ShowImage below do the same.
void SetText(const Ref<TextLabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetFill(const Ref<Image>& image, double fill) {
    if (image) image->SetFillAmount(static_cast<float>(fill));
}

void ShowImage(const Ref<Image>& image, bool shown) {
    if (image) SetShown(image->Object(), shown);
}

// The loader sits on the icon's first child, not on the icon itself as it does for the other
// player's portrait. An icon with no child is left alone, because GetChild(0) needs one.
void LoadPortrait(const Ref<Image>& icon, const std::string& path) {
    if (!icon || icon->Transform()->ChildCount() == 0) return;
    if (const Ref<GUIImageLoader> loader = icon->Transform()->GetChild(0)->Object()->GetComponent<GUIImageLoader>())
        loader->SetImagePath(path);
}

template <size_t N>
bool OneOf(const std::array<int, N>& kinds, int kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

void MainFightPanel::OnOtherPlayerInfoChange(const Any& data) {
    if (IdOf(data) == mLockIdent) SetOtherPlayerInfo(mLockIdent);
}

// The argument is ignored: any such event refreshes the player who is locked now.
void MainFightPanel::OnOtherPlayerPKInfoChange(const Any&) { SetOtherPlayerInfo(mLockIdent); }

// Full refresh of the other player's frame. It does nothing for an id that is not locked, or while
// either the unit or the local player lacks its data object, as the properties below are read from
// it.
void MainFightPanel::SetOtherPlayerInfo(ObjID id) {
    if (id != mLockIdent) return;
    const Ref<IUnitObject> unit = FindUnit(id);
    const Ref<RoleObject> role = LocalPlayer();
    if (!unit || !role || !unit->DataObject || !role->DataObject) return;

    const bool friendly = unit->IsMyTeam() || UnitObjectManager::IsTeam(role, unit);
    if (mOtherPlayerNameTex) mOtherPlayerNameTex->SetColor(friendly ? kFriendly : kHostile);
    if (mOtherPlayerHpFillIma) mOtherPlayerHpFillIma->SetColor(friendly ? kFriendly : kHostile);
    // Sent at each refresh of a friendly player, not just when the relation changes.
    if (friendly)
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
            events->DispatchEvent(ClientEventDefine::HidePlayerTargetEffect, Any(std::string()));

    // The row id is the two numbers written side by side, not added: Job 2 and Sex 1 give "21", so
    // row 21.
    const std::string roleKey =
        std::to_string(unit->DataObject->QueryPropInt("Job")) + std::to_string(unit->DataObject->QueryPropInt("Sex"));
    // Text that is no number falls back to id -1. Without a row or a head icon the portrait shown
    // before stays.
    const Shared<CreateRoleItem> look = CreateRoleData::GetItemByID(IntOr(roleKey, -1));
    if (look && !look->HeadIcon.empty() && mOtherPlayerIconIma)
        if (const Ref<GUIImageLoader> loader = mOtherPlayerIconIma->Object()->GetComponent<GUIImageLoader>())
            loader->SetImagePath(look->HeadIcon);

    SetText(mOtherPlayerLevelTex, std::to_string(Level(*unit)));
    SetText(mOtherPlayerNameTex, unit->Name);
    const StatValue hp = UnitHp(*unit);
    // ShownTotal keeps the text from ending in "/0": a total of 0 is written as 1.
    SetText(mOtherPlayerHpTextTex, Money(hp.current) + "/" + Money(hp.ShownTotal()));
    SetFill(mOtherPlayerHpFillIma, hp.Fill());
    const StatValue mp = UnitMp(*unit);
    SetText(mOtherPlayerMpTextTex, Money(mp.current) + "/" + Money(mp.ShownTotal()));
    SetFill(mOtherPlayerMpFillIma, mp.Fill());

    OnOtherPlayerBuffChange(Any::Of(id));
    // Must follow the health fill above, which it overwrites when the shield look brings a fill of
    // its own.
    SetShield(Any::Of(id));
    // A player whose state does not show will gets a full gauge instead of the real rate.
    SetFill(mPlayerWillFillIma, unit->PlayerStateShowWill() ? unit->mWillRate : 1.0);
}

// Full refresh of an NPC's frame. The id should already be in mLockIdent: the shield and buff
// steps at the end compare against it and would return without doing anything, although the name,
// level and health had been written.
void MainFightPanel::SetTargetInfo(ObjID id) {
    const Ref<IUnitObject> unit = mLockUnit = FindUnit(id);
    // The will gauges are refreshed before a frame is chosen, so they are updated even when the
    // method returns early below.
    if (unit) {
        if (unit->UnitType() == kNpcUnitType) OnNpcWillChange();
        if (unit->UnitType() == kOtherPlayerUnitType) OnPlayerWillChange();
    }
    // The chosen pointer refers to one of these two locals, so it must not be kept beyond this
    // call.
    FrameWidgets enemy = EnemyWidgets(), boss = BossWidgets();
    const FrameWidgets* widgets = WidgetsByLockTarget(enemy, boss);
    if (!widgets || !unit) return;
    const Shared<NpcItem> row = NpcData::GetNpcItem(unit->ConfigId());
    // A unit without an NPC row has no frame to show: the root is hidden, and the shield and buffs
    // are not touched.
    if (!row) {
        SetShown(widgets->root, false);
        return;
    }
    SetShown(widgets->root, true);
    setLockedUnitName(unit);
    SetText(widgets->level, std::to_string(Level(*unit)));
    const StatValue hp = UnitHp(*unit);
    // A total of 0 reads "HP/0" here but "HP/1" after an HP change; scripts compare the two texts.
    SetText(widgets->hpText, Money(hp.current) + "/" + Money(hp.total));

    // The type number alone is not enough for the convoy case; the unit's script must match as
    // well.
    const bool convoy = row->NpcType == kConvoyNpcType && unit->Script() == "ConvoyNpc";
    const bool fullSize = OneOf(kFullSizeNpcTypes, row->NpcType) || convoy;
    // A type in neither list leaves the scale, bar width and portrait as they are; the fill,
    // shield and buffs below are still refreshed.
    if ((fullSize || OneOf(kSmallNpcTypes, row->NpcType)) && widgets->root) {
        const float scale = fullSize ? 1 : kSmallFrameScale;
        widgets->root->Transform()->SetLocalScale({scale, scale, scale});
        // The bar is the fill's parent. Its width alone is set, and its height is read back and
        // kept.
        if (fullSize && widgets->hpFill && widgets->hpFill->Transform()->Parent()) {
            if (const Ref<RectTransform> bar =
                    widgets->hpFill->Transform()->Parent()->Object()->GetComponent<RectTransform>())
                bar->SetSizeDelta({kFullHpBarWidth, bar->SizeDelta().y});
        }
        LoadPortrait(widgets->icon, row->Photo);
    }
    SetFill(widgets->hpFill, hp.Fill());
    SetShield(Any::Of(id));
    OnEnemyBuffChange(Any::Of(id));
}

// Picks the label by enemy type, then the text by the first rule that fits: the unit's script,
// then the table of names that include the player's, then the plain text for its config id. A unit
// above kBossEnemyType has no label here and nothing is written.
void MainFightPanel::setLockedUnitName(Ref<IUnitObject> unit) {
    if (!unit) return;
    const Ref<TextLabel> label = unit->EnemyType < kBossEnemyType    ? mEnemyNameTex
                                 : unit->EnemyType == kBossEnemyType ? mHudBossNameTex
                                                                     : nullptr;
    if (!label) return;
    const std::string script = unit->Script();
    const std::string config = std::to_string(unit->ConfigId());
    if (script == "NinjaArenaNpc") {
        label->SetText(unit->DataObject ? unit->DataObject->QueryPropString("NpcName") : std::string());
    } else if (script == "ConvoyNpc") {
        label->SetText(TextData::GetText("ConvoyLord19"));
    } else if (GameData::HasModifyNameByID(unit->ConfigId())) {
        // The table's text is a format, but the player's name goes in literally.
        if (const Ref<RoleObject> role = LocalPlayer())
            label->SetText(Replace(TextData::GetCharacterText(config), "{0}", role->Name));
    } else {
        label->SetText(TextData::GetCharacterText(config));
    }
}

// Splits the locked unit's health bar between health and damage absorption. Another player uses
// its own frame and a unit below kBossEnemyType the enemy frame; for the rest the boss frame is
// used, provided that the lock target is a boss.
void MainFightPanel::SetShield(const Any& data) {
    const ObjID id = IdOf(data);
    if (id != mLockIdent) return;
    const Ref<IUnitObject> unit = mLockUnit = FindUnit(id);
    if (!unit) return;
    FrameWidgets enemy = EnemyWidgets(), boss = BossWidgets(), other = OtherPlayerWidgets();
    const FrameWidgets* widgets = unit->UnitType() == kOtherPlayerUnitType ? &other
                                  : unit->EnemyType < kBossEnemyType       ? &enemy
                                                                           : nullptr;
    if (!widgets) {
        const Ref<IUnitObject> target = LockTarget();
        if (target && target->EnemyType == kBossEnemyType) widgets = &boss;
    }
    if (!widgets) return;
    // Without a buff component the absorption is 0, and the look is still worked out and applied,
    // so the shield images follow it.
    const double absorb = unit->BuffComponent ? unit->BuffComponent->GetDamageAbsorb() : 0;
    const ShieldLook look = Shields(UnitHp(*unit), absorb);
    // An empty hpFill means that the fill already on the bar stays, which is why callers set the
    // plain health fill first.
    if (look.hpFill) SetFill(widgets->hpFill, *look.hpFill);
    ShowImage(widgets->shield1, look.shield1);
    if (look.shield1) SetFill(widgets->shield1, look.shield1Fill);
    ShowImage(widgets->shield2, look.shield2);
    if (look.shield2) SetFill(widgets->shield2, look.shield2Fill);
}

void MainFightPanel::OnNpcHpChange(const Any& data) {
    const ObjID id = IdOf(data);
    if (!LockTarget() || id != mLockIdent) return;
    const Ref<IUnitObject> unit = mLockUnit = FindUnit(id);
    if (!unit) return;
    setLockedUnitName(unit);
    FrameWidgets enemy = EnemyWidgets(), boss = BossWidgets();
    const FrameWidgets* widgets = WidgetsByLockTarget(enemy, boss);
    if (!widgets) return;
    const StatValue hp = UnitHp(*unit);
    // Plain digits here, where the full refresh uses the money format.
    SetText(widgets->hpText, Digits(hp.current) + "/" + Digits(hp.ShownTotal()));
    SetFill(widgets->hpFill, hp.Fill());
}

// Takes its unit from LockTarget, not from an argument, so SetTargetInfo can call it directly. The
// gauge object is the fill's parent, and hiding it takes the fill along with it.
void MainFightPanel::OnNpcWillChange() {
    const Ref<IUnitObject> target = LockTarget();
    if (!LocalPlayer() || !target || target->UnitType() != kNpcUnitType) return;
    FrameWidgets enemy = EnemyWidgets(), boss = BossWidgets();
    const FrameWidgets* widgets = WidgetsByLockTarget(enemy, boss);
    if (!widgets || !widgets->willFill || !widgets->willFill->Transform()->Parent()) return;
    const Ref<SceneObject> gauge = widgets->willFill->Transform()->Parent()->Object();
    if (!target->mShowWill) {
        SetShown(gauge, false);
        return;
    }
    SetShown(gauge, true);
    // Both numbers are rounded down for the text: 49.8 of 100 reads "49/100". The fill uses
    // mWillRate, which is not rounded here.
    SetText(widgets->willText, Digits(static_cast<int64_t>(std::floor(target->mCurrentWill))) + "/" +
                                   Digits(static_cast<int64_t>(std::floor(target->mMaxWill))));
    SetFill(widgets->willFill, target->mWillRate);
}

void MainFightPanel::OnPlayerWillChange() {
    const Ref<IUnitObject> target = LockTarget();
    if (!LocalPlayer() || !target || target->UnitType() != kOtherPlayerUnitType) return;
    if (!mPlayerWillFillIma || !mPlayerWillFillIma->Transform()->Parent()) return;
    const Ref<SceneObject> bar = mPlayerWillFillIma->Transform()->Parent()->Object();
    // The parent is switched both ways on each call, while the fill is written just when it can be
    // seen.
    SetShown(bar, target->mShowWill);
    if (target->mShowWill) SetFill(mPlayerWillFillIma, target->mWillRate);
}

void MainFightPanel::OnHateChange(const Any& data) {
    // An argument that holds no float counts as 0 and hides the hate display.
    const float share = data.TryAs<float>().value_or(0);
    if (share == 0) {
        ShowImage(mBossHatebackma, false);
        return;
    }
    ShowImage(mBossHatebackma, true);
    // A share of -1 shows the display but keeps the text and colour it had.
    if (share == -1) return;
    SetText(mBossHateTex, HateText(share));
    // HateColour may give no colour for a share; the ball then keeps its last one.
    if (const std::optional<Color> colour = HateColour(share); colour && mBossHateballma)
        mBossHateballma->SetColor(*colour);
}

// Asks the server for the title information of the player being looked at, found through the local
// player's LookIdent and not through mLockIdent. Nothing is sent while mbFightServer is set.
void MainFightPanel::OnClickOtherPlayerIma(Ref<SceneObject>) {
    const Ref<NetManager> net = NetManager::Instance();
    if (net && net->mbFightServer) return;
    const Ref<RoleObject> role = LocalPlayer();
    if (!role) return;
    const Ref<IUnitObject> unit = FindUnit(role->LookIdent());
    if (!unit || !unit->DataObject) return;
    GameCommand::SendCustom(CustomHeader::CHECKINFO_CLIENT_TITLE_MSG, kTitleOfOtherPlayer,
                            unit->DataObject->QueryPropString("Name"));
}

}  // namespace kage
