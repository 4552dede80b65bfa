/*
 * Fills the skill buttons of the combat panel from the role, the player's records and the skill
 * tables. SetSkillData is the central pass: it hands a transformed role over to
 * OnRoleChangeResource, and otherwise clears the slots, applies level locks, reads four skills
 * from the skill-column row and sets the stunt, roll, anger and artifact slots from the role.
 * Icons arrive through a callback, with LoadSkillIcon sending the target index along as user data
 * so that SetSkillIcon knows which button to dress. Record, view and level callbacks rerun the
 * pass and then call SetSkillCD. The slot map, the level map and the auto-fight list are the state
 * the methods share.
 */
#include <string>
#include <unordered_set>

#include "combat/buff_component.h"
#include "common/log_manager.h"
#include "config/combat/change_role_data.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_info_data.h"
#include "config/world/un_lock_data.h"
#include "engine/canvas/image.h"
#include "net/model/game_record.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var_list.h"
#include "resources/res_manager.h"
#include "scene/loading_manager.h"
#include "screens/combat/cd_adepter.h"
#include "screens/combat/internal/record_cells.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/widgets/gui_sprite_name.h"
#include "ui/widgets/touch_button.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

constexpr std::string_view kSkillColumnRecord = "SkillColumnRecord";
constexpr std::string_view kPartnerSkillColumnRecord = "PartnerSkillColumnRecord";
constexpr std::string_view kSmallFightRecord = "small_fight_skill_rec";
constexpr std::string_view kSkillGenreRecord = "skill_genre_record";
// The guide scene, which keeps the player untransformed.
constexpr std::string_view kGuideScene = "10610000";
// The skill-column row's last column marks the anger skill as equipped.
constexpr int kAngerEquipColumn = 5;
// The feature-unlock row of the trick switch.
constexpr int kTrickUnlockId = 3;
// Slots count from zero, while the equip table is looked up with slot + 1, so anger slot 10 reads
// equip entry 11.
constexpr int kAngerSlot = 10;
constexpr int kArtifactSlot = 11;
constexpr int kStuntSlot = 4;
constexpr int kRollSlot = 5;
// Icon targets that are not slots of the map.
constexpr int kAttackIcon = -1;
// Negative numbers cannot collide with a slot index, so a single int can carry either kind of
// target through an icon load.
constexpr int kThrowIcon = -2;
constexpr int kTakeOffIcon = -3;

// The first row whose first column holds `key`, or -1.
int RowWithKey(const GameRecord& record, int64_t key) {
    for (int row = 0; row < record.GetRowCount(); ++row) {
        if (records::WholeCell(record, row, 0) == key) return row;
    }
    return -1;
}

// Without a loading manager the answer is false, so callers carry on as in an ordinary scene.
bool InGuideScene() {
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    return loading && loading->CurrentSceneName == kGuideScene;
}

}  // namespace

// Unknown skill ids are logged once each, however often the slots are rebuilt.
void JoyStickPanel::LogUnknownSkill(int64_t skillId, int slot) {
    // The set is static, so it is shared by all panels and lasts until the program ends; the log
    // names only the slot where an id was first met.
    static std::unordered_set<int64_t> logged;
    if (!logged.insert(skillId).second) return;
    LogManager::LogError("combat screen: slot " + std::to_string(slot) + " holds skill " + std::to_string(skillId) +
                         ", which the skill tables do not know");
}

void JoyStickPanel::ShowSlotButton(int slot, bool shown) {
    if (mIcons.HasIndex(slot) && mIcons[slot]) mIcons[slot]->Object()->SetActive(shown);
}

// Climbs from the button to its mask and on to the slot root, so everything under the root is
// shown or hidden along with the button. A missing link on the way makes the call do nothing.
void JoyStickPanel::ShowSlotRoot(int slot, bool shown) {
    const Ref<TouchButton> button = mIcons.HasIndex(slot) ? mIcons[slot] : nullptr;
    const Ref<SceneTransform> mask = button ? button->Transform()->Parent() : nullptr;
    const Ref<SceneTransform> root = mask ? mask->Parent() : nullptr;
    if (root) root->Object()->SetActive(shown);
}

