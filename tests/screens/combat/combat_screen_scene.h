// A whole combat screen to measure, made in code on a given canvas: the panel with its fourteen slots, the cooling
// widget with its sweep and digits, the twelve buffs of the own-buff bar, and the target frame's enemy frame over a
// monster locked on to. Every picture is cut from one atlas, as the sample's are, so that what the canvas can join it
// joins. The managers that the panel reaches (events, timers, units) must exist; the scene makes the local player's
// unit and the monster.
#pragma once

#include <cmath>
#include <string>
#include <utility>

#include "base/text.h"
#include "combat/buff_component.h"
#include "config/combat/skill_info_data.h"
#include "config/world/npc_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/internal/canvas_layer.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var.h"
#include "screens/combat/cd_adepter.h"
#include "screens/combat/joy_stick_panel.h"
#include "screens/combat/main_fight_panel.h"
#include "support/engine/object_path.h"
#include "ui/widgets/custom_image_number.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_tweens.h"
#include "ui/widgets/touch_button.h"
#include "unit/anim/animator_component.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

class CombatScreenScene {
public:
    static constexpr int kBuffs = 12;
    // The skill of slot k is kFirstSkill + k.
    static constexpr int64_t kFirstSkill = 3000;
    static constexpr float kSlotSize = 90;
    // Slot k cools for kCoolingSeconds + k whole seconds and its buff lasts kBuffSeconds + 5 k, so that the sweeps
    // drain as a player sees them and the digits read one or two figures. A count is started again as it ends, as a
    // player casts again, on the same whole second, so that every slot's digits turn in the same frames.
    static constexpr int kCoolingSeconds = 6;
    static constexpr float kBuffSeconds = 15;
    static constexpr int64_t kMonsterConfig = 30001;

