/*
 * Passes requests from the game and its scripts to one shared GameSender. The motion helpers
 * gather a mode and its fields into a pooled list, and the text commands turn words into typed
 * values before sending. Besides the sender, the code remembers the target last sent, which Select
 * uses to drop repeats and Clear forgets.
 */
#include "net/transport/game_command.h"

#include "base/numbers.h"
#include "base/text.h"
#include "common/client_const_define.h"
#include "engine/core/installed.h"
#include "net/model/custom_header.h"
#include "net/transport/game_sender.h"

namespace kage {

namespace {

const InstalledForGood<GameCommand> gInstalled;

}  // namespace
namespace {

using enum ClientConstDefine::MOTION_MODE;

constexpr int kGuideFightBeginAi = 3;
constexpr int kApprenticeStopChuangong = 11;

Shared<GameSender> gSender;
ObjID gLastTarget;

// A motion request is its mode and then its fields, with a vector as three floats.
template <class... Fields>
void SendMotion(int mode, const Fields&... fields) {
    // The comma fold runs from left to right, so the fields keep the order of the arguments. A
    // mode with two vectors and a speed makes eight entries: the mode, six floats and the speed.
    const PooledVarList args;
    const auto add = [&]<class Field>(const Field& field) {
        if constexpr (std::is_same_v<Field, Vector3>) {
            args->Add(field.x, field.y, field.z);
        } else {
            args->Add(field);
        }
    };
    (add(fields), ...);
    // SendCustom spreads the list into its entries, so on the wire the fields follow the mode
    // directly and are not nested.
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_REQUEST_MOVE, mode, *args);
}

// Null for a word that names no type. A bad number is 0.
Any LenientValue(std::string_view type, std::string_view text) {
    if (type == "int") return IntOr(text);
    if (type == "int64") return Int64Or(text);
    if (type == "float") return FloatOr(text);
    if (type == "double") return DoubleOr(text);
    return type == "string" ? Any(text) : Any();
}

void SendSpacedPairs(const List<std::string>& words) {
    List<Any> objects;
    // Word 0 is the command and word 1 the message number, so the pairs start at 2. A last type
    // without a value is ignored. An unknown type adds a null, on which GameSender::Custom refuses
    // the whole message.
    for (int index = 2; index + 1 < words.Count(); index += 2)
        objects.Add(LenientValue(words[index], words[index + 1]));
    GameCommand::SendCustom(IntOr(words[1]), objects);
}

void SendHashedPairs(const List<std::string>& words) {
    List<Any> objects;
    // Each word carries pairs of its own: int#3#string#abc splits into four parts and adds 3 and
    // abc. One word with an odd number of parts drops the whole message, while a pair of unknown
    // type is merely left out.
    for (int word = 2; word < words.Count(); ++word) {
        const List<std::string> parts = Split(words[word], '#');
        if (parts.Count() % 2 != 0) return;
        for (int index = 0; index < parts.Count(); index += 2) {
            if (Any value = LenientValue(parts[index], parts[index + 1]); !value.IsNull()) objects.Add(value);
        }
    }
    GameCommand::SendCustom(IntOr(words[1]), objects);
}

// Skips a word that names no type. A bad value throws FormatError, and a missing one OutOfRange.
VarList StrictValues(const List<std::string>& words) {
    VarList values;
    // `type` stays the same through the tests while `index` moves on, so at most one value is
    // taken for it. After an unknown word the very next word is read as a type: FOO INT 7 BAR
    // gives just the int 7.
    for (int index = 0; index < words.Count();) {
        const std::string& type = words[index++];
        if (type == "BOOL") values.AddBool(ParseBool(words[index++]));
        if (type == "INT") values.AddInt(ParseInt(words[index++]));
        if (type == "INT64") values.AddInt64(ParseInt64(words[index++]));
        if (type == "FLOAT") values.AddFloat(ParseFloat(words[index++]));
        if (type == "DOUBLE") values.AddDouble(ParseDouble(words[index++]));
        if (type == "STRING") values.AddString(words[index++]);
    }
    return values;
}

}  // namespace

void GameCommand::SetSender(Shared<GameSender> sender) { gSender = std::move(sender); }

bool GameCommand::SendList(int message, const VarList& args) { return gSender && gSender->Custom(message, args); }
bool GameCommand::SendCustom(int message, const List<Any>& objects) {
    return gSender && gSender->Custom(message, objects);
}
void GameCommand::AddObjectArgs(Shared<VarList> args, const Any& value) { GameSender::AddObjectArgs(args, value); }
bool GameCommand::Speech(std::string_view info) { return gSender && gSender->Speech(info); }
bool GameCommand::ClientReady() { return gSender && gSender->ClientReady(); }

bool GameCommand::Select(ObjID target, int functionId) {
    if (target == gLastTarget || !gSender) return false;
    // Deselecting travels as a custom message, which does not carry `functionId`.
    const bool isSent = target.IsNull() ? SendCustom(CustomHeader::CLIENT_CUSTOMMSG_SELECT_TARGET, target)
                                        : gSender->Select(target, functionId);
    // Remembered only after a successful send, so that a failed request can be repeated for the
    // same target.
    if (isSent) gLastTarget = target;
    return isSent;
}

void GameCommand::Clear() { gLastTarget = ObjID::zero; }