// Lock image and button by the skill-equip row of the slot; a missing row leaves both as they were.
void JoyStickPanel::SetSlotLock(int slot, int level, bool& unlocked) {
    const Shared<SkillEquipItem> row = SkillInfoData::GetSkillEquipData(slot + 1);
    if (!row) return;
    const Ref<Image> lock = mLocks.HasIndex(slot) ? mLocks[slot] : nullptr;
    const Ref<Image> blank = mBlanks.HasIndex(slot) ? mBlanks[slot] : nullptr;
    // The threshold level itself unlocks: with UnLocalLevel 20, level 19 is locked and level 20 is
    // not. When the row is missing, `unlocked` keeps the caller's value, so the caller must
    // initialise it.
    unlocked = level >= row->UnLocalLevel;
    if (lock) lock->Object()->SetActive(!unlocked);
    // The blank image is only hidden here, under a lock. For an unlocked slot the caller decides,
    // since it knows whether the slot holds a skill.
    if (!unlocked && blank) blank->Object()->SetActive(false);
    ShowSlotButton(slot, unlocked);
}

// For an unknown skill, or without a resource manager, no load starts and the target keeps the
// picture it has.
void JoyStickPanel::LoadSkillIcon(int index, int64_t skillId) {
    const Shared<SkillInfoDataItem> info = SkillInfoData::GetSkillInfo(skillId);
    const Ref<IResManager> resources = IResManager::Instance();
    if (!info || !resources) return;
    resources->LoadAsset(info->IconPath, LoadComplete{this, &JoyStickPanel::SkillIconLoadOver}, Any(index), ".png",
                         true, false);
}

