/*
 * Fills the role's part of the main panel (clock, battery, ping, health, mana, level, fighting
 * capacity and portrait) and passes target events on to the MainFightPanel view. It also defines
 * the unit and visibility helpers of main_panel that the panel's other sources share. The handlers
 * for changes of the role end in SetRoleInfo, ShowHpAndMp or InitIcon, which read the local player
 * afresh. While the player's mIsCarrier is set, the usual refresh is held back and
 * FrushCarrierHpAndMp does the update.
 */
#include <cmath>

#include "base/date_time.h"
#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "config/combat/change_role_data.h"
#include "config/core/create_role_data.h"
#include "config/core/text_data.h"
#include "config/items/fashion_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "engine/core/device.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "net/model/stat_value.h"
#include "resources/resources_define.h"
#include "scene/loading_manager.h"
#include "screens/combat/main_fight_panel.h"
#include "screens/main/internal/main_panel_units.h"
#include "screens/main/main_panel.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/gui_image_loader.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/link_npc_manager.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

using Events = ClientEventDefine;

namespace main_panel {

Ref<IUnitObject> Player() { return Ref<IUnitObject>(LocalPlayer()); }

// A null id gives null without asking the registry, so callers may pass ObjID{} for an id that
// they could not read.
Ref<IUnitObject> FindUnit(ObjID id) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    return units && !id.IsNull() ? units->FindUnitObject(id) : nullptr;
}

bool InGuideScene() {
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    return loading && loading->CurrentSceneName == kGuideScene;
}

// A unit without data reads as 0, which callers cannot tell from a stored 0.
int64_t Property(const IUnitObject& unit, std::string_view name) {
    return unit.DataObject ? unit.DataObject->QueryProp(name).GetInt64() : 0;
}

// SetActive is called on a change alone, so code that runs at each update can state the wanted
// visibility every time.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

bool IsShown(const Ref<SceneObject>& object) { return object && object->ActiveSelf(); }

}  // namespace main_panel

using namespace main_panel;

namespace {

// The battery and the network bar go yellow, then red, at these levels.
constexpr float kBatteryGood = 0.6f;
constexpr float kBatteryLow = 0.2f;
constexpr int kPingGood = 3;
constexpr int kPingMedium = 2;
constexpr int kPingBad = 1;
constexpr float kMediumPingFill = 0.7f;
constexpr float kBadPingFill = 0.3f;
// Checks in a row with a bad grade before the warning.
constexpr int kBadPingChecks = 2;
constexpr int kMostPingMs = 2000;
constexpr int64_t kFixedTemporaryPlayer = 1;
constexpr std::string_view kFixedFightingCapacity = "99999";

const Color kGreen{0, 1, 0, 1};
const Color kYellow{1, 1, 0, 1};
const Color kRed{1, 0, 0, 1};

std::string Formatted(int64_t value) { return GameTools::FormatMoney(Any(value), false, -1); }

void SetText(const Ref<TextLabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetFill(const Ref<Image>& image, float amount) {
    if (image) image->SetFillAmount(amount);
}

// Hides by a scale of 0 and leaves the active flag alone, unlike SetShown. Whatever is hidden this
// way has to be brought back this way too.
void SetScaleShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->Transform()->SetLocalScale(shown ? Vector3::One() : Vector3{0, 0, 0});
}

// Without data, both helpers give a default StatValue, so the callers need no test of their own.
StatValue UnitHp(const IUnitObject& unit) { return unit.DataObject ? HpOf(*unit.DataObject) : StatValue{}; }
StatValue UnitMp(const IUnitObject& unit) { return unit.DataObject ? MpOf(*unit.DataObject) : StatValue{}; }

// True without a player as well, so code past this test may use the pointer.
bool CarrierBlocks(const Ref<IUnitObject>& player) { return !player || player->mIsCarrier; }

// Creates the view when there is none yet. Null comes back without a view manager or when the view
// is still missing after that.
Ref<MainFightPanel> TargetFrames() {
    const Ref<GUIManager> views = GUIManager::Instance();
    if (!views) return nullptr;
    constexpr std::string_view name = "MainFightPanel";
    if (!views->HasView(name)) views->CreateView(name);
    const Ref<IView> view = views->GetView(name);
    return view ? view.As<MainFightPanel>() : nullptr;
}

}  // namespace

