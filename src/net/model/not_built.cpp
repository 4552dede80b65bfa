/*
 * Defines members of GameObj, GameClient, GameReceiver and RecvPacket whose bodies hold only the
 * NOT_BUILT marker and, where a result is due, a fixed value. The parameters are unnamed and
 * unread, so the result does not depend on the property, record, row or column asked for.
 */
#include "base/not_built.h"

#include "net/model/game_client.h"
#include "net/model/game_obj.h"
#include "net/model/game_receiver.h"
#include "net/model/recv_packet.h"

namespace kage {

int GameObj::GetPropType(std::string_view) const {
    NOT_BUILT();
    return {};
}

bool GameObj::QueryPropBool(std::string_view) const {
    NOT_BUILT();
    return {};
}

uint8_t GameObj::QueryPropByte(std::string_view) const {
    NOT_BUILT();
    return {};
}

int16_t GameObj::QueryPropWord(std::string_view) const {
    NOT_BUILT();
    return {};
}

int GameObj::QueryPropInt(std::string_view) const {
    NOT_BUILT();
    return {};
}

int64_t GameObj::QueryPropInt64(std::string_view) const {
    NOT_BUILT();
    return {};
}

float GameObj::QueryPropFloat(std::string_view) const {
    NOT_BUILT();
    return {};
}

double GameObj::QueryPropDouble(std::string_view) const {
    NOT_BUILT();
    return {};
}

std::string GameObj::QueryPropString(std::string_view) const {
    NOT_BUILT();
    return "";
}

bool GameObj::FindRecord(std::string_view) const {
    NOT_BUILT();
    return {};
}

int64_t GameObj::QueryRecordInt64(std::string_view, int, int) const {
    NOT_BUILT();
    return 0;
}

// Past the marker a caller is told true, where the queries above give zero, false or an empty
// text.
bool GameClient::ClearAll() {
    NOT_BUILT();
    return true;
}

void GameReceiver::SetGameClient(Shared<GameClient>) { NOT_BUILT(); }

void RecvPacket::InstallDecoders(SocketRevMsgHandle&) { NOT_BUILT(); }

}  // namespace kage
