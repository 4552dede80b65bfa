/*
 * Runs the red and blue medicine buttons of the combat panel: it picks the item behind each, draws
 * its icon, frame and count, starts its cooldown and sends its use. Both buttons share one set of
 * methods, which read a side's differences from a MedicineSide table through member pointers.
 * Choosing stores an item id in PlayerPrefsManager, refreshing reads that id back and keeps the
 * matching ViewItem, and a tap uses the kept item. A tap therefore depends on an earlier refresh;
 * while the add sign is shown it leads to the choice panel instead.
 */
#include <string>

#include "base/numbers.h"
#include "base/text.h"
#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "config/core/game_data.h"
#include "config/core/text_data.h"
#include "config/items/item_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "net/model/custom_header.h"
#include "net/model/game_record.h"
#include "net/model/game_scene_obj.h"
#include "net/model/stat_value.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/game_command.h"
#include "resources/res_manager.h"
#include "screens/combat/internal/gauge_rules.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/view/gui_manager.h"
#include "ui/view/ui_panel_data.h"
#include "ui/view/view_item.h"
#include "ui/view/view_port_manager.h"
#include "ui/widgets/gui_sprite_name.h"
#include "ui/widgets/touch_button.h"
#include "unit/player/role_object.h"

namespace kage {

namespace gauges {

// Turns an end time into the start and finish, in seconds, of the cooldown to draw. When more time
// remains than the item's own cooldown, the start moves into the future so that the span equals
// itemMs: with now 100000, end 150000 and item 30000, the start is 120000 and the span 30 seconds.
// With end 110000 the start is now and the span 10 seconds.
std::optional<MedicineCooldown> MedicineCooldownOf(int64_t nowMs, int64_t endMs, int64_t fullMs, int64_t itemMs) {
    // An end already past is pulled up to now, which gives an empty span rather than a negative
    // one.
    if (endMs < nowMs) endMs = nowMs;
    const int64_t startMs = endMs - nowMs > itemMs ? endMs - itemMs : nowMs;
    // Folding the start alone and measuring the end from it keeps a cooldown that spans the fold.
    const float current = static_cast<float>(startMs % kFoldMs) / 1000.0f;
    const float finish = current + static_cast<float>(endMs - startMs) / 1000.0f;
    // Rejects an empty span, and also one so short that float rounding loses it when it is added
    // to current.
    if (!(current < finish)) return std::nullopt;
    return MedicineCooldown{current, finish, static_cast<float>(fullMs) / 1000.0f};
}

}  // namespace gauges

// What tells the red (health) button from the blue (mana) one.
struct JoyStickPanel::MedicineSide {
    bool red;
    // Index of this side's button in mBlanks, mIcons and mBanList; the icon load gets it too, as
    // the argument that goes with its callback.
    int slot;
    int64_t pseudoSkillId;
    // What the medicine panel is told about the side it opens for.
    int uiData;
    // Comma-separated item ids, in the order in which ChooseMedicine tries them.
    std::string (PlayerPrefsManager::*sort)() const;
    // The id of the one item on the button, as text; empty when no listed item was in stock.
    std::string (PlayerPrefsManager::*shortCut)() const;
    void (PlayerPrefsManager::*setShortCut)(std::string_view);
    Ref<Image> CombatScreenWidgets::*add;
    Ref<Image> CombatScreenWidgets::*countBackground;
    Ref<TextLabel> CombatScreenWidgets::*count;
    // Set by RefreshMedicine while the item is in stock and null otherwise. UseMedicine sends the
    // ids of this entry.
    Shared<ViewItem> CombatScreenMedicineAndBuffs::*chosen;
    // The stat that a dose of this side fills, which a full bar has no room for.
    StatValue (*stat)(const GameObj&);
};

namespace {

constexpr int kCountMargin = 2;
constexpr int kCountBackgroundMargin = 6;
// The blue button has no tip of its own for a full bar, so both sides say what the red one says.
constexpr std::string_view kFullTip = "Medicine_NoRed";
constexpr std::string_view kMedicinePanel = "MedicinePanel";
constexpr std::string_view kNoChoiceTip = "Medicine_NoChoice";
constexpr std::string_view kCooldownRecord = "cool_down_rec";
constexpr int kCooldownTypeColumn = 0;
// Compared with ServerNowTicks as milliseconds, so the end is a moment on the server's clock,
// while the full column is a duration.
constexpr int kCooldownEndColumn = 2;
constexpr int kCooldownFullColumn = 3;
// The first value of message 516, and the count it uses.
constexpr int kUseFromBag = 0;
constexpr int kUseOne = 1;

// The initializers follow the member order of MedicineSide, so a member inserted there needs its
// value at the same place in both tables.
const JoyStickPanel::MedicineSide kRed{true,
                                       8,
                                       JoyStickPanel::kRedMedicineId,
                                       1,
                                       &PlayerPrefsManager::RedSort,
                                       &PlayerPrefsManager::RedShortCut,
                                       &PlayerPrefsManager::SetRedShortCut,
                                       &CombatScreenWidgets::mAdd1,
                                       &CombatScreenWidgets::mCountDi1,
                                       &CombatScreenWidgets::mCount1,
                                       &CombatScreenMedicineAndBuffs::mRedItemData,
                                       &HpOf};
const JoyStickPanel::MedicineSide kBlue{false,
                                        9,
                                        JoyStickPanel::kBlueMedicineId,
                                        2,
                                        &PlayerPrefsManager::BlueSort,
                                        &PlayerPrefsManager::BlueShortCut,
                                        &PlayerPrefsManager::SetBlueShortCut,
                                        &CombatScreenWidgets::mAdd2,
                                        &CombatScreenWidgets::mCountDi2,
                                        &CombatScreenWidgets::mCount2,
                                        &CombatScreenMedicineAndBuffs::mBlueItemData,
                                        &MpOf};

template <class T>
void SetShown(const Ref<T>& widget, bool shown) {
    if (widget) widget->Object()->SetActive(shown);
}

// A missing widget counts as hidden. For the add sign this means that a tap goes on to the chosen
// item.
template <class T>
bool Shown(const Ref<T>& widget) {
    return widget && widget->Object()->ActiveSelf();
}

// Empty or unreadable text becomes 0, the id that stands for no item here.
int64_t ParseId(std::string_view text) { return TryParseInt64(text).value_or(0); }

// The value starts at 0, so a read that leaves it untouched yields 0 instead of garbage.
int64_t Cell64(const GameRecord& record, int row, int col) {
    int64_t value = 0;
    record.GetInt64(row, col, value);
    return value;
}

}  // namespace

// Maps an item's color level to the sprite of the button's frame. Levels outside 2 to 5 share the
// plain frame, and RefreshMedicine passes 0 on purpose to get it for an empty button.
std::string JoyStickPanel::GetItemDi(int colorLevel) {
    switch (colorLevel) {
        case 2:
            return "yao_lv";
        case 3:
            return "yao_lan";
        case 4:
            return "yao_zi";
        case 5:
            return "yao_cheng";
        default:
            return "Main_BtnSkill2";
    }
}

void JoyStickPanel::OnSetRedMedicine(const Any&) { ChooseMedicine(kRed); }
void JoyStickPanel::OnSetBlueMedicine(const Any&) { ChooseMedicine(kBlue); }
void JoyStickPanel::SetRedMedicineData() { RefreshMedicine(kRed); }
void JoyStickPanel::SetBlueMedicineData() { RefreshMedicine(kBlue); }
void JoyStickPanel::OnClickMedicine1(Ref<SceneObject>) { UseMedicine(kRed); }
void JoyStickPanel::OnClickMedicine2(Ref<SceneObject>) { UseMedicine(kBlue); }

void JoyStickPanel::onClickAutoDrug(Ref<SceneObject>) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::JumpAutoDrugViewEvent, 0);
}