void GameCommand::RequestRoleCustomMove(int mode, float fromX, float fromY, float fromZ, float toX, float toY,
                                        float toZ, float speed, float orientSpeed) {
    // Speeds are not compared either: a call that changes only `speed` or `orientSpeed` sends
    // nothing.
    if (Math::Approximately(fromX, toX) && Math::Approximately(fromZ, toZ)) return;
    SendMotion(mode, fromX, fromY, fromZ, toX, toY, toZ, speed, orientSpeed);
}

void GameCommand::RequstRoleCustomStop(Vector3 position, float orient, int flag) {
    SendMotion(MMODE_STOP, position, orient, flag);
}

void GameCommand::RequstRoleROTATION_IMA(Vector3 position, float orient) {
    constexpr int kFlag = 1;
    SendMotion(MMODE_MOTION_ROTATION_IMA, position, orient, kFlag);
}

void GameCommand::RequstRoleRunAtkStop(Vector3 position, float orient) {
    SendMotion(MMODE_MOTION_ATKSTOP, position, orient);
}

void GameCommand::RequstRoleCarryStop(Vector3 position, float orient) {
    SendMotion(MMODE_MOTION_CARRYSTOP, position, orient);
}

void GameCommand::SendJumpToServer(int mode, Vector3 from, Vector3 to, float moveSpeed, float jumpSpeed) {
    // Here a change of height alone counts, unlike in RequestRoleCustomMove, so a jump straight up
    // is sent.
    if (from != to) SendMotion(mode, from, to, moveSpeed, jumpSpeed);
}

void GameCommand::SendJumpToServer(int mode, Vector3 from, Vector3 to, float moveSpeed, float jumpSpeed, float gravity,
                                   int jumpStep) {
    // Gravity and step come last, so the fields shared with the shorter overload keep their
    // places.
    if (from != to) SendMotion(mode, from, to, moveSpeed, jumpSpeed, gravity, jumpStep);
}

// Each value travels as its C++ type; the widening makes this index an int, as in the climb
// requests.
void GameCommand::SendFlyToServer(int mode, uint16_t index, Vector3 to) { SendMotion(mode, int{index}, to); }
void GameCommand::SendClimbToServer(int index, Vector3 to) { SendMotion(MMODE_MOTION_CLIMBING_TREE, index, to); }
void GameCommand::SendClimbOffToServer(int index, Vector3 to) { SendMotion(MMODE_MOTION_CLIMBINGOff_TREE, index, to); }

void GameCommand::SendHandStandToServer(Vector3 from, Vector3 to, float moveSpeed) {
    SendMotion(MMODE_MOTION_HANDSTAND_FOLLOW, from, to, moveSpeed);
}

void GameCommand::SendHandStandStopToServer(Vector3 position) {
    SendMotion(MMODE_MOTION_HANDSTAND_FOLLOW_STOP, position);
}

void GameCommand::RequestNpcCustomMove(ObjID npc, int mode, float x, float z) {
    SendCustom(CustomHeader::CLIENT_CUSTOMMSG_ASSIST_NPC_MOVE, npc, mode, x, z);
}

void GameCommand::SendFastRun() { SendCustom(CustomHeader::CLIENT_CUSTOMMSG_REQUEST_FASTRUN); }

void GameCommand::SendActionName(std::string_view name, int layer) {
    SendCustom(CustomHeader::CLIENT_CUSTOMMSG_ACTION_BROADCAST, name, layer);
}

void GameCommand::SendOnlineResloadState(int state) {
    SendCustom(CustomHeader::CLIENT_CUSTOMMSG_SET_DOWNLOAD_STATE, state);
}

void GameCommand::SendGuideBeginAI() { SendCustom(CustomHeader::CLIENT_CUSTOMMSG_GUIDE_FIGHT, kGuideFightBeginAi); }

void GameCommand::SendTimeScaleResume(int64_t skillIndex) {
    SendCustom(CustomHeader::CLIENT_CUSTOMMSG_SEND_TIMESCALE, skillIndex);
}

void GameCommand::RequestStopChuangong() {
    SendCustom(CustomHeader::CLIENT_CUSTOMMSG_APPRENTICE, kApprenticeStopChuangong);
}

bool GameCommand::SendGM(std::string_view content) {
    const List<std::string> words = Split(content, ' ');
    // Any line that does not start with one of the two words goes out unsplit, spaces included.
    // The first word is read without a check, so Split has to give at least one.
    if (words[0] != "custom" && words[0] != "custom2") return SendCustom(CustomHeader::CLIENT_CUSTOMMSG_GM, content);
    // A command word without a message number sends nothing.
    if (words.Count() > 1) words[0] == "custom" ? SendSpacedPairs(words) : SendHashedPairs(words);
    return false;
}

bool GameCommand::SendCustomGM(std::string_view content) {
    if (!gSender) return false;
    const List<std::string> words = Split(content, ' ');
    try {
        // The message number is simply the first pair, as in INT 500, because this overload of
        // Custom takes the whole list. An odd number of words is not parsed and gives an empty
        // list. Parsing is finished before Custom runs, so a value that throws leaves nothing
        // sent.
        return gSender->Custom(words.Count() % 2 == 0 ? StrictValues(words) : VarList());
    } catch (const Error&) {
        return false;
    }
}

}  // namespace kage
