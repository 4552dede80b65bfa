/*
 * Keeps the two partner skill buttons in step with the player's formation, the scene and the
 * unlock level. SetPartnerSkillData reads the two skill ids from the formation record into
 * mFormatSkillId1 and mFormatSkillId2, and the other steps work from those members. A scene can
 * restrict a partner in two ways: a lock zeroes the slot's id in mSkillIds and hides the button,
 * while a ban sets a flag and leaves the id alone. Resources of new partners are then loaded a
 * frame apart.
 */
#include <string>

#include "base/numbers.h"
#include "base/text.h"
#include "combat/buff_component.h"
#include "config/combat/partner_skill_data.h"
#include "config/social/partner_data.h"
#include "config/social/partner_stage_data.h"
#include "config/world/dungeon_data.h"
#include "config/world/un_lock_data.h"
#include "engine/canvas/image.h"
#include "net/model/game_client.h"
#include "net/model/game_record.h"
#include "net/model/game_scene.h"
#include "net/model/game_scene_obj.h"
#include "net/session/net_manager.h"
#include "resources/preload_data.h"
#include "resources/res_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/scene_mode.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/widgets/touch_button.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

constexpr std::string_view kPartnerSkillColumnRecord = "PartnerSkillColumnRecord";
// The partner slots index mSkillIds, mBlanks and mBanList; slot 6 belongs to mFormatSkillId1 and
// slot 7 to mFormatSkillId2.
constexpr int kPartnerSlot1 = 6;
constexpr int kPartnerSlot2 = 7;
// The feature-unlock row of the partner buttons.
constexpr int kPartnerUnlockId = 9;

int64_t Cell64(const GameRecord& record, int row, int col) {
    int64_t value = 0;
    record.GetInt64(row, col, value);
    return value;
}

void ShowObject(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
void Show(const Ref<T>& component, bool shown) {
    if (component) component->Object()->SetActive(shown);
}

}  // namespace

// Tells whether the lock text contains the skill as a whole number. Each run of digits is one id
// and any other character separates, so "12,345" lists 12 and 345 but not 34.
bool JoyStickPanel::PartnerLockListsSkill(std::string_view lock, int64_t skill) {
    size_t at = 0;
    while (at < lock.size()) {
        while (at < lock.size() && (lock[at] < '0' || lock[at] > '9')) ++at;
        const size_t start = at;
        while (at < lock.size() && lock[at] >= '0' && lock[at] <= '9') ++at;
        // The run is empty when the text ends in separators. A run too long for 64 bits does not
        // parse, and an empty optional equals no skill.
        if (at > start && TryParseInt64(lock.substr(start, at - start)) == skill) return true;
    }
    return false;
}

