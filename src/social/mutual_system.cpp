/*
 * Binds four static handlers to the receiver's events and hands each system line, menu or speech
 * message to the matching listener list. The lists are static, so an unbind, or a bind that
 * clears, drops the listeners whichever receiver it is given. System lines also pass a scene check
 * and a per-frame count, kept in sFlood, before they reach their listeners.
 */
#include "social/mutual_system.h"

#include "common/log_manager.h"
#include "engine/core/installed.h"
#include "engine/core/time.h"
#include "net/model/game_receiver.h"
#include "net/transport/socket_event.h"
#include "net/transport/var_list.h"
#include "scene/loading_manager.h"

namespace kage {

namespace {

const InstalledForGood<MutualSystem> gInstalled;

}  // namespace
namespace {

// The frame whose system lines are being counted, how many came in it, and how many of them were dropped.
struct Flood {
    int frame = -1;
    int heard = 0;
    int dropped = 0;
};
Flood sFlood;

// The count is read again at each step and the listener is copied, since a call may change the
// list. With A, B and C, if A removes itself, B moves to position 0 and the loop goes on to C.
template <class Listener>
void Walk(const List<Listener>& listeners, const VarList& args) {
    for (int position = 0; position < listeners.Count(); ++position) {
        const Listener listener = listeners[position];
        listener(args);
    }
}

}  // namespace

void MutualSystem::RegistCallback(Shared<GameReceiver> iGameRecv, bool bClear) {
    // Clearing comes before the receiver check, so a null receiver still empties the lists.
    if (bClear) Clear();
    if (!iGameRecv) return;
    iGameRecv->RegisterCallBack(SocketEvent::E_ON_SYSTEM_INFO, &on_system_info);
    iGameRecv->RegisterCallBack(SocketEvent::E_ON_MENU, &on_menu);
    iGameRecv->RegisterCallBack(SocketEvent::E_ON_SPEECH, &on_speech);
    iGameRecv->RegisterCallBack(SocketEvent::E_ON_FROM_GMCC, &on_from_gmcc);
}

void MutualSystem::UnregistCallback(Shared<GameReceiver> iGameRecv) {
    Clear();
    if (!iGameRecv) return;
    for (const SocketEvent event :
         {SocketEvent::E_ON_SYSTEM_INFO, SocketEvent::E_ON_MENU, SocketEvent::E_ON_SPEECH, SocketEvent::E_ON_FROM_GMCC})
        iGameRecv->RemoveCallBack(event);
}

void MutualSystem::Clear() {
    sFlood = {};
    mSystemInfos.Clear();
    mMenus.Clear();
    mSpeechs.Clear();
}

void MutualSystem::RegistSystemInfoCallback(OnSystemInfo listener) { mSystemInfos.AddUnique(std::move(listener)); }

void MutualSystem::UnRegistSystemInfoCallback(OnSystemInfo listener) {
    // Both lists hold the same delegate type, so one argument can be looked up in either.
    if (!mSystemInfos.Remove(listener)) mSpeechs.Remove(listener);
}

void MutualSystem::RegistMenuCallback(OnMenu listener) { mMenus.AddUnique(std::move(listener)); }

void MutualSystem::UnRegistMenuCallback(OnMenu listener) { mMenus.Remove(listener); }

void MutualSystem::RegistSpeechCallback(OnSpeech listener) { mSpeechs.AddUnique(std::move(listener)); }

void MutualSystem::on_system_info(const VarList& args) {
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    if (loading && loading->CurrentSceneName == kQuietScene) return;
    if (const int frame = Time::FrameCount(); frame != sFlood.frame) {
        // Drops are logged only when a line arrives in a later frame; Clear discards a count not
        // yet logged.
        if (sFlood.dropped > 0) LogManager::LogWarning("Dropped ", sFlood.dropped, " system lines of one frame");
        sFlood = {.frame = frame};
    }
    // The count rises before the test: of 100 lines in a frame, 81 are delivered and 19 dropped.
    if (++sFlood.heard > kMostSystemInfosAFrame) {
        ++sFlood.dropped;
        return;
    }
    Walk(mSystemInfos, args);
}

void MutualSystem::on_menu(const VarList& args) { Walk(mMenus, args); }

void MutualSystem::on_speech(const VarList& args) { Walk(mSpeechs, args); }

void MutualSystem::on_from_gmcc(const VarList&) {}

}  // namespace kage
