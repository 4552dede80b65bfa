// Fans the server's system lines, menus and speech out to the listeners that scripts register. The object model
// allows one callback per event; this is that callback for all four.
#pragma once

#include "base/delegate.h"
#include "base/list.h"
#include "base/shared.h"
#include "common/interfaces/i_mutual_system.h"

namespace kage {

class GameReceiver;
class VarList;

class MutualSystem : public IMutualSystem {
public:
    using Interface = IMutualSystem;
    NO_SCRIPT void RegisterCallback(Shared<GameReceiver> receiver, bool clear) override {
        RegistCallback(receiver, clear);
    }
    NO_SCRIPT void UnregisterCallback(Shared<GameReceiver> receiver) override { UnregistCallback(receiver); }

    // The object model reuses one list for all these events: read it during the call and keep no reference.
    using OnSystemInfo = Delegate<void(const VarList&)>;
    using OnMenu = Delegate<void(const VarList&)>;
    using OnSpeech = Delegate<void(const VarList&)>;

    // System lines are dropped in this scene.
    static constexpr std::string_view kQuietScene = "10610000";
    // More system lines in one frame than the chat box holds are more than a player can read: the rest of that
    // frame's are dropped, so that a flood costs the listeners a bounded time a frame.
    static constexpr int kMostSystemInfosAFrame = 81;

    static void RegistCallback(Shared<GameReceiver> iGameRecv, bool bClear);
    static void UnregistCallback(Shared<GameReceiver> iGameRecv);
    static void Clear();

    static void RegistSystemInfoCallback(OnSystemInfo listener);
    // Speech listeners are removed here too, there being no remover of their own: the listener leaves whichever of
    // the two lists holds it, the system lines' first.
    static void UnRegistSystemInfoCallback(OnSystemInfo listener);
    static void RegistMenuCallback(OnMenu listener);
    static void UnRegistMenuCallback(OnMenu listener);
    static void RegistSpeechCallback(OnSpeech listener);

    static void on_system_info(const VarList& args);
    static void on_menu(const VarList& args);
    static void on_speech(const VarList& args);
    static void on_from_gmcc(const VarList& args);

    // Called in registration order, by position: one that removes itself makes the next skip that message, and one
    // that throws stops the rest, which the scripts rely on.
    static inline List<OnSystemInfo> mSystemInfos;
    static inline List<OnMenu> mMenus;
    static inline List<OnSpeech> mSpeechs;
};

}  // namespace kage