void JoyStickPanel::SetSkillData() {
    const Ref<RoleObject> role = GetRole();
    if (!role) return;
    // These two icons are requested before the transformation check, so they are loaded even when
    // the method returns early below.
    if (SkillInfoData::GetSkillInfo(role->mRollId)) LoadSkillIcon(kRollSlot, role->mRollId);
    if (SkillInfoData::GetSkillInfo(role->mStuntId)) LoadSkillIcon(kStuntSlot, role->mStuntId);
    role->CheckSkillVisble = true;

    const Shared<GameSceneObj> data = role->DataObject;
    const int64_t formId = data ? data->QueryPropInt64("TransfigurationModel") : 0;
    const Shared<ChangeRoleData> form = SkillData::GetChangeRoleInfo(formId);
    // Either the panel's flag or a form found for the model id is enough, so `form` may be null
    // when it is passed on. The return comes before the resets, so this method leaves the slot map
    // and auto-fight list alone in that case.
    if (!InGuideScene() && (mIsChangeRole || form)) {
        OnRoleChangeResource(Any(form));
        return;
    }

    RecoveryAll();
    // The code below only appends to this list, so without the clear, skills that have left the
    // slots would stay in it.
    mAutoFightSkillIds.Clear();
    const int level = role->Level;
    const int genre = data ? data->QueryPropInt("SkillGenre") : 0;
    const int trick = data ? data->QueryPropInt("Tricks") : 0;
    // Genre 0 counts as genre 1, both for the record key and for the choice of anger skill.
    const int columnGenre = genre == 0 ? 1 : genre;
    if (mTrick) {
        if (const Ref<GUISpriteName> sprite = mTrick->Object()->GetComponent<GUISpriteName>())
            sprite->SetSpriteName("jn" + std::to_string(trick));
    }
    const int64_t anger = columnGenre == 1 ? role->mAngerId1 : role->mAngerId2;

    bool unlocked = false;
    // Checking for the row first guarantees that SetSlotLock writes `unlocked` before it is read.
    if (SkillInfoData::GetSkillEquipData(kAngerSlot + 1)) {
        SetSlotLock(kAngerSlot, level, unlocked);
        if (unlocked) mAngerLock = false;
    }
    SetSlotLock(kArtifactSlot, level, unlocked);

    const Shared<GameRecord> columns = data ? data->GetGameRecordByName(kSkillColumnRecord) : nullptr;
    int row = -1;
    if (columns) {
        // The key is genre times ten plus trick: genre 2 with trick 1 looks for 21, and genre 0
        // with trick 3 looks for 13.
        row = RowWithKey(*columns, columnGenre * 10 + trick);
        // This must stay ahead of the fallback to row 0, so that only a row that truly matches the
        // key can mark the anger skill as equipped.
        if (row >= 0 && records::WholeCell(*columns, row, kAngerEquipColumn) > 0) mAngerEquip = true;
        if (row < 0) row = 0;
    }
    for (int slot = 0; slot < 4; ++slot) {
        SetSlotLock(slot, level, unlocked);
        // Column 0 is the key, so slots 0 to 3 read columns 1 to 4. Without the record the value
        // is -1, which takes the empty-slot branch.
        const int64_t skill = columns ? records::WholeCell(*columns, row, slot + 1) : -1;
        const Ref<Image> blank = mBlanks.HasIndex(slot) ? mBlanks[slot] : nullptr;
        if (skill < 1) {
            if (blank) blank->Object()->SetActive(true);
            ShowSlotButton(slot, false);
            mSkillIds.Set(slot, 0);
            continue;
        }
        if (blank) blank->Object()->SetActive(false);
        ShowSlotButton(slot, true);
        mSkillIds.Set(slot, skill);
        if (!mAutoFightSkillIds.Contains(skill)) mAutoFightSkillIds.Add(skill);
        SetSkillLevel(skill);
        // A skill the tables do not know keeps its slot but shows as an empty one, rather than under the icon of
        // the skill the button held before; the other slots still rebuild.
        if (!SkillInfoData::GetSkillInfo(skill)) {
            LogUnknownSkill(skill, slot);
            if (blank) blank->Object()->SetActive(true);
            ShowSlotButton(slot, false);
            continue;
        }
        LoadSkillIcon(slot, skill);
    }

    mSkillIds.Set(kStuntSlot, role->mStuntId);
    mSkillIds.Set(kRollSlot, role->mRollId);
    mSkillIds.Set(kAngerSlot, anger);
    mSkillIds.Set(kArtifactSlot, role->mArtifactId);
    // Takes the one-based equip index rather than the slot, and adds a skill only if it is set,
    // its equip row exists, the level is reached and it is not yet listed.
    const auto listIfUnlocked = [&](int64_t skill, int equipIndex) {
        const Shared<SkillEquipItem> equip = SkillInfoData::GetSkillEquipData(equipIndex);
        if (skill > 0 && equip && level >= equip->UnLocalLevel && !mAutoFightSkillIds.Contains(skill))
            mAutoFightSkillIds.Add(skill);
    };
    listIfUnlocked(anger, kAngerSlot + 1);
    listIfUnlocked(role->mArtifactId, kArtifactSlot + 1);

    if (anger != 0) {
        // Both the unlock and the equipped mark are needed to reveal the slot. The icon is loaded
        // either way.
        if (!mAngerLock && mAngerEquip) {
            ShowSlotRoot(kAngerSlot, true);
            DelayPlaySkill11AppearEffect();
        }
        LoadSkillIcon(kAngerSlot, anger);
    } else {
        ShowSlotRoot(kAngerSlot, false);
    }
    if (role->mArtifactId != 0) {
        ShowSlotRoot(kArtifactSlot, true);
        LoadSkillIcon(kArtifactSlot, role->mArtifactId);
    } else {
        ShowSlotRoot(kArtifactSlot, false);
    }
    // The partner skills have to be added again on each pass because the list was cleared above.
    for (const int64_t partner : {mFormatSkillId1, mFormatSkillId2}) {
        if (partner > 0 && !mAutoFightSkillIds.Contains(partner)) mAutoFightSkillIds.Add(partner);
    }
    CheckEnergy();
    OnShowRoleBuffSkillUI({});
    OnShowRoleBuffSkill123UI({});
    ChangeSkillAnger({});
}

