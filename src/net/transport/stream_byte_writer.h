// A cursor that writes the little-endian fields of a message.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/annotations.h"
#include "base/bytes.h"
#include "base/shared.h"
#include "net/transport/obj_id.h"

namespace kage {

// Every write returns true: a writer that runs out of room goes on in a larger array of its own.
class StreamByteWriter {
public:
    StreamByteWriter() = default;
    explicit StreamByteWriter(int size);
    // Writes into `data`, whose first `size` bytes are zeroed. A size beyond it throws OutOfRange.
    StreamByteWriter(Shared<Bytes> data, int size);

    // Points the writer that scripts share at `data`.
    static Shared<StreamByteWriter> Load(Shared<Bytes> data, int size);

    // The whole of the current array.
    Shared<Bytes> GetData() const { return mData; }
    // The position: how many bytes have been written.
    int GetLength() const { return mPosition; }
    // Good until the next write.
    NO_SCRIPT ByteView Written() const;
    bool Seek(int position);
    // Moving outside the array throws OutOfRange.
    void IncPosi(int length);
    bool RequireLength(int length);

    // The narrow ones keep the low bits of their value.
    bool WriteUInt8(uint32_t value) { return Write(static_cast<uint8_t>(value)); }
    bool WriteInt8(int value) { return Write(static_cast<uint8_t>(value)); }
    bool WriteUInt16(uint32_t value) { return Write(static_cast<uint16_t>(value)); }
    bool WriteInt16(int value) { return Write(static_cast<uint16_t>(value)); }
    bool WriteUInt32(uint32_t value) { return Write(value); }
    bool WriteInt32(int value) { return Write(value); }
    bool WriteUInt64(uint64_t value) { return Write(value); }
    bool WriteInt64(int64_t value) { return Write(value); }
    bool WriteFloat(float value) { return Write(value); }
    bool WriteDouble(double value) { return Write(value); }
    bool WriteObject(ObjID value) { return Write(value.m_nIdent) && Write(value.m_nSerial); }

    // A count that includes the closing zero, then UTF-8.
    bool WriteString(std::string_view value);
    bool WriteUTF8String(std::string_view value) { return WriteString(value); }
    bool WriteStringNoLen(std::string_view value);
    // UTF-16 in exactly `length` bytes, cut so that it ends in a zero unit.
    bool WriteUnicodeLen(std::string_view value, int length);
    bool WriteUserData(ByteView value);
    bool WriteUserDataNoLen(ByteView value);

private:
    template <class Field>
    bool Write(Field field) {
        return WriteUserDataNoLen({reinterpret_cast<const uint8_t*>(&field), sizeof field});
    }

    Shared<Bytes> mData;
    int mCapacity = 0;
    int mPosition = 0;
};

}  // namespace kage
