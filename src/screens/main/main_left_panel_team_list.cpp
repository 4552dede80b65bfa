/*
 * Keeps the team tab of the main left panel in step with the team data and handles taps on it.
 * Most changes end in updateTeamData, which pulls a fresh member list, takes the team mark off
 * units of members who left, lays out the page for zero, one or more members, and then fills
 * either the scrolling grid or the fixed ninja slots. IsShowNinjaPanel decides between those two
 * views. The methods share teamList, hasTeam and tabIndex, where 2 means that the team tab is
 * open, so these must be set before the page helpers run. HP and MP messages bypass the list and
 * go straight to the matching cell or slot.
 */
#include <algorithm>

#include "base/log.h"
#include "common/client_const_define.h"
#include "common/ui_panel_id_define.h"
#include "config/core/text_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "net/model/role_prop_query_mgr.h"
#include "net/transport/var_list.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/scene_mode.h"
#include "screens/main/internal/main_left_parts.h"
#include "screens/main/main_left_panel.h"
#include "screens/main/team_item_renderer.h"
#include "social/team_data_provider.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/gui_event_listener.h"
#include "ui/widgets/gui_sprite_name.h"
#include "ui/widgets/smart_grid.h"
#include "ui/widgets/smart_grid_instance.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using D = ClientEventDefine;
using TeamGrid = SmartGridUtil<TeamItemRenderer, Shared<TeamDataInfo>>;

// The player is taken out of the list before the grid is filled, so a full team of five needs only
// four cells.
constexpr int kGridCells = 4;
constexpr int kNinjaSlots = 8;
constexpr int kTeamSize = 5;
constexpr int kNinjaTeamSize = 8;
// The ordinary list and the ninja unit are swapped by moving the one not in use to this x, while
// its y stays the same.
constexpr float kAwayX = -2000;
constexpr float kNinjaButtonShift = 108;
constexpr size_t kShortNameBytes = 6;
// A team of one's page, in canvas units: the captain's word stands this far above the lone Leave, and the ground ends
// this far below the Leave's top.
constexpr float kLoneWordRise = 50;
constexpr float kLoneGroundBelowLeave = 60;
// Message 109: the member, the property's name, its value and its maximum.
constexpr int kPropMember = 2;
constexpr int kPropName = 3;
constexpr int kPropValue = 4;
constexpr int kPropMaximum = 5;

// The length of the longest run of whole UTF-8 characters within `limit` bytes.
size_t WholeCharacters(std::string_view text, size_t limit) {
    size_t end = 0;
    while (end < text.size()) {
        const auto lead = static_cast<unsigned char>(text[end]);
        const size_t width = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 1;
        if (end + width > limit) break;
        end += width;
    }
    // If the text ends in an incomplete character this can be larger than text.size(); the
    // caller's substr clamps it.
    return end;
}

}  // namespace

// Names under six bytes come back whole. From six bytes on, the dots follow what fits: "abcdefgh"
// gives "abcdef...".
std::string ShortTeamName(std::string_view name) {
    if (name.size() < kShortNameBytes) return std::string(name);
    return std::string(name.substr(0, WholeCharacters(name, kShortNameBytes))) + "...";
}

// Both conditions are needed: the ninja target alone, in any scene but these two, still uses the
// ordinary grid.
bool MainLeftPanel::IsShowNinjaPanel() const {
    const Shared<GameSceneObj> data = PlayerData();
    if (!data || data->QueryPropInt64("TeamTarget") != mNinjaTrainTeamTarget) return false;
    return mSceneType == static_cast<int>(SceneMode::NormalScene) ||
           mSceneType == static_cast<int>(SceneMode::NinjaTrain);
}

