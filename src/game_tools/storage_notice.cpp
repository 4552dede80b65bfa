// Tells the player once in a run, by the usual tip, that the device has stopped keeping what the game writes: his
// settings and chats then live only until the game ends. The failures themselves are logged where they happen.
#include "base/write_failures.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/core/text_data.h"
#include "engine/core/engine.h"

namespace kage {
namespace {

constexpr std::string_view kNotKeptText = "sys_storage_failed";
// The words for a device that is full, when the texts have them; a failure of any other cause (a folder where a file
// should be, storage that may not be written) takes the words above, which name no cause.
constexpr std::string_view kFullText = "sys_storage_full";

// The failures of earlier runs of the engine in this process, which were told of there.
uint64_t gFailuresBefore = 0;
uint64_t gNoRoomBefore = 0;
bool gIsTold = false;

void TellOfFailedWrites() {
    if (gIsTold || WriteFailureCount() == gFailuresBefore) return;
    // Until the tips are shown and the texts are read, the notice waits.
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    if (!events || events->ListenerCount(ClientEventDefine::TipsPanel_ShowTip) == 0) return;
    if (!TextData::mSystemDic.Contains(kNotKeptText)) return;
    gIsTold = true;
    const bool full = NoRoomWriteFailureCount() != gNoRoomBefore && TextData::mSystemDic.Contains(kFullText);
    events->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip,
                          Any(TextData::GetSystemText(full ? kFullText : kNotKeptText)));
}

const FrameSystem gNotice(FramePhase::Update, TellOfFailedWrites);
const FrameSystem gForget(FramePhase::Shutdown, [] {
    gFailuresBefore = WriteFailureCount();
    gNoRoomBefore = NoRoomWriteFailureCount();
    gIsTold = false;
});

}  // namespace
}  // namespace kage
