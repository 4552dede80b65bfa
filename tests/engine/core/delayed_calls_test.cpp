// Calls by name after a delay: each component's pending calls are found and cancelled alone, whatever else waits.
#include <gmock/gmock.h>

#include "copies_reflected.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

using DelayedCallTest = EngineTest;

TEST_F(DelayedCallTest, EachComponentsCallsAreCancelledAndFoundAlone) {
    const Ref<Lamp> lamp = Spawn<Lamp>("Lamp");
    const Ref<Lamp> other = Spawn<Lamp>("Other");
    // Fifty calls of another component, due at 10 s, wait alongside so that a search or cancel
    // that strays beyond its own component would show.
    for (int i = 0; i < 50; ++i) other->Invoke("Blink", 10);
    lamp->Invoke("Blink", 0.1f);
    lamp->Invoke("Blink", 0.2f);
    // Cancelled by name before it is due, while the three waiting "Blink" calls stay.
    lamp->Invoke("Say", 0.1f);
    lamp->InvokeRepeating("Blink", 1, 0.5f);
    EXPECT_TRUE(lamp->IsInvoking("Say"));
    lamp->CancelInvoke("Say");
    EXPECT_FALSE(lamp->IsInvoking("Say"));
    EXPECT_TRUE(lamp->IsInvoking("Blink") && lamp->IsInvoking());

    // The single calls at 0.1 and 0.2 s have come, the repeating one has not. The next step ends
    // at 1.6 s, before its third turn at 2 s.
    StepSeconds(0.3);
    EXPECT_EQ(lamp->mHeard, "blink blink ");
    StepSeconds(1.3);
    EXPECT_EQ(lamp->mHeard, "blink blink blink blink ") << "the repeating call at 1 and 1.5 s";
    lamp->CancelInvoke();
    EXPECT_FALSE(lamp->IsInvoking());
    StepSeconds(1);
    EXPECT_EQ(lamp->mHeard, "blink blink blink blink ");

    EXPECT_TRUE(other->IsInvoking("Blink"));
    SceneObject::Destroy(other->Object());
    Step();
    const Ref<Lamp> later = Spawn<Lamp>("Later");
    EXPECT_FALSE(later->IsInvoking()) << "a destroyed component's calls are nobody's";
    // Passes the 10 s at which the destroyed component's calls were due; none may reach the new
    // one.
    StepSeconds(10);
    EXPECT_TRUE(later->mHeard.empty());
}

}  // namespace
}  // namespace kage
