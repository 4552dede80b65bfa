// The target frames: which frame a lock or a selection shows, what fills it, the buff row and the tap.
#include "screens/combat/main_fight_panel.h"

#include <gmock/gmock.h>

#include "combat/buff.h"
#include "combat/buff_component.h"
#include "common/client_event_define.h"
#include "config/core/text_data.h"
#include "config/world/npc_data.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text_label.h"
#include "engine/render/texture.h"
#include "panel_fixture.h"
#include "support/game/recording_sender.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_tweens.h"
#include "unit/registry/registry_fixture.h"

namespace kage {
namespace {

using Events = ClientEventDefine;
using Units = UnitObjectManager;

constexpr int64_t kNpcConfig = 100;

// Builds the panel's object tree by hand, opens the panel on it and puts units into the registry
// for it to show. Tests act through two channels the panel reads together: the role's mLockTarget
// and the events that carry a unit's id.
class TargetFrames : public WithCanvas<RegistryTest> {
protected:
    TargetFrames() {
        ArriveOwn();
        mRole = mUnits->mRoleObject;
        const auto row = MakeShared<NpcItem>();
        row->ID = kNpcConfig;
        row->NpcType = 3;
        NpcData::mNpcDic.Set(kNpcConfig, row);

        const Ref<SceneObject> root = SceneObject::Create("MainFightPanel", mCanvas->Transform());
        // The paths are the ones the panel looks its widgets up by, so they must match it letter
        // for letter and exist before Open. The kinds matter as well: images here, labels in the
        // next loop.
        for (const char* path : {"OtherPlayerInfo",
                                 "OtherPlayerInfo/Icon",
                                 "OtherPlayerInfo/Hp/HpFill",
                                 "OtherPlayerInfo/Mp/MpFill",
                                 "OtherPlayerInfo/Will/WillFill",
                                 "OtherPlayerInfo/Hp/Shield1",
                                 "OtherPlayerInfo/Hp/Shield2",
                                 "EnemyBuff",
                                 "Enemy/EnemyHp/EnemyHpFill",
                                 "Enemy/EnemyHp/Shield1",
                                 "Enemy/EnemyHp/Shield2",
                                 "Enemy/EnemyWill/EnemyWillFill",
                                 "Enemy/EnemyWill/EnemyWillFillLock",
                                 "Enemy/EnemyIcon",
                                 "HudBoss/EnemyHp/EnemyHpFill",
                                 "HudBoss/EnemyHp/Shield1",
                                 "HudBoss/EnemyHp/Shield2",
                                 "HudBoss/EnemyWill/EnemyWillFill",
                                 "HudBoss/EnemyWill/EnemyWillFillLock",
                                 "HudBoss/EnemyIcon",
                                 "HudBoss/Image",
                                 "HudBoss/Image/stdi"})
            Put<Image>(root, std::string("content/LT/") + path);
        for (const char* path :
             {"OtherPlayerInfo/Name", "OtherPlayerInfo/Hp/HpText", "OtherPlayerInfo/Mp/MpText", "OtherPlayerInfo/Level",
              "Enemy/EnemyName", "Enemy/EnemyHp/EnemyHpText", "Enemy/EnemyLevel", "Enemy/EnemyWill/EnemyWillText",
              "HudBoss/EnemyName", "HudBoss/EnemyHp/EnemyHpText", "HudBoss/EnemyLevel",
              "HudBoss/EnemyWill/EnemyWillText", "HudBoss/Image/Text"})
            Put<TextLabel>(root, std::string("content/LT/") + path);
        for (int slot = 0; slot < MainFightPanel::kBuffSlots; ++slot) {
            const std::string item = "content/LT/EnemyBuff/BuffItem" + std::to_string(slot);
            Put<Image>(root, item + "/_Icon");
            Put<GUIImageLoader>(root, item + "/_Icon");
            Put<Image>(root, item + "/_CD");
            Put<GUITweenFill>(root, item + "/_CD");
            Put<TextLabel>(root, item + "/_Layer");
        }
        At(root, "content/LT/BuffDescBg");
        mPanel = Open<MainFightPanel>(root);
    }
    // The NPC table and the picture cache are static and would outlive the fixture, so rows and
    // sprites of one test would reach the next.
    ~TargetFrames() override {
        NpcData::mNpcDic.Clear();
        GUIImageLoader::UnLoad();
    }

