// The messages that the development server sends and the client messages that it reads, by their wire ids.
#pragma once

#include <string>
#include <vector>

#include "devserver/wire.h"

namespace devserver {

// Ids of server messages.
namespace server {
constexpr int kLoggedIn = 101;
constexpr int kProperties = 102;
constexpr int kRecords = 103;
constexpr int kEnterScene = 104;
constexpr int kAddObject = 106;
constexpr int kRemoveObject = 107;
constexpr int kObjectChanges = 109;
constexpr int kRecordAddRow = 116;
constexpr int kRecordDeleteRow = 117;
constexpr int kCustom = 124;
constexpr int kPlaceAndStop = 125;
constexpr int kMoving = 126;
constexpr int kErrorCode = 136;
constexpr int kLinkTo = 141;
constexpr int kUnLink = 142;
constexpr int kLoginString = 146;
// The compressed forms of 106 and 124.
constexpr int kPackedAddObject = 201;
constexpr int kPackedCustom = 204;
}  // namespace server

// Ids of client messages.
namespace client {
constexpr int kLogin = 1;
constexpr int kCreateRole = 2;
constexpr int kDeleteRole = 3;
constexpr int kChooseRole = 4;
constexpr int kWorldInfo = 5;
constexpr int kReady = 6;
constexpr int kCustom = 7;
constexpr int kRequestMove = 8;
constexpr int kSelect = 9;  // the player picked a unit, or a villager to talk to
constexpr int kBeat = 25;
constexpr int kTracert = 26;
}  // namespace client

// Custom message ids, both ways.
namespace custom {
constexpr int kHeartBeat = 4;            // client
constexpr int kHeartBeatAnswer = 11;     // server; as a client message it broadcasts an action
constexpr int kChat = 150;               // both: a line of chat said, and relayed
constexpr int kSetDownloadState = 12;    // client
constexpr int kGuild = 70;               // client
constexpr int kTeamPropChange = 109;     // server: a teammate's HP, by the kinds below
constexpr int kMemberPosition = 110;     // server: where the teammates are
constexpr int kPlayerReady = 212;        // server
constexpr int kRequestMove = 301;        // client
constexpr int kSelectTarget = 204;       // client: the player locked on to a target, or let it go
constexpr int kFastRun = 303;            // client
constexpr int kServerTime = 355;         // server
constexpr int kCheckedSelectRole = 360;  // client
constexpr int kScreenPlayer = 361;       // client
constexpr int kGameTimeAsk = 363;        // client
constexpr int kGameTime = 365;           // server
constexpr int kWeather = 366;            // server
constexpr int kTeam = 400;               // client: team requests, by the kinds below
constexpr int kNpcCreated = 404;         // client
constexpr int kAutoFightState = 405;     // client: auto-battle switched on (1) or off (0)
constexpr int kEventNpc = 467;           // client: uses of event NPCs, by the kinds below
constexpr int kAutoFindPath = 406;       // client
constexpr int kWeatherAsk = 482;         // client
constexpr int kServerTimeAsk = 521;      // client
constexpr int kPlayAction = 553;         // both: social actions, by the kinds below
constexpr int kFreeHeld = 558;           // client: free the player of what holds him, from "Get up" and each quest run
constexpr int kDress = 560;              // client: the costume to wear and its pieces cut away
constexpr int kAnswer = 501;             // client: the answer to a request of another player, by its kind
}  // namespace custom

// The kinds of request that one player puts to another, a row of the other's "BeRequestRecord", and the first
// argument of the answer (custom 501).
namespace request_kind {
constexpr int kGather = 34;  // the leader calls its team to him; the answer names him and is 1 to come, 0 to stay
}  // namespace request_kind

// The first argument of a custom 553, and the actions that the server plays. A two-player action is asked for with
// kSet, the action and the partner; the partner is told with kAsked, the action and the asker, and takes it with
// kAccept, the action and the asker. Either player ends it with kBreak and the action.
namespace play_action {
constexpr int kSet = 0;     // client
constexpr int kBreak = 1;   // client
constexpr int kAccept = 2;  // client
constexpr int kAsked = 2;   // server
constexpr int kEmbrace = 13;
// "SnsActStep" of the two players of an embrace, from which each client tells who holds whom.
constexpr int kEmbracerStep = 3;
constexpr int kHeldStep = 2;
}  // namespace play_action

// The first argument of a client's custom 467.
namespace event_npc {
constexpr int kUse = 1;     // the player takes up the event NPC named next: lifts the crate, sits on the bench
constexpr int kLanded = 2;  // a carrier landed with its load, which it puts down
constexpr int kLetGo = 3;   // the player puts down what it carries, or stands up
constexpr int kTalk = 8;    // a keyword was said near an NPC that listens
constexpr int kThrow = 12;  // the player throws what it lifts
}  // namespace event_npc

// The first argument of a client's custom 400; the others are not served.
namespace team {
constexpr int kCreate = 1;           // a team of one, led by the player
constexpr int kJoin = 2;             // into the team of the member whose role guid follows
constexpr int kLeave = 3;            // a leader who leaves ends the team
constexpr int kDisband = 4;          // the leader ends the team
constexpr int kFollow = 24;          // the member follows its leader: its "TeamFollowRGUID" names the leader
constexpr int kFollowCancel = 25;    // it follows no more
constexpr int kGather = 23;          // the leader calls its members to him (request_kind::kGather)
constexpr int kFollowAgain = 28;     // the member has lost sight of the leader that it follows
constexpr int kSyncMemberProp = 30;  // the teammates' HP, again
}  // namespace team

// The kinds of a custom 110.
namespace member_position {
constexpr int kSet = 1;
constexpr int kRemove = 2;
constexpr int kRemoveAll = 3;
constexpr int kTeammate = 1;  // the marker type of a teammate
}  // namespace member_position

// The records of the sample world, by their index in message 103.
// Error codes of message 136.
constexpr int kErrorKickOut = 20116;
constexpr int kErrorLoginStringInvalid = 20130;
constexpr int kErrorLogonFailed = 21122;
constexpr int kErrorNameExists = 21110;

// The property types of message 102.
enum class PropType : uint8_t { Byte = 1, Word = 2, Int = 3, Int64 = 4, Float = 5, Double = 6, Text = 7, Object = 9 };

// A property value as it goes out.
struct PropValue {
    std::string name;
    Arg value;
};

// The server's property table: names and types in the order that later messages index.
struct Schema {
    struct Entry {
        std::string name;
        PropType type;
    };
    std::vector<Entry> entries;

