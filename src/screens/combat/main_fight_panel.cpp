/*
 * Binds the target frames' widgets, connects them to client events and decides which frame is
 * visible for the current target. OnPreView looks up the widgets before it subscribes, so a
 * handler run by an event finds them in place, and OnDestroy undoes the subscriptions.
 * OnLockTarget is the main path: it hides what belonged to the last target, records the new id in
 * mLockIdent and on the player's role, shows a frame by unit type and then has it filled. OnUpdate
 * polls for what needs regular checking: the will bars, a unit that no longer exists, and scene
 * loading. mLockIdent is the state that ties these together.
 */
#include "screens/combat/main_fight_panel.h"

#include "combat/buff_component.h"
#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var.h"
#include "scene/loading_manager.h"
#include "screens/combat/internal/target_frame_units.h"
#include "ui/widgets/gui_event_listener.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_tweens.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

using Events = ClientEventDefine;
using namespace target_frame;

namespace {

// The will refresh and the check that the shown unit still exists run on every so many frames, not on each.
constexpr int kWillRefreshFrames = 5;
// As a multiple of kWillRefreshFrames, this check falls on frames that also refresh the will, and
// the refresh runs first: frame 30 does both, frame 35 only the will.
constexpr int kExistenceCheckFrames = 15;

}  // namespace

namespace target_frame {

// An empty payload, or one of another type, becomes the null id, which the lock handlers treat as
// no target.
ObjID IdOf(const Any& data) { return data.TryAs<ObjID>().value_or(ObjID{}); }

// Gives null for a null id as well as when the manager does not exist yet, so callers need just
// one check.
Ref<IUnitObject> FindUnit(ObjID id) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    return units && !id.IsNull() ? units->FindUnitObject(id) : nullptr;
}

// This is the target held by the player's role, not the unit under the panel's mLockIdent; the two
// are set separately and need not agree at every moment.
Ref<IUnitObject> LockTarget() {
    const Ref<RoleObject> role = LocalPlayer();
    return role ? role->mLockTarget : nullptr;
}

// SetActive is called only on a real change of state, so callers may repeat this every frame. A
// null object is ignored.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

bool IsShown(const Ref<SceneObject>& object) { return object && object->ActiveSelf(); }

namespace {

// The server sends these as 32- or 64-bit integers.
double Property(const IUnitObject& unit, std::string_view name) {
    // A unit without a data object reads as 0. A double holds whole numbers exactly up to 2^53, so
    // a level comes back from it unchanged.
    return unit.DataObject ? static_cast<double>(unit.DataObject->QueryProp(name).GetInt64()) : 0;
}

}  // namespace

StatValue UnitHp(const IUnitObject& unit) { return unit.DataObject ? HpOf(*unit.DataObject) : StatValue{}; }
StatValue UnitMp(const IUnitObject& unit) { return unit.DataObject ? MpOf(*unit.DataObject) : StatValue{}; }
int Level(const IUnitObject& unit) { return static_cast<int>(Property(unit, "Level")); }

}  // namespace target_frame

// OnPreView and OnDestroy both walk this table, so an event added here is subscribed and released
// together. The size is also fixed in the class declaration and must grow with the rows: too many
// rows do not compile, while too few leave an entry with event 0 and a null handler that would
// still be registered.
const std::array<MainFightPanel::Listening, 12> MainFightPanel::kListening = {{
    {Events::MainPanel_LockTarget, &MainFightPanel::OnLockTarget},
    {Events::MainPanel_NpcHpMsg, &MainFightPanel::OnNpcHpChange},
    {Events::MainPanel_OhterPlayerInfoMsg, &MainFightPanel::OnOtherPlayerInfoChange},
    {Events::MainPanel_OhterPlayerPKInfoMsg, &MainFightPanel::OnOtherPlayerPKInfoChange},
    {Events::MainPanel_NpcBuffChange, &MainFightPanel::OnEnemyBuffChange},
    {Events::MainPanel_PlayerBuffChange, &MainFightPanel::OnOtherPlayerBuffChange},
    {Events::ShowOtherPlayerInfo, &MainFightPanel::OnSelectPlayer},
    {Events::OtherPlayer_Destroy, &MainFightPanel::OnOtherPlayerDestroy},
    {Events::ShowHatePercent, &MainFightPanel::OnHateChange},
    {Events::Shield_Change, &MainFightPanel::SetShield},
    {Events::BuffWillLockAdd, &MainFightPanel::OnBuffWillLockAdd},
    {Events::BuffWillLockDel, &MainFightPanel::OnBuffWillLockDel},
}};

