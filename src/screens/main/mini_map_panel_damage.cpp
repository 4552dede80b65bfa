/*
 * Decides whether the panel shows the map or the damage and aggro list, and keeps that list up to
 * date. The scene type and a game setting choose the view, then the scene's TabVisType fixes the
 * list to damage or to aggro. Server messages replace damageList or change one player's row; the
 * list is then sorted, joined with aggro by AggroDataProvider and handed to the grid. Single
 * updates find their row by player name, and each row carries the total of the whole list.
 */
#include <algorithm>

#include "base/numbers.h"
#include "config/core/game_data.h"
#include "engine/canvas/control.h"
#include "engine/canvas/image.h"
#include "net/transport/var_list.h"
#include "screens/main/internal/mini_map_units.h"
#include "screens/main/mini_map_panel.h"
#include "screens/main/team_damage_renderer.h"
#include "social/aggro_data_provider.h"
#include "ui/widgets/gui_button_scale.h"
#include "ui/widgets/smart_grid_instance.h"

namespace kage {

using namespace mini_map;

namespace {

constexpr int kFullList = 0;
constexpr int kOnePlayer = 1;
// Entries of a full list's row, after the kind and the count.
constexpr int kRowEntries = 5;
constexpr int kFirstRow = 4;
// Values of TabVisType; every other value shows the aggro list.
constexpr int kDamageOnly = 0;
constexpr int kNoList = 1;

// Which game setting turns the list on, by scene type.
std::optional<std::string_view> SettingOf(int sceneType) {
    switch (sceneType) {
        case 6:
        case 17:
            return "MultiDamagePanel";
        case 7:
            return "TowerDamagePanel";
        default:
            return std::nullopt;
    }
}

void FixTab(const Ref<Toggle>& tab) {
    if (!tab) return;
    // The one tab left on show has nothing to switch to, so it takes no taps, and its button
    // scaling, if present, is turned off too.
    tab->SetInteractable(false);
    if (const Ref<GUIButtonScale> press = tab->Object()->GetComponent<GUIButtonScale>()) press->SetEnabled(false);
}

}  // namespace

void MiniMapPanel::OnDynamicSwapBtn(const Any& /*arg*/) {
    const std::optional<std::string_view> setting = SettingOf(SceneProperty("SceneType"));
    if (!setting) {
        SetShownC(mWidgets.btnSwap, false);
        SetShown(mWidgets.miniMap, true);
        SetShown(mWidgets.damageAggro, false);
        return;
    }
    const std::optional<std::string> value = GameData::GetGameData(*setting);
    // Only a setting that parses to 1 turns the list on; a missing or unreadable one leaves the
    // map.
    const bool swap = value && TryParseInt(*value) == 1;
    SetShownC(mWidgets.btnSwap, swap);
    SetShown(mWidgets.miniMap, !swap);
    SetShown(mWidgets.damageAggro, swap);
    // Comes last, because a scene of type kNoList puts the map back in place of the list just
    // shown.
    SetTabType();
}

void MiniMapPanel::ShowRows(bool damage) {
    if (!gridIns) return;
    for (const Shared<TeamDamageRenderer>& cell : gridIns->getRenderers()) {
        if (!cell || !cell->cellObject) continue;
        const Ref<SceneTransform> row = cell->cellObject->Transform();
        if (const Ref<SceneTransform> text = row->Find("Frm_Bg/Txt_Damage")) SetShown(text->Object(), damage);
        if (const Ref<SceneTransform> text = row->Find("Frm_Bg/Txt_Aggro")) SetShown(text->Object(), !damage);
    }
}

void MiniMapPanel::SetTabType() {
    if (!CurrentScene()) return;
    // Without a config row the TabVisType from before stays in force.
    if (const Shared<GameDefine::SceneInfo> info = GameData::GetSceneInfo(SceneProperty("ID")))
        TabVisType = info->TabVisType;
    if (TabVisType == kDamageOnly) {
        CurrTabVisType = true;
        FixTab(mWidgets.damageTab);
        SetShownC(mWidgets.aggroTab, false);
    } else if (TabVisType == kNoList) {
        SetShown(mWidgets.damageAggro, false);
        SetShown(mWidgets.miniMap, true);
        return;
    } else {
        CurrTabVisType = false;
        FixTab(mWidgets.aggroTab);
        SetShownC(mWidgets.damageTab, false);
        // onSceneDamageMsg reads this toggle to tell AttachAggro2Damage whether the aggro tab is
        // on.
        if (mWidgets.aggroTab) mWidgets.aggroTab->SetIsOn(true);
    }
    ShowRows(CurrTabVisType);
}

// Each part flips by itself, so exactly one stays visible only if exactly one was visible before.
void MiniMapPanel::OnClickSwap(Ref<SceneObject> /*clicked*/) {
    SetShown(mWidgets.miniMap, !IsShown(mWidgets.miniMap));
    SetShown(mWidgets.damageAggro, !IsShown(mWidgets.damageAggro));
}

void MiniMapPanel::OnDamage(Ref<SceneObject> /*clicked*/) { ShowRows(true); }

void MiniMapPanel::OnAggro(Ref<SceneObject> /*clicked*/) { ShowRows(false); }

void MiniMapPanel::ListSort(List<Shared<DamageItem>>& list) { AggroDataProvider::ListSort(list); }

void MiniMapPanel::onSceneDamageMsg(const VarList& args) {
    if (args.GetCount() < 3) return;
    const int kind = args.GetInt(2);
    if (kind == kFullList) {
        if (args.GetCount() < 4) return;
        // The count is the server's word; the rows sent are what the list can hold.
        const int sent = std::max(0, (args.GetCount() - kFirstRow) / kRowEntries);
        // With 14 arguments, (14 - 4) / 5 leaves room for 2 rows, so a claimed count of 3 becomes
        // 2. A negative count becomes 0.
        const int count = std::clamp(args.GetInt(3), 0, sent);
        damageList = {};
        int64_t total = 0;
        for (int row = 0; row < count; ++row) {
            // Row 1 starts at 4 + 5 = 9: uid at 9, name at 10, damage at 11, the begin flag at 12
            // and time at 13.
            const int at = kFirstRow + row * kRowEntries;
            auto item = MakeShared<DamageItem>();
            item->uid = args.GetInt64(at);
            item->name = args.GetString(at + 1).value_or(std::string());
            item->damage = args.GetInt64(at + 2);
            item->bBegin = args.GetInt(at + 3) == 1;
            item->time = args.GetInt(at + 4);
            total += item->damage;
            damageList.Add(item);
        }
        for (const Shared<DamageItem>& item : damageList) item->total = total;
        // An empty list empties the grid too, rather than leaving the last fight's rows on show.
        if (damageList.IsEmpty() && gridIns) gridIns->setData(MakeShared<List<Shared<DamageItem>>>());
    } else if (kind == kOnePlayer) {
        if (args.GetCount() < 5) return;
        updatePlayerDamage(args.GetString(3).value_or(std::string()), args.GetInt(4));
    }
    if (damageList.IsEmpty()) return;
    ListSort(damageList);
    const bool aggroTab = mWidgets.aggroTab && mWidgets.aggroTab->IsOn();
    const Shared<List<Shared<DamageItem>>> filled =
        AggroDataProvider::AttachAggro2Damage(MakeShared<List<Shared<DamageItem>>>(damageList), aggroTab);
    if (filled) damageList = *filled;
    if (gridIns) gridIns->setData(MakeShared<List<Shared<DamageItem>>>(damageList));
}

void MiniMapPanel::updatePlayerDamage(std::string_view name, int64_t damage) {
    const Shared<DamageItem> row =
        damageList.FirstWhere([name](const Shared<DamageItem>& item) { return item && item->name == name; });
    if (row) {
        // The message carries the player's new sum, not an addition, so the difference must be
        // taken before the old value is overwritten. With rows of 300 and 100 and a total of 400,
        // a new 150 for the second gives a change of 50, and both rows get total 450. An unknown
        // name adds no row.
        const int64_t change = damage - row->damage;
        row->damage = damage;
        for (const Shared<DamageItem>& item : damageList)
            if (item) item->total += change;
    }
    ListSort(damageList);
}

void MiniMapPanel::onUpdateLogicState(const VarList& args) {
    if (args.GetCount() < 4) return;
    const std::string name = args.GetString(2).value_or(std::string());
    const Shared<DamageItem> row =
        damageList.FirstWhere([&name](const Shared<DamageItem>& item) { return item && item->name == name; });
    // The grid is not handed the list here; that waits for the next damage message.
    if (row) row->bBegin = args.GetInt(3) == 1;
}

}  // namespace kage
