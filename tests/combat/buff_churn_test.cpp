// Ten thousand buffs added, refreshed and removed through the records while their owners come and go and their
// effects arrive late: afterwards no buff is in use, no effect instance plays, and the effect budget is whole.
#include "buff_fixture.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "unit/player/role_control_manager.h"

namespace kage {
namespace {

// Runs a long random mix of adding, refreshing and removing buffs on ten owner slots, with effect
// loads held back and delivered at random frames. Owners are destroyed along the way and replaced
// under new identities when their slot is next drawn. The test keeps a reference to each buff
// object it sees, so that after the last owner is gone and the last load has arrived it can check
// them one by one. The shared counters and the effect pool must then be back at rest.
constexpr int kBuffs = 10000;
constexpr int kOwners = 10;
constexpr int kPerFrame = 20;

class BuffChurnTest : public BuffTest {
protected:
    // Twelve rows with ids 1 to 12 mix the options by remainder, so they overlap in different
    // ways. Id 12, for example, gets effect 503, a weight of 0, mShowEffectMax and the extra
    // effect 501.
    BuffChurnTest() {
        SyncClock();
        const BuffType types[] = {BuffType_0,  BuffType_3,  BuffType_6,  BuffType_7,  BuffType_8,  BuffType_9,
                                  BuffType_10, BuffType_12, BuffType_16, BuffType_18, BuffType_19, BuffType_4};
        int64_t id = 0;
        for (BuffType type : types) {
            ++id;
            const Shared<BuffInfo> row = BuffRow(id, type, id % 2 ? "501,502" : "503", static_cast<int>(id % 3));
            row->mShowEffectMax = id % 3 == 0;
            row->mEffectAdd = id % 4 == 0 ? 501 : 0;
        }
        mConfigs = static_cast<int>(id);
    }

    // Returns the slot's unit or creates one. The serial rises with each creation, so a successor
    // in slot 3 is again (103, n) but with a new n, and nothing kept under the old identity can
    // match it. Slot 0 is the RoleObject, odd slots are NPCs and the other even ones are
    // PlayerObjects.
    Ref<IUnitObject> Owner(int index) {
        Ref<IUnitObject>& owner = mOwners[index];
        if (owner) return owner;
        const ObjID ident(static_cast<uint32_t>(100 + index), static_cast<uint32_t>(++mSerial));
        if (index == 0) {
            owner = BuffUnit<RoleObject>("Player", ident);
        } else if (index % 2) {
            owner = BuffUnit<NpcObject>("Npc", ident);
        } else {
            owner = BuffUnit<PlayerObject>("Other", ident);
        }
        return owner;
    }

    const Ref<RoleControlManager> mControl = Spawn<RoleControlManager>("Control");
    Ref<IUnitObject> mOwners[kOwners];
    int mSerial = 0;
    int mConfigs = 0;
    // Holds distinct buff objects, not additions: a pooled object used again is the same entry.
    // The shared references keep the objects readable after their owners are gone.
    List<Shared<IBuff>> mMade;
};

TEST_F(BuffChurnTest, LeavesNoBuffEffectOrBudgetBehind) {
    // A fixed seed makes each run take the same steps, so a failure can be repeated. The effect
    // counter is static and has to start from 0 for the check at the end to mean anything.
    Random::Seed(29);
    IBuff::mCurrentBuffEffectIndex = 0;
    mShelf->later = true;
    int64_t uid = 0;
    for (int added = 0; added < kBuffs;) {
        // The counter goes up for each step, also for removals, refreshes and steps that find an
        // empty record. 10000 steps at 20 a frame make 500 frames, and two of the four cases add a
        // buff.
        for (int i = 0; i < kPerFrame; ++i, ++added) {
            const Ref<IUnitObject> owner = Owner(Random::Range(0, kOwners));
            const Shared<GameRecord> record = RecordOf(owner, "buff_rec");
            switch (Random::Range(0, 4)) {
                case 0:
                    // An empty record has no row to draw, hence the check on the count first.
                    if (record->GetRowCount() > 0) RemoveBuffRow(owner, Random::Range(0, record->GetRowCount()));
                    break;
                case 1:
                    if (record->GetRowCount() > 0) {
                        const int row = Random::Range(0, record->GetRowCount());
                        record->SetValue(row, 6, Word(Random::Range(0, 4)));
                        // Writing the cell does not tell the component; the handler is called by
                        // hand, as for a change from the server. Column 6 is the layer, and 0 is
                        // among the values drawn.
                        owner->BuffComponent->on_record_single_grid("buff_rec", row, 6);
                    }
                    break;
                default:
                    AddBuffRow(owner, Random::Range(1, mConfigs + 1), ++uid, kNow + Random::Range(500, 20000),
                               Random::Range(0, 3));
                    for (const Shared<IBuff>& buff : *owner->BuffComponent->GetAllBuffList()) mMade.AddUnique(buff);
            }
        }
        // Loads pile up over frames, so some arrive after their buff has ended or its owner has
        // left.
        if (Random::Range(0, 3) == 0) mShelf->Deliver();
        if (Random::Range(0, 5) == 0) {
            const int index = Random::Range(0, kOwners);
            // An owner leaves in one of three ways: with its record cleared, with its component
            // cleared, or simply destroyed with its buffs still on it. The end state must be the
            // same for all three.
            if (Ref<IUnitObject>& leaving = mOwners[index]) {
                if (Random::Range(0, 4) == 0) {
                    RecordOf(leaving, "buff_rec")->ClearRow();
                    leaving->BuffComponent->on_record_clear("buff_rec");
                } else if (Random::Range(0, 2) == 0) {
                    leaving->BuffComponent->Clear();
                }
                SceneObject::Destroy(leaving->Object());
                leaving = nullptr;
            }
        }
        TickBuffs(mOwners[Random::Range(0, kOwners)], 1);
    }
    for (Ref<IUnitObject>& owner : mOwners) {
        if (owner) SceneObject::Destroy(owner->Object());
        owner = nullptr;
    }
    // The order matters: the destructions take effect first, then the remaining loads arrive with
    // no owner left, and the last frames let their effects go back.
    Tick();
    mShelf->Deliver();
    Tick(5);

    // Guards against a run that made hardly any buffs and would pass the checks below for that
    // reason.
    EXPECT_GT(mMade.Count(), 100);
    for (const Shared<IBuff>& buff : mMade) {
        EXPECT_TRUE(buff->IsPooled());
        EXPECT_FALSE(buff->BuffGo);
        EXPECT_FALSE(buff->UnitObject);
    }
    // A buff returned to the pool twice could push the pool's count above the number of objects
    // ever made.
    EXPECT_LE(mEffects->PooledBuffCount(), mMade.Count());
    EXPECT_EQ(IBuff::mCurrentBuffEffectIndex, 0);
    EXPECT_TRUE(SceneObject::FindComponents<ISkillEffect>().IsEmpty()) << "every effect is back in the pool";
    EXPECT_FALSE(mControl->mDirectionRevert);
    const Ref<SceneTransform> cache = mPool->Transform()->Find("Cache");
    ASSERT_TRUE(cache);
    for (const Ref<SceneTransform>& copy : cache->Children()) {
        EXPECT_FALSE(copy->Object()->ActiveSelf());
        // A tween left on a cached copy would go on changing it after the next buff has taken it.
        EXPECT_EQ(Tween::CountOn(copy->Object()), 0);
    }
}

}  // namespace
}  // namespace kage
