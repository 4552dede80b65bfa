// A combat screen over a template built in code: the fourteen slot buttons with their lock, blank, ban and cooldown
// places, the cooldown template and its parking rectangle, and the roll's count and refill. The local player has the
// skill-column and level records, and the skill tables hold what each test gives them.
#pragma once

#include <gmock/gmock.h>

#include "common/timer_manager.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_info_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "net/model/game_record.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var.h"
#include "screens/combat/cd_adepter.h"
#include "screens/combat/joy_stick_panel.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/app_test.h"
#include "ui/widgets/custom_image_number.h"
#include "ui/widgets/touch_button.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

class CombatScreenTest : public WithCanvas<AppTest> {
protected:
    static constexpr int64_t kRoll = 501, kStunt = 502, kAnger = 503, kArtifact = 504;

    CombatScreenTest() {
        mRoot = SceneObject::Create("JoyStickPanel", mCanvas->Transform());
        mRoot->AddComponent<RectTransform>();
        for (int number = 1; number <= JoyStickPanel::kSlotCount; ++number) {
            const std::string n = std::to_string(number);
            const std::string root = (number == 9 || number == 10 ? "RB/RB2/Skill" : "RB/RB/Skill") + n;
            Place<TouchButton>(root + "/mask" + n + "/imgSkill" + n)->Object()->AddComponent<Image>();
            Place<RectTransform>(root + "/CD");
            Place<RectTransform>(root + "/Ban");
            Place<Image>(root + "/Lock");
            Place<Image>(root + "/blankSkill" + n);
        }
        Place<Image>("RB/CD/CDImage1");
        Place<Image>("RB/CD/CDImage2");
        Place<CustomImageNumber>("RB/CD/CDNum");
        Place<RectTransform>("RB/CDCache");
        mRefill = Place<Image>("RB/RB/Skill6/Skill56CD");
        Place<TouchButton>("RB/RB/Attack");
        Place<Image>("RB/RB/_AttackFram");
        Place<Image>("RB/RB/SkillResum");
        Place<Image>("RB/RB/Jump/mask3/imgSkill3");
        Place<RectTransform>("RB/RB/BtnResetCamera");
        Place<RectTransform>("Joystick/Direct");
        mCharges = Place<TextLabel>("RB/RB/Skill56Num/Text");

        mRole = Spawn<RoleObject>("Role");
        mRole->SetTransform(mRole->Object()->Transform());
        mRole->DataObject = MakeShared<GameSceneObj>();
        mRole->mRollId = kRoll;
        mRole->mStuntId = kStunt;
        mRole->mAngerId1 = kAnger;
        mRole->mArtifactId = kArtifact;
        mRole->Level = 10;
        // The frame routine waits for the player's animation driver.
        mRole->AnimatorComponent = mRole->Object()->AddComponent<AnimatorComponent>();
        mUnits->mRoleObject = mRole;
        for (const int64_t skill : {kRoll, kStunt, kAnger, kArtifact}) Info(skill);
    }
    ~CombatScreenTest() override {
        SkillInfoData::mSkillInfoDataDic.Clear();
        SkillInfoData::mSkillEquipDic.Clear();
        SkillData::mSkillCoolDic.Clear();
        SkillData::mSkillInfoDic.Clear();
        SkillData::mChangeRoleDic.Clear();
    }

    // The component T on a new object at `path` under the panel's root, with the objects on the way made as needed.
    template <class T>
    Ref<T> Place(std::string_view path) {
        Ref<SceneTransform> at = mRoot->Transform();
        size_t start = 0;
        while (start <= path.size()) {
            const size_t slash = std::min(path.find('/', start), path.size());
            const std::string name(path.substr(start, slash - start));
            Ref<SceneTransform> next = at->Find(name);
            if (!next) {
                const Ref<SceneObject> made = SceneObject::Create(name, at);
                made->AddComponent<RectTransform>();
                next = made->Transform();
            }
            at = next;
            start = slash + 1;
        }
        return at->Object()->GetOrAddComponent<T>();
    }

