/*
 * Keeps the bell skills of the small fight scenes in step with a game record and rearranges the
 * panel for those scenes. A record row maps to a slot, and its skill id and use count then go to
 * places that have to agree: the mSmallFightSkills cache, mSkillIds, the
 * GameDefine::RoleLingdangeSkill registry and the button with its counter. SetAllLingdangSkillData
 * rebuilds them from the record, while the cell, row-added and row-removing handlers patch a
 * single slot. Icons go through LoadSkillIcon, and its callback SkillIconLoadEnd activates the
 * button. The widget lists must be filled before these methods run.
 */
#include <string>

#include "common/game_define.h"
#include "config/combat/skill_info_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "net/model/game_record.h"
#include "net/model/game_scene_obj.h"
#include "resources/res_manager.h"
#include "screens/combat/cd_adepter.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/widgets/touch_button.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

constexpr std::string_view kSmallFightRecord = "small_fight_skill_rec";
// Rows 0 to 4 fill slots 4, 0, 1, 2, 3; a record with more rows is not read past the fifth.
constexpr int kBellSlots = 5;
constexpr int kBellSlotOfRowZero = 4;

using BellSkill = ClientConstDefine::SmallFightSkillData;

// Callers bound the row to 0 to 4 first: row 5 would give slot 4, which row 0 already owns, and
// row -1 would give -2.
int SlotOfRow(int row) { return row == 0 ? kBellSlotOfRowZero : row - 1; }

// Either width of integer, as the server may send either.
int64_t CellNumber(const GameRecord& record, int row, int col) {
    // Both values start at 0, so a cell that neither getter fills counts as 0, which the callers
    // take as no skill or no uses.
    int64_t wide = 0;
    if (record.GetInt64(row, col, wide)) return wide;
    int narrow = 0;
    record.GetInt(row, col, narrow);
    return narrow;
}

void SetScale(const Ref<SceneTransform>& transform, float scale) {
    if (transform) transform->SetLocalScale({scale, scale, scale});
}

template <class T>
void SetScale(const Ref<T>& component, float scale) {
    if (component) SetScale(component->Transform(), scale);
}

template <class T>
void Show(const Ref<T>& component, bool shown) {
    if (component) component->Object()->SetActive(shown);
}