void MainPanel::CheckSystemState() {
    SetText(mTimeTex, DateTime::Now().ToString(Device::Facts().shortTimePattern));
    // The shown time is capped: 3500 ms reads as 2000.
    SetText(mPingTimeTex, std::to_string(std::min(GameTools::GetPingTimeMS(), kMostPingMs)));

    float battery = GlobalData::DeviceBatteryLevel();
    // A negative level is shown as a full battery.
    if (battery < 0) battery = 1;
    SetFill(mPowerFillIma, battery);
    // Both bounds are strict: 0.61 is green, exactly 0.6 is yellow and exactly 0.2 is red.
    const Color power = battery > kBatteryGood ? kGreen : battery > kBatteryLow ? kYellow : kRed;
    if (mPowerFillIma) mPowerFillIma->SetColor(power);
    if (mPoewerIma) mPoewerIma->SetColor(power);

    // A bad grade warns once per bad spell. With mRedPingTips armed, the first bad check brings
    // the index to 1 and the second to 2, which shows the tip, disarms it and clears the index.
    // Further bad checks stay silent until a medium or good grade arms it again. A medium grade
    // between two bad ones also clears the index, so the count starts over.
    const int grade = GameTools::GetPing();
    Color network = kGreen;
    if (grade == kPingMedium) {
        SetFill(mPingCellFillIma, kMediumPingFill);
        network = kYellow;
        mRedPingTips = true;
        mRedPingIndex = 0;
    } else if (grade == kPingBad) {
        SetFill(mPingCellFillIma, kBadPingFill);
        network = kRed;
        ++mRedPingIndex;
        if (mRedPingTips && mRedPingIndex >= kBadPingChecks) {
            if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
                events->DispatchEvent(Events::TipsPanel_ShowTip, Any(TextData::GetSystemText("sys_network_003")));
            mRedPingTips = false;
            mRedPingIndex = 0;
        }
    } else {
        // This branch takes every grade other than 1 and 2, not just 3.
        static_assert(kPingGood == 3);
        SetFill(mPingCellFillIma, 1);
        mRedPingTips = true;
        mRedPingIndex = 0;
    }
    if (mPingCellFillIma) mPingCellFillIma->SetColor(network);
    if (mPingTimeTex) mPingTimeTex->SetColor(network);
}

void MainPanel::ShowHpAndMp() {
    const Ref<IUnitObject> player = Player();
    if (!player) return;
    const StatValue hp = UnitHp(*player);
    SetText(mHpTextTex, Formatted(hp.current) + "/" + Formatted(hp.ShownTotal()));
    SetFill(mRoleHpFillIma, static_cast<float>(hp.Fill()));
    const StatValue mp = UnitMp(*player);
    SetText(mMpTextTex, std::to_string(mp.current) + "/" + std::to_string(mp.ShownTotal()));
    SetFill(mRoleMpFillIma, static_cast<float>(mp.Fill()));
}

// Refreshes the whole role display, unless there is no player or he has mIsCarrier set. It leaves
// mRoleInfoInited true for a living player and false for a dead one.
void MainPanel::SetRoleInfo() {
    const Ref<IUnitObject> player = Player();
    if (CarrierBlocks(player)) return;
    mRoleInfoInited = true;
    mRole = player;
    // The portrait is loaded when the player object changes, not at each refresh; changes of
    // clothing reach InitIcon by their own handler.
    if (mRoleObj != player) {
        mRoleObj = player;
        InitIcon();
    }
    const bool fixed = Property(*player, "PlayerTemp") == kFixedTemporaryPlayer || InGuideScene();
    SetText(mFightTextTex,
            fixed ? std::string(kFixedFightingCapacity) : Formatted(Property(*player, "FightingCapacity")));
    SetText(mRoleLevelTex, std::to_string(Property(*player, "Level")));
    ShowHpAndMp();
    // This comes after ShowHpAndMp so that a dead player reads 0 whatever health his data still
    // holds.
    if (player->IsDead()) {
        SetText(mHpTextTex, Formatted(0) + "/" + Formatted(UnitHp(*player).ShownTotal()));
        SetFill(mRoleHpFillIma, 0);
        mRoleInfoInited = false;
    }
}

void MainPanel::FrushMaxHpAndMp(Shared<GameSceneObj> /*obj*/) {
    if (CarrierBlocks(Player())) return;
    ShowHpAndMp();
}