// A form overwrites the role's own attack id, and without one the current id stays. Roll and stunt
// icons always come from the role.
void JoyStickPanel::InitAttackData(Shared<ChangeRoleData> form) {
    const Ref<RoleObject> role = GetRole();
    if (!role) return;
    if (form) role->mAttackId = form->Attack01;
    LoadSkillIcon(kAttackIcon, role->mAttackId);
    LoadSkillIcon(kRollSlot, role->mRollId);
    LoadSkillIcon(kStuntSlot, role->mStuntId);
}

// The key leaves one decimal digit each for genre and trick: skill 1234 with genre 2 and trick 1
// gives 123400 + 20 + 1 = 123421. If no row matches, a level stored earlier stays in the map.
void JoyStickPanel::SetSkillLevel(int64_t skillId) {
    const Shared<GameSceneObj> data = PlayerData();
    const Shared<GameRecord> levels = data ? data->GetGameRecordByName(kSkillGenreRecord) : nullptr;
    if (!levels) return;
    // The raw genre here, unlike the column key: the server keys levels so.
    const int64_t key = skillId * 100 + data->QueryPropInt("SkillGenre") * 10 + data->QueryPropInt("Tricks");
    const int row = RowWithKey(*levels, key);
    if (row >= 0) mSkillLevels.Set(skillId, static_cast<int>(records::WholeCell(*levels, row, 1)));
}

// A skill with no recorded level counts as level 1.
int JoyStickPanel::GetSkillLevel(int64_t skillId) const { return mSkillLevels.Get(skillId, 1); }

// An index that was never set gives -1, while a slot emptied by SetSkillData gives 0.
int64_t JoyStickPanel::GetSkillIdByIndex(int index) const { return mSkillIds.Get(index, -1); }

// Partner skills and medicines have fixed indices and are tested before the slot map, so they win
// if an id appears in both.
int JoyStickPanel::GetIndexBySkillId(int64_t skillId) const {
    if (skillId == mFormatSkillId1) return 6;
    if (skillId == mFormatSkillId2) return 7;
    if (skillId == kRedMedicineId) return 8;
    if (skillId == kBlueMedicineId) return 9;
    for (const auto& [slot, skill] : mSkillIds) {
        if (skill == skillId) return slot;
    }
    return -1;
}

// A missing equip row or role counts as not locked. The comparison is the exact opposite of the
// one in SetSlotLock.
bool JoyStickPanel::CheckIsLock(int index) const {
    const Shared<SkillEquipItem> row = SkillInfoData::GetSkillEquipData(index + 1);
    const Ref<RoleObject> role = GetRole();
    return row && role && role->Level < row->UnLocalLevel;
}

// An unknown skill yields 0, which the caller cannot tell from a stored 0.
int JoyStickPanel::GetSkillRangeType(int64_t skillId) const {
    const Shared<SkillInfoDataItem> info = SkillInfoData::GetSkillInfo(skillId);
    return info ? info->skillRangeType : 0;
}

// Only slots 0 to 2 are served. The "buff" child hangs on the slot root, two levels above the
// button.
Ref<SceneObject> JoyStickPanel::GetSkillBuffTransByIndex(int index) const {
    if (index < 0 || index > 2 || !mIcons.HasIndex(index) || !mIcons[index]) return nullptr;
    const Ref<SceneTransform> mask = mIcons[index]->Transform()->Parent();
    const Ref<SceneTransform> root = mask ? mask->Parent() : nullptr;
    const Ref<SceneTransform> buff = root ? root->Find("buff") : nullptr;
    return buff ? buff->Object() : nullptr;
}