Ref<RectTransform> RectOf(const Ref<SceneTransform>& transform) {
    return transform ? transform->Object()->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

// The use counter of a slot, which slot 4 does not have.
void JoyStickPanel::ShowBellCount(int slot, std::optional<int> uses) {
    // Hiding works through scale, so the counter object keeps its active flag. A count of 0 still
    // shows as "0"; nullopt is what hides the counter and blanks its text.
    const Ref<SceneTransform> counter = mSmallFightSkillNumT.Get(slot);
    const Ref<TextLabel> label = mSmallFightSkillsNum.Get(slot);
    if (!counter) return;
    SetScale(counter, uses ? 1.f : 0.f);
    if (label) label->SetText(uses ? std::to_string(*uses) : std::string());
}

// Empties slots 0 to 4: sprites dropped, id 0, counter hidden. With `normal` set, slot 4 also gets
// mEscapeIcon and its root is hidden. The mSmallFightSkills cache is left alone, which lets
// InitSmallSkillData refill the slots from it afterwards.
void JoyStickPanel::ResetLingdangSkillIcon(bool normal) {
    for (int slot = 0; slot < kBellSlots; ++slot) {
        const Ref<TouchButton> button = mIcons.Get(slot);
        if (button) {
            button->normalSprite = nullptr;
            button->pressedSprite = nullptr;
            if (const Ref<Image> image = button->Object()->GetComponent<Image>()) image->SetOverrideSprite(nullptr);
            if (slot == kBellSlotOfRowZero && normal) {
                button->Object()->SetActive(true);
                button->normalSprite = mEscapeIcon;
                button->pressedSprite = mEscapeIcon;
                if (const Ref<Image> image = button->Object()->GetComponent<Image>())
                    image->SetOverrideSprite(mEscapeIcon);
                ShowSlotRoot(slot, false);
            }
            button->Object()->SetActive(false);
        }
        mSkillIds.Set(slot, 0);
        ShowBellCount(slot, std::nullopt);
    }
}

// Replays ids and counts from the cache after the reset, but requests no icons. The second loop
// bound covers a cache shorter than five, such as the empty one OnDestroy leaves.
void JoyStickPanel::InitSmallSkillData() {
    ResetLingdangSkillIcon(true);
    for (int slot = 0; slot < kBellSlots && slot < mSmallFightSkills.Count(); ++slot) {
        const std::optional<BellSkill>& entry = mSmallFightSkills[slot];
        if (!entry) {
            ShowBellCount(slot, std::nullopt);
            continue;
        }
        mSkillIds.Set(slot, entry->skillID);
        ShowBellCount(slot, entry->useCount);
    }
}

void JoyStickPanel::SetAllLingdangSkillData() {
    InitSmallSkillData();
    const Shared<GameSceneObj> data = PlayerData();
    const Shared<GameRecord> record = data ? data->GetGameRecordByName(kSmallFightRecord) : nullptr;
    // Without a role or record the work ends here, with the cached entries on the slots and the
    // registry as it was.
    if (!GetRole() || !record) return;
    // Cleared before the refill, so ids from rows that no longer exist do not linger in the
    // registry.
    GameDefine::RoleLingdangeSkill::Clear();
    for (int row = 0; row < record->GetRowCount() && row < kBellSlots; ++row) {
        const int slot = SlotOfRow(row);
        const BellSkill entry{CellNumber(*record, row, 0), static_cast<int>(CellNumber(*record, row, 1)), slot};
        GameDefine::RoleLingdangeSkill::AddSkillID(slot, entry.skillID);
        if (mSmallFightSkills.HasIndex(slot)) mSmallFightSkills[slot] = entry;
        mSkillIds.Set(slot, entry.skillID);
        // Skill 700 with 3 uses in row 2 lands in slot 1, shows "3" and loads its icon. With 0
        // uses the id is still cached and registered, but the counter is hidden and no icon is
        // requested.
        if (entry.skillID != 0 && entry.useCount != 0) {
            ShowBellCount(slot, entry.useCount);
            // InitSmallSkillData has just hidden the root of slot 4, so a usable skill in row 0
            // has to bring it back.
            if (row == 0 && !RootOfSlotShown(slot)) ShowSlotRoot(slot, true);
            LoadSkillIcon(entry);
        } else {
            ShowBellCount(slot, std::nullopt);
        }
    }
}

bool JoyStickPanel::RootOfSlotShown(int slot) const {
    const Ref<SceneTransform> root = SlotRootTransform(slot);
    return root && root->Object()->ActiveSelf();
}

// The column is ignored and both cells are read afresh, so a change to either one refreshes the
// whole slot.
void JoyStickPanel::OnSmallFightCellChange(int row, int) {
    const Shared<GameSceneObj> data = PlayerData();
    const Shared<GameRecord> record = data ? data->GetGameRecordByName(kSmallFightRecord) : nullptr;
    if (!GetRole() || !record || row < 0 || row >= kBellSlots || row >= mSmallFightSkills.Count()) return;
    const int64_t skill = CellNumber(*record, row, 0);
    const int uses = static_cast<int>(CellNumber(*record, row, 1));
    const int slot = SlotOfRow(row);
    // A copy of the old entry, taken before the next line overwrites it; the cooldown and icon
    // decisions below compare against it. An empty slot counts as skill 0 with 0 uses.
    const BellSkill before = mSmallFightSkills[slot].value_or(BellSkill{0, 0, slot});
    mSmallFightSkills[slot] = BellSkill{skill, uses, slot};
    if (skill < 1) {
        ShowBellCount(slot, std::nullopt);
        GameDefine::RoleLingdangeSkill::RemoveSkillID(slot);
        mSmallFightSkills[slot] = std::nullopt;
        mSkillIds.Set(slot, 0);
        // The cooldown widget is keyed by skill id, and the new id is 0, so the old id is needed
        // to find and stop it.
        if (skill == 0 && before.skillID > 0) {
            const Shared<CDAdepter> widget = mCDDic.Get(before.skillID);
            if (widget && widget->InCD()) widget->StopCD();
        }
        SetSkillIcon(slot, nullptr);
        ShowSlotButton(slot, false);
        return;
    }
    ShowBellCount(slot, uses);
    mSkillIds.Set(slot, skill);
    GameDefine::RoleLingdangeSkill::AddSkillID(slot, skill);
    // The icon is requested just when uses go up. From 2 to 3 it loads again; from 3 to 2 only the
    // counter text changes. An empty slot starts from 0, so its first positive count loads the
    // icon.
    if (uses > before.useCount) LoadSkillIcon(*mSmallFightSkills[slot]);
}

void JoyStickPanel::OnSmallFightRowAdded(int row, int) {
    const Shared<GameSceneObj> data = PlayerData();
    const Shared<GameRecord> record = data ? data->GetGameRecordByName(kSmallFightRecord) : nullptr;
    // Rows past the fifth have no slot of their own; mapping them would overwrite the roll and partner slots.
    if (!GetRole() || !record || row < 0 || row >= record->GetRowCount() || row >= kBellSlots) return;
    const int slot = SlotOfRow(row);
    const BellSkill entry{CellNumber(*record, row, 0), static_cast<int>(CellNumber(*record, row, 1)), slot};
    // A row may arrive before its skill is set. Its entry is still cached below, but it stays out
    // of the registry and gets no icon.
    if (entry.skillID < 1) {
        ShowBellCount(slot, std::nullopt);
    } else {
        ShowBellCount(slot, entry.useCount);
        GameDefine::RoleLingdangeSkill::AddSkillID(slot, entry.skillID);
    }
    if (mSmallFightSkills.HasIndex(slot)) mSmallFightSkills[slot] = entry;
    mSkillIds.Set(slot, entry.skillID);
    if (entry.skillID > 0) LoadSkillIcon(entry);
}

// Works from the row number alone and reads nothing from the record, clearing in each place what
// the other handlers stored for the slot.
void JoyStickPanel::OnSmallFightRowRemoving(int row) {
    if (row < 0 || row >= kBellSlots || row >= mSmallFightSkills.Count()) return;
    const int slot = SlotOfRow(row);
    mSmallFightSkills[slot] = std::nullopt;
    // Outside readers take the registry for the current bell skills, so a removed one leaves it too.
    GameDefine::RoleLingdangeSkill::RemoveSkillID(slot);
    SetSkillIcon(slot, nullptr);
    mSkillIds.Set(slot, 0);
    ShowBellCount(slot, std::nullopt);
    ShowSlotButton(slot, false);
}

// The slot index and the icon path travel with the request as a two-element list, because
// SkillIconLoadEnd has no other way to tell which button the sprite is for.
void JoyStickPanel::LoadSkillIcon(const ClientConstDefine::SmallFightSkillData& entry) {
    const Shared<SkillInfoDataItem> info = SkillInfoData::GetSkillInfo(entry.skillID);
    const Ref<IResManager> resources = IResManager::Instance();
    if (!info) LogUnknownSkill(entry.skillID, entry.index);
    if (!info || !resources) return;
    const Shared<List<Any>> user = MakeShared<List<Any>>(List<Any>{Any(entry.index), Any(info->IconPath)});
    resources->LoadAsset(info->IconPath, LoadComplete{this, &JoyStickPanel::SkillIconLoadEnd}, Any(user),
                         IResExtend::Png, true, false);
}

void JoyStickPanel::SkillIconLoadEnd(const Any& asset, const Any& user) {
    const Shared<Sprite> sprite = asset.TryAs<Shared<Sprite>>().value_or(nullptr);
    const Shared<List<Any>> values = user.TryAs<Shared<List<Any>>>().value_or(nullptr);
    // A failed load or malformed user data leaves the button exactly as it was.
    if (!sprite || !values || values->Count() < 2) return;
    const std::optional<int> index = (*values)[0].TryAs<int>();
    if (!index) return;
    const auto dress = [&](const Ref<TouchButton>& button) {
        if (!button) return;
        button->normalSprite = sprite;
        button->pressedSprite = sprite;
        if (const Ref<Image> image = button->Object()->GetComponent<Image>()) image->SetOverrideSprite(sprite);
    };
    // Negative indexes stand for buttons outside mIcons: -2 dresses mThrowBtn and -1 mAttack.
    // Neither is activated here, and neither plays the effect.
    if (*index == -2 || *index == -1) {
        dress(*index == -2 ? mThrowBtn : mAttack);
        return;
    }
    const Ref<TouchButton> button = mIcons.Get(*index);
    if (!button) return;
    // ResetLingdangSkillIcon leaves bell buttons inactive, so a slot becomes visible once its
    // sprite has arrived.
    button->Object()->SetActive(true);
    dress(button);
    if (*index != kBellSlotOfRowZero)
        PlayGetSkillUIEffect(*index, (*values)[1].TryAs<std::string>().value_or(std::string()));
}

void JoyStickPanel::UpdateSkillOpentePanel(bool smallFight) {
    // This is the scale given to the ordinary combat widgets: 0 in a small fight, 1 elsewhere.
    // Scaling leaves their active flags alone, so whatever set those flags still holds on return.
    const float hidden = smallFight ? 0.f : 1.f;
    SetScale(mSkillStickCancel, hidden);
    for (const Ref<SceneTransform>& root :
         {mTSkill6, mTSkill7, mTSkill8, mTSkill9, mTSkill10, mTSkill11, mTSkill12, mTSkill13, mTSkill14, mTAttack})
        SetScale(root, hidden);
    SetScale(mTBigSkill, hidden);
    SetScale(mTrick, hidden);
    SetScale(mTrickBG, hidden);
    SetScale(mAutoDrugBtn, hidden);
    SetScale(mAngerImg, hidden);
    SetScale(mAngerImgBg, hidden);
    for (const auto& [slot, energy] : mEnergys) SetScale(energy, hidden);
    if (mTSkillResum) mTSkillResum->Object()->SetActive(!smallFight);
    // 1.6 is close to 130 / 82 = 1.585, the ratio of the two button sizes set below, so the
    // cooldown grows with its button.
    SetScale(mTSkill5CD, smallFight ? 1.6f : 1.f);

    const Ref<TouchButton> bell = mIcons.Get(kBellSlotOfRowZero);
    if (const Ref<RectTransform> image = bell ? bell->Object()->GetComponent<RectTransform>() : nullptr)
        image->SetSizeDelta(smallFight ? Vector2{130, 130} : Vector2{82, 82});
    const Ref<SceneTransform> bellRoot = SlotRootTransform(kBellSlotOfRowZero);
    // The root is only switched on here. Hiding it again outside small fights is left to
    // ResetLingdangSkillIcon and the ShowSlotRoot calls.
    if (smallFight && bellRoot) bellRoot->Object()->SetActive(true);
    if (const Ref<RectTransform> rect = RectOf(bellRoot))
        rect->SetAnchoredPosition(smallFight ? Vector2{-144, 148} : Vector2{-351, 58});
    if (const Ref<SceneTransform> backing = bellRoot ? bellRoot->Find("shanbidibg") : nullptr)
        backing->Object()->SetActive(!smallFight);
    const Ref<SceneTransform> charges = mSkill6NumTxt ? mSkill6NumTxt->Transform()->Parent() : nullptr;
    if (charges) {
        charges->Object()->SetActive(!smallFight);
        // Needs the position FindWidgets saved at start; once the counter has been moved to
        // (-9999, 9999), its own rectangle no longer holds it.
        if (const Ref<RectTransform> rect = RectOf(charges))
            rect->SetAnchoredPosition(smallFight ? Vector2{-9999, 9999} : mSkill6NumAnchoredPos);
    }
    // Entering a small fight leaves the counters to ShowBellCount, which knows the uses. Slot 4
    // holds null here, and SetScale skips it.
    if (!smallFight) {
        for (int slot = 0; slot < kBellSlots; ++slot) SetScale(mSmallFightSkillNumT.Get(slot), 0);
    }
    SetPartnerBtnVisible();
}

}  // namespace kage
