// Units coming and going leave no client-event listener behind, whatever each kind listens to while it lives.
#include "app/core/client_event_manager.h"
#include "engine/animation/animator.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/layers.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_pool.h"
#include "unit/registry/registry_fixture.h"

namespace kage {
namespace {

using Units = UnitObjectManager;

// Answers every request at once with one small model, so that every unit is modelled and listens as it would.
class ModelShelf : public IResManager {
public:
    // The callback runs before LoadAsset returns, so a caller is handed its model inside its own
    // request. The caller's key goes back unchanged, and every request gets the same shared object
    // whatever path it names.
    void LoadAsset(std::string_view, LoadComplete complete, Any key, std::string_view, bool, bool) override {
        complete(Any(model), key);
    }

    // Must be set before the first request, so the fixture fills it before it installs the shelf
    // as the global instance.
    Ref<SceneObject> model;
};

class ChurnListenerFaults : public RegistryTest {
protected:
    // The component members declared at the end of the class are already built when this body
    // runs, which is why it can use the HUD manager and the shelf at once.
    ChurnListenerFaults() {
        const Ref<SceneObject> model = SceneObject::CreateDormant("Model");
        model->SetLayer(Layers::kInvisible);
        for (const char* point : {"Headpoint", "Hitpoint", "Emit"}) SceneObject::Create(point, model->Transform());
        model->AddComponent<Animator>();
        mModels->model = model;
        IResManager::SetInstance(mModels);
        const Ref<SceneObject> plate = SceneObject::CreateDormant("HUDUI");
        plate->AddComponent<RectTransform>();
        for (const char* part : {"Name", "Guild"}) {
            const Ref<SceneObject> label = SceneObject::Create(part, plate->Transform());
            label->AddComponent<RectTransform>();
            label->AddComponent<TextLabel>();
        }
        mHuds->GetHUD()->mPlayerTemplate = plate;
        mHuds->GetHUD()->mNpcTemplate = plate;
        mPrefs->SetScreenPlayer(1000);
    }
    // The instance is static and outlives the fixture, so it is cleared lest the next test reach
    // this one's shelf.
    ~ChurnListenerFaults() override { IResManager::SetInstance(nullptr); }

    // Every client event's listeners, by event id.
    List<int> Listening() const {
        List<int> counts;
        // The counter is an int because a uint16_t would wrap from 65535 to 0 and never end the
        // loop. The list index equals the event id.
        for (int id = 0; id <= UINT16_MAX; ++id) counts.Add(mEvents->ListenerCount(static_cast<uint16_t>(id)));
        return counts;
    }

    Ref<PoolManager> mPool = mLaunch->AddComponent<PoolManager>();
    Ref<HUDManager> mHuds = mLaunch->AddComponent<HUDManager>();
    Ref<ModelShelf> mModels = mLaunch->AddComponent<ModelShelf>();
};

TEST_F(ChurnListenerFaults, UnitsComingAndGoingLeaveNoClientEventListenerBehind) {
    ArriveOwn();
    // A first wave lets the plates that stay pooled take their listeners once.
    const auto wave = [&](uint32_t first, uint32_t count) {
        // Even ids become NPCs and odd ids players, so a wave of 100 brings 50 of each. Players
        // are also added by hand, so that the count below holds without waiting for a queue.
        for (uint32_t n = first; n < first + count; ++n) {
            const bool npc = n % 2 == 0;
            Object(Id(n), npc ? Units::UnitObjectType_Npc : Units::UnitObjectType_Player, npc ? "FunctionNpc" : "");
            Arrive(Id(n));
            if (!npc) mUnits->AddObj(Id(n));
        }
        // The extra one is the local player. A failure here returns from the lambda only, and the
        // test goes on.
        ASSERT_EQ(mUnits->UnitObjects().Count(), static_cast<int>(count) + 1);
        Tick();
        for (uint32_t n = first; n < first + count; ++n) Leave(Id(n));
        Tick();
    };
    wave(2, 100);
    const List<int> before = Listening();
    // Six waves bring 600 new units, ids 200 to 799, so a listener left by each player alone would
    // show as 300 more on its event.
    for (uint32_t first = 200; first < 800; first += 100) wave(first, 100);
    const List<int> after = Listening();
    for (int id = 0; id < before.Count(); ++id) EXPECT_EQ(after[id], before[id]) << "client event " << id;
}

}  // namespace
}  // namespace kage
