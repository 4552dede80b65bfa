// A pooled object's use: whatever is armed during one use is dead once it ends, even when the object is taken again
// within the same frame.
#include "engine/core/pooled_use.h"

#include "common/timer_manager.h"
#include "engine/tween/tween.h"
#include "resources/object_pool.h"
#include "resources/pool_manager.h"
#include "resources/resources_fixture.h"

namespace kage {
namespace {

// Counts the callbacks that reach the current use; Take sets the count back to zero.
class Spark : public Component, public PooledUse {
public:
    int hits = 0;
};

class Pooling : public ResourcesTest {
protected:
    Pooling() { mFiles.Start(mEngine); }

    // A spark filed under "Spark" and taken back out, as an effect's first use would be.
    Ref<Spark> Take() {
        if (!mPool->InPool("Spark")) {
            const Ref<SceneObject> made = SceneObject::Create("Spark");
            made->AddComponent<Spark>();
            mPool->AddPool(made);
        }
        const Ref<Spark> spark = mPool->GetPool("Spark")->GetComponent<Spark>();
        spark->hits = 0;
        return spark;
    }
    void Return(const Ref<Spark>& spark) { mPool->AddPool(spark->Object()); }
    // Ticking drives loads and tweens, and the timers are updated by hand after each tick, so one
    // loop serves every way of arming.
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Tick();
            mTimers->OnUpdate();
        }
    }

    const Ref<PoolManager> mPool = Spawn<PoolManager>();
    const Ref<TimerManager> mTimers = Spawn<TimerManager>();
};

// One way of leaving a callback behind. The use is passed by value so that the callback can keep
// its own copy; another way needs just a further row in kArmings.
struct Arming {
    const char* name;
    void (*arm)(Pooling& test, UseRef<Spark> use);
};

void Hit(const UseRef<Spark>& use) {
    // The test must come first, because reaching through an ended use throws NullReference.
    if (use) ++use->hits;
}

const Arming kArmings[] = {
    {"timer",
     [](Pooling&, UseRef<Spark> use) { TimerManager::Instance()->AddOnceTimer("spark", 0.1f, [use] { Hit(use); }); }},
    {"delayed call",
     [](Pooling&, UseRef<Spark> use) {
         // The tween changes nothing and matters for its completion alone. It runs on the object,
         // which outlives the use, so it is the captured use that has to stop the hit.
         Tween::Start(use.Object(), 0.1f, [] { return Tween::Apply([](float) {}); })->OnComplete([use] { Hit(use); });
     }},
    {"load callback",
     [](Pooling&, UseRef<Spark> use) {
         CacheManager::Instance()->Clear();  // else a cached template is answered within the call
         IResManager::Instance()->LoadAsset(
             "UI/Panel", [use](const Any&, const Any&) { Hit(use); }, {}, IResExtend::Prefab, true, true);
     }},
};

TEST_F(Pooling, WhatAUseArmedLandsOnlyOnThatUse) {
    for (const Arming& arming : kArmings) {
        SCOPED_TRACE(arming.name);
        // `kept` stays out until the end of the round, which leaves the pool empty while `spark`
        // is out. The Take after its return can then yield no other object.
        const Ref<Spark> kept = Take();
        arming.arm(*this, kept.Get());
        Run(30);
        EXPECT_EQ(kept->hits, 1) << "a use that goes on is answered";

        const Ref<Spark> spark = Take();
        arming.arm(*this, spark.Get());
        Return(spark);
        EXPECT_EQ(Take(), spark) << "returned and taken again within the same frame";
        Run(30);
        // The object is the same and in use again, so a plain handle would have let the hit
        // through. What differs is the use.
        EXPECT_EQ(spark->hits, 0);

        arming.arm(*this, spark.Get());
        Return(spark);
        Run(30);
        EXPECT_EQ(spark->hits, 0) << "a use that has ended is dead before the next take";
        Return(kept);
    }
}

TEST_F(Pooling, AUseRefTellsAnEndedUseFromAGoneObject) {
    const Ref<Spark> spark = Take();
    const UseRef<Spark> use(spark);
    const uint32_t count = spark->UseCount();
    EXPECT_TRUE(use);
    EXPECT_EQ(use.Get(), spark.Get());

    Return(spark);
    // The count rises on return, not just on the next take, so a reference is already dead while
    // the object lies in the pool.
    EXPECT_GT(spark->UseCount(), count);
    EXPECT_FALSE(use);
    EXPECT_EQ(use.Get(), nullptr);
    EXPECT_TRUE(use.Object()) << "the object itself lives on in the pool";
    EXPECT_THROW(use->hits++, NullReference);

    const UseRef<Spark> next(Take());
    // Both references point to the same object, but just the one made during the current use is
    // alive.
    EXPECT_TRUE(next && !use);
    SceneObject::DestroyImmediate(spark->Object());
    EXPECT_FALSE(next);
    EXPECT_FALSE(UseRef<Spark>(nullptr));
}

TEST_F(Pooling, AnObjectPoolOfHandlesBeginsAndEndsUses) {
    ObjectPool<Ref<Spark>> pool;
    pool.OnCreateNewObject = [] { return Ref<Spark>(SceneObject::Create("Spark")->AddComponent<Spark>()); };
    const Ref<Spark> spark = pool.GetCacheInstance();
    const UseRef<Spark> first(spark);
    pool.FreeCacheInstance(spark);
    EXPECT_EQ(pool.GetCacheInstance(), spark);
    // ObjectPool has no status callback here, so it begins and ends the uses of its handles by
    // itself.
    EXPECT_FALSE(first);
    EXPECT_TRUE(UseRef<Spark>(spark));
}

}  // namespace
}  // namespace kage