    // The properties are set before Arrive so that the unit starts with them. EnemyType is written
    // straight onto the finished unit and must be there before Lock makes the panel choose a frame
    // by it: 3 gives the boss frame, 0 the common one. The defaults, 500 hp of 1000, give half a
    // bar.
    Ref<IUnitObject> ArriveNpc(uint32_t n, int enemyType = 0, int64_t hp = 500, int64_t maxHp = 1000,
                               std::string_view script = "FunctionNpc") {
        const Shared<GameSceneObj> object = Object(Id(n), Units::UnitObjectType_Npc, script, kNpcConfig);
        Set(*object, "Hp", Var(VarType::Int64, hp));
        Set(*object, "MaxHp", Var(VarType::Int64, maxHp));
        Set(*object, "MaxHpAdd", Var(VarType::Int64, int64_t{0}));
        Set(*object, "Level", Var(VarType::Int, 12));
        Arrive(Id(n));
        mUnits->AddObj(Id(n));
        const Ref<IUnitObject> unit = mUnits->FindUnitObject(Id(n));
        unit->EnemyType = enemyType;
        GiveBuffs(unit);
        return unit;
    }
    // Does nothing for a unit that has a component already, so it can follow any way of creating
    // one. UnitObject is set before Init so that Init can use it.
    static void GiveBuffs(const Ref<IUnitObject>& unit) {
        if (unit->BuffComponent) return;
        unit->BuffComponent = unit->Object()->AddComponent<BuffComponent>();
        unit->BuffComponent->UnitObject = unit;
        unit->BuffComponent->Init();
    }
    // The sprite is cached under the full Textures/Buff/ path while the buff holds only the bare
    // icon name, so id 7 is cached as Textures/Buff/icon7 and names icon7. Caching it first means
    // the picture is at hand once the row is drawn.
    static void AddBuff(const Ref<IUnitObject>& unit, int64_t id, int lay) {
        GUIImageLoader::AddCache("Textures/Buff/icon" + std::to_string(id),
                                 Sprite::Create(MakeShared<Texture>(8, 8), {0, 0, 8, 8}));
        const auto buff = MakeShared<IBuff>();
        buff->mUnitId = id;
        buff->mShowUI = true;
        buff->mIcon = "icon" + std::to_string(id);
        buff->SetLay(lay);
        unit->BuffComponent->AddBuff(buff);
    }
    // The target is stored before the event goes out because the panel reads the role's
    // mLockTarget as well as the id it is sent. A null unit sends an empty id, which clears the
    // frames.
    void Lock(const Ref<IUnitObject>& unit) {
        mRole->mLockTarget = unit;
        mEvents->DispatchEvent(Events::MainPanel_LockTarget, Any::Of(unit ? unit->Ident : ObjID{}));
    }
    bool Shown(const Ref<SceneObject>& object) const { return object && object->ActiveSelf(); }
    bool Shown(const Ref<Image>& image) const { return image && image->Object()->ActiveSelf(); }