// Puts the first stocked item of the side's preference list on the button. With the list "3,1,2"
// and only items 1 and 2 in the tool box, it stores "1". If nothing is stocked it stores an empty
// text, which the refresh then shows as an empty button.
void JoyStickPanel::ChooseMedicine(const MedicineSide& side) {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    const Ref<ViewPortManager> views = ViewPortManager::Instance();
    if (!prefs) return;
    std::string chosen;
    for (const std::string& piece : Split((*prefs.*side.sort)(), ',')) {
        // Split can yield empty pieces, for an empty list or a stray comma; they would parse to id
        // 0 and cost a pointless lookup.
        if (piece.empty()) continue;
        if (views && views->GetItemCountByItemId(ClientConstDefine::VIEWPORT_TOOL_BOX, ParseId(piece)) > 0) {
            chosen = piece;
            break;
        }
    }
    (*prefs.*side.setShortCut)(chosen);
    // Must come after the store, because the refresh takes the item id from the preferences and
    // not from here.
    RefreshMedicine(side);
}

// Redraws one button from the stored shortcut and the tool box. It has two outcomes: an empty
// button with the add sign, or an item with icon, count, frame and cooldown. The choice between
// add sign and icon also steers UseMedicine, which tests whether the add sign is visible.
void JoyStickPanel::RefreshMedicine(const MedicineSide& side) {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    const Ref<ViewPortManager> views = ViewPortManager::Instance();
    const int64_t itemId = prefs ? ParseId((*prefs.*side.shortCut)()) : 0;
    const Shared<ViewItem> entry = views ? views->GetItemById(ClientConstDefine::VIEWPORT_TOOL_BOX, itemId) : nullptr;
    const int count = views ? views->GetItemCountByItemId(ClientConstDefine::VIEWPORT_TOOL_BOX, itemId) : 0;
    const Ref<Image> blank = mBlanks.Get(side.slot);
    const Ref<TouchButton> icon = mIcons.Get(side.slot);
    const Ref<Image> add = this->*side.add;
    const Ref<Image> background = this->*side.countBackground;
    const Ref<TextLabel> label = this->*side.count;
    const auto frame = [&](const std::string& sprite) {
        if (!blank) return;
        if (const Ref<GUISpriteName> name = blank->Object()->GetComponent<GUISpriteName>()) name->SetSpriteName(sprite);
    };
    SetShown(blank, true);
    // Both lookups must succeed; an entry whose count has dropped to 0 is treated like a missing
    // one.
    if (!entry || count <= 0) {
        SetShown(icon, false);
        SetShown(add, true);
        frame(GetItemDi(0));
        SetShown(background, false);
        if (label) label->SetText("");
        // Drops the old entry, so that a later tap cannot send an item that is used up.
        this->*side.chosen = nullptr;
        return;
    }
    SetShown(icon, true);
    SetShown(add, false);
    SetShown(background, true);
    if (label) {
        // The text goes in before the rectangles are sized, since the preferred width and height
        // are those of the current text.
        label->SetText(std::to_string(count));
        if (const Ref<RectTransform> rectangle = label->Object()->GetComponent<RectTransform>())
            rectangle->SetSizeDelta({label->PreferredWidth() + kCountMargin, rectangle->SizeDelta().y});
        if (const Ref<RectTransform> back = background ? background->Object()->GetComponent<RectTransform>() : nullptr)
            back->SetSizeDelta({label->PreferredWidth() + kCountBackgroundMargin, label->PreferredHeight()});
    }
    // Without a data row the count and the entry are still set, but no new icon is requested and
    // the frame falls back to the plain one.
    const Shared<ItemDataItem> row = ItemData::GetItem(itemId);
    if (row) {
        if (const Ref<IResManager> resources = IResManager::Instance())
            resources->LoadAsset(row->Photo, LoadComplete{this, &JoyStickPanel::SkillIconLoadOver}, Any(side.slot),
                                 ".png", true, false);
    }
    frame(GetItemDi(row ? row->ColorLevel : 0));
    this->*side.chosen = entry;
    SetMedicineCD(side.red, itemId);
}