    static Shared<SkillInfoDataItem> Info(int64_t skill) {
        const Shared<SkillInfoDataItem> row = MakeShared<SkillInfoDataItem>();
        row->IconPath = "Icon/" + std::to_string(skill);
        SkillInfoData::mSkillInfoDataDic[skill] = row;
        return row;
    }

    // Skills sharing one cooldown type; the first decides the all-skill cooldown.
    static void CoolDownType(int64_t type, List<int64_t> skills, bool createsAllCD = false) {
        SkillData::mSkillCoolDic.Set(type, MakeShared<List<int64_t>>(skills));
        const Shared<SkillInfo> row = MakeShared<SkillInfo>();
        row->mCreateAllCD = createsAllCD;
        SkillData::mSkillInfoDic[skills[0]] = row;
    }

    void Prop(std::string_view name, int value) {
        Var cell;
        cell.SetInt(value);
        mRole->DataObject->UpdateProperty(name, cell);
    }

    static Var I64(int64_t value) {
        Var cell;
        cell.SetInt64(value);
        return cell;
    }

    // A whole number stored at the width of a column of type `type`.
    static Var Whole(int type, int64_t value) {
        Var cell;
        switch (type) {
            case VarType::Byte:
                cell.SetByte(static_cast<uint8_t>(value));
                break;
            case VarType::Word:
                cell.SetWord(static_cast<int16_t>(value));
                break;
            case VarType::Int:
                cell.SetInt(static_cast<int>(value));
                break;
            default:
                cell.SetInt64(value);
        }
        return cell;
    }

    // A record with these rows, of 64-bit columns unless `types` gives a column its own width.
    void GiveRecord(std::string name, int columns, List<List<int64_t>> rows, List<int> types = {}) {
        const Shared<GameRecord> record = MakeShared<GameRecord>(columns);
        record->SetName(name);
        for (int col = 0; col < columns; ++col) record->SetColType(col, types.Get(col, VarType::Int64));
        for (int row = 0; row < rows.Count(); ++row) {
            record->InsertRow(row);
            for (int col = 0; col < columns; ++col)
                record->SetValue(row, col, Whole(types.Get(col, VarType::Int64), rows[row].Get(col)));
        }
        mRole->DataObject->AddRecord2Set(name, record);
    }

    void Open() {
        mPanel = mRoot->AddComponent<JoyStickPanel>();
        mPanel->ViewName = "JoyStickPanel";
        mPanel->ViewObject = mRoot;
        mPanel->ViewTransform = mRoot->Transform();
        mPanel->OnStart({});
    }

    // A cooldown event's payload.
    static Any CoolDown(int64_t type, float current, float end, float full) {
        return MakeShared<List<Any>>(List<Any>{Any(type), Any(current), Any(end), Any(full)});
    }

    // Frames of the panel's own routine, each `seconds` long.
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            Step(1, seconds);
            mPanel->OnUpdate();
        }
    }

    Shared<CDAdepter> CoolDownOf(int64_t skill) const { return mPanel->mCDDic.Get(skill); }

    // The anchored position of the root of the slot's button.
    Vector2 RootAt(int slot) const {
        return mPanel->mIcons[slot]
            ->Transform()
            ->Parent()
            ->Parent()
            ->Object()
            ->GetComponent<RectTransform>()
            ->AnchoredPosition();
    }
    Ref<SceneObject> RootOf(int slot) const { return mPanel->mIcons[slot]->Transform()->Parent()->Parent()->Object(); }
    bool RootShown(int slot) const {
        return mPanel->mIcons[slot]->Transform()->Parent()->Parent()->Object()->ActiveSelf();
    }

    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
    Ref<SceneObject> mRoot;
    Ref<Image> mRefill;
    Ref<TextLabel> mCharges;
    Ref<RoleObject> mRole;
    Ref<JoyStickPanel> mPanel;
};

}  // namespace kage