// Rebuilds everything the team page shows from the provider's list. The order matters: departed
// members are handled while the old list is still there to compare with, the page layout uses the
// full count, and only then is the player taken out.
void MainLeftPanel::updateTeamData() {
    const Shared<GameSceneObj> data = PlayerData();
    if (!data) return;
    const int64_t leader = data->QueryPropInt64("LeaderID");
    const int64_t self = data->QueryPropInt64("RGuid");

    List<Shared<TeamDataInfo>> fresh;
    TeamDataProvider::GetTeamDataList(fresh, true);
    // Members who left keep no team plate, whether or not the team is gone.
    List<Shared<TeamDataInfo>> gone;
    for (const Shared<TeamDataInfo>& old : teamList) {
        if (!fresh.FirstWhere([&](const Shared<TeamDataInfo>& entry) { return entry->rguid == old->rguid; }))
            gone.Add(old);
    }
    if (gone.Count() > 0) {
        // ChangeTeamHud works on whatever teamList holds, so the departed members are put there
        // for the length of that one call.
        const List<Shared<TeamDataInfo>> kept = std::exchange(teamList, gone);
        ChangeTeamHud(false);
        teamList = kept;
    }
    // Stored before the widget check, so the list is current even when the panel has no button row
    // to lay out.
    teamList = fresh;
    if (!mTabBtnListRect) return;

    const int count = teamList.Count();
    mTabBtnListRect->SetLocalScale(count < 2 ? Vector3::Zero() : Vector3::One());
    // A team of one has nobody to gather or follow, but without the row it would have no way out on its page.
    if (mLeaveAloneRect) mLeaveAloneRect->SetLocalScale(count == 1 ? Vector3::One() : Vector3::Zero());
    LayMemberPage(count);
    if (count >= 2 && mFollowTex) mFollowTex->SetText("");
    SetArmyText(count);
    if (count == 0) {
        hasTeam = false;
        if (tabIndex == 2) ShowTeamPages(false, true);
        TeamDataProvider::ClearPlayerHpList();
        return;
    }
    hasTeam = true;
    if (tabIndex == 2) ShowTeamPages(true, false);

    // Takes the player out and remembers the place held: from A, self, B the list becomes A, B and
    // standIndex is 1. If the player is not in the list, standIndex keeps its earlier value.
    Shared<TeamDataInfo> own;
    for (int i = 0; i < teamList.Count(); ++i) {
        if (teamList[i]->rguid == self) {
            own = teamList[i];
            standIndex = i;
            teamList.RemoveAt(i);
            break;
        }
    }
    // Runs after the player's entry is removed, so only the other members' units are marked.
    ChangeTeamHud(true);
    // Moves the captain to the front and keeps the others in order. captainFound stays false when
    // the captain is the player, who is no longer in the list.
    bool captainFound = false;
    for (int i = 0; i < teamList.Count(); ++i) {
        if (teamList[i]->rguid == leader) {
            const Shared<TeamDataInfo> captain = teamList[i];
            teamList.RemoveAt(i);
            captain->isLeader = true;
            teamList.Insert(0, captain);
            captainFound = true;
            break;
        }
    }
    // The ninja view shows the player as well. With A, self, B and captain B the slots read B, A,
    // self; when no other member is the captain, the player is flagged as leader and goes first,
    // giving self, A, B.
    if (IsShowNinjaPanel()) {
        if (own) {
            if (captainFound) {
                teamList.Add(own);
            } else {
                own->isLeader = true;
                teamList.Insert(0, own);
            }
        }
        ShowNinjaItemData(teamList);
    } else {
        // The tab's click handler creates the same grid under the same test, so whichever runs
        // first makes it and the other reuses it.
        if (!gridIns && teamGrid) {
            gridIns =
                TeamGrid::create(teamGrid, kGridCells, "TeamItemRenderer", Action{this, &MainLeftPanel::TeamCreateCall},
                                 Action{this, &MainLeftPanel::TeamFirstSetDataCall});
        }
        if (gridIns) gridIns->setData(MakeShared<List<Shared<TeamDataInfo>>>(teamList), false);
        if (mWaitIma && teamGridRect) {
            // Follows the grid's height: a grid 240 high puts the image at y -240, with x
            // unchanged.
            const Ref<RectTransform> wait = mWaitIma->Object()->GetComponent<RectTransform>();
            if (wait) wait->SetLocalPosition({wait->LocalPosition().x, -teamGridRect->SizeDelta().y, 0});
        }
    }
    Activate(mArrayImg, leader == self);
    Activate(mFollowIma, leader != self);
    if (needSwitchArmyTab) CheckSwitchArmyTab();
}