    CombatScreenScene(Ref<Canvas> canvas, Ref<UnitObjectManager> units) : mAtlas(MakeShared<Texture>(256, 256)) {
        // Pictures that show, and that blend over what lies under them as the sample's do.
        for (int y = 0; y < mAtlas->Height(); ++y) {
            for (int x = 0; x < mAtlas->Width(); ++x)
                mAtlas->SetPixel(x, y, {0.3f + x / 512.0f, 0.4f + y / 512.0f, 0.7f, 0.85f});
        }
        mRole = SceneObject::Create("Role")->AddComponent<RoleObject>();
        mRole->SetTransform(mRole->Object()->Transform());
        mRole->DataObject = MakeShared<GameSceneObj>();
        mRole->AnimatorComponent = mRole->Object()->AddComponent<AnimatorComponent>();
        mRole->Level = 10;
        units->mRoleObject = mRole;
        mUnits = units;
        mMonster = Monster(*units);

        mRoot = SceneObject::Create("JoyStickPanel", canvas->Transform());
        mRoot->AddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
        for (int number = 1; number <= JoyStickPanel::kSlotCount; ++number) {
            const std::string n = std::to_string(number);
            const std::string root = SlotRoot(number);
            const Ref<RectTransform> slot = Place<RectTransform>(mRoot, root);
            slot->SetAnchoredPosition({900 - 100.0f * number, -400.0f + 40 * (number % 3)});
            slot->SetSizeDelta({kSlotSize, kSlotSize});
            const Ref<TouchButton> button = Place<TouchButton>(mRoot, root + "/mask" + n + "/imgSkill" + n);
            button->normalSprite = button->pressedSprite = Picture(button->Object(), 0, kSlotSize)->Sprite();
            Place<RectTransform>(mRoot, root + "/CD")->SetSizeDelta({kSlotSize, kSlotSize});
            Place<RectTransform>(mRoot, root + "/Ban");
            Place<Image>(mRoot, root + "/Lock")->Object()->SetActive(false);
            Place<Image>(mRoot, root + "/blankSkill" + n)->Object()->SetActive(false);
        }
        const Ref<SceneObject> cooling = Place<RectTransform>(mRoot, "RB/CD")->Object();
        cooling->SetActive(false);
        for (const char* sweep : {"RB/CD/CDImage1", "RB/CD/CDImage2"})
            Sweep(Place<RectTransform>(mRoot, sweep)->Object());
        const Ref<CustomImageNumber> digits = Place<CustomImageNumber>(mRoot, "RB/CD/CDNum");
        for (int digit = 0; digit <= 10; ++digit) digits->numbers.Add(Cut(16 + digit, 17, 23));
        Place<RectTransform>(mRoot, "RB/CDCache")->Object()->SetActive(false);
        for (int i = 0; i < kBuffs; ++i) {
            const std::string item = "RB/RB/Buff/BuffItem" + std::to_string(i);
            const Ref<RectTransform> slot = Place<RectTransform>(mRoot, item);
            slot->SetAnchoredPosition({500 - 36.0f * i, 0});
            slot->Object()->SetActive(false);
            Picture(Place<GUIImageLoader>(mRoot, item + "/_Icon")->Object(), 2 + i, 34);
            Sweep(Place<GUITweenFill>(mRoot, item + "/_CD")->Object(), 34);
            Place<TextLabel>(mRoot, item + "/_Layer")->Rectangle()->SetSizeDelta({20, 16});
        }

        mFrame = SceneObject::Create("MainFightPanel", canvas->Transform());
        mFrame->AddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
        // The enemy frame in the upper left: the portrait, then the bars, and the words over them.
        struct Part {
            const char* path;
            Vector2 at, size;
        };
        const Part pictures[] = {{"Enemy", {-700, 450}, {300, 80}},
                                 {"Enemy/EnemyIcon", {-110, 0}, {64, 64}},
                                 {"Enemy/EnemyHp/EnemyHpFill", {40, 0}, {200, 20}},
                                 {"Enemy/EnemyHp/Shield1", {40, 0}, {200, 20}},
                                 {"Enemy/EnemyHp/Shield2", {40, 0}, {200, 20}},
                                 {"Enemy/EnemyWill/EnemyWillFill", {40, -24}, {200, 8}},
                                 {"Enemy/EnemyWill/EnemyWillFillLock", {140, -24}, {12, 12}},
                                 {"EnemyBuff", {-700, 380}, {400, 30}}};
        for (const Part& part : pictures) {
            const Ref<Image> image = Picture(At(mFrame, std::string("content/LT/") + part.path), 1, 0);
            image->Rectangle()->SetAnchoredPosition(part.at);
            image->Rectangle()->SetSizeDelta(part.size);
        }
        const Part words[] = {{"Enemy/EnemyName", {40, 26}, {200, 24}},
                              {"Enemy/EnemyHp/EnemyHpText", {40, 0}, {200, 18}},
                              {"Enemy/EnemyLevel", {-110, -30}, {30, 20}}};
        for (const Part& part : words) {
            const Ref<TextLabel> label = Place<TextLabel>(mFrame, std::string("content/LT/") + part.path);
            label->SetText("900/900");
            label->Rectangle()->SetAnchoredPosition(part.at);
            label->Rectangle()->SetSizeDelta(part.size);
        }
        At(mFrame, "content/LT/Enemy")->SetActive(false);

        mPanel = mRoot->AddComponent<JoyStickPanel>();
        mPanel->ViewName = "JoyStickPanel";
        mPanel->ViewObject = mRoot;
        mPanel->ViewTransform = mRoot->Transform();
        mPanel->OnStart({});
        mFight = mFrame->AddComponent<MainFightPanel>();
        mFight->ViewName = "MainFightPanel";
        mFight->ViewObject = mFrame;
        mFight->ViewTransform = mFrame->Transform();
        mFight->OnPreView();
    }
    ~CombatScreenScene() {
        SkillInfoData::mSkillInfoDataDic.Clear();
        if (mUnits) mUnits->DestroyNpcUnit(mMonster);
        NpcData::mNpcDic.Remove(kMonsterConfig);
        SceneObject::Destroy(mRoot);
        SceneObject::Destroy(mFrame);
        SceneObject::Destroy(mRole->Object());
    }

    // Cools the first `slots` slots (the medicine's by their pseudo skills) with their buttons shown, whatever the
    // form would show, shows the first `buffs` buffs of the bar with their sweeps running, and locks on to the
    // monster when `target` holds, which shows its frame.
    void Busy(int slots, int buffs, bool target) {
        mSlots = slots;
        mBuffs = buffs;
        for (int slot = 0; slot < slots; ++slot) {
            const int64_t skill = SkillOf(slot);
            if (slot != 8 && slot != 9) mPanel->mSkillIds.Set(slot, skill);
            At(mRoot, SlotRoot(slot + 1))->SetActive(true);
            if (!mPanel->HasCDObj(skill)) mPanel->CreateCD(skill);
            Cool(slot);
        }
        for (int i = 0; i < buffs; ++i) {
            mPanel->mRoleBuffArr[i]->Transform()->Parent()->Object()->SetActive(true);
            mPanel->mRoleBuffCDArr[i]->Play(BuffSeconds(i), BuffSeconds(i));
            mPanel->mRoleBuffLayerArr[i]->SetText("2");
        }
        if (target) {
            mRole->mLockTarget = mMonster;
            mFight->OnLockTarget(Any::Of(mMonster->Ident));
        }
    }

