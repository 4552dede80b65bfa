// The creation screen's model under its parent: the delayed load, the weapon's enchant or star effect, the creation
// animator handed over, and the weapon nodes' controllers.
#include "ui/view/model_view_create.h"

#include <gmock/gmock.h>

#include "config/items/equipment_data.h"
#include "config/items/item_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/layers.h"
#include "engine/render/mesh_renderer.h"
#include "fx/effects_fixture.h"
#include "resources/resources_define.h"
#include "unit/anim/create_role_animator.h"
#include "unit/anim/create_weapon_component.h"

namespace kage {
namespace {

// Two templates of the same shape differ in name alone. Each has a WQ node with a renderer and a
// bare WQ_2, so a swapped material can be read from the first and a spawned effect counted as a
// child of either.
class CreationModel : public EffectTest {
protected:
    CreationModel() {
        for (const char* id : {"10010002", "20020001"}) {
            const Ref<SceneObject> model = Template(ResourcesDefine::mCreateRolePath + id);
            model->SetName(id);
            SceneObject::Create("WQ", model->Transform())->AddComponent<MeshRenderer>();
            SceneObject::Create("WQ_2", model->Transform());
        }
        const Shared<EquipDataItem> weapon = MakeShared<EquipDataItem>();
        // Entry 9 alone is named, so 9 stars find an effect and 8 stars find none.
        weapon->StarEffect[9] = "star";
        ItemData::mEquipDic[77] = weapon;
        // All four effect fields hold the same name, so the result cannot depend on which field is
        // read. What remains is the level: 15 ends as a material, 21 as an effect object.
        for (const int level : {15, 21}) {
            const Shared<EquipmentEnchant> enchant = MakeShared<EquipmentEnchant>();
            enchant->mEffect1 = enchant->mEffect2 = enchant->mEffect3 = enchant->mEffect4 = "fire";
            EquipmentData::mEnchantDic[level] = enchant;
        }
        // The name fire exists both as an effect template and as a material, so either choice
        // could load and the test can tell which one was made.
        Template(ResourcesDefine::GetSkillEffectPath() + "Common/fire");
        Template(ResourcesDefine::GetSkillEffectPath() + "Common/star");
        mFire = MakeShared<Material>(Shared<Shader>());
        mFire->name = "fire";
        mShelf->materials["Effect/linkl/Materials/Object/fire"] = mFire;

        mHolder = SceneObject::Create("Holder");
        mController = MakeShared<AnimatorController>();
        mHolder->AddComponent<Animator>()->SetController(mController);
        mHolder->AddComponent<CreateRoleAnimator>();
        mView = SceneObject::Create("View")->AddComponent<ModelViewCreate>();
    }
    ~CreationModel() override {
        // These tables are static and would carry their rows into the next test.
        ItemData::mEquipDic.Clear();
        EquipmentData::mEnchantDic.Clear();
    }
    // The callback writes to a local of this call, so the load has to finish inside Step(). An
    // empty result means that nothing was delivered by then.
    Ref<SceneObject> Load(std::string model, int64_t weapon, int level, int stars) {
        Ref<SceneObject> done;
        mView->LoadFashion(mHolder->Transform(), ModelViewCreate::Complete([&done](Ref<SceneObject> m) { done = m; }),
                           std::move(model), 1, 0, "", "", weapon, level, stars);
        Step();
        return done;
    }
    // Gives -1 for a missing node, which sets it apart from a node without children.
    int Under(std::string_view point) const {
        const Ref<SceneTransform> at = mView->mClone->Transform()->Find(point);
        return at ? at->ChildCount() : -1;
    }

    Ref<SceneObject> mHolder;
    Shared<AnimatorController> mController;
    Shared<Material> mFire;
    Ref<ModelViewCreate> mView;
};

TEST_F(CreationModel, TheModelArrivesAfterTheDelayUnderTheParentAndTheScreenAnimatesIt) {
    // This request gets no step of its own and is still waiting when Load asks for the other
    // template, which must take its place.
    mView->LoadFashion(mHolder->Transform(), {}, "20020001", 1, 0, "", "", -1, -1, 0);
    const Ref<SceneObject> model = Load("10010002", -1, -1, 0);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Transform()->Parent(), mHolder->Transform());
    EXPECT_EQ(model->Name().substr(0, 8), "10010002") << "only the second request was loaded";
    EXPECT_TRUE(model->GetComponent<CreateWeaponComponent>());
    EXPECT_TRUE(model->GetComponent<CreateRoleAnimator>());
    EXPECT_EQ(model->Layer(), Layers::Find("Player"));
    EXPECT_EQ(mHolder->GetComponent<CreateRoleAnimator>()->mAnimator, model->GetComponent<Animator>());
    EXPECT_EQ(model->GetComponent<Animator>()->Controller(), mController);

    const Ref<SceneObject> other = Load("20020001", -1, -1, 0);
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->GetComponent<CreateWeaponComponent>());
    Step();
    EXPECT_FALSE(model) << "the old model is gone";
}

TEST_F(CreationModel, TheWeaponShowsItsEnchantMaterialOrEffectOrItsStarEffect) {
    // Without a weapon, level 15 and 9 stars change nothing. Weapon 77 gets the material at level
    // 15, one effect child at level 21, and the star effect at level 0 with 9 stars but not with
    // 8.
    for (const auto& [weapon, level, stars, material, effects] :
         {std::tuple{-1, 15, 9, false, 0}, std::tuple{77, 15, 0, true, 0}, std::tuple{77, 21, 0, false, 1},
          std::tuple{77, 0, 9, false, 1}, std::tuple{77, 0, 8, false, 0}}) {
        Load("20020001", weapon, level, stars);
        ASSERT_TRUE(mView->mClone);
        const Shared<Material> on =
            mView->mClone->Transform()->Find("WQ")->Object()->GetComponent<MeshRenderer>()->SharedMaterial();
        EXPECT_EQ(on == mFire, material) << weapon << " " << level << " " << stars;
        EXPECT_EQ(Under("WQ_2") + Under("WQ"), effects) << weapon << " " << level << " " << stars;
    }
}

TEST_F(CreationModel, AWeaponNodeTakesTheControllerOnlyWhereItExists) {
    Load("20020001", -1, -1, 0);
    const Ref<SceneObject> bow = SceneObject::Create("Bow");
    const auto bowController = MakeShared<AnimatorController>();
    bow->AddComponent<Animator>()->SetController(bowController);
    // Neither call finds a node yet, and the controller must not end up on the model's own
    // Animator instead.
    mView->SetWuqiComponent(bow->Transform(), 2);
    mView->SetWuqiComponent(bow->Transform(), 3);
    EXPECT_NE(mView->mClone->GetComponent<Animator>()->Controller(), bowController);
    // The template's WQ lies directly under the model and does not match the path Bip001/WQ. The
    // new node starts without an Animator, so the check also shows that the call adds one.
    SceneObject::Create("WQ", SceneObject::Create("Bip001", mView->mClone->Transform())->Transform());
    mView->SetWuqiComponent(bow->Transform(), 2);
    EXPECT_EQ(mView->mClone->Transform()->Find("Bip001/WQ")->Object()->GetComponent<Animator>()->Controller(),
              bowController);
}

}  // namespace
}  // namespace kage
