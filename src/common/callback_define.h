// The ids of custom messages that every tier can name, kept beside the event bus: mostly the server's, and a few of
// the client's. CustomHeader (net/model) names the others, and takes from here the three that both name.
#pragma once

namespace kage {

// Gives the message ids compile-time int names, so that they can be compared with a plain integer
// and serve as case labels. The numbers are not in order here, so a new id has to be checked by
// value against the whole list, not against its neighbours.
struct CallbackDefine {
    static constexpr int SERVER_CUSTOMMSG_SYSINFO = 1;
    static constexpr int SERVER_CUSTOMMSG_SPEECH = 2;
    static constexpr int SERVER_CUSTOMMSG_VIRTUALREC_ADD = 60;
    static constexpr int SERVER_CUSTOMMSG_VIRTUALREC_CLEAR = 61;
    // The VIRTUALREC ids fall into two runs: ADD and CLEAR are 60 and 61, while UPDATE, UPDATE_ROW
    // and REMOVE_ROW are 5, 6 and 7. No single range test covers the five.
    static constexpr int SERVER_CUSTOMMSG_VIRTUALREC_UPDATE = 5;
    static constexpr int SERVER_CUSTOMMSG_VIRTUALREC_UPDATE_ROW = 6;
    static constexpr int SERVER_CUSTOMMSG_VIRTUALREC_REMOVE_ROW = 7;
    static constexpr int SERVER_CUSTOMMSG_GUIDE_FIGHT = 10;
    static constexpr int SERVER_CUSTOMMSG_HEART_BEAT = 11;
    static constexpr int SERVER_CUSTOMMSG_PARTNER = 40;
    static constexpr int SERVER_CUSTOMMSG_FRIEND = 50;
    static constexpr int SERVER_CUSTOMMSG_PAYMENT = 80;
    static constexpr int SERVER_CUSTOMMSG_TEAM_PROP_CHANGE = 109;
    static constexpr int SERVER_CUSTOMMSG_PLAYER_ONREADY = 212;
    static constexpr int SERVER_CUSTOMMSG_CROSS_HELP = 457;
    static constexpr int SERVER_CUSTOMMSG_USE_SKILL = 701;
    static constexpr int SERVER_CUSTOMMSG_SWITCH_LOCATION = 705;
    static constexpr int SERVER_CUSTOMMSG_SITU_DEAD = 410;
    static constexpr int SERVER_CUSTOMMSG_EFFECT = 301;
    static constexpr int SERVER_CUSTOMMSG_SKILL_SUCCESS = 702;
    static constexpr int SERVER_CUSTOMMSG_SKILL_CD_TIME = 700;
    static constexpr int SERVER_CUSTOMMSG_MULTI_SKILL = 704;
    static constexpr int SERVER_CUSTOMMSG_INTERRUPT_SKILL = 706;
    static constexpr int SERVER_CUSTOMMSG_STOPSOCIALACTION = 461;
    static constexpr int SERVER_CUSTOMMSG_SYNC_IK = 707;
    static constexpr int SERVER_CUSTOMMSG_MORPH = 225;
    static constexpr int SERVER_CUSTOMMSG_PLAYER_ACTION = 20;
    static constexpr int SERVER_CUSTOMMSG_GUILD = 34;
    static constexpr int SERVER_CUSTOMMSG_OPTION_MODULE = 724;
    static constexpr int CLIENT_CUSTOMMSG_SCREEN_PLAYER = 361;
    static constexpr int SERVER_CUSTOM_MEMBER_POSITION = 110;
    static constexpr int SERVER_CUSTOM_DATA_BACK = 503;
    static constexpr int SERVER_CUSTOMMSG_DBM = 726;
    static constexpr int SERVER_CUSTOMMSG_SKILL_CONSUME = 708;
    static constexpr int SERVER_CUSTOMMSG_TLOG = 510;
    static constexpr int MSG_SERVER_CUSTOMMSG_CHAT = 150;
    // Has the same value as CLIENT_CUSTOMMSG_SCREEN_PLAYER, 361. The id alone cannot tell the two
    // apart, and they cannot both be case labels of one switch.
    static constexpr int CLIENT_CUSTOMMSG_OPTION = 361;
    static constexpr int MSG_CLIENT_CUSTOMMSG_GAMETIME_MSG = 365;
};

}  // namespace kage
