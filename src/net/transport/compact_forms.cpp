/*
 * Rewrites a packed message into the layout of its full form. ExpandCompactForm copies the id
 * byte, picks the steps for that id, and an Expansion reads the body while it writes the fields.
 * The steps are chained with &&, so the first one that lacks bytes stops the rest and the partial
 * output is not returned.
 */
#include "net/transport/compact_forms.h"

#include "common/log_manager.h"
#include "net/transport/message_ids.h"
#include "net/transport/outer_data.h"
#include "net/transport/stream_byte_reader.h"
#include "net/transport/stream_byte_writer.h"
#include "net/transport/tools.h"

namespace kage {
namespace {

using enum GlobalServerMsg;

constexpr int kMostDestinations = 50;
constexpr int kObjectSize = 8;
constexpr int kTripleSize = 6;
constexpr int kModeSize = 4;

// Reads the body of a compact form and writes that of the full one. Each step is false if its bytes are missing.
class Expansion {
public:
    Expansion(ByteView body, StreamByteWriter& out) : mIn(body), mOut(out) {}

    // The owner's kind is packed into the top of the field that follows its id, from bit `kindBit` up.
    bool Owner(int kindBit, uint16_t& field) {
        // The compact form has the kind behind the id and the full one has it in front, so both
        // are read before either is written. With `kindBit` 14, a field of 0x8000 gives kind 2.
        ObjID owner;
        return mIn.ReadObject(owner) && mIn.Read<uint16_t>(field) &&
               mOut.WriteUInt8(BitUtils::GetValue(field, kindBit, 15)) && mOut.WriteObject(owner);
    }
    bool OwnerAndField(int kindBit) {
        uint16_t field = 0;
        return Owner(kindBit, field) && mOut.WriteUInt16(field) && Copy(mIn.GetRemain());
    }
    bool Grid() {
        uint16_t field = 0;
        if (!Owner(14, field)) return false;
        // The record number sits in bits 6 to 13, below the kind: 0x00C0 gives 3.
        const uint16_t record = BitUtils::GetValue(field, 6, 13);
        return mOut.WriteUInt16(record) && mOut.WriteUInt16(field) && Copy(mIn.GetRemain());
    }

    bool Location() {
        float orient = 0;
        // The first 14 bytes are the same in both forms; only the orientation is widened, to a
        // float.
        return Copy(kObjectSize + kTripleSize) && ReadHundredths(mIn, orient) && mOut.WriteFloat(orient);
    }
    // The full form has no gravity.
    bool Destination() {
        int16_t gravity = 0;
        // Gravity has to be read although it is dropped, or the mode would be copied from the
        // wrong place.
        return Location() && Copy(kTripleSize) && mIn.ReadWord(gravity) && Copy(kModeSize);
    }
    bool Destinations(int count) {
        bool isWhole = Copy(sizeof(uint16_t));
        for (int index = 0; isWhole && index < count; ++index) isWhole = Destination();
        return isWhole;
    }

private:
    bool Copy(int size) {
        // The check comes first because a subspan beyond the end is undefined.
        if (size > mIn.GetRemain()) return false;
        mOut.WriteUserDataNoLen(mIn.GetData().subspan(mIn.GetLength(), size));
        mIn.IncPosi(size);
        return true;
    }

    StreamByteReader mIn;
    StreamByteWriter& mOut;
};

}  // namespace

ByteView ExpandCompactForm(ByteView message, StreamByteWriter& out) {
    // An empty message has no front byte to look at.
    if (message.empty()) return message;
    const ByteView body = message.subspan(1);
    out.Seek(0);
    out.WriteUInt8(message.front());

    Expansion expansion(body, out);
    bool isWhole = false;
    switch (static_cast<GlobalServerMsg>(message.front())) {
        case SERVER_OBJECT_PROPERTY:
            isWhole = expansion.OwnerAndField(14);
            break;
        case SERVER_RECORD_ADDROW:
        case SERVER_RECORD_DELROW:
            isWhole = expansion.OwnerAndField(12);
            break;
        case SERVER_RECORD_GRID:
            isWhole = expansion.Grid();
            break;
        case SERVER_LOCATION:
            isWhole = expansion.Location();
            break;
        case SERVER_MOVING:
            isWhole = expansion.Destination();
            break;
        case SERVER_ALL_DEST: {
            int count = 0;
            // A reader of its own peeks at the count, so the expansion still stands in front of it
            // and copies it as part of the body.
            StreamByteReader(body).Read<uint16_t>(count);
            // 50 destinations are still expanded; with 51 the message is handed back as it came.
            if (count > kMostDestinations) {
                LogManager::LogWarning("proc_server_all_dest");
                return message;
            }
            isWhole = expansion.Destinations(count);
            break;
        }
        default:
            return message;
    }
    // The result is a view of what `out` holds, so it must be used before the writer is written
    // again.
    if (isWhole) return out.Written();
    LogManager::LogWarning("The compact form of message ", message.front(), " is cut short");
    return {};
}

}  // namespace kage
