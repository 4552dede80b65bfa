// A manager that names an interface is what a lower tier reaches through it, just while the manager is the instance.
#include "engine/core/installed.h"

#include <gmock/gmock.h>

#include "engine/core/manager.h"
#include "support/engine/engine_test.h"
#include "support/engine/installed_fake.h"

namespace kage {
namespace {

using testing::HasSubstr;

class IGauge {
public:
    virtual int Reading() const = 0;

protected:
    ~IGauge() = default;
};

class Gauge : public Manager<Gauge>, public IGauge {
public:
    using Interface = IGauge;
    int Reading() const override { return reading; }
    int reading = 0;
};

using InstalledTest = EngineTest;

std::string MissingMessage() {
    try {
        Installed<IGauge>::Get();
    } catch (const NullReference& error) {
        return error.what();
    }
    return "nothing thrown";
}

TEST_F(InstalledTest, AManagerIsInstalledFromBecomingTheInstanceUntilItIsDestroyed) {
    EXPECT_FALSE(Installed<IGauge>::IsInstalled());
    // Named after the interface, or after its last provider once the process has had one (an earlier test's).
    EXPECT_THAT(MissingMessage(),
                testing::AnyOf(HasSubstr("missing or destroyed IGauge"), HasSubstr("missing or destroyed Gauge")));

    // Not while it waits for its object's first activation, as it is not the instance either.
    const Ref<SceneObject> dormant = SceneObject::Create("Dormant");
    dormant->SetActive(false);
    const Ref<Gauge> waiting = dormant->AddComponent<Gauge>();
    EXPECT_FALSE(Installed<IGauge>::IsInstalled());

    const Ref<Gauge> first = Spawn<Gauge>("First");
    first->reading = 1;
    EXPECT_EQ(Installed<IGauge>::Get().Reading(), 1);
    const Ref<Gauge> second = Spawn<Gauge>("Second");
    second->reading = 2;
    EXPECT_EQ(Installed<IGauge>::Get().Reading(), 2);

    // The one created last is the instance, and once it goes there is none, though the first is still there.
    SceneObject::Destroy(second->Object());
    Step();
    EXPECT_TRUE(first);
    EXPECT_FALSE(Gauge::Instance());
    EXPECT_FALSE(Installed<IGauge>::IsInstalled());
    EXPECT_THAT(MissingMessage(), HasSubstr("missing or destroyed Gauge"));

    dormant->SetActive(true);
    waiting->reading = 3;
    EXPECT_EQ(Installed<IGauge>::Get().Reading(), 3);
    SceneObject::Destroy(dormant);
    Step();
    EXPECT_FALSE(Installed<IGauge>::IsInstalled());
}

TEST_F(InstalledTest, AFakeInstalledForGoodStandsInUntilItIsTakenAway) {
    struct FakeGauge final : IGauge {
        int Reading() const override { return 7; }
    } fake;
    Installed<IGauge>::InstallForGood(&fake);
    EXPECT_EQ(Installed<IGauge>::Get().Reading(), 7);
    // A manager that becomes the instance takes its place.
    Spawn<Gauge>();
    EXPECT_EQ(Installed<IGauge>::Get().Reading(), 0);
    Installed<IGauge>::InstallForGood(nullptr);
    EXPECT_FALSE(Installed<IGauge>::IsInstalled());
}

TEST_F(InstalledTest, ATestsFakePutsBackAManagerTiedToItsLife) {
    struct FakeGauge final : IGauge {
        int Reading() const override { return 7; }
    } fake;
    const Ref<Gauge> manager = Spawn<Gauge>("Manager");
    manager->reading = 4;
    {
        const InstalledFake<IGauge> standIn(fake);
        EXPECT_EQ(Installed<IGauge>::Get().Reading(), 7);
    }
    EXPECT_EQ(Installed<IGauge>::Get().Reading(), 4);
    // Put back for good, the destroyed manager would still be reached.
    SceneObject::Destroy(manager->Object());
    Step();
    EXPECT_FALSE(Installed<IGauge>::IsInstalled());

    {
        const InstalledFake<IGauge> standIn(fake);
        EXPECT_EQ(Installed<IGauge>::Get().Reading(), 7);
    }
    EXPECT_FALSE(Installed<IGauge>::IsInstalled());
}

}  // namespace
}  // namespace kage
