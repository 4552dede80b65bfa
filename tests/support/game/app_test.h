// A fixture with the managers that nearly all game code calls: the settings, the event bus and the timers.
#pragma once

#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "support/engine/engine_test.h"

namespace kage {

class AppTest : public EngineTest {
protected:
    AppTest() { mLaunch->KeepAcrossScenes(); }

    // The arguments of the events with that id from now on.
    Shared<List<Any>> RecordEvents(uint16_t id) {
        const auto arguments = MakeShared<List<Any>>();
        mEvents->AddEventListener(id, [arguments](const Any& argument) { arguments->Add(argument); });
        return arguments;
    }

    Ref<SceneObject> mLaunch = SceneObject::Create("Launch");
    Ref<PlayerPrefsManager> mPrefs = mLaunch->AddComponent<PlayerPrefsManager>();
    Ref<ClientEventManager> mEvents = mLaunch->AddComponent<ClientEventManager>();
    // Nothing ticks it but the test.
    Ref<TimerManager> mTimers = mLaunch->AddComponent<TimerManager>();
};

}  // namespace kage