void MainFightPanel::OnPreView() {
    IView::OnPreView();
    constexpr std::string_view other = "content/LT/OtherPlayerInfo/";
    constexpr std::string_view enemy = "content/LT/Enemy/";
    constexpr std::string_view boss = "content/LT/HudBoss/";
    // Joins folder and path into one string, so "content/LT/Enemy/" and "EnemyIcon" look up
    // "content/LT/Enemy/EnemyIcon".
    const auto image = [this](std::string_view folder, std::string_view path) {
        return GetChildImage(std::string(folder) + std::string(path));
    };
    const auto text = [this](std::string_view folder, std::string_view path) {
        return GetChildText(std::string(folder) + std::string(path));
    };
    mOtherPlayerIma = GetChildImage("content/LT/OtherPlayerInfo");
    mOtherPlayerIconIma = image(other, "Icon");
    mOtherPlayerNameTex = text(other, "Name");
    mOtherPlayerHpFillIma = image(other, "Hp/HpFill");
    mOtherPlayerHpTextTex = text(other, "Hp/HpText");
    mOtherPlayerMpFillIma = image(other, "Mp/MpFill");
    mOtherPlayerMpTextTex = text(other, "Mp/MpText");
    mOtherPlayerLevelTex = text(other, "Level");
    mPlayerWillFillIma = image(other, "Will/WillFill");
    mOtherPlayerShield1FillIma = image(other, "Hp/Shield1");
    mOtherPlayerShield2FillIma = image(other, "Hp/Shield2");
    mBuffDesc = GetChildRectTransform("content/LT/BuffDescBg");
    mEnemyBuffIma = GetChildImage("content/LT/EnemyBuff");
    mEnemyIma = GetChildGameObject("content/LT/Enemy");
    mHudBossIma = GetChildGameObject("content/LT/HudBoss");
    mEnemyNameTex = text(enemy, "EnemyName");
    mEnemyHpFillIma = image(enemy, "EnemyHp/EnemyHpFill");
    mEnemyShield1FillIma = image(enemy, "EnemyHp/Shield1");
    mEnemyShield2FillIma = image(enemy, "EnemyHp/Shield2");
    mEnemyHpTextTex = text(enemy, "EnemyHp/EnemyHpText");
    mEnemyLevelTex = text(enemy, "EnemyLevel");
    mEnemyWillFillIma = image(enemy, "EnemyWill/EnemyWillFill");
    mEnemyWillFillLockIma = image(enemy, "EnemyWill/EnemyWillFillLock");
    mEnemyWillTextTex = text(enemy, "EnemyWill/EnemyWillText");
    mEnemyIconIma = image(enemy, "EnemyIcon");
    // The boss frame uses the same child names as the enemy frame, so the folder alone tells the
    // two apart.
    mHudBossNameTex = text(boss, "EnemyName");
    mHudBossHpFillIma = image(boss, "EnemyHp/EnemyHpFill");
    mHudBossShield1FillIma = image(boss, "EnemyHp/Shield1");
    mHudBossShield2FillIma = image(boss, "EnemyHp/Shield2");
    mHudBossHpTextTex = text(boss, "EnemyHp/EnemyHpText");
    mHudBossLevelTex = text(boss, "EnemyLevel");
    mHudBossWillFillIma = image(boss, "EnemyWill/EnemyWillFill");
    mHudBossWillFillLockIma = image(boss, "EnemyWill/EnemyWillFillLock");
    mHudBossWillTextTex = text(boss, "EnemyWill/EnemyWillText");
    mHudBossIconIma = image(boss, "EnemyIcon");
    mBossHatebackma = image(boss, "Image");
    mBossHateballma = image(boss, "Image/stdi");
    mBossHateTex = text(boss, "Image/Text");

    if (mEnemyBuffIma) {
        const Ref<SceneTransform> row = mEnemyBuffIma->Transform();
        // Slot 3, for example, reads "BuffItem3/_Icon", "BuffItem3/_CD" and "BuffItem3/_Layer". A
        // missing child still stores a null under its slot, so the maps have a key for all 12
        // slots but their values need a null check.
        for (int slot = 0; slot < kBuffSlots; ++slot) {
            const std::string item = "BuffItem" + std::to_string(slot);
            const Ref<SceneTransform> icon = row->Find(item + "/_Icon");
            const Ref<SceneTransform> sweep = row->Find(item + "/_CD");
            const Ref<SceneTransform> layer = row->Find(item + "/_Layer");
            mOtherBuffArr.Set(slot, icon ? icon->Object()->GetComponent<GUIImageLoader>() : nullptr);
            mOtherBuffCDArr.Set(slot, sweep ? sweep->Object()->GetComponent<GUITweenFill>() : nullptr);
            mOtherBufflayerArr.Set(slot, layer ? layer->Object()->GetComponent<TextLabel>() : nullptr);
        }
    }

    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        for (const Listening& listening : kListening)
            events->AddEventListener(listening.event, {this, listening.handler});
    }
    if (mOtherPlayerIma)
        GUIEventListener::Get(mOtherPlayerIma->Object())->onClick = {this, &MainFightPanel::OnClickOtherPlayerIma};

    // With nothing locked when the panel opens, a null lock is played through the normal handler
    // to hide every frame.
    if (const Ref<RoleObject> role = LocalPlayer(); role && role->mLockTargetIdent.IsNull())
        OnLockTarget(Any::Of(ObjID{}));
}

