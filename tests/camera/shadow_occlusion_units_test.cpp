// The occlusion on the units of the registry: the local player's model is followed and prepared clearly, the others
// blurry, and only the scene's own instance gives them their materials back.
#include <gtest/gtest.h>

#include "camera/shadow_occlusion.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "script/lua_environment.h"
#include "unit/player/role_object.h"
#include "unit/registry/registry_fixture.h"

namespace kage {
namespace {

class ShadowOcclusionUnitsTest : public RegistryTest {
protected:
    ShadowOcclusionUnitsTest() {
        ArriveOwn();
        mOwn = mUnits->mRoleObject;
        mOther = ArrivePlayer(3);
        mOwn->ModelObject = Model("Own");
        mOther->ModelObject = Model("Other");
    }

    static Ref<SceneObject> Model(std::string name) {
        const Ref<SceneObject> model = SceneObject::Create(std::move(name));
        const Ref<SkinnedMeshRenderer> skin =
            SceneObject::Create("Body", model->Transform())->AddComponent<SkinnedMeshRenderer>();
        skin->mesh = Mesh::Cube();
        skin->SetSharedMaterial(Material::Create(BuiltInShader::Lit));
        return model;
    }
    static bool Has(const Ref<IUnitObject>& unit, std::string_view keyword) {
        const Ref<Renderer> skin = unit->ModelObject->GetComponentInChildren<Renderer>();
        return skin->SharedMaterial()->IsKeywordEnabled(keyword);
    }

    Ref<Camera> mCamera = Spawn<Camera>("GameSceneCamera");
    Ref<RoleObject> mOwn;
    Ref<IUnitObject> mOther;
};

TEST_F(ShadowOcclusionUnitsTest, EnablingPreparesEveryUnitAndADuplicateLeavesThemPrepared) {
    const Ref<ShadowOcclusion> shadows = mCamera->Object()->AddComponent<ShadowOcclusion>();
    shadows->occlusionEnabled = true;
    shadows->SetEnabled(false);
    shadows->SetEnabled(true);
    ASSERT_TRUE(mOwn && mOther);
    EXPECT_EQ(shadows->GetFollowingTarget(), mOwn->ModelObject->Transform());
    EXPECT_TRUE(Has(mOwn, ShadowOcclusion::KEYWORD_CLEARLY));
    EXPECT_TRUE(Has(mOther, ShadowOcclusion::KEYWORD_BLURRY));
    EXPECT_FALSE(Has(mOther, ShadowOcclusion::KEYWORD_CLEARLY));

    // A second one goes at once, and its going must not take the first one's keywords away.
    const Ref<ShadowOcclusion> second = Spawn<ShadowOcclusion>("Other");
    EXPECT_FALSE(second);
    EXPECT_TRUE(Has(mOwn, ShadowOcclusion::KEYWORD_CLEARLY));
    EXPECT_TRUE(Has(mOther, ShadowOcclusion::KEYWORD_BLURRY));

    shadows->SetEnabled(false);
    EXPECT_FALSE(Has(mOwn, ShadowOcclusion::KEYWORD_CLEARLY));
    EXPECT_FALSE(Has(mOther, ShadowOcclusion::KEYWORD_BLURRY));
}

// Scripts reach both forms through the instance, each by what it is given: a unit is followed or not by whose it is,
// and a bare model, such as the remains that replace an event NPC, is prepared blurry.
TEST_F(ShadowOcclusionUnitsTest, ScriptsPrepareAUnitByWhoseItIsAndAModelBlurry) {
    const Ref<ShadowOcclusion> shadows = mCamera->Object()->AddComponent<ShadowOcclusion>();
    shadows->occlusionEnabled = true;
    shadows->UndoAllUnitObjectsMaterials();
    shadows->SetFollowingTarget({});
    const Ref<SceneObject> remains = Model("Remains");
    LuaEnvironment lua;
    lua.Globals().Set("own", mOwn);
    lua.Globals().Set("other", mOther);
    lua.Globals().Set("remains", remains);
    lua.Run(R"(
        local shadows = ShadowOcclusion.Instance
        shadows:SetShadowOcclusionMaterial(nil)
        shadows:SetShadowOcclusionMaterial(other)
        shadows:SetShadowOcclusionMaterial(remains)
        shadows:SetShadowOcclusionMaterial(own))");
    EXPECT_EQ(shadows->GetFollowingTarget(), mOwn->ModelObject->Transform());
    EXPECT_TRUE(Has(mOwn, ShadowOcclusion::KEYWORD_CLEARLY));
    EXPECT_FALSE(Has(mOwn, ShadowOcclusion::KEYWORD_BLURRY));
    EXPECT_TRUE(Has(mOther, ShadowOcclusion::KEYWORD_BLURRY));
    EXPECT_FALSE(Has(mOther, ShadowOcclusion::KEYWORD_CLEARLY));
    const Ref<Renderer> skin = remains->GetComponentInChildren<Renderer>();
    EXPECT_TRUE(skin->SharedMaterial()->IsKeywordEnabled(ShadowOcclusion::KEYWORD_BLURRY));
    // Only the followed unit's materials take the self-shadow.
    EXPECT_EQ(shadows->playerMtrls.Count(), 1);

    lua.Run("ShadowOcclusion.Instance:UndoShadowOcclusionMaterial(own)");
    EXPECT_FALSE(Has(mOwn, ShadowOcclusion::KEYWORD_CLEARLY));
}

}  // namespace
}  // namespace kage