    // The panels' frame routines, which the view manager calls; the engine's step draws. A count or a buff that
    // has ended starts again.
    void Routines() {
        mPanel->OnUpdate();
        mFight->OnUpdate();
        mSeconds += Time::Delta();
        for (int slot = 0; slot < mSlots; ++slot) {
            const Shared<CDAdepter> widget = mPanel->mCDDic.Get(SkillOf(slot));
            if (widget && !widget->InCD()) Cool(slot);
        }
        for (int i = 0; i < mBuffs; ++i) {
            if (!mPanel->mRoleBuffCDArr[i]->IsFilling) mPanel->mRoleBuffCDArr[i]->Play(BuffSeconds(i), BuffSeconds(i));
        }
    }

    // The counts that a player sees: those shown over a slot, not parked.
    int ShownCounts() const {
        int shown = 0;
        for (const auto& [skill, widget] : mPanel->mCDDic) {
            if (widget->InCD() && widget->Root()->Object()->ActiveInHierarchy()) ++shown;
        }
        return shown;
    }
    bool TargetShown() const { return mFight->mEnemyIma && mFight->mEnemyIma->ActiveInHierarchy(); }

    int Batches(const Ref<Canvas>& canvas) const { return canvas->Layer().group.batches.Count(); }

    Ref<JoyStickPanel> Panel() const { return mPanel; }

private:
    static int64_t SkillOf(int slot) {
        return slot == 8   ? JoyStickPanel::kRedMedicineId
               : slot == 9 ? JoyStickPanel::kBlueMedicineId
                           : kFirstSkill + slot;
    }
    static std::string SlotRoot(int number) {
        return (number == 9 || number == 10 ? "RB/RB2/Skill" : "RB/RB/Skill") + std::to_string(number);
    }
    static float BuffSeconds(int i) { return kBuffSeconds + 5.0f * i; }

    // Slot k's count, from now to the next whole multiple of its length.
    void Cool(int slot) {
        const double length = kCoolingSeconds + slot;
        const double end = (std::floor(mSeconds / length) + 1) * length;
        mPanel->StartCD(SkillOf(slot), static_cast<float>(mSeconds), static_cast<float>(end),
                        static_cast<float>(length));
    }

    // A monster of the sample's kind, with its HP, a shield and its buffs, that the target frame can show.
    static Ref<IUnitObject> Monster(UnitObjectManager& units) {
        const auto row = MakeShared<NpcItem>();
        row->ID = kMonsterConfig;
        row->NpcType = 1;
        NpcData::mNpcDic.Set(kMonsterConfig, row);
        const Ref<IUnitObject> monster = units.CreateLocalNpcUnit(100, kMonsterConfig, "FunctionNpc", 0, 0, 0);
        for (const auto& [name, value] : {std::pair{"Hp", 620}, {"MaxHp", 900}, {"MaxHpAdd", 0}, {"Level", 8}})
            monster->DataObject->UpdateProperty(name, Var(VarType::Int64, int64_t{value}));
        if (!monster->BuffComponent) {
            monster->BuffComponent = monster->Object()->AddComponent<BuffComponent>();
            monster->BuffComponent->UnitObject = monster;
            monster->BuffComponent->Init();
        }
        return monster;
    }

    // The component T on the object at `path` under `root`, made with the objects on the way.
    template <class T>
    static Ref<T> Place(Ref<SceneObject> root, std::string_view path) {
        return At(root, path)->GetOrAddComponent<T>();
    }
    // A cell of the atlas: 16 pictures of 64 pixels a row, then digits.
    Shared<Sprite> Cut(int cell, float width = 64, float height = 64) const {
        return Sprite::Create(mAtlas, {cell % 16 * 16.0f, cell / 16 * 64.0f, width, height});
    }
    Ref<Image> Picture(Ref<SceneObject> object, int cell, float size) const {
        const Ref<Image> image = object->GetOrAddComponent<Image>();
        image->SetSprite(Cut(cell));
        const Ref<RectTransform> rect = object->GetComponent<RectTransform>();
        if (rect && size > 0) rect->SetSizeDelta({size, size});
        return image;
    }

    void Sweep(Ref<SceneObject> object, float size = kSlotSize) const {
        const Ref<Image> image = Picture(object, 1, size);
        image->SetType(ImageType::Filled);
        image->SetFillMethod(FillMethod::Radial);
    }

    Shared<Texture> mAtlas;
    Ref<RoleObject> mRole;
    Ref<UnitObjectManager> mUnits;
    Ref<IUnitObject> mMonster;
    Ref<SceneObject> mRoot;
    Ref<SceneObject> mFrame;
    Ref<JoyStickPanel> mPanel;
    Ref<MainFightPanel> mFight;
    // Game time since the scene was made, the clock of the counts.
    double mSeconds = 0;
    int mSlots = 0;
    int mBuffs = 0;
};

}  // namespace kage