// Starts the button's cooldown from the player's cooldown record. Items are matched by cooldown
// type and not by item id, so a medicine that was just used also cools down the others of its
// type.
void JoyStickPanel::SetMedicineCD(bool isRed, int64_t itemId) {
    // Medicine has no skill of its own, so each side borrows a fixed id under which the skill
    // cooldown code can keep it.
    const int64_t pseudoSkillId = isRed ? kRedMedicineId : kBlueMedicineId;
    // Created before the lookups that may return early, so that the cooldown object exists even
    // when there is nothing to start yet.
    if (!HasCDObj(pseudoSkillId)) CreateCD(pseudoSkillId);
    const Shared<GameSceneObj> data = PlayerData();
    const Shared<GameRecord> record = data ? data->GetGameRecordByName(kCooldownRecord) : nullptr;
    const Shared<ItemDataItem> row = ItemData::GetItem(itemId);
    if (!record || !row) return;
    int found = -1;
    // The test of found in the loop condition stops at the first matching row.
    for (int r = 0; r < record->GetRowCount() && found < 0; ++r) {
        if (Cell64(*record, r, kCooldownTypeColumn) == row->CoolDownType) found = r;
    }
    const Ref<TimeSyncManager> clock = TimeSyncManager::Instance();
    if (found < 0 || !clock) return;
    const std::optional<gauges::MedicineCooldown> span =
        gauges::MedicineCooldownOf(clock->ServerNowTicks(), Cell64(*record, found, kCooldownEndColumn),
                                   Cell64(*record, found, kCooldownFullColumn), row->CoolDownTime);
    // An empty result leaves the cooldown object as it is; nothing is started or reset.
    if (span) StartCD(pseudoSkillId, span->current, span->finish, span->length);
}