// Appends the followers but not the starting skill, and does not clear the caller's list. A chain
// 5, 6, 7 and back to 5 adds 6 and 7, then stops.
void JoyStickPanel::GetPassiveSkill(int64_t skillId, List<int64_t>& skills) {
    // The table may chain back to an earlier skill; each skill is followed once.
    std::unordered_set<int64_t> seen{skillId};
    for (Shared<SkillInfoDataItem> info = SkillInfoData::GetSkillInfo(skillId); info && info->NextSkillId != 0;
         info = SkillInfoData::GetSkillInfo(info->NextSkillId)) {
        if (!seen.insert(info->NextSkillId).second) break;
        skills.Add(info->NextSkillId);
    }
}

void JoyStickPanel::SkillIconLoadOver(const Any& asset, const Any& user) {
    if (asset.IsNull()) return;
    // If the user data is not an int, the index becomes -101, which matches none of the special
    // targets and is not a slot number either.
    SetSkillIcon(user.TryAs<int>().value_or(kAttackIcon - 100), asset.TryAs<Shared<Sprite>>().value_or(nullptr));
}

void JoyStickPanel::SetSkillIcon(int index, Shared<Sprite> sprite) {
    // Both button states get the same sprite, so a press does not bring back an old picture.
    // Without an explicit image, the Image on the button's own object is used.
    const auto dress = [&](const Ref<TouchButton>& button, const Ref<Image>& image, bool nativeSize) {
        if (!button) return;
        button->normalSprite = sprite;
        button->pressedSprite = sprite;
        const Ref<Image> target = image ? image : button->Object()->GetComponent<Image>();
        if (!target) return;
        target->SetOverrideSprite(sprite);
        if (nativeSize) target->SetNativeSize();
    };
    switch (index) {
        case kTakeOffIcon:
            dress(mTakeOff, mTakeOffImage, true);
            return;
        case kThrowIcon:
            dress(mThrowBtn, mThrowImage, true);
            return;
        case kAttackIcon:
            dress(mAttack, nullptr, false);
            return;
        default:
            break;
    }
    // The stunt icon is remembered even when the slot has no button to dress.
    if (index == kStuntSlot) mEscapeIcon = sprite;
    if (mIcons.HasIndex(index)) dress(mIcons[index], nullptr, false);
}

// During a small fight neither record triggers a rebuild, and the early return skips SetSkillCD as
// well.
void JoyStickPanel::OnRecordGrid(const std::string& recordName, int) {
    const Ref<RoleObject> role = GetRole();
    if (recordName == kSkillColumnRecord && !IsSmallFight()) {
        SetSkillData();
    } else if (recordName == kPartnerSkillColumnRecord && !IsSmallFight()) {
        SetPartnerSkillData();
    } else {
        return;
    }
    if (role && role->BuffComponent) role->BuffComponent->SetSkillCD();
}

void JoyStickPanel::OnRecordGridChange(const std::string& recordName, int row, int col) {
    if (recordName == kPartnerSkillColumnRecord) {
        SetPartnerSkillData();
        const Ref<RoleObject> role = GetRole();
        if (role && role->BuffComponent) role->BuffComponent->SetSkillCD();
    } else if (recordName == kSmallFightRecord) {
        OnSmallFightCellChange(row, col);
    }
}

void JoyStickPanel::OnRecordAddRow(const std::string& recordName, int row, int rows) {
    if (recordName == kSmallFightRecord) OnSmallFightRowAdded(row, rows);
}

void JoyStickPanel::OnRecordBeforeRemoveRow(const std::string& recordName, int row) {
    if (recordName == kSmallFightRecord) OnSmallFightRowRemoving(row);
}

void JoyStickPanel::OnRecordRemoveRow(const std::string& recordName, int) {
    // The rows below a removed one move up and no callback says so, so the bell slots are read afresh.
    if (recordName != kSmallFightRecord || !IsSmallFight()) return;
    // Entries are blanked but the list keeps its length, so a bell slot whose row is gone does not
    // hold on to its old skill.
    for (int i = 0; i < mSmallFightSkills.Count(); ++i) mSmallFightSkills[i] = std::nullopt;
    SetAllLingdangSkillData();
}
void JoyStickPanel::OnRecordClear(const std::string&) {}

