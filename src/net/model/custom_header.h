// The ids of custom messages, both ways, for the wire and the tiers above it. Each direction is numbered on its own, so
// one number may have two names. The three ids that CallbackDefine names too are taken from it, so that they agree.
#pragma once

#include "common/callback_define.h"

namespace kage {

struct CustomHeader {
    static constexpr int CLIENT_CUSTOMMSG_HEART_BEAT = 4;
    static constexpr int CLIENT_CUSTOMMSG_GUIDE_FIGHT = 9;
    static constexpr int CLIENT_CUSTOMMSG_ACTION_BROADCAST = 11;
    static constexpr int CLIENT_CUSTOMMSG_SET_DOWNLOAD_STATE = 12;
    static constexpr int CLIENT_CUSTOMMSG_GUILD = 70;
    static constexpr int CLIENT_CUSTOMMSG_GM = 100;
    // A line of chat: the channel, the content and, for a private line, the recipient's name.
    static constexpr int CLIENT_CUSTOMMSG_CHAT = 150;
    static constexpr int SERVER_CUSTOM_MEMBER_POSITION = CallbackDefine::SERVER_CUSTOM_MEMBER_POSITION;
    static constexpr int MSG_SERVER_CUSTOMMSG_TEAM_LOGIC_STATE_CHANGE = 130;
    static constexpr int SERVER_CUSTOMMSG_TEAM_LEADER_LAST_OBJECT_CHANGE = 131;
    static constexpr int MSG_SERVER_CUSTOMMSG_SCENE_DAMAGE = 132;
    static constexpr int CLIENT_CUSTOMMSG_USE_SKILL = 200;
    static constexpr int CLIENT_CUSTOMMSG_INTERRUPT_CURRENT_SKILL = 201;
    static constexpr int CLIENT_CUSTOMMSG_SKILL_HIT_TARGET = 202;
    static constexpr int CLIENT_CUSTOMMSG_SKILL_SYCSTATE = 203;
    static constexpr int CLIENT_CUSTOMMSG_SELECT_TARGET = 204;
    static constexpr int CLIENT_CUSTOMMSG_SYNC_IK = 205;
    static constexpr int CLIENT_CUSTOMMSG_SEND_TIMESCALE = 206;
    static constexpr int CLIENT_CSTOMMSG_NPC_HATE = 226;
    static constexpr int SERVER_CSTOMMSG_NPC_HATE = 226;
    static constexpr int CLIENT_CUSTOMMSG_REQUEST_MOVE = 301;
    static constexpr int CLIENT_CUSTOMMSG_ASSIST_NPC_MOVE = 302;
    static constexpr int CLIENT_CUSTOMMSG_REQUEST_FASTRUN = 303;
    static constexpr int SERVER_CUSTOMMSG_ITEM_DROP = 354;
    static constexpr int SERVER_CUSTOMMSG_SERVER_TIME = 355;
    static constexpr int CLIENT_CUSTOMMSG_CHECKED_SELECTROLE = 360;
    static constexpr int CLIENT_CUSTOMMSG_OPTION = CallbackDefine::CLIENT_CUSTOMMSG_OPTION;
    static constexpr int CLIENT_CUSTOMMSG_GAMETIME = 363;
    static constexpr int SERVER_CUSTOMMSG_GAMETIME = 365;
    static constexpr int MSG_CLIENT_CUSTOMMSG_GAMETIME_MSG = CallbackDefine::MSG_CLIENT_CUSTOMMSG_GAMETIME_MSG;
    static constexpr int SERVER_CUSTOMMSG_WEATHER = 366;
    static constexpr int MSG_CLIENT_CUSTOMMSG_TEAM = 400;
    static constexpr int MSG_CLIENT_CUSTOMMSG_MULTISCENE = 401;
    static constexpr int MSG_CLIENT_CUSTOMMSG_TOWERSCENE = 402;
    static constexpr int CLIENT_CUSTOMMSG_NPC_CREATED = 404;
    static constexpr int CLIENT_CUSTOMMSG_AUTO_FIGHT_STATE = 405;
    static constexpr int CLIENT_CUSTOMMSG_AUTO_FINDPATH_STATE = 406;
    static constexpr int CLIENT_CUSTOMMSG_PAYMENT = 462;
    static constexpr int MSG_CLIENT_CUSTOMMSG_QUEST_ANSWER_MSG = 465;
    static constexpr int CLIENT_CUSTOMMSG_GLOBAL_EVENT_NPC = 467;
    static constexpr int MSG_CLIENT_CUSTOMMSG_QTE_MSG = 468;
    static constexpr int CLIENT_CUSTOMMSG_QUEST_FLOW = 469;
    static constexpr int CLIENT_CUSTOMMSG_WEATHER = 482;
    static constexpr int CLIENT_CUSTOMMSG_CARRIER_MSG = 483;
    static constexpr int CLIENT_CUSTOMMSG_SMALL_FIGHT = 487;
    static constexpr int CLIENT_CUSTOMMSG_PREPARE_PANEL = 488;
    static constexpr int CLIENT_CUSTOMMSG_RANDOM_PLAY = 490;
    static constexpr int SERVER_CUSTOMMSG_BASE_AREA = 492;
    static constexpr int SERVER_CUSTOMMSG_BRANCH = 499;
    static constexpr int SERVER_CUSTOMMSG_SMALL_FIGHT = 500;
    static constexpr int CLIENT_CUSTOMMSG_ANSWER = 501;
    static constexpr int SERVER_CUSTOMMSG_PREPARE_PANEL = 501;
    static constexpr int CLIENT_CUSTOMMSG_PARTNER = 510;
    static constexpr int CLIENT_CUSTOMMSG_FRIEND = 511;
    static constexpr int MSG_CLIENT_CUSTOMMSG_CHAPTER = 512;
    static constexpr int CLIENT_CUSTOMMSG_SKILL = 514;
    static constexpr int CLIENT_CUSTOMMSG_USEMED = 516;
    static constexpr int CLIENT_CUSTOMMSG_SWITCH_SCENE = 519;
    static constexpr int MSG_CLIENT_CUSTOMMSG_SWITCH_SCENE = 519;
    static constexpr int CLIENT_CUSTOMMSG_GET_SERVERTIME = 521;
    static constexpr int CLIENT_CUSTOMMSG_PICK_UP_DROP_ITEM = 522;
    static constexpr int CLIENT_CUSTOMMSG_TRIGGER_EVENT = 523;
    static constexpr int CLIENT_CUSTOMMSG_TRAP_EVENT = 525;
    static constexpr int CLIENT_CUSTOMMSG_SWITCH_BRANCH = 528;
    static constexpr int CLIENT_CUSTOMMSG_PLAY_ACTION = 553;
    static constexpr int CLIENT_SERVER_TEAM_ADDEX_MESSAGE = 556;
    static constexpr int CLIENT_CUSTOMMSG_BUFF = 558;
    // The costume that the player's ninja is to wear, and the pieces of it cut away.
    static constexpr int CLIENT_CUSTOMMSG_DRESS = 560;
    static constexpr int CLIENT_CUSTOMMSG_DATA_BACK = 568;
    static constexpr int MSG_CLIENT_CUSTOMMSG_HIREDKILLER_MSG = 571;
    static constexpr int CLIENT_CUSTOMMSG_TLOG = 574;
    static constexpr int CLIENT_CUSTOMMSG_QUEST = 880;
    static constexpr int CLIENT_CUSTOMMSG_GATHER_MSG = 881;
    static constexpr int CHECKINFO_CLIENT_TITLE_MSG = 885;
    static constexpr int CLIENT_CUSTOMMSG_APPRENTICE = 892;
    static constexpr int CLIENT_CUSTOMMSG_COMRADE_MSG = 897;
    static constexpr int CLIENT_CUSTOMMSG_BASE_AREA = 903;
};

}  // namespace kage