void MainLeftPanel::onTeamChanged(Shared<GameSceneObj> /*player*/) {
    if (!mStarted) return;
    const Shared<GameSceneObj> data = PlayerData();
    if (!data) return;
    const int team = data->QueryPropInt("TeamID");
    // Stores the new ID and compares it with the last one in a single step. Leaving stores the new
    // value too, so joining the same team again counts as a change.
    const bool changed = team != std::exchange(mTeamIdSeen, team);
    hasTeam = team > 0;
    if (hasTeam) {
        const int rows = TeamRowCount();
        ShowAutoMatchTeam(rows < kTeamSize);
        if (changed) {
            // Stays set until CheckSwitchArmyTab finds two rows. If the list is still short here,
            // a later updateTeamData makes the switch.
            needSwitchArmyTab = true;
            // A team of one has its page, with its hint and its own Leave: the player who formed it on the Army tab
            // stays there. From another tab it turns to the quests, as it has nobody to show yet.
            if (rows < 2 && tabIndex != 2) {
                if (tabIndex != 1 && TaskImaShowStatus()) onClickTaskButtonHandler(nullptr);
                return;
            }
            // Only a switch from another tab: on the open Army tab the click handler is a second tap, which would
            // open the teams window again over the team that the player has just joined from it.
            if (rows >= 2) CheckSwitchArmyTab();
        } else if (rows < 2) {
            return;
        }
    }
    if (tabIndex == 2) ShowTeamPages(hasTeam, !hasTeam);
}

// The captain's place in the list, the isLeader flag and the choice between the two captain
// buttons all come from updateTeamData, so a new captain needs the full pass.
void MainLeftPanel::onTeamLeaderChanged(Shared<GameSceneObj> /*player*/) { updateTeamData(); }

void MainLeftPanel::CheckSwitchArmyTab() {
    // Returns without clearing the request, so it waits for a second member.
    if (TeamRowCount() < 2) return;
    // The click handler sets tabIndex to 2 before calling updateTeamData, which can come back here
    // with the request still set. The test then fails and the flag is cleared, so the nesting ends
    // there.
    if (tabIndex != 2) onClickTeamButtonHandler(nullptr);
    needSwitchArmyTab = false;
}

// The first tap opens the tab; a tap while it is open opens a window instead, or shows a tip in
// the adventure scene.
void MainLeftPanel::onClickTeamButtonHandler(Ref<SceneObject> /*clicked*/) {
    if (mSceneType == static_cast<int>(SceneMode::TeamCompetition)) Raise(D::ShowHuituBossPanel, Any(false));
    const Shared<GameSceneObj> data = PlayerData();
    if (!data) return;
    const Ref<GUIManager> gui = GUIManager::Instance();
    const bool adventure = mSceneType == static_cast<int>(SceneMode::AdventureGroupScene);
    const auto openJoin = [&] {
        // Set before the view is created, so the value is already in place when the panel starts.
        IView::SetUIData("JoinGroupPanel", Any(hasTeam));
        if (gui) gui->CreateView("JoinGroupPanel");
    };
    if (tabIndex == 2) {
        if (adventure) return ShowTip(TextData::GetSystemText("sys_adventure_book_23"));
        if (IsShowNinjaPanel()) {
            if (gui) gui->CreateView(UIPanelIDDefine::NinjaTrainHallPanel);
            return;
        }
        return openJoin();
    }
    // Must come before the calls below: SetArmyText and updateTeamData read tabIndex to choose the
    // label's state and the page to show.
    tabIndex = 2;
    if (mSceneType == static_cast<int>(SceneMode::PVP15Scene)) {
        Raise(D::MainLeftToTeamPVPEvent, Any(true));
        if (mTeam) mTeam->SetLocalScale(Vector3::Zero());
        SetTabButtonStatus(false);
        return;
    }
    if (mTeam) mTeam->SetLocalScale(Vector3::One());
    SetTabButtonStatus(false);
    updateTeamMatch();
    if (adventure) {
        ShowTip(TextData::GetSystemText("sys_adventure_book_23"));
    } else if (data->QueryPropInt("TeamID") != 0) {
        SetTeamTypeStatus(data->QueryPropInt64("TeamTarget"));
    } else {
        openJoin();
    }
    ShowTeamPages(hasTeam, !hasTeam);
    if (hasTeam && !gridIns && teamGrid) {
        gridIns =
            TeamGrid::create(teamGrid, kGridCells, "TeamItemRenderer", Action{this, &MainLeftPanel::TeamCreateCall},
                             Action{this, &MainLeftPanel::TeamFirstSetDataCall});
    }
    updateTeamMathTimer();
    updateTeamData();
}

