// Tells the player once in a run, by the usual tip, that the device has stopped keeping what the game writes: his
// settings and chats then live only until the game ends. The failures themselves are logged where they happen.
#include "app/core/client_event_define.h"
#include "app/core/client_event_manager.h"
#include "base/write_failures.h"
#include "config/core/text_data.h"
#include "engine/core/engine.h"

namespace kage {
namespace {

constexpr std::string_view kNotKeptText = "sys_storage_failed";

// The failures of earlier runs of the engine in this process, which were told of there.
uint64_t gFailuresBefore = 0;
bool gIsTold = false;

void TellOfFailedWrites() {
    if (gIsTold || WriteFailureCount() == gFailuresBefore) return;
    // Until the tips are shown and the texts are read, the notice waits.
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    if (!events || events->ListenerCount(ClientEventDefine::TipsPanel_ShowTip) == 0) return;
    if (!TextData::mSystemDic.Contains(kNotKeptText)) return;
    gIsTold = true;
    events->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip, Any(TextData::GetSystemText(kNotKeptText)));
}

const FrameSystem gNotice(FramePhase::Update, TellOfFailedWrites);
const FrameSystem gForget(FramePhase::Shutdown, [] {
    gFailuresBefore = WriteFailureCount();
    gIsTold = false;
});

}  // namespace
}  // namespace kage