// Follows the player onto a carrier and off it. An argument that is no id, or a null id, means the
// ride is over: the hidden widgets come back and the role is shown again. Otherwise the argument
// names the carrier, which counts only if its linkObj targets this player, so that another
// player's carrier leaves the panel as it is.
void MainPanel::FrushCarrierHpAndMp(const Any& arg) {
    const std::optional<ObjID> id = arg.TryAs<ObjID>();
    if (!id || id->IsNull()) {
        FrushMaxHpAndMp(nullptr);
        // Called outside the two refreshes, which return early while mIsCarrier is still set; the
        // widgets come back even then.
        TakeCarrierTransVisible(true);
        SetRoleInfo();
        return;
    }
    const Ref<IUnitObject> player = Player();
    if (!player) return;
    mRole = player;
    if (!player->mIsCarrier) return;
    const Ref<IUnitObject> carrier = FindUnit(*id);
    if (!carrier || !carrier->DataObject || !carrier->linkObj) return;
    if (carrier->linkObj->targetObjID != player->Ident) return;
    ShowHpAndMp();
    TakeCarrierTransVisible(false);
}

// Level, fighting capacity and the mana text go and come together; the health text and both bars
// stay up.
void MainPanel::TakeCarrierTransVisible(bool visible) {
    SetScaleShown(mRoleLevelTex ? mRoleLevelTex->Object() : nullptr, visible);
    SetScaleShown(mFight, visible);
    SetScaleShown(mMpTextTex ? mMpTextTex->Object() : nullptr, visible);
}

void MainPanel::OnRoleWillChange() {
    if (const Ref<IUnitObject> player = Player()) SetFill(mApFillIma, player->mWillRate);
}

void MainPanel::OnRoleInfoChange(const Any& /*data*/) { SetRoleInfo(); }

void MainPanel::onRoleExpChanged(Shared<GameSceneObj> /*obj*/) { SetRoleInfo(); }

void MainPanel::InitIcon() {
    const Ref<IUnitObject> player = Player();
    if (!player || !mIconIma) return;
    // The portrait of the garb he wears, where it has one, so that it shows his own garb and not his job's first.
    const Shared<FashionItem> garb =
        FashionData::GetFashionItem(static_cast<int>(Property(*player, ClientConstDefine::Clothing)));
    if (garb && !garb->HeadIcon.empty()) return mIconIma->SetImagePath(garb->HeadIcon);
    // The digits are joined, not added: Job 2 and Sex 1 give "21" and so row 21. Without such a
    // row the portrait stays as it is.
    const std::string key = std::to_string(Property(*player, "Job")) + std::to_string(Property(*player, "Sex"));
    if (const Shared<CreateRoleItem> row = CreateRoleData::GetItemByID(GameTools::IntParse(key)))
        mIconIma->SetImagePath(row->HeadIcon);
}

void MainPanel::onRoleClothingChanged(Shared<GameSceneObj> /*obj*/) { InitIcon(); }

// Sets the portrait of the role changed into: a fixed one in the guide scene, else the row's own
// icon. Without a row, or with no icon in it outside the guide scene, InitIcon brings back the
// player's own.
void MainPanel::OnRoleChange(const Any& data) {
    const Shared<ChangeRoleData> row = data.TryAs<Shared<ChangeRoleData>>().value_or(nullptr);
    if (row && InGuideScene()) {
        if (mIconIma) mIconIma->SetImagePath(ResourcesDefine::mRoleIconPath + "Head_NineQuelto");
    } else if (row && !row->IconName.empty()) {
        if (mIconIma) mIconIma->SetImagePath(row->IconName);
    } else {
        InitIcon();
    }
}

// Acts when the MainFightPanel view does not exist yet: the view is created and handed the event
// that it was not there to receive. With the view up, nothing is done here. OnShowOtherPlayerInfo
// works the same way.
void MainPanel::OnLockTarget(const Any& data) {
    const Ref<GUIManager> views = GUIManager::Instance();
    if (!views || views->HasView("MainFightPanel")) return;
    if (const Ref<MainFightPanel> frames = TargetFrames()) frames->OnLockTarget(data);
}

void MainPanel::OnShowOtherPlayerInfo(const Any& data) {
    const Ref<GUIManager> views = GUIManager::Instance();
    if (!views || views->HasView("MainFightPanel")) return;
    if (const Ref<MainFightPanel> frames = TargetFrames()) frames->OnSelectPlayer(data);
}

// Replays, in the guide scene, a lock that the role already holds, by sending the target's id
// through OnLockTarget as if the event had just come.
void MainPanel::SetStartLockTarget() {
    if (!InGuideScene()) return;
    const Ref<RoleObject> role = LocalPlayer();
    if (role && role->mLockTarget) OnLockTarget(Any::Of(role->mLockTarget->Ident));
}

void MainPanel::onFightingCapacity(Shared<GameSceneObj> /*obj*/) {
    const Ref<GUIManager> views = GUIManager::Instance();
    // A FightingPanel that is already up is left alone, so several changes in a row do not stack
    // views.
    if (views && !views->HasView("FightingPanel")) views->CreateView("FightingPanel");
}

}  // namespace kage
