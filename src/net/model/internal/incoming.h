// One message while it is being decoded.
#pragma once

#include <string>

#include "common/log_manager.h"
#include "net/model/game_client.h"
#include "net/model/game_receiver.h"
#include "net/transport/outer_data.h"
#include "net/transport/stream_byte_reader.h"

namespace kage {

// A text that ends at a zero byte, where a plain std::string field is one with a count in front.
struct ZeroEnded : std::string {};

// It holds the receiver and its client, so that an event's callback may drop both without pulling them from under the
// decoder.
class Incoming {
public:
    Incoming(GameReceiver& to, ByteView message)
        : receiver(to), client(to.GetGameClient()), bytes(message), reader(message), mHold(to.weak_from_this().lock()) {
        reader.Seek(1);
    }

    // Reads the fields in order, each by its own type; false at the first that is cut short.
    template <class... Fields>
    bool Read(Fields&... fields) {
        return (ReadOne(fields) && ...);
    }
    template <class Field>
    bool ReadOrWarn(Field& field, std::string_view warning) {
        return Require(ReadOne(field), warning);
    }

    static bool Require(bool condition, std::string_view warning) {
        if (!condition) LogManager::LogWarning(warning);
        return condition;
    }
    bool HasClient(std::string_view warning = "GameClient is null") const {
        return Require(client != nullptr, warning);
    }
    // Warns if there is none.
    Shared<GameScene> Scene(std::string_view warning = "no scene") const {
        Require(client->GetCurrentScene() != nullptr, warning);
        return client->GetCurrentScene();
    }

    template <class... Values>
    void Raise(SocketEvent event, const Values&... values) const {
        receiver.Raise(event, values...);
    }
    // For a message that only becomes an event: its fields are the arguments.
    template <class... Fields>
    void PassOn(SocketEvent event) {
        std::tuple<Fields...> fields;
        std::apply([&](Fields&... field) { Read(field...) ? Raise(event, field...) : void(); }, fields);
    }

    GameReceiver& receiver;
    const Shared<GameClient> client;
    const ByteView bytes;
    StreamByteReader reader;

private:
    template <class Number>
    requires std::is_arithmetic_v<Number>
    bool ReadOne(Number& number) { return reader.Read<Number>(number); }
    bool ReadOne(std::string& text) { return reader.ReadString(text); }
    bool ReadOne(ZeroEnded& text) { return reader.ReadStringNoLen(text); }
    bool ReadOne(ObjID& id) { return reader.ReadObject(id); }
    bool ReadOne(OuterPost& position) { return position.initOuterPost(reader); }
    bool ReadOne(OuterDest& destination) { return destination.initOuterDest(reader); }

    std::shared_ptr<GameReceiver> mHold;
};

}  // namespace kage
