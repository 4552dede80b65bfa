// The first byte of every message.
#pragma once

namespace kage {

// Gives the numbers that tell messages apart, in separate ranges: the server's plain messages lie
// between 100 and 199, its compressed ones start above 200, and the client's run from 1 to 26.
// Since an id travels as a single byte, a new one has to stay at or below 255, even though the
// last range is written as ending at 299. The server's ids form a scoped enum, so comparing a
// received byte with them takes a cast.
enum class GlobalServerMsg {
    SERVER_MSG_BEGIN = 100,
    SERVER_LOGIN_SUCCEED = 101,
    SERVER_PROPERTY_TABLE = 102,
    SERVER_RECORD_TABLE = 103,
    SERVER_ENTRY_SCENE = 104,
    SERVER_EXIT_SCENE = 105,
    SERVER_ADD_OBJECT = 106,
    SERVER_REMOVE_OBJECT = 107,
    SERVER_SCENE_PROPERTY = 108,
    SERVER_OBJECT_PROPERTY = 109,
    SERVER_CREATE_VIEW = 110,
    SERVER_DELETE_VIEW = 111,
    SERVER_VIEW_PROPERTY = 112,
    SERVER_VIEW_ADD = 113,
    SERVER_VIEW_REMOVE = 114,
    SERVER_VIEW_CHANGE = 115,
    SERVER_RECORD_ADDROW = 116,
    SERVER_RECORD_DELROW = 117,
    SERVER_RECORD_GRID = 118,
    SERVER_RECORD_CLEAR = 119,
    SERVER_SPEECH = 120,
    SERVER_SYSTEM_INFO = 121,
    SERVER_MENU = 122,
    SERVER_CLEAR_MENU = 123,
    SERVER_CUSTOM = 124,
    SERVER_LOCATION = 125,
    SERVER_MOVING = 126,
    SERVER_ALL_DEST = 127,
    SERVER_WARNING = 128,
    SERVER_FROM_GMCC = 129,
    SERVER_ALL_PROP = 130,
    SERVER_ADD_MORE_OBJECT = 131,
    SERVER_REMOVE_MORE_OBJECT = 132,
    SERVER_SERVER_INFO = 133,
    SERVER_SET_VERIFY = 134,
    SERVER_SET_ENCODE = 135,
    SERVER_ERROR_CODE = 136,
    SERVER_WORLD_INFO = 137,
    SERVER_IDLE = 138,
    SERVER_QUEUE = 139,
    SERVER_TERMINATE = 140,
    SERVER_LINK_TO = 141,
    SERVER_UNLINK = 142,
    SERVER_LINK_MOVE = 143,
    SERVER_CREATE_BLKING = 144,
    SERVER_ROLE_TRANSFERED = 145,
    SERVER_LOGIN_STRING = 146,
    SERVER_SET_QR = 147,
    SERVER_MSG_END = 199,

    // The compressed forms.
    SERVER_CP_MSG_BEGIN = 200,
    // There is no fixed step between a compressed id and its plain one: 201 stands 95 above 106,
    // but 204 only 80 above 124. They have to be paired by name.
    SERVER_CP_ADD_OBJECT = 201,
    SERVER_CP_RECORD_ADDROW = 202,
    SERVER_CP_VIEW_ADD = 203,
    SERVER_CP_CUSTOM = 204,
    SERVER_CP_ALL_DEST = 205,
    SERVER_CP_ALL_PROP = 206,
    SERVER_CP_ADD_MORE_OBJECT = 207,
    SERVER_CP_MSG_END = 299,
};

// Plain int constants, which go into the `int id` of GameSender's Send without a cast. The numbers
// 14 to 19 and 24 are not used here.
struct GlobalClineMsgId {
    // These two name no message.
    static constexpr int CLIENT_MSG_BEGIN = 0;
    static constexpr int CLIENT_STUB_MSG_TO_SERVER = 0;

    static constexpr int CLIENT_LOGIN = 1;
    static constexpr int CLIENT_CREATE_ROLE = 2;
    static constexpr int CLIENT_DELETE_ROLE = 3;
    static constexpr int CLIENT_CHOOSE_ROLE = 4;
    static constexpr int CLIENT_WORLD_INFO = 5;
    static constexpr int CLIENT_READY = 6;
    static constexpr int CLIENT_CUSTOM = 7;
    static constexpr int CLIENT_REQUEST_MOVE = 8;
    static constexpr int CLIENT_SELECT = 9;
    static constexpr int CLIENT_SPEECH = 10;
    static constexpr int CLIENT_GET_VERIFY = 11;
    static constexpr int CLIENT_RET_ENCODE = 12;
    static constexpr int CLIENT_REVIVE_ROLE = 13;
    static constexpr int CLIENT_SECURITY_LOGIN = 20;
    static constexpr int CLIENT_REQ_OUTLINE_STAT = 21;
    static constexpr int CLIENT_REQ_DETAIL_STAT = 22;
    static constexpr int CLIENT_REQ_REMOTE_CTRL = 23;
    static constexpr int CLIENT_BEAT = 25;
    static constexpr int CLIENT_TRACERT = 26;
};

}  // namespace kage
