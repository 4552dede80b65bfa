// A whole combat screen to measure, made in code on a given canvas: the panel with its fourteen slots, the cooling
// widget with its sweep and digits, the twelve buffs of the own-buff bar, and the target frame's enemy frame. Every
// picture is cut from one atlas, as the sample's are, so that what the canvas can join it joins. The managers that the
// panel reaches (events, timers, units) must exist; the scene makes the local player's unit.
#pragma once

#include <string>

#include "base/text.h"
#include "config/combat/skill_info_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/internal/canvas_layer.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text_label.h"
#include "engine/render/texture.h"
#include "net/model/game_scene_obj.h"
#include "support/engine/object_path.h"
#include "ui/combat/joy_stick_panel.h"
#include "ui/combat/main_fight_panel.h"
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
    // Long enough that no countdown ends while a run measures, and that its digits stay four.
    static constexpr float kCoolingSeconds = 9000;

    CombatScreenScene(Ref<Canvas> canvas, Ref<UnitObjectManager> units) : mAtlas(MakeShared<Texture>(256, 256)) {
        mRole = SceneObject::Create("Role")->AddComponent<RoleObject>();
        mRole->SetTransform(mRole->Object()->Transform());
        mRole->DataObject = MakeShared<GameSceneObj>();
        mRole->AnimatorComponent = mRole->Object()->AddComponent<AnimatorComponent>();
        mRole->Level = 10;
        units->mRoleObject = mRole;

        mRoot = SceneObject::Create("JoyStickPanel", canvas->Transform());
        mRoot->AddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
        for (int number = 1; number <= JoyStickPanel::kSlotCount; ++number) {
            const std::string n = std::to_string(number);
            const std::string root = (number == 9 || number == 10 ? "RB/RB2/Skill" : "RB/RB/Skill") + n;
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
        SceneObject::Destroy(mRoot);
        SceneObject::Destroy(mFrame);
        SceneObject::Destroy(mRole->Object());
    }

    // Cools the first `slots` slots for kCoolingSeconds (the medicine's by their pseudo skills), shows the first
    // `buffs` buffs of the bar with their sweeps running, and the enemy frame when `target` holds.
    void Busy(int slots, int buffs, bool target) {
        for (int slot = 0; slot < slots; ++slot) {
            const int64_t skill = slot == 8   ? JoyStickPanel::kRedMedicineId
                                  : slot == 9 ? JoyStickPanel::kBlueMedicineId
                                              : kFirstSkill + slot;
            if (slot != 8 && slot != 9) mPanel->mSkillIds.Set(slot, skill);
            if (!mPanel->HasCDObj(skill)) mPanel->CreateCD(skill);
            mPanel->StartCD(skill, 0, kCoolingSeconds, kCoolingSeconds);
        }
        for (int i = 0; i < buffs; ++i) {
            mPanel->mRoleBuffArr[i]->Transform()->Parent()->Object()->SetActive(true);
            mPanel->mRoleBuffCDArr[i]->Play(kCoolingSeconds, kCoolingSeconds);
            mPanel->mRoleBuffLayerArr[i]->SetText("2");
        }
        if (target) At(mFrame, "content/LT/Enemy")->SetActive(true);
    }

    // The panels' frame routines, which the view manager calls; the engine's step draws.
    void Routines() {
        mPanel->OnUpdate();
        mFight->OnUpdate();
    }

    int Batches(const Ref<Canvas>& canvas) const { return canvas->Layer().group.batches.Count(); }

    Ref<JoyStickPanel> Panel() const { return mPanel; }

private:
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
    Ref<SceneObject> mRoot;
    Ref<SceneObject> mFrame;
    Ref<JoyStickPanel> mPanel;
    Ref<MainFightPanel> mFight;
};

}  // namespace kage