    int IndexOf(const std::string& name) const;
    Bytes PropertiesMessage() const;
    // n, then each (i16 index, value); a name that the table lacks is left out.
    void WriteProps(Writer& writer, const std::vector<PropValue>& values) const;
};

// The property table that the sample world uses.
const Schema& WorldSchema();

struct Role {
    int index = 0;
    std::string name;
    std::string parameters;
};

Bytes LoggedIn(const std::vector<Role>& roles);
Bytes LoginString(const std::string& loginString, const std::string& account);
Bytes EnterScene(ObjectId player, const std::vector<PropValue>& sceneProps);
Bytes AddObject(ObjectId object, const Destination& at, const std::vector<PropValue>& props, bool packed = false);
Bytes RemoveObject(ObjectId object);
Bytes ObjectChanges(ObjectId object, const std::vector<PropValue>& props);
Bytes Custom(const std::vector<Arg>& args, bool packed = false);
Bytes PlaceAndStop(ObjectId object, const Place& place);
Bytes Moving(ObjectId object, const Destination& destination);
Bytes ErrorCode(int code);
// Rows appended to a record of an object, from `row` on; each row holds the record's columns in order.
// The object follows the target at the offset.
Bytes LinkTo(ObjectId object, ObjectId target, const Place& offset);
Bytes UnLink(ObjectId object);

// A client's login message, with the texts in their order.
struct Login {
    int32_t kind = 0;
    std::vector<std::string> texts;
    bool IsReconnect() const { return texts.size() > 2 && texts[1] == "reserved"; }
    std::string Account() const { return texts.empty() ? "" : texts[0]; }
};
std::optional<Login> ReadLogin(const Bytes& message);

struct CreateRole {
    int32_t index = 0;
    std::string name;
};
std::optional<CreateRole> ReadCreateRole(const Bytes& message);
// The name that messages 3, 4 and 13 carry.
std::optional<std::string> ReadRoleName(const Bytes& message);
// The arguments of a custom message, the custom id first.
std::optional<std::vector<Arg>> ReadCustom(const Bytes& message);

// What a 301 says, as the others should see it.
struct Motion {
    Destination destination;
    // Set before a jump, which needs the property "JumpStep".
    int jumpStep = 0;
    // The tree of a climb or a climb-off, the jump point of a leap; -1 for other moves.
    int index = -1;
};
std::optional<Motion> ReadMotion(const std::vector<Arg>& args);

}  // namespace devserver