// Does the clearing up after a team is gone. While there is a team it only refreshes hasTeam.
void MainLeftPanel::updateTeamUI() {
    const Shared<GameSceneObj> data = PlayerData();
    if (!data) return;
    hasTeam = data->QueryPropInt("TeamID") > 0;
    if (hasTeam) return;
    SetArmyText(0);
    if (tabIndex == 2) ShowTeamPages(false, true);
}

void MainLeftPanel::SetTeamPanel() {
    const Shared<GameSceneObj> data = PlayerData();
    if (!data || data->QueryPropInt64("TeamTarget") != mNinjaTrainTeamTarget) return;
    SetTeamTypeStatus(mNinjaTrainTeamTarget);
    updateTeamData();
}

// The layout follows IsShowNinjaPanel rather than the argument, so the ninja target in an
// unsuitable scene still gets the ordinary positions. Each position is worked out from a saved
// one, so repeated calls do not add up the shift.
void MainLeftPanel::SetTeamTypeStatus(int64_t /*teamTarget*/) {
    const bool ninja = IsShowNinjaPanel();
    if (mTabBtnListRect)
        mTabBtnListRect->SetLocalPosition(ninja ? Vector3{mBtnListPos.x + kNinjaButtonShift, mBtnListPos.y, 0}
                                                : mBtnListPos);
    if (mNinjaTeamUnit) mNinjaTeamUnit->SetLocalPosition(ninja ? mNinjaUnitPos : Vector3{kAwayX, mNinjaUnitPos.y, 0});
    if (mScrvTeamUnit) mScrvTeamUnit->SetLocalPosition(ninja ? Vector3{kAwayX, mScrvTeamPos.y, 0} : mScrvTeamPos);
    if (ninja && mAutoMatchBg) mAutoMatchBg->SetLocalScale(Vector3::Zero());
}

// Three members read " 3/5" on an ordinary team and " 3/8" in the ninja view; with none the label
// has no count.
void MainLeftPanel::SetArmyText(int count) {
    if (!mArmyTextTex || (tabIndex < 1 || tabIndex > 3)) return;
    const std::string suffix =
        count < 1 ? ""
                  : " " + std::to_string(count) + "/" + std::to_string(IsShowNinjaPanel() ? kNinjaTeamSize : kTeamSize);
    mArmyTextTex->SetText(TabLabel(TextData::GetText("UI_MainLeft_02") + suffix, tabIndex == 2));
}

// Any count other than one restores the saved position and height. For a lone member whose Leave
// is anchored at y -120 the ground becomes 120 + 60 = 180 high, but never more than its saved
// height.
void MainLeftPanel::LayMemberPage(int count) {
    const bool alone = count == 1 && mLeaveAloneRect;
    const Vector3 leave = mLeaveAloneRect ? mLeaveAloneRect->LocalPosition() : Vector3{};
    if (mAutoMatchBg) mAutoMatchBg->SetLocalPosition(alone ? leave + Vector3{0, kLoneWordRise, 0} : mAutoMatchPos);
    if (!mMemberGroundRect) return;
    // The ground hangs from the page's top, which the Leave's place is measured down from.
    const float lone = (mLeaveAloneRect ? -mLeaveAloneRect->AnchoredPosition().y : 0) + kLoneGroundBelowLeave;
    mMemberGroundRect->SetSizeDelta(
        {mMemberGroundSize.x, alone ? std::min(lone, mMemberGroundSize.y) : mMemberGroundSize.y});
}

// Acts on the current teamList, so callers must put the right members there first. Members whose
// unit is not found are passed over.
void MainLeftPanel::ChangeTeamHud(bool on) {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return;
    for (const Shared<TeamDataInfo>& entry : teamList.Snapshot()) {
        if (const Ref<IUnitObject> unit = units->FindUnitObjectByRGuid(entry->rguid)) unit->ChangeTeam(on ? 1 : 0);
    }
}

void MainLeftPanel::OnTeamMemberPropChange(const VarList& args) {
    // The highest index read is 5, so at least six values are needed.
    if (args.GetCount() <= kPropMaximum)
        return Log::Warning("A team member's property came with {} values", args.GetCount());
    const int64_t guid = args.GetInt64(kPropMember);
    const std::string name = args.GetString(kPropName).value_or("");
    const int64_t value = args.GetInt64(kPropValue);
    const int64_t maximum = args.GetInt64(kPropMaximum);
    // Only HP is told apart by name; every other property takes the MP path, so a further kind
    // would need its own branch.
    if (name == ClientConstDefine::Hp) {
        onUpdatePlayerHP(guid, value, maximum);
    } else {
        onUpdatePlayerMP(guid, value, maximum);
    }
}