void MainFightPanel::OnUpdate() {
    IView::OnUpdate();
    const int frame = Time::FrameCount();
    if (frame % kWillRefreshFrames == 0) {
        OnNpcWillChange();
        OnPlayerWillChange();
    }
    // FindUnit also returns null for a null id, so this branch runs as well while nothing is
    // locked; SetShown makes the repeats cheap.
    if (frame % kExistenceCheckFrames == 0 && !FindUnit(mLockIdent)) {
        SetShown(mEnemyIma, false);
        HideBuffs();
    }
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    // Clearing mLockIdent makes the condition false, so this runs once per lock and not on every
    // frame of the loading.
    if (loading && loading->IsLoading && !mLockIdent.IsNull()) {
        mLockIdent = {};
        SetShown(mEnemyIma, false);
        HideOtherPlayer();
        HideBuffs();
    }
}

void MainFightPanel::OnDestroy() {
    IView::OnDestroy();
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        // Removal passes the same pair of panel and handler that was added.
        for (const Listening& listening : kListening)
            events->RemoveEventListener(listening.event, {this, listening.handler});
    }
    if (mOtherPlayerIma)
        if (const Ref<GUIEventListener> listener = mOtherPlayerIma->Object()->GetComponent<GUIEventListener>())
            listener->onClick = {};
}

// The values are matched to FrameWidgets by position. Neighbouring fields share a type, so a
// swapped pair, such as name and level, would compile and fill the wrong widget.
MainFightPanel::FrameWidgets MainFightPanel::EnemyWidgets() const {
    return {mEnemyIma,         mEnemyNameTex,         mEnemyLevelTex,       mEnemyHpTextTex,
            mEnemyWillTextTex, mEnemyHpFillIma,       mEnemyShield1FillIma, mEnemyShield2FillIma,
            mEnemyWillFillIma, mEnemyWillFillLockIma, mEnemyIconIma};
}

MainFightPanel::FrameWidgets MainFightPanel::BossWidgets() const {
    return {mHudBossIma,         mHudBossNameTex,         mHudBossLevelTex,       mHudBossHpTextTex,
            mHudBossWillTextTex, mHudBossHpFillIma,       mHudBossShield1FillIma, mHudBossShield2FillIma,
            mHudBossWillFillIma, mHudBossWillFillLockIma, mHudBossIconIma};
}

// The two nulls are the will text and the will lock, which this frame does not have; code that
// works on a FrameWidgets has to check for them.
MainFightPanel::FrameWidgets MainFightPanel::OtherPlayerWidgets() const {
    return {mOtherPlayerIma ? mOtherPlayerIma->Object() : nullptr,
            mOtherPlayerNameTex,
            mOtherPlayerLevelTex,
            mOtherPlayerHpTextTex,
            nullptr,
            mOtherPlayerHpFillIma,
            mOtherPlayerShield1FillIma,
            mOtherPlayerShield2FillIma,
            mPlayerWillFillIma,
            nullptr,
            mOtherPlayerIconIma};
}

// The result points at one of the caller's two arguments and is valid only as long as they are.
// Types below kBossEnemyType give the enemy's widgets, that type itself the boss's, and a higher
// type gives null, as does having no lock target.
const MainFightPanel::FrameWidgets* MainFightPanel::WidgetsByLockTarget(FrameWidgets& enemy, FrameWidgets& boss) const {
    const Ref<IUnitObject> target = LockTarget();
    if (!target) return nullptr;
    if (target->EnemyType < kBossEnemyType) return &enemy;
    if (target->EnemyType == kBossEnemyType) return &boss;
    return nullptr;
}

// Besides hiding the frame this clears the player lock on the role, even if the frame was already
// hidden. It must therefore run before a new player id is set, or it would wipe that id.
void MainFightPanel::HideOtherPlayer() {
    if (mOtherPlayerIma) SetShown(mOtherPlayerIma->Object(), false);
    if (const Ref<RoleObject> role = LocalPlayer()) role->SetLockPlayerIdent({});
}