// Handles a tap in a fixed order: a visible ban overlay swallows it, a visible add sign opens the
// choice panel, a full bar gives a tip, and what remains is sent to the server. The count is not
// lowered here.
void JoyStickPanel::UseMedicine(const MedicineSide& side) {
    const Ref<SceneTransform> ban = mBanList.Get(side.slot);
    if (ban && ban->Object()->ActiveSelf()) return;
    if (Shown(this->*side.add)) {
        // A world without the choice of medicine has none to offer, and says so rather than leave the tap unanswered.
        if (!UIPanelData::GetUIPanel(kMedicinePanel)) {
            if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
                events->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip, TextData::GetText(kNoChoiceTip));
            return;
        }
        // Stored before the view is created, so that the panel can already read which side it
        // serves while it is being built.
        IView::SetUIData(kMedicinePanel, side.uiData);
        if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->CreateView(kMedicinePanel);
        return;
    }
    const Shared<ViewItem> entry = this->*side.chosen;
    const Shared<GameSceneObj> data = PlayerData();
    if (!entry || !data) return;
    // A bar of 500 out of 500 is refused, and so is one of 0 out of 0, since the test is "at least
    // full".
    if (const StatValue stat = side.stat(*data); stat.current >= stat.total) {
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
            events->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip, TextData::GetTextByLua(kFullTip));
        return;
    }
    // The server decides whether the medicine is still cooling down.
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_USEMED, kUseFromBag, TryParseInt(entry->viewid).value_or(0),
                            entry->itemId, entry->uniqueId, kUseOne);
}

void JoyStickPanel::UnLockMedicine() {
    const Ref<RoleObject> role = GetRole();
    const Shared<GameSceneObj> data = PlayerData();
    if (!role || !data) return;
    const std::optional<std::string> text = GameData::GetGameData("OpenMedicineBtn");
    // A missing or unreadable setting becomes level 0, which shows the buttons to a player of any
    // level from 0 up.
    const int level = text ? TryParseInt(*text).value_or(0) : 0;
    const bool shown = data->QueryPropInt("Level") >= level;
    SetShown(mTSkill9, shown);
    SetShown(mTSkill10, shown);
    SetShown(mAutoDrugBtn, shown);
}

}  // namespace kage
