/*
 * Takes units through creation, model loading, component setup and teardown, with loads that
 * complete only when a test says so. Bind puts a unit on a pooled holder with its server data,
 * CreateObject then asks for a model or takes a pooled one, and Answer delivers a requested model.
 * DestroyObject gives the model back to the pool and the holder back to its manager. Requests are
 * addressed by the order in which they were made. The resource manager instance and the property
 * bindings are static, so the fixture resets both when a test ends.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include <gtest/gtest.h>

#include "combat/buff_component.h"
#include "combat/skill_component.h"
#include "config/world/npc_data.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/layers.h"
#include "engine/physics/character_controller.h"
#include "game_tools/game_tools.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/attachment_component.h"
#include "unit/anim/fight_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/script_anim_compnent.h"
#include "unit/anim/weapon_component.h"
#include "unit/base/unit_fixture.h"
#include "unit/base/visual_object_manager.h"
#include "unit/move/move_component.h"
#include "unit/npc/local_unit_object.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/bind_prop_manager.h"
#include "unit/registry/drop_jump_out.h"
#include "unit/registry/link_npc_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// Keeps each model request until the test answers it.
class HeldLoads : public IResManager {
public:
    // The key is the caller's own value and has to go back unchanged with the asset; the tests
    // also use it as the name under which the pool shelves the model.
    struct Request {
        std::string path;
        LoadComplete complete;
        Any key;
    };

    void LoadAsset(std::string_view filePath, LoadComplete cb, Any obj, std::string_view, bool, bool) override {
        // The local player's air-wall probe and shadow circle are not models.
        if (filePath == ResourcesDefine::mCollisionSpherePath ||
            filePath == ResourcesDefine::mCharacterLowConfCircleShadowPath) {
            return;
        }
        // The path is copied because a view need not outlive this call, while the answer comes
        // later.
        requests.push_back({std::string(filePath), std::move(cb), std::move(obj)});
    }

    std::vector<Request> requests;
};

// An NPC kind that shows what the base keeps to itself.
// "Level", "Hp", "MoveSpeed", "NameColor", "ShowingState", "NpcType" and "RoleHide", registered at creation.
constexpr int kNpcKindHandlers = 7;

class ProbeNpc : public NpcObject {
public:
    // Counts property names, not handlers: two handlers under one name count once.
    int HandlerNames() const { return mPropChangeDicts.Count(); }
};

class ProbePlayer : public PlayerObject {
public:
    int HandlerNames() const { return mPropChangeDicts.Count(); }
    bool HasHandlers(const std::string& name) const { return mPropChangeDicts.Contains(name); }
};

class UnitLifecycle : public UnitTest {
protected:
    UnitLifecycle() {
        // A combat NPC without its table row stays without a model; a pooled disc saves each NPC a load.
        auto row = MakeShared<NpcItem>();
        row->ScaleMode = 100;
        // Bind gives its units config id 0, so they find this row. Before "::" only types and
        // namespaces are looked up, so this name means the config class and not the fixture's
        // function of the same name.
        NpcData::mNpcDic.Set(0, row);
        mPool->AddPool(SceneObject::Create("Prefab/CharacterBg/CircleShadow"));
        IResManager::SetInstance(mLoads);
        Step();
    }
    // The bindings are static, and would outlive this test's units into the next test.
    ~UnitLifecycle() override {
        // This body runs before the members are destroyed, so the static instance is reset while
        // mLoads still exists.
        IResManager::SetInstance(nullptr);
        BindPropManager::Clear();
    }

    // A small model: a root with the bone points, on the hidden layer as templates come.
    static Ref<SceneObject> ModelTemplate() {
        const Ref<SceneObject> root = SceneObject::CreateDormant("Template");
        root->SetLayer(Layers::kInvisible);
        // The height of 1.8 is a marker: tests read it back as the head's local position, and
        // expect it again after a teardown.
        Bone(root, "Headpoint")->SetLocalPosition({0, 1.8f, 0});
        Bone(root, "Hitpoint");
        Bone(root, "Emit");
        Bone(root, "JumpZipoint");
        Bone(root, "Bip001 R Hand/CarryPoint");
        return root;
    }

    static Shared<GameSceneObj> NpcData(std::string resource, std::string script = "NormalNpc") {
        const Shared<GameSceneObj> data = ServerObject();
        SetString(*data, "Resource", std::move(resource));
        SetString(*data, "Script", std::move(script));
        SetInt(*data, "Job", 2);
        return data;
    }

    // A unit of kind T on a pool holder, bound as the registry binds it.
    template <class T>
    Ref<T> Bind(Shared<GameSceneObj> data, uint32_t ident) {
        // The fields set here are what CreateObject and DestroyObject work from, so they have to
        // be in place before either is called.
        const Shared<VisualObject> holder = mHolders->CreateVisualObject({}, 0);
        const Ref<T> unit = holder->mVisualObject->AddComponent<T>();
        // Identifies the holder, so that a test can look it up in mHolders after the unit is gone.
        unit->Index = holder->mIndex;
        unit->SetTransform(holder->mVisualObject->Transform());
        unit->DataObject = std::move(data);
        // Gives the text form "7-1" for an ident of 7, which creation stores in ObjectID.
        unit->Ident = ObjID(ident, 1);
        unit->SetConfigId(0);
        return unit;
    }

    // Answers the last request with a fresh template.
    void Answer(size_t request, Ref<SceneObject> model = ModelTemplate()) {
        // The index is the place in asking order, counted from 0, and at() throws if there was no
        // such request. The request is copied first because the callback may ask for another load,
        // and growing the vector would invalidate a reference into it.
        const HeldLoads::Request taken = mLoads->requests.at(request);
        taken.complete(Any(model), taken.key);
    }

    // These members are initialised before the constructor body runs, which already uses the pool
    // and the loads.
    const Ref<PoolManager> mPool = Spawn<PoolManager>("Pool");
    const Ref<VisualObjectManager> mHolders = Spawn<VisualObjectManager>("Holders");
    const Ref<HeldLoads> mLoads = Spawn<HeldLoads>("Loads");
};

TEST_F(UnitLifecycle, ANpcComesFromItsServerObjectWithItsModel) {
    const Shared<GameSceneObj> data = NpcData("20001");
    for (const char* axis : {"sx", "sy", "sz"}) SetFloat(*data, axis, 2);
    const Ref<NpcObject> npc = Bind<NpcObject>(data, 7);
    npc->CreateObject();

    ASSERT_EQ(mLoads->requests.size(), 1u);
    const std::string path = ResourcesDefine::GetCharacterNpcPath() + "20001";
    EXPECT_EQ(mLoads->requests[0].path, path);
    EXPECT_EQ(npc->ObjectID, "7-1");
    EXPECT_EQ(npc->Job, 2);
    EXPECT_EQ(npc->ModelId, "20001");
    Answer(0);

    ASSERT_TRUE(npc->ModelObject);
    // The model takes its load path as its name, which is also how the teardown test finds it in
    // the pool.
    EXPECT_EQ(npc->ModelObject->Name(), path);
    EXPECT_EQ(npc->ModelObject->Transform()->Parent(), npc->Object()->Transform());
    EXPECT_EQ(npc->Layer, Layers::kNpc);
    // The template came on the hidden layer, so this shows that the unit moved the model to its
    // own layer.
    EXPECT_EQ(npc->ModelObject->Layer(), Layers::kNpc);
    ASSERT_TRUE(npc->HeadPoint);
    EXPECT_EQ(npc->HeadPointLocalPos, Vector3(0, 1.8f, 0));
    EXPECT_TRUE(npc->HitPoint && npc->EmitTransform && npc->BossHurtPoint);
    EXPECT_EQ(npc->Scale(), Vector3(2, 2, 2));
    EXPECT_EQ(npc->ChangeResourceScale, Vector3(2, 2, 2));
    EXPECT_TRUE(npc->AnimatorComponent);
    EXPECT_EQ(npc->AnimatorComponent->UnitObject, Ref<IUnitObject>(npc));
}

TEST_F(UnitLifecycle, TheLocalPlayersModelsArePooledApart) {
    const Ref<RoleObject> role = Bind<RoleObject>(NpcData("10010002"), 1);
    const Ref<PlayerObject> player = Bind<PlayerObject>(NpcData("10010002"), 2);
    // The base's own creation, without what the local player's kind adds.
    role->IUnitObject::CreateObject();
    player->CreateObject();
    ASSERT_EQ(mLoads->requests.size(), 2u);
    const std::string path = ResourcesDefine::GetCharacterRolePath() + "10010002";
    EXPECT_EQ(mLoads->requests[0].path, path);
    // Both units use the same resource. The prefix gives the local player's model a pool name of
    // its own, so another player's unit with that resource does not draw from the same shelf.
    EXPECT_EQ(mLoads->requests[0].key.As<std::string>(), "Role_" + path);
    EXPECT_EQ(mLoads->requests[1].key.As<std::string>(), path);
    EXPECT_TRUE(role->mIsArrow && player->mIsArrow);
    EXPECT_TRUE(role->RealLookPoint());
    // The same offset as the unit's mDefaultLookAtPos.
    EXPECT_EQ(role->LookAtPoint->LocalPosition(), Vector3(0, 1.2f, 0));
}

TEST_F(UnitLifecycle, PlaceholdersAndTransformationsPickTheirModel) {
    const Ref<PlayerObject> capped = Bind<PlayerObject>(NpcData("10020001"), 1);
    capped->IsEmptyRes = true;
    // The flag overrides the resource: the path ends in 99999999 although the server data says
    // 10020001.
    EXPECT_EQ(capped->GetResPath(), ResourcesDefine::GetCharacterRolePath() + "99999999");
    const Shared<GameSceneObj> data = NpcData("10020001");
    // The transformation wins over the resource, so 30005 is used and 10020001 is not.
    SetInt64(*data, "TransfigurationModel", 30005);
    const Ref<RoleObject> changed = Bind<RoleObject>(data, 2);
    EXPECT_EQ(changed->GetResPath(), ResourcesDefine::GetCharacterRolePath() + "30005");
}

// The same resource does nothing more; none, or one that is not a plain name, leaves the unit without a model.
TEST_F(UnitLifecycle, AnUnchangedMissingOrUnsafeResourceLoadsNothing) {
    for (const char* resource : {"", "../../Config/secret", "Npc/20001"}) {
        const Ref<ProbeNpc> npc = Bind<ProbeNpc>(NpcData(resource), 3);
        npc->CreateObject();
        // Only the handlers of the NPC kind itself.
        EXPECT_EQ(npc->HandlerNames(), kNpcKindHandlers) << resource;
        EXPECT_EQ(npc->ModelId, "") << resource;
    }
    EXPECT_TRUE(mLoads->requests.empty());
    const Ref<ProbeNpc> npc = Bind<ProbeNpc>(NpcData("20001"), 4);
    npc->CreateObject();
    const int names = npc->HandlerNames();
    // Without this, two counts of zero would also compare equal below.
    EXPECT_GT(names, 0);
    npc->CreateObject();
    EXPECT_EQ(npc->HandlerNames(), names);
    EXPECT_EQ(mLoads->requests.size(), 1u);
}

TEST_F(UnitLifecycle, AModelThatArrivesAfterTeardownIsDropped) {
    const Ref<NpcObject> npc = Bind<NpcObject>(NpcData("20001"), 5);
    npc->CreateObject();
    npc->DestroyObject();
    // The unit is already gone when the model comes. The model is neither worn nor put in the
    // pool, unlike in the next test, where the unit still exists.
    Answer(0);
    EXPECT_FALSE(npc);
    EXPECT_FALSE(mPool->InPool(mLoads->requests[0].key.As<std::string>()));
}

TEST_F(UnitLifecycle, AModelForAUnitThatLostItsServerObjectGoesBack) {
    const Ref<NpcObject> npc = Bind<NpcObject>(NpcData("20001"), 15);
    npc->CreateObject();
    // The unit itself lives on, so the callback still has a receiver, but without server data it
    // hands the model to the pool under the request's key.
    npc->DataObject = nullptr;
    Answer(0);
    EXPECT_FALSE(npc->ModelObject);
    EXPECT_TRUE(mPool->InPool(mLoads->requests[0].key.As<std::string>()));
}

TEST_F(UnitLifecycle, OnlyTheLatestLoadIsTaken) {
    const Ref<PlayerObject> player = Bind<PlayerObject>(NpcData("10020001"), 6);
    player->CreateObject();
    player->IsEmptyRes = true;
    // Asks for the placeholder while the first load is still open, so two requests now wait for
    // the same unit.
    player->LoadModel();
    ASSERT_EQ(mLoads->requests.size(), 2u);
    // The older request is answered first and has to be ignored, or the unit would wear 10020001
    // instead of the placeholder it asked for last.
    Answer(0);
    EXPECT_FALSE(player->ModelObject);
    Answer(1);
    ASSERT_TRUE(player->ModelObject);
    EXPECT_EQ(player->ModelObject->Name(), ResourcesDefine::GetCharacterRolePath() + "99999999");
}

TEST_F(UnitLifecycle, TeardownGivesTheModelAndTheHolderBack) {
    const Ref<NpcObject> npc = Bind<NpcObject>(NpcData("20001"), 8);
    // Kept apart, together with the model and the head below, because the unit can no longer be
    // read after DestroyObject.
    const int index = npc->Index;
    npc->CreateObject();
    Answer(0);
    const Ref<SceneObject> model = npc->ModelObject;
    // Moves the bone from 1.8 to 5. Teardown has to put it back, or the next unit to take the
    // pooled model would start with the moved head.
    npc->HeadPoint->SetLocalPosition({0, 5, 0});
    const Ref<SceneTransform> head = npc->HeadPoint;
    npc->DestroyObject();

    EXPECT_FALSE(npc);
    EXPECT_EQ(head->LocalPosition(), Vector3(0, 1.8f, 0));
    EXPECT_TRUE(mPool->InPool(model->Name()));
    EXPECT_FALSE(model->ActiveSelf());
    const Shared<VisualObject> holder = mHolders->FindVisualObject(index);
    EXPECT_FALSE(holder->mActive());
    EXPECT_FALSE(holder->mVisualObject->GetComponent<IUnitObject>());
    // The freed holder is the one handed out next, which shows that it was returned and not just
    // switched off.
    EXPECT_EQ(mHolders->CreateVisualObject({}, 0), holder);
}

// A unit whose model was released for a swap, and then torn down, must not pool the model that another unit took.
TEST_F(UnitLifecycle, AModelIsPooledOnceThoughReleasedTwice) {
    const Ref<NpcObject> first = Bind<NpcObject>(NpcData("20001"), 9);
    first->CreateObject();
    Answer(0);
    const Ref<SceneObject> model = first->ModelObject;
    // The hand has to be found here first, or the later check that it is gone would prove nothing.
    ASSERT_TRUE(first->GetRightHindPos());
    // Releases the model to the pool but leaves the unit alive, as a swap of models does.
    first->DestroyComponent(false);
    EXPECT_FALSE(first->ModelObject);

    const Ref<NpcObject> second = Bind<NpcObject>(NpcData("20001"), 10);
    second->CreateObject();
    // No request is answered for the second unit: creation took the pooled model at once.
    EXPECT_EQ(second->ModelObject, model);
    // Nor may it carry things on the hand of the model that the other unit now wears.
    EXPECT_FALSE(first->GetRightHindPos());
    // This is the second release by the first unit. If it still reached the model, the second
    // unit's model would be switched off and taken from its holder.
    first->DestroyObject();
    EXPECT_EQ(second->ModelObject, model);
    EXPECT_TRUE(model->ActiveSelf());
    EXPECT_EQ(model->Transform()->Parent(), second->Object()->Transform());
}

// Every unit follows the PK, camp, team and guild properties; a player also its name, relations, chase and banner.
TEST_F(UnitLifecycle, HandlersAndBindingsAreMadeByKindAndAllGoAtTeardown) {
    // Units of earlier tests in this process may still hold theirs.
    const int boundBefore = BindPropManager::BoundCount();
    const Ref<ProbeNpc> npc = Bind<ProbeNpc>(NpcData("20001"), 20);
    const Ref<ProbePlayer> player = Bind<ProbePlayer>(NpcData("10010001"), 21);
    // The base's own creation, without what the kinds add.
    npc->IUnitObject::CreateObject();
    player->IUnitObject::CreateObject();
    EXPECT_EQ(npc->HandlerNames(), 12);
    EXPECT_EQ(player->HandlerNames(), 22);
    EXPECT_TRUE(player->HasHandlers("IsInChaseMode"));
    // Handlers exist right after creation, but bindings are made only once the model has arrived.
    EXPECT_FALSE(BindPropManager::IsHaveBind(player->Ident));
    // Request 0 belongs to the NPC and 1 to the player, in order of creation. Anything asked for
    // during an answer is added behind them, so the numbers stay valid.
    Answer(0);
    Answer(1);
    EXPECT_TRUE(player->HasHandlers("TransfigurationModel") && player->HasHandlers("EnchantLevel"));
    EXPECT_TRUE(BindPropManager::IsHaveBind(npc->Ident) && BindPropManager::IsHaveBind(player->Ident));

    // Copied because the units, and their idents with them, are gone after the teardown.
    const ObjID npcId = npc->Ident, playerId = player->Ident;
    npc->DestroyObject();
    player->DestroyObject();
    EXPECT_FALSE(BindPropManager::IsHaveBind(npcId));
    EXPECT_FALSE(BindPropManager::IsHaveBind(playerId));
    EXPECT_EQ(BindPropManager::BoundCount(), boundBefore);
}

// Ten thousand units that come and go reuse one model and leave no holder, binding or model behind.
TEST_F(UnitLifecycle, ManyUnitsComingAndGoingLeaveNothingBehind) {
    for (uint32_t ident = 1; ident <= 10000; ++ident) {
        const Ref<NpcObject> npc = Bind<NpcObject>(NpcData("20001"), ident);
        npc->CreateObject();
        // Only the first unit gets an answer. From the second on, CreateObject has to find the
        // returned model in the pool before it returns, or the next line ends the test at that
        // ident.
        if (ident == 1) Answer(0);
        ASSERT_TRUE(npc->ModelObject) << ident;
        npc->DestroyObject();
        if (ident % 100 == 0) Step();
    }
    // One model load; each NPC also asks for its lock-on marker, which this shelf never answers.
    const auto models = std::count_if(mLoads->requests.begin(), mLoads->requests.end(), [](const auto& request) {
        return request.path.find("Prefab/Effect/Common/target") == std::string::npos;
    });
    EXPECT_EQ(models, 1);
    EXPECT_EQ(BindPropManager::BoundCount(), 0);
    for (const Shared<VisualObject>& holder : mHolders->mVisualObjects) {
        ASSERT_FALSE(holder->mActive());
        ASSERT_FALSE(holder->mVisualObject->GetComponent<IUnitObject>());
        // The model has to leave its holder on the way to the pool, so no child may remain.
        ASSERT_EQ(holder->mVisualObject->Transform()->ChildCount(), 0);
    }
}

TEST_F(UnitLifecycle, ADropUnitJumpsOutUntilItsTeardown) {
    const Ref<NpcObject> drop = Bind<NpcObject>(NpcData("20001", "GroupPKGatherNpc"), 30);
    // Set before creation, so that the position check below can tell whether the jump has moved
    // the unit.
    drop->Object()->Transform()->SetPosition({4, 0, 4});
    drop->CreateObject();
    Answer(0);
    // The jump sits on the unit's holder and not on its model.
    const Ref<DropJumpOut> jump = drop->Object()->GetComponent<DropJumpOut>();
    ASSERT_TRUE(jump);
    EXPECT_EQ(jump->DropType(), DropJumpOut::DorpNpcType::P15V15Drop);
    // Without its master in view it stays where it is.
    EXPECT_EQ(drop->Position(), Vector3(4, 0, 4));
    drop->DestroyObject();
    // The jump is checked after a step, so its removal may take until then.
    Step();
    EXPECT_FALSE(jump);
}

TEST_F(UnitLifecycle, WaitingLinksRunOnceTheModelIsReady) {
    const Ref<NpcObject> npc = Bind<NpcObject>(NpcData("20001"), 22);
    int own = 0, reverse = 0;
    npc->linkObj = MakeShared<LinkNpcManager>();
    npc->linkListener.Add([&own] { ++own; });
    npc->linkToListener.Add([&reverse] { ++reverse; });
    // Called by hand while the link has not started: the listener has to stay waiting, neither run
    // nor lost.
    npc->OnCreateCallback();
    EXPECT_EQ(own, 0);
    npc->linkObj->linkState = LinkNpcManager::LinkState::START;
    npc->CreateObject();
    Answer(0);
    // With the link at START, the arriving model runs linkListener once, while linkToListener does
    // not run at all.
    EXPECT_EQ(own, 1);
    EXPECT_EQ(reverse, 0);
}

// A pooled model still carries its disabled components, which serve the next unit.
TEST_F(UnitLifecycle, APooledModelsComponentsServeTheNextUnit) {
    const Ref<NpcObject> first = Bind<NpcObject>(NpcData("20001"), 11);
    first->CreateObject();
    Answer(0);
    first->AddSkillBase();
    const Ref<SkillComponent> skill = first->SkillComponent;
    first->DestroyObject();
    EXPECT_FALSE(skill->Enabled());

    const Ref<NpcObject> second = Bind<NpcObject>(NpcData("20001"), 12);
    second->CreateObject();
    second->AddSkillBase();
    // The component found on the reused model is taken over instead of a second one being added.
    EXPECT_EQ(second->SkillComponent, skill);
    EXPECT_TRUE(skill->Enabled());
    // The component has to point to its new unit, or it would go on working for the one torn down.
    EXPECT_EQ(skill->UnitObject, Ref<IUnitObject>(second));
}

// Absurd server values are logged and left out; the next unit is made as usual.
TEST_F(UnitLifecycle, BadValuesFallBackWithoutTouchingOtherUnits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Shared<GameSceneObj> data = NpcData("20001");
    // One bad axis spoils the whole scale: although y and z are 2, the unit ends at (1, 1, 1) and
    // not at (1, 2, 2).
    SetFloat(*data, "sx", nan);
    SetFloat(*data, "sy", 2);
    SetFloat(*data, "sz", 2);
    SetFloat(*data, "MoveSpeed", nan);
    // Text where a number is read, so Job stays 0.
    SetString(*data, "Job", "warrior");
    const Ref<NpcObject> bad = Bind<NpcObject>(data, 13);
    bad->CreateObject();
    Answer(0);
    bad->AddMoveBase();
    EXPECT_EQ(bad->Scale(), Vector3(1, 1, 1));
    EXPECT_EQ(bad->ChangeResourceScale, Vector3(1, 1, 1));
    ASSERT_TRUE(bad->MoveComponent);
    EXPECT_EQ(bad->MoveComponent->mSpeed, 0);
    EXPECT_EQ(bad->Job, 0);

    const Shared<GameSceneObj> fine = NpcData("20001");
    SetFloat(*fine, "MoveSpeed", 5);
    const Ref<NpcObject> good = Bind<NpcObject>(fine, 14);
    good->CreateObject();
    Answer(1);
    good->AddMoveBase();
    EXPECT_EQ(good->MoveComponent->mSpeed, 5);
}

// The rows below are filled in by position, so the order of these flags must match theirs. The
// first row, for instance, reads as animator yes, skill no, fight yes.
struct FilterCase {
    const char* script;
    bool animator, skill, fight, move, weapon, fsm, scriptAnim, buff, attachment;
};

TEST_F(UnitLifecycle, AnNpcsScriptChoosesItsComponents) {
    const FilterCase cases[] = {
        {"EventNpc", true, false, true, true, false, true, false, true, false},
        {"WorldWarFlag", false, false, false, false, false, false, false, true, false},
        {"MapNpc", false, true, true, true, true, true, true, true, true},
        {"NoSuchScript", false, false, false, false, false, false, false, false, false},
    };
    uint32_t ident = 100;
    for (const FilterCase& expected : cases) {
        const Ref<NpcObject> npc = Bind<NpcObject>(NpcData("20001", expected.script), ++ident);
        npc->CreateObject();
        // The model request of this round is the last one made, whatever earlier rounds have left
        // in the list.
        Answer(mLoads->requests.size() - 1);
        npc->AddBuffBase();
        // Calls each adder on the unit regardless of its script, so a component that is missing
        // afterwards was refused by the unit itself. The animator has no adder here, as it comes
        // with the model.
        for (auto add : {&IUnitObject::AddSkillBase, &IUnitObject::AddFightBase, &IUnitObject::AddMoveBase,
                         &IUnitObject::AddWeaponBase, &IUnitObject::AddFSMBase, &IUnitObject::AddScriptAnimBase,
                         &IUnitObject::AddAttachmentBase}) {
            (npc.Get()->*add)();
        }
        EXPECT_EQ(bool(npc->AnimatorComponent), expected.animator) << expected.script;
        EXPECT_EQ(bool(npc->SkillComponent), expected.skill) << expected.script;
        EXPECT_EQ(bool(npc->FightComponent), expected.fight) << expected.script;
        EXPECT_EQ(bool(npc->MoveComponent), expected.move) << expected.script;
        EXPECT_EQ(bool(npc->WeaponComponent), expected.weapon) << expected.script;
        EXPECT_EQ(bool(npc->FSMComponent), expected.fsm) << expected.script;
        EXPECT_EQ(bool(npc->ScriptAnimCompnent), expected.scriptAnim) << expected.script;
        EXPECT_EQ(bool(npc->BuffComponent), expected.buff) << expected.script;
        EXPECT_EQ(bool(npc->AttachmentComponent), expected.attachment) << expected.script;
    }
}

TEST_F(UnitLifecycle, AClientLocalUnitAlwaysGetsAnimatorAndMover) {
    // This script denies an ordinary NPC both animator and mover, as the table in the test above
    // shows. The local kind gets them anyway, while its skill component is still refused.
    const Ref<LocalUnitObject> local = Bind<LocalUnitObject>(NpcData("20001", "WorldWarFlag"), 200);
    local->CreateObject();
    Answer(0);
    local->AddMoveBase();
    local->AddSkillBase();
    EXPECT_TRUE(local->AnimatorComponent && local->MoveComponent);
    EXPECT_FALSE(local->SkillComponent);
}

TEST_F(UnitLifecycle, OnlyTheLocalPlayersModelListens) {
    const Ref<RoleObject> role = Bind<RoleObject>(NpcData("10010001"), 1);
    // The model is set directly, so no load has to be answered.
    role->ModelObject = SceneObject::Create("Model", role->Object()->Transform());
    role->AddAudioListener();
    EXPECT_TRUE(role->ModelObject->GetComponent<AudioListener>());

    const Ref<PlayerObject> player = Bind<PlayerObject>(NpcData("10010001"), 2);
    player->CreateObject();
    Answer(0);
    // Puts a listener on another player's model. AddAudioListener has to take it away there, where
    // for the local player it adds one.
    player->ModelObject->AddComponent<AudioListener>();
    player->AddAudioListener();
    Step();
    EXPECT_FALSE(player->ModelObject->GetComponent<AudioListener>());
}

TEST_F(UnitLifecycle, ACharacterControllerComesBackAsItWas) {
    const Ref<NpcObject> npc = Bind<NpcObject>(NpcData("20001"), 300);
    npc->CreateObject();
    Answer(0);
    npc->AddMoveBase();
    const Ref<CharacterController> controller = npc->Object()->AddComponent<CharacterController>();
    controller->SetRadius(0.4f);
    npc->MoveComponent->CharacterCtrl = controller;
    npc->SetCharacterCtrl(false, 1.5f);
    EXPECT_FLOAT_EQ(controller->Radius(), 1.5f);
    // True restores the radius of 0.4 that was there before the change; the 9 passed along is
    // ignored.
    npc->SetCharacterCtrl(true, 9.f);
    EXPECT_FLOAT_EQ(controller->Radius(), 0.4f);
}

TEST_F(UnitLifecycle, HidingAModelMovesItToTheHiddenLayerAndBack) {
    const Ref<PlayerObject> player = Bind<PlayerObject>(NpcData("10010001"), 400);
    player->CreateObject();
    Answer(0);
    EXPECT_EQ(player->Layer, Layers::kPlayer);
    player->ShowModel(false);
    EXPECT_FALSE(player->SelfVisible);
    EXPECT_EQ(player->ModelObject->Layer(), Layers::kInvisible);
    // The bones change layer together with the root, so no part of the model stays visible.
    EXPECT_EQ(player->HeadPoint->Object()->Layer(), Layers::kInvisible);
    player->ShowModel(true);
    EXPECT_EQ(player->ModelObject->Layer(), Layers::kPlayer);
}

TEST_F(UnitLifecycle, ModelsGoToTheLayerThatTheirStateAsks) {
    const Ref<NpcObject> npc = Bind<NpcObject>(NpcData("20001"), 500);
    npc->CreateObject();
    Answer(0);
    const Ref<SceneObject> model = npc->ModelObject;
    // A false state hides the model whatever the type. With a true state, type 2 gives the NPC
    // layer, while 0 and 1 give the player layer. The first entry spells out the tuple type for
    // the others.
    for (const auto& [state, layerType, layer] : {std::tuple{false, 1, Layers::kInvisible},
                                                  {true, 1, Layers::kPlayer},
                                                  {true, 0, Layers::kPlayer},
                                                  {true, 2, Layers::kNpc}}) {
        npc->SetModelActive(state, layerType);
        EXPECT_EQ(model->Layer(), layer) << state << layerType;
    }
    // Puts the model on a wrong layer first, so that SetModelLayer has something to correct.
    GameTools::SetLayer(model->Transform(), Layers::kPlayer);
    npc->SetModelLayer();
    EXPECT_EQ(model->Layer(), Layers::kNpc);
}

TEST_F(UnitLifecycle, TheLocalPlayerIsMasterOfWhatItSummons) {
    const Ref<UnitObjectManager> units = Spawn<UnitObjectManager>("Units");
    const Ref<NpcObject> summon = Bind<NpcObject>(NpcData("20001"), 600);
    // Neither a local player nor a master is known yet, so the answer is no.
    EXPECT_FALSE(summon->MasterRole());
    const Ref<RoleObject> role = Bind<RoleObject>(NpcData("10010001"), 601);
    units->mRoleObject = role;
    Var master;
    master.SetObject(role->Ident);
    summon->DataObject->UpdateProperty("MasterID", master);
    EXPECT_TRUE(summon->MasterRole());
    // No longer the role's ident, 601. The answer follows the property at once, so it is not kept
    // from the earlier call.
    master.SetObject(ObjID(999, 1));
    summon->DataObject->UpdateProperty("MasterID", master);
    EXPECT_FALSE(summon->MasterRole());
}

}  // namespace
}  // namespace kage