// Brings the buttons up to date with the current formation. Slots whose skill is unchanged are
// skipped in the loop, but the ids, the lock and the preload are handled on every call, because
// the scene may have changed while the formation did not.
void JoyStickPanel::SetPartnerSkillData() {
    const Shared<GameSceneObj> data = PlayerData();
    const Shared<GameRecord> record = data ? data->GetGameRecordByName(kPartnerSkillColumnRecord) : nullptr;
    if (record) {
        // The property counts formations from 1 and the record counts rows from 0; a formation of
        // 0 gives row -1, which reads as two empty slots.
        const int row = data->QueryPropInt("PartnerFormation") - 1;
        const bool hasRow = row >= 0 && row < record->GetRowCount();
        const int64_t skills[] = {hasRow ? Cell64(*record, row, 1) : 0, hasRow ? Cell64(*record, row, 2) : 0};
        int64_t* stored[] = {&mFormatSkillId1, &mFormatSkillId2};
        const Ref<Image> adds[] = {mSkill7Add, mSkill8Add};
        for (int i = 0; i < 2; ++i) {
            const int64_t skill = skills[i];
            if (skill == *stored[i]) continue;
            const int slot = kPartnerSlot1 + i;
            const bool empty = skill < 1;
            if (mBlanks.HasIndex(slot)) Show(mBlanks[slot], empty);
            Show(adds[i], empty);
            ShowSlotButton(slot, !empty);
            if (!empty) {
                if (i == 0) PlayPartnerSkillEffect();
                const Shared<PartnerSkill> row = PartnerSkillData::GetPartnerSkill(skill);
                const Ref<IResManager> resources = IResManager::Instance();
                // An unknown skill still takes the slot and is stored below, but it gets no icon.
                if (!row) LogUnknownSkill(skill, slot);
                if (row && resources)
                    resources->LoadAsset(row->icon2, LoadComplete{this, &JoyStickPanel::SkillIconLoadOver}, Any(slot),
                                         IResExtend::Png, true, false);
            }
            *stored[i] = skill;
            SetSkillLevel(skill);
            const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
            // Reads the stored ids, so it has to follow the store above. While slot 6 is handled
            // the second id may still be the old one; if that one changes, the next round computes
            // the bans again.
            PartnerBtnBySceneId(scenes ? static_cast<int>(scenes->SceneModel()) : 0);
        }
    }
    mSkillIds.Set(kPartnerSlot1, mFormatSkillId1);
    mSkillIds.Set(kPartnerSlot2, mFormatSkillId2);
    for (const int64_t partner : {mFormatSkillId1, mFormatSkillId2}) {
        // This runs on every call, so the test keeps an id from being added twice.
        if (partner > 0 && !mAutoFightSkillIds.Contains(partner)) mAutoFightSkillIds.Add(partner);
    }
    CheckLockPartnerSKill();
    PreLoadPartnerRes();
}

// The buff component is asked for cooldowns last, once the new partner ids are in place.
void JoyStickPanel::OnPlayerFormatChange(Shared<GameSceneObj>) {
    SetPartnerSkillData();
    const Ref<RoleObject> role = GetRole();
    if (role && role->BuffComponent) role->BuffComponent->SetSkillCD();
}

// Applies the scene's partner lock. The ids are first restored from the formation, which lifts the
// lock of an earlier scene, and then a listed skill has its slot set to 0 and its button hidden.
// The formation ids themselves stay untouched, so the lock can be computed again at any time.
void JoyStickPanel::CheckLockPartnerSKill() {
    const Ref<NetManager> net = NetManager::Instance();
    const Shared<GameScene> scene = net && net->GameClient ? net->GameClient->GetCurrentScene() : nullptr;
    const int sceneId = scene ? scene->QueryPropInt("ID") : 0;
    mSkillIds.Set(kPartnerSlot1, mFormatSkillId1);
    mSkillIds.Set(kPartnerSlot2, mFormatSkillId2);
    std::string lock;
    if (const Shared<CopyItem> copy = ChapterData::GetCopyDataBySceneID(sceneId)) {
        lock = copy->LockPartner;
    } else if (const Shared<MultiDataItem> multi = MultiSceneData::GetItemBySceneID(sceneId)) {
        lock = multi->LockPartner;
    } else {
        // A scene in neither table has no lock, and the restored ids stand.
        return;
    }
    // An empty slot has id 0 and is left out, so that a 0 in the lock text cannot hide its button.
    if (mFormatSkillId1 != 0 && PartnerLockListsSkill(lock, mFormatSkillId1)) {
        // With id 0 in the slot, CheckSkillState refuses the skill, whether or not the button is
        // visible.
        mSkillIds.Set(kPartnerSlot1, 0);
        Show(mTSkill7, false);
    }
    if (mFormatSkillId2 != 0 && PartnerLockListsSkill(lock, mFormatSkillId2)) {
        mSkillIds.Set(kPartnerSlot2, 0);
        Show(mTSkill8, false);
    }
}

