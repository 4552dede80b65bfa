/*
 * Collects the messages that GameCommand sends and turns them into text that a test can compare.
 * Both Take methods empty the same list, so a message is reported once, by whichever is called
 * first.
 */
#include "support/game/recording_sender.h"

#include <utility>

#include <fmt/format.h>

#include "base/hash.h"
#include "net/transport/game_command.h"
#include "net/transport/message_ids.h"
#include "net/transport/stream_byte_reader.h"

namespace kage {
namespace {

template <class T>
T Read(StreamByteReader& reader) {
    T value{};
    // A short message throws, so it cannot pass for one whose last argument is zero.
    if (!reader.Read<T>(value)) throw Error("A custom message ends early");
    return value;
}

std::string DescribeArgument(StreamByteReader& reader) {
    std::string text;
    // A type byte precedes each value and picks both its width and its suffix: an Int64 of 7 reads
    // as 7L, a Float of 1.5 as 1.5f.
    switch (Read<uint8_t>(reader)) {
        case VarType::Int:
            return fmt::to_string(Read<int>(reader));
        case VarType::Int64:
            return fmt::format("{}L", Read<int64_t>(reader));
        case VarType::Float:
            return fmt::format("{}f", Read<float>(reader));
        case VarType::Double:
            return fmt::format("{}d", Read<double>(reader));
        case VarType::Object:
            return Read<ObjID>(reader).ToString();
        case VarType::String:
            // A string that cannot be read leaves the switch and ends in the same error as an
            // unknown type.
            if (reader.ReadString(text)) return "'" + text + "'";
    }
    throw Error("A custom message has a bad argument");
}

}  // namespace

Shared<RecordingSender> RecordingSender::Install() {
    const auto sender = MakeShared<RecordingSender>();
    GameCommand::SetSender(sender);
    return sender;
}

std::vector<std::string> RecordingSender::TakeHex() {
    std::vector<std::string> texts;
    for (const Bytes& message : std::exchange(mMessages, {})) texts.push_back(ToHex(message));
    return texts;
}

std::vector<std::string> RecordingSender::TakeCustoms() {
    std::vector<std::string> texts;
    for (const Bytes& message : std::exchange(mMessages, {})) {
        StreamByteReader reader(message);
        // Other messages are dropped for good, as the list is already empty.
        if (Read<uint8_t>(reader) != GlobalClineMsgId::CLIENT_CUSTOM) continue;
        std::vector<std::string> arguments(Read<uint16_t>(reader));
        // Must run in order, as each call moves the reader on to the next argument.
        for (std::string& argument : arguments) argument = DescribeArgument(reader);
        texts.push_back(fmt::format("{}", fmt::join(arguments, " ")));
    }
    return texts;
}

bool RecordingSender::Transmit(ByteView message) {
    // A refused message is not kept, so the Take methods show only what was accepted.
    if (accepts) mMessages.emplace_back(message.begin(), message.end());
    return accepts;
}

}  // namespace kage