void MainLeftPanel::onUpdatePlayerHP(int64_t guid, int64_t value, int64_t maximum) {
    updateProperties(1, guid, value, maximum);
}

void MainLeftPanel::onUpdatePlayerMP(int64_t guid, int64_t value, int64_t maximum) {
    updateProperties(2, guid, value, maximum);
}

// Style 1 is HP and 2 is MP. HP under the ninja target goes to the slots; everything else goes to
// the grid cell holding that member, if there is one.
void MainLeftPanel::updateProperties(int style, int64_t guid, int64_t value, int64_t maximum) {
    const Shared<GameSceneObj> data = PlayerData();
    if (style == 1 && data && data->QueryPropInt64("TeamTarget") == mNinjaTrainTeamTarget)
        return UpdateGroupUp(guid, value, maximum);
    if (!gridIns) return;
    for (const Shared<TeamItemRenderer>& cell : gridIns->getRenderers().Snapshot()) {
        if (!cell->mData || cell->mData->rguid != guid) continue;
        style == 1 ? cell->updateHP(value, maximum) : cell->updateMP(value, maximum);
        return;
    }
}

void MainLeftPanel::UpdateGroupUp(int64_t guid, int64_t hp, int64_t maxHp) {
    // Stored before the search, so the value is recorded even when no slot shows this member.
    TeamDataProvider::SetPlayerHp(guid, hp, maxHp);
    for (const Shared<NinjaTrainItem>& slot : mNinjaTrainList) {
        if (slot->guid != guid) continue;
        if (const Ref<Image> blood = slot->bloodImage) {
            if (const Ref<RectTransform> rect = blood->Object()->GetComponent<RectTransform>()) {
                // The bar is scaled by height: 300 of 1200 HP with a full height of 80 gives 20.
                // The casts avoid integer division, and a zero maximum gives an empty bar instead
                // of a division by zero.
                const float height = maxHp == 0 ? 0 : static_cast<float>(hp) / static_cast<float>(maxHp) * mBloodHight;
                rect->SetSizeDelta({rect->SizeDelta().x, height});
            }
        }
        return;
    }
}

void MainLeftPanel::updateAggroArrow(const Any& argument) {
    const std::string name = argument.TryAs<std::string>().value_or("");
    if (!gridIns || name.empty()) return;
    // Visits every cell instead of stopping at the match, so the mark is also taken off the member
    // who had it before. Cells are matched by the name they display.
    for (const Shared<TeamItemRenderer>& cell : gridIns->getRenderers().Snapshot())
        cell->setAggroImg(cell->mData && cell->name && cell->name->Text() == name);
}

void MainLeftPanel::TeamCreateCall() { TeamDataProvider::sendSyncTeamHPMP(); }

void MainLeftPanel::TeamFirstSetDataCall() { TeamDataProvider::sendSyncTeamHPMP(); }

void MainLeftPanel::ShowNinjaItemData(const List<Shared<TeamDataInfo>>& list) {
    TeamDataProvider::SetTeamDatas(list);
    // The slots must exist before they are filled. The show flag turns false past the end of the
    // list, so three members leave slots 3 to 7 with the add button.
    GetNinjaTeamItems();
    SetTeamTypeStatus(mNinjaTrainTeamTarget);
    for (int i = 0; i < mNinjaTrainList.Count(); ++i) ShowNinjaItem(mNinjaTrainList[i], list.Get(i), i < list.Count());
}

void MainLeftPanel::GetNinjaTeamItems() {
    // Slots are built once and then reused, until NinjaTrainEventOprate(false) empties the list.
    if (mNinjaTrainList.Count() > 0) return;
    if (!mNinjaTrainItem) {
        if (const Ref<IResManager> resources = IResManager::Instance())
            resources->LoadUIAsset(ResourcesDefine::mUIItemPath + "NinjaTrainItem",
                                   LoadComplete{this, &MainLeftPanel::LoadTeamItemCall}, {}, IResExtend::Prefab, false);
    }
    // If the load has not delivered the template by now, this creates nothing. The list is then
    // still empty, so the next call tries again.
    CreateNinjaTrainItems(mNinjaTrainItem);
    NinjaTrainEventOprate(true);
}