void JoyStickPanel::SetPartnerBtnVisible() {
    const Ref<RoleObject> role = GetRole();
    const Shared<UnLockItemData> unlock = UnLockData::GetUnLockItemDataByUnLockId(kPartnerUnlockId);
    if (role && role->DataObject && unlock) {
        const bool shown = role->Level >= unlock->level;
        Show(mTSkill7, shown);
        Show(mTSkill8, shown);
    }
    // Runs after the level test, which may have just shown a button that the scene's lock has to
    // hide again.
    CheckLockPartnerSKill();
}

// Decides which partners are banned by their type. In the practice mode only the types listed for
// the scene may act; in other modes both bans are lifted.
void JoyStickPanel::PartnerBtnBySceneId(int sceneMode) {
    if (sceneMode == static_cast<int>(SceneMode::PraceticePartner)) {
        const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
        const Shared<PartnerAtion> practice =
            PracticePartnerData::GetPartnerAtionBySceneId(scenes ? scenes->SceneId : 0);
        // With no list to go by, the bans stay as they were and no refresh follows.
        if (!practice || practice->PartnerType.empty()) return;
        const List<std::string> allowed = Split(practice->PartnerType, ',');
        // Recomputed on every call, so that a formation of allowed partners lifts an earlier ban.
        mBanPartner1 = !PartnerSkillTypeStatus(allowed, PartnerData::GetPartnerTypeBySkillId(mFormatSkillId1));
        mBanPartner2 = !PartnerSkillTypeStatus(allowed, PartnerData::GetPartnerTypeBySkillId(mFormatSkillId2));
    } else {
        mBanPartner1 = false;
        mBanPartner2 = false;
    }
    OnRoleUseSkillChange({});
}

// Entries may have spaces around them: "1, 3" allows type 3. An entry that is not a number matches
// no type.
bool JoyStickPanel::PartnerSkillTypeStatus(const List<std::string>& types, int partnerType) {
    for (const std::string& type : types) {
        if (TryParseInt(Trim(type)) == partnerType) return true;
    }
    return false;
}

// Reports a ban and, as a side effect, shows the slot's ban overlay. A slot without an overlay
// still reports its ban, and a slot that is not banned is left alone, so hiding the overlay is up
// to the caller.
bool JoyStickPanel::SetPartnerBanStatus(int slot) const {
    const bool banned = (slot == kPartnerSlot1 && mBanPartner1) || (slot == kPartnerSlot2 && mBanPartner2);
    if (!banned) return false;
    const Ref<SceneTransform> overlay = mBanList.HasIndex(slot) ? mBanList[slot] : nullptr;
    if (overlay && !overlay->Object()->ActiveSelf()) ShowObject(overlay->Object(), true);
    return true;
}

void JoyStickPanel::PreLoadPartnerRes() {
    // Loads are cached, but a rebuild with the same partners has nothing new to ask for.
    if (mFormatSkillId1 == mPreloadedPartner1 && mFormatSkillId2 == mPreloadedPartner2) return;
    // Remembered before the loading starts, so that a second call during the loads does not queue
    // the same paths again.
    mPreloadedPartner1 = mFormatSkillId1;
    mPreloadedPartner2 = mFormatSkillId2;
    List<std::string> paths;
    for (const int64_t partner : {mFormatSkillId1, mFormatSkillId2}) {
        if (partner < 1) continue;
        if (const Shared<List<std::string>> list = PreloadData::GetPreloadPartnerList(partner)) {
            for (const std::string& path : *list) paths.Add(path);
        }
    }
    DelayLoadPartnerRes(std::move(paths));
}

// Takes the list by value because the routine outlives the call that started it; a reference would
// dangle after the first wait.
Routine JoyStickPanel::DelayLoadPartnerRes(List<std::string> paths) {
    for (int i = 0; i < paths.Count(); ++i) {
        // Waiting before each load spreads the work: ten paths take ten frames, and the first load
        // does not fall into the calling frame either.
        co_await NextFrame{};
        if (const Ref<IResManager> resources = IResManager::Instance())
            resources->LoadAsset(paths[i], nullptr, Any(), IResExtend::Prefab, true, false);
    }
}

}  // namespace kage