// The view id is compared as text, and any other view returns before the cooldown call.
void JoyStickPanel::OnSkillViewCallBack(int, const std::string&, const std::string&, const std::string& viewId) {
    if (viewId == "40") {
        SetSkillData();
    } else if (viewId == "6") {
        SetPartnerSkillData();
    } else {
        return;
    }
    const Ref<RoleObject> role = GetRole();
    if (role && role->BuffComponent) role->BuffComponent->SetSkillCD();
}

void JoyStickPanel::OnPlayerLevelChange(Shared<GameSceneObj>) {
    UpdateTrickVisible();
    // The guide scene keeps its own buttons; there a new level only hides the trick switch.
    if (InGuideScene()) return;
    const Ref<RoleObject> role = GetRole();
    // For a carrier role, only the trick switch has been updated by this point.
    if (!role || role->mIsCarrier) return;
    SetSkillData();
    if (role->BuffComponent) role->BuffComponent->SetSkillCD();
    SetPartnerBtnVisible();
    UnLockMedicine();
    SetProgress();
}

void JoyStickPanel::UpdateTrickVisible() {
    bool shown = false;
    if (!InGuideScene()) {
        const Ref<RoleObject> role = GetRole();
        const Shared<UnLockItemData> unlock = UnLockData::GetUnLockItemDataByUnLockId(kTrickUnlockId);
        // Without an unlock row there is no level requirement, so having a role is enough to show
        // the switch.
        shown = role && (!unlock || role->Level >= unlock->level);
    }
    if (mTrick) mTrick->Object()->SetActive(shown);
    if (mTrickBG) mTrickBG->Object()->SetActive(shown);
}

void JoyStickPanel::OnPlayerExpChange(Shared<GameSceneObj>) { SetProgress(); }

void JoyStickPanel::OnRoleUseSkillChange(const Any&) {
    const Ref<RoleObject> role = GetRole();
    if (!role || !role->DataObject) return;
    const bool cantSkill = role->CantUseSkill();
    const bool cantItem = role->CantUseItem();
    for (const Ref<SceneTransform>& ban : mBanList) {
        const Ref<SceneTransform> root = ban ? ban->Parent() : nullptr;
        if (!root) continue;
        // The object names count from one: "Skill7" is index 6. Skill9 and Skill10, the medicine
        // indices 8 and 9, follow the item ban instead of the skill ban.
        const std::string& name = root->Object()->Name();
        if (name == "Skill5" || name == "Skill6") continue;
        bool shown = cantSkill;
        if (name == "Skill9" || name == "Skill10") {
            shown = cantItem;
        } else if (name == "Skill7" || name == "Skill8") {
            // SetPartnerBanStatus stands on the left so that it runs even when skills are banned;
            // with the operands swapped, short-circuiting would skip the call.
            shown = SetPartnerBanStatus(name == "Skill7" ? 6 : 7) || cantSkill;
        }
        ban->Object()->SetActive(shown);
    }
}

void JoyStickPanel::OnRoleMutiSkill(const Any& argument) {
    const Shared<List<Any>> values = argument.TryAs<Shared<List<Any>>>().value_or(nullptr);
    // The list carries the skill, its follow-up skill and a target, in that order.
    if (!values || values->Count() < 3) return;
    const std::optional<int64_t> skill = (*values)[0].TryAs<int64_t>();
    const std::optional<int64_t> next = (*values)[1].TryAs<int64_t>();
    const std::optional<ObjID> target = (*values)[2].TryAs<ObjID>();
    // Both skill ids are required, and the check precedes all writes, so a malformed argument
    // changes nothing. A missing target is tolerated and stored as a default ObjID.
    if (!skill || !next) return;
    mMutiIdent = target.value_or(ObjID{});
    mMutiTargets.Set(*skill, mMutiIdent);
    mMutiSkillId.Set(*skill, *next);
    SetSkillHigh(*skill);
}

void JoyStickPanel::OnUnlock() { mOnKeyPress = false; }

}  // namespace kage