// The tip is a sibling of the buff row, not its child, so hiding the row does not take the tip
// with it.
void MainFightPanel::HideBuffs() {
    if (mEnemyBuffIma) SetShown(mEnemyBuffIma->Object(), false);
    if (mBuffDesc) SetShown(mBuffDesc->Object(), false);
}

void MainFightPanel::HideAll() {
    if (mEnemyBuffIma) SetShown(mEnemyBuffIma->Object(), false);
    SetShown(mEnemyIma, false);
    SetShown(mHudBossIma, false);
    HideOtherPlayer();
    // The lock overlays sit inside the frames and keep their own active flag while a frame is
    // hidden. Resetting them here keeps one target's will lock from showing on the next.
    if (mEnemyWillFillLockIma) SetShown(mEnemyWillFillLockIma->Object(), false);
    if (mHudBossWillFillLockIma) SetShown(mHudBossWillFillLockIma->Object(), false);
}

// Handles a new lock, a repeated lock and, through a null id, the release of a lock. The old state
// is hidden before the new id is stored, because HideOtherPlayer clears the role's player lock,
// which is set again further down for a player target.
void MainFightPanel::OnLockTarget(const Any& data) {
    const ObjID id = IdOf(data);
    const Ref<RoleObject> role = LocalPlayer();
    if (mOtherPlayerIma && IsShown(mOtherPlayerIma->Object())) HideOtherPlayer();
    // Locking the same unit again leaves its enemy or boss frame up and just refreshes it.
    if (id != mLockIdent) HideAll();
    mLockIdent = id;
    if (role) role->SetLookIdent(id);
    if (id.IsNull()) {
        HideAll();
        return;
    }
    // An id whose unit is not found shows nothing, though mLockIdent and the role's look id
    // already hold it.
    const Ref<IUnitObject> unit = FindUnit(id);
    if (!unit) {
        HideAll();
        return;
    }
    // The will lock is read from this component below, so a unit without one stops here.
    if (!unit->BuffComponent) return;
    if (mEnemyBuffIma) SetShown(mEnemyBuffIma->Object(), true);
    if (unit->UnitType() == kOtherPlayerUnitType) {
        if (mOtherPlayerIma) SetShown(mOtherPlayerIma->Object(), true);
        if (role) role->SetLockPlayerIdent(id);
        OnSelectPlayer(Any::Of(id));
        return;
    }
    if (unit->UnitType() != kNpcUnitType) return;
    // Read once, then applied to the overlay of whichever frame is chosen.
    const bool willLock = unit->BuffComponent->HasWillLock();
    const Ref<IUnitObject> target = LockTarget();
    if (unit->EnemyType < kBossEnemyType) {
        SetShown(mEnemyIma, true);
        SetShown(mHudBossIma, false);
        if (mEnemyWillFillLockIma) SetShown(mEnemyWillFillLockIma->Object(), willLock);
    } else if (target && target->EnemyType == kBossEnemyType) {
        SetShown(mEnemyIma, false);
        SetShown(mHudBossIma, true);
        // The threat display starts hidden on each boss lock, so a share left from an earlier
        // fight is not shown.
        if (mBossHatebackma) SetShown(mBossHatebackma->Object(), false);
        if (mHudBossWillFillLockIma) SetShown(mHudBossWillFillLockIma->Object(), willLock);
    }
    SetTargetInfo(id);
    SetShield(Any::Of(id));
}

// Reached from OnLockTarget and directly from its own event. In the second case HideAll has not
// run, so the enemy and boss frames are hidden here and the ids are set again.
void MainFightPanel::OnSelectPlayer(const Any& data) {
    const ObjID id = IdOf(data);
    SetShown(mEnemyIma, false);
    SetShown(mHudBossIma, false);
    if (mEnemyBuffIma) SetShown(mEnemyBuffIma->Object(), true);
    mLockIdent = id;
    const Ref<RoleObject> role = LocalPlayer();
    if (role) role->SetLookIdent(id);
    if (id.IsNull()) {
        HideOtherPlayer();
        return;
    }
    if (mOtherPlayerIma) SetShown(mOtherPlayerIma->Object(), true);
    if (role) role->SetLockPlayerIdent(id);
    SetOtherPlayerInfo(id);
}

void MainFightPanel::OnOtherPlayerDestroy(const Any& data) {
    // Other players leaving the scene are ignored unless the one leaving is the unit being shown.
    if (IdOf(data) != mLockIdent) return;
    SetShown(mEnemyIma, false);
    HideOtherPlayer();
    HideBuffs();
}

}  // namespace kage