void MainLeftPanel::LoadTeamItemCall(const Any& loaded, const Any& /*user*/) {
    if (const Ref<SceneObject> object = loaded.TryAs<Ref<SceneObject>>().value_or(nullptr)) mNinjaTrainItem = object;
}

void MainLeftPanel::CreateNinjaTrainItems(Ref<SceneObject> slotTemplate) {
    if (!slotTemplate || !mNinjaTrainGrid) return;
    for (int i = 0; i < kNinjaSlots; ++i) {
        const Ref<SceneObject> slot = SceneObject::Instantiate(slotTemplate, mNinjaTrainGrid->Transform());
        slot->Transform()->SetLocalScale(Vector3::One());
        slot->Transform()->SetLocalPosition({0, 0, 0});
        if (const Shared<NinjaTrainItem> item = GetNinjaItemComp(slot)) mNinjaTrainList.Add(item);
    }
}

Shared<NinjaTrainItem> MainLeftPanel::GetNinjaItemComp(Ref<SceneObject> slot) const {
    return slot ? MakeShared<NinjaTrainItem>(NinjaTrainItem::From(slot)) : nullptr;
}

void MainLeftPanel::ShowNinjaItem(const Shared<NinjaTrainItem>& slot, const Shared<TeamDataInfo>& entry, bool show) {
    if (!slot) return;
    if (!show || !entry) {
        if (slot->addBtn) GameTools::SetActiveBetter(slot->addBtn->Object(), true);
        if (slot->showUnit) slot->showUnit->SetLocalScale(Vector3::Zero());
        // A zero guid keeps HP updates for the slot's former member from reaching it.
        slot->guid = 0;
        return;
    }
    slot->guid = entry->rguid;
    if (slot->addBtn) GameTools::SetActiveBetter(slot->addBtn->Object(), false);
    if (slot->showUnit) slot->showUnit->SetLocalScale(Vector3::One());
    // A job without a sprite keeps what the slot showed.
    if (slot->jobImage && mJobImageName.HasIndex(entry->job - 1))
        slot->jobImage->SetSpriteName(mJobImageName[entry->job - 1]);
    if (slot->nameText) slot->nameText->SetText(DealName(entry->memName));
    if (slot->levelText) slot->levelText->SetText(std::to_string(entry->level));
    if (slot->signImage)
        slot->signImage->Transform()->SetLocalScale(entry->isLeader ? Vector3::One() : Vector3::Zero());
    // The object's name carries the member's full name to OnClickBloodBgEvent, which has only the
    // clicked object to go by. Renaming this object elsewhere would break that tap.
    if (slot->bloodImage) slot->bloodImage->Object()->SetName(entry->memName);
}

// Sets or removes the tap handlers on every slot. The list is emptied only after the loop, which
// needs it to reach the widgets.
void MainLeftPanel::NinjaTrainEventOprate(bool on) {
    for (const Shared<NinjaTrainItem>& slot : mNinjaTrainList) {
        const auto hook = [&](const Ref<Image>& widget, void (MainLeftPanel::*handler)(Ref<SceneObject>)) {
            if (!widget) return;
            GUIEventListener::Get(widget->Object())->onClick = on ? ElementDelegate{this, handler} : nullptr;
        };
        hook(slot->addBtn, &MainLeftPanel::OnClickAddPlayerEvent);
        hook(slot->bloodImage, &MainLeftPanel::OnClickBloodBgEvent);
    }
    if (!on) mNinjaTrainList.Clear();
}

void MainLeftPanel::OnClickAddPlayerEvent(Ref<SceneObject> /*clicked*/) {
    if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->CreateView(UIPanelIDDefine::GroupInvitePanel);
}

void MainLeftPanel::OnClickBloodBgEvent(Ref<SceneObject> clicked) {
    // The name was set by ShowNinjaItem; a tap on the player's own entry does nothing.
    if (!clicked || clicked->Name() == RolePropQueryMgr::Name()) return;
    Raise(D::ShowPlayerInfoPanelEvent, Any(clicked->Name()));
}

}  // namespace kage
