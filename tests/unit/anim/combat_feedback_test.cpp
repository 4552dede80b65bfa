/*
 * Drives FightComponent through hits, material swaps, garment fades and a change of owner, and
 * reads the outcome from the renderers' materials and from recorded events. A test makes a unit
 * with its hit points, hangs skinned renderers under the model and then attaches the component,
 * whose Init comes last. Hurt is the main entry: depending on the unit, the attacker and the hurt
 * type it flashes the rim, sends events or ends a transfer. The flash relies on both frames and
 * timers, so those tests step the two together, while the garment fades need frames alone.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "base/any.h"
#include "common/client_event_define.h"
#include "engine/core/scene_transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "net/model/game_scene_obj.h"
#include "resources/res_manager.h"
#include "unit/anim/anim_fixture.h"
#include "unit/anim/fight_component.h"
#include "unit/npc/event_npc_object.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

constexpr int kDecHp = 1;

// Serves the stone material at once, as the synchronous load does.
class StoneShelf : public IResManager {
public:
    // The callback runs before LoadAsset returns, so a test can look at the materials directly
    // after the call that asked for them. The path is recorded even when no callback is given.
    void LoadAsset(std::string_view path, LoadComplete complete, Any user, std::string_view, bool, bool) override {
        requests.Add(std::string(path));
        if (complete) complete(Any(stone), user);
    }
    // One material serves all requests, which lets a test recognise it by identity in a renderer's
    // slots.
    Shared<Material> stone = Material::Create(BuiltInShader::Unlit);
    List<std::string> requests;
};

// The starting values 0 and 0.6 differ from the 4.5 and 2.5 of a full flash, so a flash that never
// happened cannot pass unnoticed.
Shared<Material> RimMaterial() {
    const Shared<Material> material = Material::Create(BuiltInShader::Unlit);
    material->SetFloat("_RimIntensity", 0);
    material->SetFloat("_RimPower", 0.6f);
    material->SetColor("_RimColor", Color::Black());
    return material;
}

Shared<Material> GarmentMaterial() {
    // The shader is parsed once and shared, but each call makes a new material, so a fade on one
    // garment does not reach another.
    static const Shared<Shader> shader = Shader::Parse(
        "#pragma shader Role/Waiyi\n#pragma pass\n#ifdef VERTEX\nvoid main() { gl_Position = "
        "ClipPosition(WorldPosition()); }\n#else\nvoid main() { oColor = vec4(1); }\n#endif\n",
        "shaders/garment.glsl");
    const Shared<Material> material = MakeShared<Material>(shader);
    material->SetFloat("_RimIntensity", 0);
    material->SetFloat("_RimPower", 0.6f);
    material->SetFloat("_Alpha", 1);
    return material;
}

class CombatFeedback : public AnimTest {
protected:
    template <class Kind>
    Ref<Kind> Unit(int hp = 100, int maxHp = 100) {
        // With the default 100 of 100 a hit of -10 is far from deadly; tests about dying or low
        // health pass their own values.
        const Ref<Kind> unit = MakeUnit<Kind>(StatesOnly("Body", {"Idle"}));
        SetProperty(unit, "Hp", Var(VarType::Int, hp));
        SetProperty(unit, "MaxHp", Var(VarType::Int, maxHp));
        return unit;
    }
    // A skinned renderer under the unit's model drawing with those materials.
    static Ref<SkinnedMeshRenderer> Skin(const Ref<IUnitObject>& unit, List<Shared<Material>> materials,
                                         std::string name = "Body") {
        const Ref<SkinnedMeshRenderer> skin =
            SceneObject::Create(std::move(name), unit->ModelObject->Transform())->AddComponent<SkinnedMeshRenderer>();
        skin->SetSharedMaterials(std::move(materials));
        return skin;
    }
    static Ref<FightComponent> Fight(const Ref<IUnitObject>& unit) {
        // The owner is set before Init, and the tests hang their renderers under the model before
        // they call this.
        unit->FightComponent = unit->ModelObject->AddComponent<FightComponent>();
        unit->FightComponent->UnitObject = unit;
        unit->FightComponent->Init();
        return unit->FightComponent;
    }
    // The slot is read anew on each call, so the value comes from the material that the renderer
    // draws with at that moment.
    static float Rim(const Ref<SkinnedMeshRenderer>& skin, int slot = 0) {
        return skin->SharedMaterials()[slot]->GetFloat("_RimIntensity");
    }
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            mTimers->OnUpdate();
        }
    }
};

TEST_F(CombatFeedback, AHitFlashesAnNpcFullForThreeTenthsAndThenFadesOutInTenFrames) {
    const Ref<NpcObject> npc = Unit<NpcObject>();
    const Ref<SkinnedMeshRenderer> skin = Skin(npc, {RimMaterial()});
    const Ref<FightComponent> fight = Fight(npc);

    fight->Hurt(nullptr, -10, 1, kDecHp);
    EXPECT_FLOAT_EQ(Rim(skin), 4.5f);
    EXPECT_FLOAT_EQ(skin->SharedMaterials()[0]->GetFloat("_RimPower"), 2.5f);
    // A second hit 0.1 s later shows the full flash again, but the fade still begins 0.3 s after the first.
    Frames(3);
    fight->Hurt(nullptr, -10, 1, kDecHp);
    EXPECT_FLOAT_EQ(Rim(skin), 4.5f);
    // The frames add up to 3 + 6 = 9, which is 0.3 s after the first hit. If the second hit had
    // restarted the wait, the fade would begin at frame 12 and the check below would fail.
    Frames(6);
    ASSERT_TRUE(fight->mRimFading);
    // The fade is still above 0 after nine frames and reaches 0 in the tenth, which also clears
    // the flag.
    Frames(9);
    EXPECT_GT(Rim(skin), 0);
    Frames(1);
    EXPECT_FLOAT_EQ(Rim(skin), 0);
    EXPECT_FALSE(fight->mRimFading);
}

TEST_F(CombatFeedback, KillingBlowsPlayersAndUnflashedModelsShowNoFlash) {
    // Hit points of 10 against a damage of 10 make this the killing blow.
    const Ref<NpcObject> dying = Unit<NpcObject>(10);
    const Ref<SkinnedMeshRenderer> dyingSkin = Skin(dying, {RimMaterial()});
    Fight(dying)->Hurt(nullptr, -10, 1, kDecHp);
    EXPECT_FLOAT_EQ(Rim(dyingSkin), 0);

    const Ref<NpcObject> statue = Unit<NpcObject>();
    // Apart from its model id this npc matches the one that flashes in the test above, so the id
    // alone keeps it dark.
    statue->ModelId = "10810022";
    const Ref<SkinnedMeshRenderer> statueSkin = Skin(statue, {RimMaterial()});
    Fight(statue)->Hurt(nullptr, -10, 1, kDecHp);
    EXPECT_FLOAT_EQ(Rim(statueSkin), 0);

    const Ref<PlayerObject> player = Unit<PlayerObject>();
    const Ref<SkinnedMeshRenderer> playerSkin = Skin(player, {RimMaterial()});
    Fight(player)->Hurt(nullptr, -10, 1, kDecHp);
    EXPECT_FLOAT_EQ(Rim(playerSkin), 0);
}

TEST_F(CombatFeedback, AnNpcInAGarmentFadesBackWhileTheGarmentKeepsNoRim) {
    const Ref<NpcObject> partner = Unit<NpcObject>();
    const Ref<SkinnedMeshRenderer> body = Skin(partner, {RimMaterial()});
    const Ref<SkinnedMeshRenderer> garment = Skin(partner, {GarmentMaterial()}, "WaiyiModel");
    const Ref<FightComponent> fight = Fight(partner);

    fight->Hurt(nullptr, -10, 1, kDecHp);
    EXPECT_FLOAT_EQ(Rim(body), 4.5f);
    // Nine frames of full flash and ten of fading make 19, so 25 frames leave the body's fade time
    // to finish.
    Frames(25);
    EXPECT_FLOAT_EQ(Rim(body), 0);
    EXPECT_FLOAT_EQ(Rim(garment), 0);
}

TEST_F(CombatFeedback, TheLocalPlayersHurtEventsFollowItsShareOfHp) {
    struct Case {
        int hp, maxHp, damage, type;
        List<bool> nearDeath;
    };
    // The last list holds the arguments expected from Role_HpHurt, and an empty one means that the
    // event is not sent. Of 100 points, 4 count as near death and 5 do not. Type 2 and a positive
    // amount send nothing, and a maximum of 0 gives false instead of a division by zero.
    for (const Case& c : List<Case>{{4, 100, -1, kDecHp, {true}},
                                    {5, 100, -1, kDecHp, {false}},
                                    {50, 100, -1, 25, {false}},
                                    {4, 100, -1, 2, {}},
                                    {4, 100, 10, kDecHp, {}},
                                    // Before the maximum has arrived the player is not near death.
                                    {4, 0, -1, kDecHp, {false}},
                                    {-1, 0, -1, kDecHp, {false}}}) {
        const Ref<RoleObject> role = Unit<RoleObject>(c.hp, c.maxHp);
        const Ref<FightComponent> fight = Fight(role);
        // New recorders are made for each case, so the count of one below refers to that case's
        // hit and not to the sum so far.
        const auto hpHurt = RecordEvents(ClientEventDefine::Role_HpHurt);
        const auto beHurt = RecordEvents(ClientEventDefine::RoleBeHurtEvent);
        fight->Hurt(nullptr, c.damage, 1, c.type);
        List<bool> seen;
        for (const Any& argument : *hpHurt) seen.Add(argument.As<bool>());
        EXPECT_EQ(seen, c.nearDeath) << c.hp << "/" << c.maxHp << " type " << c.type;
        EXPECT_EQ(beHurt->Count(), 1);
    }
}

TEST_F(CombatFeedback, OnlyTheLocalPlayersHitsOnATrainingDummyReportItsDamage) {
    const Ref<RoleObject> role = Unit<RoleObject>();
    const Ref<PlayerObject> other = Unit<PlayerObject>();
    const Ref<EventNpcObject> dummy = Unit<EventNpcObject>();
    SetProperty(dummy, "NpcType", Var(VarType::Int, 14));
    const Ref<FightComponent> fight = Fight(dummy);
    const auto chump = RecordEvents(ClientEventDefine::ChumpDamage);

    // Five hits lead to three reports. The other player's -9 is not among them, so one of the four
    // types listed here goes unreported as well.
    for (const int type : {1, 18, 27, 17}) fight->Hurt(role, -7, 1, type);
    fight->Hurt(other, -9, 1, kDecHp);
    ASSERT_EQ(chump->Count(), 3);
    for (const Any& argument : *chump) EXPECT_EQ(argument.As<int32_t>(), -7);
}

TEST_F(CombatFeedback, ABossOrPlayerHitEndsTheLocalPlayersTransferAndAPlainNpcsDoesNot) {
    const Ref<RoleObject> role = Unit<RoleObject>();
    const Ref<FightComponent> fight = Fight(role);
    const Ref<NpcObject> monster = Unit<NpcObject>();
    const Ref<NpcObject> boss = Unit<NpcObject>();
    SetProperty(boss, "NpcType", Var(VarType::Int, 15));

    role->SetIsTransfer(true);
    fight->Hurt(monster, -1, 1, kDecHp);
    EXPECT_TRUE(role->IsTransfer());
    fight->Hurt(boss, -1, 1, kDecHp);
    EXPECT_FALSE(role->IsTransfer());
    // The boss's hit has just ended the transfer, so it has to be started again before the other
    // player's hit can prove anything.
    role->SetIsTransfer(true);
    fight->Hurt(Unit<PlayerObject>(), -1, 1, kDecHp);
    EXPECT_FALSE(role->IsTransfer());
}

TEST_F(CombatFeedback, StoneTakesThePlayersFirstMaterialsAndResetPutsThemAllBack) {
    const Ref<StoneShelf> shelf = mLaunch->AddComponent<StoneShelf>();
    IResManager::SetInstance(shelf);
    const Ref<PlayerObject> player = Unit<PlayerObject>();
    // Two slots are needed to show that stone replaces the first material and leaves the second in
    // place.
    const Ref<SkinnedMeshRenderer> skin = Skin(player, {RimMaterial(), RimMaterial()});
    const Ref<FightComponent> fight = Fight(player);
    const List<Shared<Material>> before = skin->SharedMaterials();

    fight->SetEffectStone(true);
    EXPECT_EQ(shelf->requests, List<std::string>{"Mat/Effect_Stone"});
    ASSERT_EQ(skin->SharedMaterials().Count(), 2);
    EXPECT_EQ(skin->SharedMaterials()[0], shelf->stone);
    EXPECT_EQ(skin->SharedMaterials()[1], before[1]);
    fight->SetEffectStone(false);
    EXPECT_EQ(skin->SharedMaterials(), before);

    const Ref<NpcObject> npc = Unit<NpcObject>();
    const Ref<SkinnedMeshRenderer> npcSkin = Skin(npc, {RimMaterial()});
    const Ref<FightComponent> npcFight = Fight(npc);
    const List<Shared<Material>> npcBefore = npcSkin->SharedMaterials();
    // An npc keeps its materials: the stone effect changes the player's renderer only.
    npcFight->SetEffectStone(true);
    EXPECT_EQ(npcSkin->SharedMaterials(), npcBefore);
    // A renderer that has gone is passed over.
    SceneObject::DestroyImmediate(npcSkin->Object());
    Step();
    // The component was set up while the renderer still existed, so the reset must skip a renderer
    // that has been destroyed since.
    npcFight->ResetMat();
    IResManager::SetInstance(nullptr);
}

TEST_F(CombatFeedback, TheGarmentFadesOutIn67FramesAndInIn34) {
    const Ref<PlayerObject> player = Unit<PlayerObject>();
    const Ref<SkinnedMeshRenderer> garment = Skin(player, {GarmentMaterial()}, "WaiyiModel");
    const Ref<FightComponent> fight = Fight(player);
    // The material is fetched before the fades and read after them, so the fade has to write to
    // this very object and not to a replacement.
    const Shared<Material> material = garment->SharedMaterials()[0];

    fight->OnPlayWYEffect();
    // Stopping one frame short pins the length: still playing after 66 frames, done after 67 with
    // the alpha exactly at 0. The way back is checked likewise at 33 and 34.
    Step(66);
    EXPECT_TRUE(fight->mWeiyi_Playing);
    Step();
    EXPECT_FALSE(fight->mWeiyi_Playing);
    EXPECT_FLOAT_EQ(material->GetFloat("_Alpha"), 0);

    fight->OnShowWYEffect();
    Step(33);
    EXPECT_TRUE(fight->mWeiyi_Showing);
    Step();
    EXPECT_FALSE(fight->mWeiyi_Showing);
    EXPECT_FLOAT_EQ(material->GetFloat("_Alpha"), 1);
}

TEST_F(CombatFeedback, AFlashArmedForOneUnitDoesNotFadeTheModelsNextUnit) {
    const Ref<NpcObject> npc = Unit<NpcObject>();
    const Ref<SkinnedMeshRenderer> skin = Skin(npc, {RimMaterial()});
    const Ref<FightComponent> fight = Fight(npc);
    fight->Hurt(nullptr, -10, 1, kDecHp);
    // The timer that would start the fade 0.3 s after the hit is still pending here. Clear takes
    // the rim back to 0 at once and lets go of the unit.
    fight->Clear();
    EXPECT_FLOAT_EQ(Rim(skin), 0);
    EXPECT_FALSE(fight->UnitObject);

    fight->UnitObject = npc;
    fight->Init();
    // The 3 is a marker. Fifteen frames are longer than the 0.3 s wait, so a timer left over from
    // before Clear would start a fade and lower it.
    fight->mRimIntensity = 3;
    Frames(15);
    EXPECT_FALSE(fight->mRimFading);
    EXPECT_FLOAT_EQ(fight->mRimIntensity, 3);
    // Each Init of the model listens once.
    fight->Init();
    // Init has run three times, the last time without a Clear before it, and still one listener is
    // registered.
    EXPECT_EQ(mEvents->ListenerCount(ClientEventDefine::GameOption_QualityChange), 1);
}

}  // namespace
}  // namespace kage
