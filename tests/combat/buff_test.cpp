// One buff object: the class of each type, the free list, its effects and their budget, late effect instances, and
// its texts.
#include <typeinfo>

#include "buff_fixture.h"
#include "combat/buff_kinds.h"
#include "combat/buff_screen_kinds.h"
#include "combat/buff_text.h"
#include "common/global_data.h"
#include "engine/core/engine.h"
#include "game_tools/game_tools.h"

namespace kage {
namespace {

// Follows single buff objects from the factory through refreshes to the free list. The clock is
// synced before any buff is made.
class BuffObjectTest : public BuffTest {
protected:
    BuffObjectTest() { SyncClock(); }

    // The live instances of an effect row under the unit.
    static int Showing(const Ref<IUnitObject>& unit, int effectId) {
        int count = 0;
        // An instance counts when it is active, was sent by this unit and has a name ending in the
        // id. The suffix test is enough for ids 501 to 503, but an id such as 1501 would also
        // match 501.
        for (const Ref<ISkillEffect>& effect : SceneObject::FindComponents<ISkillEffect>()) {
            count += effect->Object()->ActiveInHierarchy() && effect->Sender() == unit &&
                     effect->Object()->Name().ends_with(std::to_string(effectId));
        }
        return count;
    }
    // Passes on the factory's null for an id or type that makes no buff. Otherwise the length and
    // the layer are set before the buff joins the unit's list.
    Shared<IBuff> Make(const Ref<IUnitObject>& unit, int64_t configId, int64_t uid, int lay = 1) {
        const Shared<IBuff> buff = IBuff::CreateBuff(uid, configId, unit);
        if (!buff) return nullptr;
        buff->ExcuteTime = buff->ContinueTime = 10;
        buff->SetLay(lay);
        unit->BuffComponent->AddBuff(buff);
        return buff;
    }
    // Removal comes first because the pooled object can be handed out by the very next CreateBuff,
    // and it must not still stand in the old unit's list then.
    void Release(const Ref<IUnitObject>& unit, const Shared<IBuff>& buff) {
        unit->BuffComponent->GetAllBuffList()->Remove(buff);
        mEffects->PoolIBuff(buff);
    }
};

TEST_F(BuffObjectTest, EachTypeMakesItsClass) {
    // A null entry means that the factory makes nothing, as for type 2 and for the values -1 and
    // 20 on either side of the range. Types without a class of their own are expected as plain
    // IBuff.
    const std::pair<BuffType, const std::type_info*> table[] = {
        {BuffType_0, &typeid(IBuff)},
        {BuffType_1, &typeid(BuffNineAura)},
        {BuffType_2, nullptr},
        {BuffType_3, &typeid(BuffDirectRevert)},
        {BuffType_4, &typeid(BuffColorGray)},
        {BuffType_5, &typeid(IBuff)},
        {BuffType_6, &typeid(BuffFerret)},
        {BuffType_7, &typeid(BuffYOffset)},
        {BuffType_8, &typeid(BuffEffectAdd)},
        {BuffType_9, &typeid(IBuff)},
        {BuffType_10, &typeid(BuffFear)},
        {BuffType_11, &typeid(IBuff)},
        {BuffType_12, &typeid(BuffStone)},
        {BuffType_13, &typeid(IBuff)},
        {BuffType_14, &typeid(IBuff)},
        {BuffType_15, &typeid(BuffBlackCamera)},
        {BuffType_16, &typeid(BuffRoleInvisible)},
        {BuffType_17, &typeid(BuffRoleDuel)},
        {BuffType_18, &typeid(BuffWillLock)},
        {BuffType_19, &typeid(BuffGreySkill)},
        {static_cast<BuffType>(20), nullptr},
        {static_cast<BuffType>(-1), nullptr},
    };
    const Ref<NpcObject> npc = BuffUnit<NpcObject>("Npc", {2, 1});
    for (const auto& [type, expected] : table) {
        // The ids run from 999 for type -1 to 1020 for type 20, so no case overwrites the row of
        // another.
        BuffRow(1000 + type, type);
        const Shared<IBuff> buff = IBuff::CreateBuff(1, 1000 + type, npc);
        if (!expected) {
            EXPECT_FALSE(buff) << type;
            continue;
        }
        ASSERT_TRUE(buff) << type;
        // typeid of the dereferenced pointer gives the class of the object itself, so a derived
        // class returned where plain IBuff is expected would fail here.
        EXPECT_EQ(typeid(*buff), *expected) << type;
        EXPECT_EQ(buff->mBuffType, type);
        mEffects->PoolIBuff(buff);
    }
    EXPECT_FALSE(IBuff::CreateBuff(1, 4242, npc));
    EXPECT_TRUE(mLog.Contains("buff data null:"));
}

TEST_F(BuffObjectTest, PoolingTwiceEndsTheBuffOnceAndTheFactoryTakesItBack) {
    Listen(ClientEventDefine::BuffWillLockDel);
    BuffRow(18, BuffType_18);
    const Ref<NpcObject> npc = BuffUnit<NpcObject>("Npc", {2, 1});
    const Shared<IBuff> buff = IBuff::CreateBuff(1, 18, npc);
    mEffects->PoolIBuff(buff);
    // The second call must neither run the end again nor list the object twice. Listed twice, it
    // could be handed to two buffs at once.
    mEffects->PoolIBuff(buff);
    EXPECT_EQ(RaisedCount(ClientEventDefine::BuffWillLockDel), 1);
    EXPECT_EQ(mEffects->PooledBuffCount(), 1);
    EXPECT_EQ(buff->mBuffId, 0);
    EXPECT_FALSE(buff->UnitObject);

    // The free list is keyed closely enough that the same object returns for the same type. It
    // comes back with the pooled mark cleared and the new uid in mUnitId.
    const Shared<IBuff> again = IBuff::CreateBuff(2, 18, npc);
    EXPECT_EQ(again, buff);
    EXPECT_FALSE(again->IsPooled());
    EXPECT_EQ(again->mUnitId, 2);
    EXPECT_EQ(mEffects->PooledBuffCount(), 0);
}

TEST_F(BuffObjectTest, RefreshesShowOneSetOfEffectsAndTypeNineItsLayer) {
    BuffRow(100, BuffType_0, "501,502");
    BuffRow(109, BuffType_9, "501,502,503");
    const Ref<NpcObject> npc = BuffUnit<NpcObject>("Npc", {2, 1});
    const Shared<IBuff> plain = Make(npc, 100, 1);
    // The layer goes through 1, 2 and 3, and each refresh has to replace the two effects of the
    // one before it; if they were added, the counts would grow with the refreshes.
    for (int refresh = 0; refresh < 3; ++refresh) plain->SetLay(refresh + 1);
    EXPECT_EQ(plain->EffectCount(), 2);
    EXPECT_EQ(Showing(npc, 501), 1);
    EXPECT_EQ(Showing(npc, 502), 1);

    // For type 9 the layer picks one id from the list by its place, counted from 1: layer 2 of
    // "501,502,503" shows 502. The plain buff shows 502 as well, hence two instances.
    const Shared<IBuff> layered = Make(npc, 109, 2, 2);
    EXPECT_EQ(layered->EffectCount(), 1);
    EXPECT_EQ(Showing(npc, 502), 2);
    // Layer 4 lies past the three ids and layer 0 before the first, so both show nothing. The one
    // 502 left afterwards belongs to the plain buff.
    for (int lay : {4, 0}) {
        layered->SetLay(lay);
        EXPECT_EQ(layered->EffectCount(), 0) << lay;
    }
    EXPECT_EQ(Showing(npc, 503), 0);
    EXPECT_EQ(Showing(npc, 502), 1) << "the old layer's effect went back";
}

TEST_F(BuffObjectTest, AHeavierBuffStopsLighterEffectsForGood) {
    BuffRow(100, BuffType_0, "501", 1);
    BuffRow(101, BuffType_0, "502", 5);
    const Ref<NpcObject> npc = BuffUnit<NpcObject>("Npc", {2, 1});
    const Shared<IBuff> light = Make(npc, 100, 1);
    // Weight 5 beats weight 1 on the same unit. The lighter buff lives on, but its BuffGo is gone,
    // and a later refresh must not load effects that nothing would hold.
    const Shared<IBuff> heavy = Make(npc, 101, 2);
    EXPECT_EQ(Showing(npc, 501), 0);
    EXPECT_FALSE(light->BuffGo);
    light->SetLay(2);
    EXPECT_EQ(Showing(npc, 501), 0) << "a refresh of a stopped buff plays nothing that no one would keep";
    EXPECT_EQ(heavy->EffectCount(), 1);
}

TEST_F(BuffObjectTest, TheBudgetCountsEachBuffOnceAndGetsItBackWithItsEffects) {
    // The cap is set to 3 for all three quality levels, so the result doesn't depend on the level
    // in use. The counter is static and is put back to 0 because earlier buffs may have moved it.
    GlobalData::HighBuffEffectMax = GlobalData::MidBuffEffectMax = GlobalData::LowBuffEffectMax = 3;
    IBuff::mCurrentBuffEffectIndex = 0;
    BuffRow(100, BuffType_0, "501")->mShowEffectMax = true;
    List<Shared<IBuff>> buffs;
    List<Ref<NpcObject>> npcs;
    for (int i = 0; i < 4; ++i) {
        npcs.Add(BuffUnit<NpcObject>("Npc", {uint32_t(10 + i), 1}));
        buffs.Add(Make(npcs[i], 100, i));
        // A refresh of a buff that already holds a place must not take a second one. Counted
        // twice, two buffs would use up the cap and the third would show nothing.
        buffs[i]->SetLay(1);
        mShelf->Deliver();
    }
    EXPECT_EQ(IBuff::mCurrentBuffEffectIndex, 3);
    EXPECT_EQ(buffs[3]->EffectCount(), 0);
    // Ending one buff moves the counter from 3 to 2. The fourth buff, refused so far, then gets
    // its effect at its next refresh and the counter is back at 3.
    mEffects->PoolIBuff(buffs[0]);
    EXPECT_EQ(IBuff::mCurrentBuffEffectIndex, 2);
    buffs[3]->SetLay(1);
    EXPECT_EQ(buffs[3]->EffectCount(), 1);
    EXPECT_EQ(IBuff::mCurrentBuffEffectIndex, 3);

    const Ref<RoleObject> role = BuffUnit<RoleObject>("Role", {1, 1});
    EXPECT_EQ(Make(role, 100, 9)->EffectCount(), 1) << "the local player's buffs are not counted";
    EXPECT_EQ(IBuff::mCurrentBuffEffectIndex, 3);
}

TEST_F(BuffObjectTest, AnInstanceThatArrivesForAnEndedUseGoesBackToThePool) {
    mShelf->later = true;
    BuffRow(100, BuffType_0, "501");
    const Ref<NpcObject> npc = BuffUnit<NpcObject>("Npc", {2, 1});
    const Shared<IBuff> first = Make(npc, 100, 1);
    EXPECT_EQ(first->EffectCount(), 0);
    // The load asked for by the first buff is still waiting when that buff ends, so its instance
    // will arrive for a use that is over.
    Release(npc, first);
    // The same object serves the next buff of its class within the same frame.
    const Shared<IBuff> second = Make(npc, 100, 2);
    ASSERT_EQ(second, first);
    // Two loads complete here for one and the same object. Comparing pointers can't tell them
    // apart, so the arrival has to be checked against the use that asked for it.
    mShelf->Deliver();
    EXPECT_EQ(second->EffectCount(), 1) << "only its own instance";
    EXPECT_EQ(Showing(npc, 501), 1);

    Release(npc, second);
    EXPECT_EQ(Showing(npc, 501), 0);
    EXPECT_TRUE(SceneObject::FindComponents<ISkillEffect>().IsEmpty());
}

TEST_F(BuffObjectTest, AnInstanceOfAnEarlierRefreshIsNotKeptBesideTheNewOne) {
    mShelf->later = true;
    BuffRow(100, BuffType_0, "501");
    const Ref<NpcObject> npc = BuffUnit<NpcObject>("Npc", {2, 1});
    const Shared<IBuff> buff = Make(npc, 100, 1);
    // Together with the one in Make, three loads are waiting when Deliver runs. The instances of
    // layers 1 and 2 are out of date by then and just the last is kept.
    buff->SetLay(2);
    buff->SetLay(3);
    mShelf->Deliver();
    EXPECT_EQ(buff->EffectCount(), 1);
    EXPECT_EQ(Showing(npc, 501), 1);
}

TEST_F(BuffObjectTest, TheDescriptionTakesItsValueOnceAndTheTimeReads) {
    const Shared<BuffInfo> row = BuffRow(100, BuffType_0);
    row->mDesc = "Adds {0} [b]attack[/b] {1}";
    const Ref<NpcObject> npc = BuffUnit<NpcObject>("Npc", {2, 1});
    const Shared<IBuff> buff = IBuff::CreateBuff(1, 100, npc);
    buff->BuffValue = 12.5f;
    buff->Show();
    EXPECT_THAT(buff->BuffDesc, testing::HasSubstr("12.5"));
    EXPECT_THAT(buff->BuffDesc, testing::HasSubstr("<b>"));
    // The first value has replaced {0} in the text itself, so a later value finds no placeholder
    // and 12.5 stays on show.
    buff->SetValue(3);
    EXPECT_THAT(buff->BuffDesc, testing::HasSubstr("12.5")) << "the placeholder is used up";

    // 75.3 s is shown in the clock format after rounding up to 76. The cases of 60 s and less show
    // one decimal, so 60.0 is still on the decimal side and 42.27 becomes 42.3.
    const std::pair<float, std::string> times[] = {
        {75.3f, GameTools::GetTimeFormatHMS(76)}, {42.27f, "42.3"}, {60.0f, "60.0"}, {0.0f, "0.0"}};
    for (const auto& [seconds, shows] : times) {
        buff->ExcuteTime = seconds;
        EXPECT_THAT(buff->GetTimeStr(), testing::HasSubstr(shows)) << seconds;
    }
}

TEST_F(BuffObjectTest, TheTablesSmallTextsReadMissingPiecesAsZero) {
    const std::pair<std::string, std::array<int, 4>> fades[] = {
        {"10,20,30,200", {10, 20, 30, 200}}, {"10,20", {10, 20, 0, 0}}, {"", {0, 0, 0, 0}}, {"a,5,,7", {0, 5, 0, 7}}};
    for (const auto& [text, expected] : fades) {
        const BlackCameraFade fade = ParseBlackCamera(text);
        EXPECT_EQ((std::array{fade.fadeIn, fade.fadeOut, fade.stay, fade.endValue}), expected) << text;
    }
    // An unreadable or empty id stays in the list as 0, which keeps the later ids at their places;
    // the layer of type 9 counts by place. Head texts have no such need and lose their empty
    // pieces.
    EXPECT_THAT(ParseEffectIds("501,x,,502"), testing::ElementsAre(501, 0, 0, 502));
    EXPECT_THAT(SplitHeadTexts("Up,,Down"), testing::ElementsAre("Up", "Down"));

    Engine::SetTargetFrameRate(30);
    // At 30 frames a second 2.5 s make 75 frames, and a negative length gives 0 rather than a
    // negative count.
    EXPECT_EQ(BuffColorGray::GrayFrames(2.5f), 75);
    EXPECT_EQ(BuffColorGray::GrayFrames(-1), 0);
}

}  // namespace
}  // namespace kage