    Ref<RoleObject> mRole;
    Ref<MainFightPanel> mPanel;
};

TEST_F(TargetFrames, AnEnemyShowsItsFrameWithItsHpAndShields) {
    const Ref<IUnitObject> wolf = ArriveNpc(2);
    Lock(wolf);
    EXPECT_TRUE(Shown(mPanel->mEnemyIma));
    EXPECT_FALSE(Shown(mPanel->mHudBossIma));
    EXPECT_FALSE(Shown(mPanel->mOtherPlayerIma));
    EXPECT_EQ(mPanel->mEnemyHpTextTex->Text(), "500/1000");
    EXPECT_FLOAT_EQ(mPanel->mEnemyHpFillIma->FillAmount(), 0.5f);
    EXPECT_EQ(mPanel->mEnemyLevelTex->Text(), "12");
    EXPECT_EQ(mRole->LookIdent(), wolf->Ident);

    // The null id hides every frame and both markers.
    Lock(nullptr);
    EXPECT_FALSE(Shown(mPanel->mEnemyIma));
    EXPECT_FALSE(Shown(mPanel->mEnemyBuffIma));
    EXPECT_FALSE(Shown(mPanel->mEnemyWillFillLockIma));
    EXPECT_FALSE(Shown(mPanel->mHudBossWillFillLockIma));
}

// The name holds a comma, a percent sign and colour markup, and is compared with what GetText
// makes of it rather than with the raw entry. The StartsWith check rules out a match between two
// empty strings.
TEST_F(TargetFrames, AConvoysLordIsNamedAsALabelShowsText) {
    TextData::mTextDic.Set("ConvoyLord19", "Lord Kenji, 100% [color=#FFD700]loyal[-]");
    Lock(ArriveNpc(2, 0, 500, 1000, "ConvoyNpc"));
    EXPECT_EQ(mPanel->mEnemyNameTex->Text(), TextData::GetText("ConvoyLord19"));
    EXPECT_THAT(mPanel->mEnemyNameTex->Text(), testing::StartsWith("Lord Kenji, 100% "));
    // The fixture's destructor does not empty this table, so the test has to.
    TextData::mTextDic.Clear();
}

// Locking writes the total as it stands, 40/0, with a full bar; the hp message puts 1 in place of
// a zero total, hence 40/1. The shield message has no share to show and leaves the shield hidden.
TEST_F(TargetFrames, ATotalOfZeroNeverDividesByZero) {
    const Ref<IUnitObject> wolf = ArriveNpc(2, 0, 40, 0);
    Lock(wolf);
    EXPECT_EQ(mPanel->mEnemyHpTextTex->Text(), "40/0");
    EXPECT_FLOAT_EQ(mPanel->mEnemyHpFillIma->FillAmount(), 1);
    mEvents->DispatchEvent(Events::MainPanel_NpcHpMsg, Any::Of(wolf->Ident));
    EXPECT_EQ(mPanel->mEnemyHpTextTex->Text(), "40/1");
    mEvents->DispatchEvent(Events::Shield_Change, Any::Of(wolf->Ident));
    EXPECT_FALSE(Shown(mPanel->mEnemyShield1FillIma));
}

TEST_F(TargetFrames, ABossTakesTheBossFrameOnlyWhileItIsTheLockTarget) {
    const Ref<IUnitObject> boss = ArriveNpc(3, 3);
    Lock(boss);
    EXPECT_TRUE(Shown(mPanel->mHudBossIma));
    EXPECT_FALSE(Shown(mPanel->mEnemyIma));
    EXPECT_FALSE(Shown(mPanel->mBossHatebackma));
    EXPECT_EQ(mPanel->mHudBossHpTextTex->Text(), "500/1000");

    mEvents->DispatchEvent(Events::ShowHatePercent, Any(0.45f));
    EXPECT_TRUE(Shown(mPanel->mBossHatebackma));
    EXPECT_EQ(mPanel->mBossHateTex->Text(), "45%");
    mEvents->DispatchEvent(Events::ShowHatePercent, Any(0.0f));
    EXPECT_FALSE(Shown(mPanel->mBossHatebackma));

    // Without a lock target the decisions that need its kind change nothing, and nothing throws.
    mRole->mLockTarget = nullptr;
    // The target was cleared without an event, so the boss frame keeps its contents; the text is
    // kept here to show that none of the three events rewrites it.
    const std::string before = mPanel->mHudBossHpTextTex->Text();
    for (const uint16_t event : {Events::MainPanel_NpcHpMsg, Events::BuffWillLockDel, Events::BuffWillLockAdd})
        mEvents->DispatchEvent(event, Any::Of(boss->Ident));
    EXPECT_EQ(mPanel->mHudBossHpTextTex->Text(), before);
    EXPECT_FALSE(Shown(mPanel->mHudBossWillFillLockIma));
}

// Locking a player also records its id as the role's LockPlayerIdent, and locking an NPC must
// empty that again, or the role would still point at a player no frame shows.
TEST_F(TargetFrames, AnotherPlayerTakesItsOwnFrameUntilAnNpcIsLocked) {
    const Ref<IUnitObject> player = ArrivePlayer(4);
    GiveBuffs(player);
    Lock(player);
    EXPECT_TRUE(Shown(mPanel->mOtherPlayerIma));
    EXPECT_FALSE(Shown(mPanel->mEnemyIma));
    EXPECT_EQ(mRole->LockPlayerIdent(), player->Ident);

    Lock(ArriveNpc(2));
    EXPECT_FALSE(Shown(mPanel->mOtherPlayerIma));
    EXPECT_TRUE(Shown(mPanel->mEnemyIma));
    EXPECT_TRUE(mRole->LockPlayerIdent().IsNull());
}

TEST_F(TargetFrames, TheBuffRowShowsTwelveBuffsWithTheirStacks) {
    const Ref<IUnitObject> wolf = ArriveNpc(2);
    // Thirteen buffs are one more than the slots, so the last has no place. Only id 2 has two
    // stacks: its label reads 2, while a single stack leaves the label empty.
    for (int id = 1; id <= 13; ++id) AddBuff(wolf, id, id == 2 ? 2 : 1);
    Lock(wolf);
    mEvents->DispatchEvent(Events::MainPanel_NpcBuffChange, Any::Of(wolf->Ident));
    EXPECT_TRUE(Shown(mPanel->mEnemyBuffIma));
    for (int slot = 0; slot < MainFightPanel::kBuffSlots; ++slot) {
        const Ref<SceneTransform> item = mPanel->mOtherBuffArr.Get(slot)->Transform()->Parent();
        EXPECT_TRUE(item->Object()->ActiveSelf()) << slot;
        EXPECT_EQ(item->Object()->Name(), std::to_string(slot + 1));
    }
    EXPECT_THAT(mLog.Errors(), testing::IsEmpty());
    EXPECT_EQ(mPanel->mOtherBufflayerArr.Get(0)->Text(), "");
    EXPECT_EQ(mPanel->mOtherBufflayerArr.Get(1)->Text(), "2");

    // Fewer buffs hide the slots past them.
    mEvents->DispatchEvent(Events::MainPanel_NpcBuffChange, Any::Of(wolf->Ident));
    // GetAllBuffList hands out the component's own list, so clearing it here takes the buffs away;
    // the row is checked after the next event.
    wolf->BuffComponent->GetAllBuffList()->Clear();
    AddBuff(wolf, 20, 1);
    mEvents->DispatchEvent(Events::MainPanel_NpcBuffChange, Any::Of(wolf->Ident));
    EXPECT_TRUE(mPanel->mOtherBuffArr.Get(0)->Transform()->Parent()->Object()->ActiveSelf());
    EXPECT_FALSE(mPanel->mOtherBuffArr.Get(1)->Transform()->Parent()->Object()->ActiveSelf());
}

// The frame is filled by ShowOtherPlayerInfo here, without a lock. The same tap is made twice and
// only mbFightServer differs; ElementsAre demands exactly one message from the second.
TEST_F(TargetFrames, ATapOnTheOtherPlayersFrameAsksForItsTitleExceptOnAFightServer) {
    const Shared<RecordingSender> sender = RecordingSender::Install();
    const Ref<IUnitObject> player = ArrivePlayer(4);
    Set(*player->DataObject, "Name", Var(VarType::String, std::string("Ann")));
    mEvents->DispatchEvent(Events::ShowOtherPlayerInfo, Any::Of(player->Ident));
    mNet->mbFightServer = true;
    mPanel->OnClickOtherPlayerIma(nullptr);
    EXPECT_THAT(sender->TakeCustoms(), testing::IsEmpty());
    mNet->mbFightServer = false;
    mPanel->OnClickOtherPlayerIma(nullptr);
    EXPECT_THAT(sender->TakeCustoms(), testing::ElementsAre(testing::HasSubstr("885 2")));
}

TEST_F(TargetFrames, DestroyingTheViewRemovesItsListeners) {
    // Counted as a difference, since others may listen to the same event: exactly one listener,
    // the panel's own, has to go.
    const int before = mEvents->ListenerCount(Events::MainPanel_LockTarget);
    mPanel->OnDestroy();
    EXPECT_EQ(mEvents->ListenerCount(Events::MainPanel_LockTarget), before - 1);
}

}  // namespace
}  // namespace kage
