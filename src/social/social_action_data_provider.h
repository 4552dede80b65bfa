// Asks the server to play, or to break off, a social action of the local player's character; the server plays it for
// everyone around.
#pragma once

namespace kage {

class SocialActionDataProvider {
public:
    // The sub-messages of the play-action request.
    enum CUSTOMMSG_PLAY_ACITON : int {
        PLAY_ACTION_C2S_SET_ACTION = 0,
        PLAY_ACTION_C2S_BREAK_ACTION = 1,
    };

    // An id of the social-action table; 0 ends the current gather action.
    static void SendPlayAction(int id);
    static void SendBreakAction(int id);
};

}  // namespace kage
