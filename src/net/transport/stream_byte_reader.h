// A cursor that reads the little-endian fields of a message.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/annotations.h"
#include "base/bytes.h"
#include "base/shared.h"
#include "net/transport/obj_id.h"

namespace kage {

static_assert(std::endian::native == std::endian::little, "fields are copied to and from the wire as they are");

// A read that lacks its bytes returns false and changes nothing, except that a count or an ident that was there stays
// consumed.
class StreamByteReader {
public:
    StreamByteReader() = default;
    // These keep a copy of the bytes. A range outside `data` throws OutOfRange.
    StreamByteReader(ByteView data, int length) : StreamByteReader(data, 0, length) {}
    StreamByteReader(ByteView data, int start, int length);
    // Reads `data` in place, so it must outlive the reader.
    NO_SCRIPT explicit StreamByteReader(ByteView data) : mData(data) {}

    // Points the reader that scripts share at a copy of the bytes.
    static Shared<StreamByteReader> Load(ByteView data, int length);

    ByteView GetData() const { return mData; }
    // The position: how many bytes have been consumed.
    int GetLength() const { return mPosition; }
    int GetRemain() const { return static_cast<int>(mData.size()) - mPosition; }
    bool Seek(int position);
    // Moving outside the data throws OutOfRange.
    void IncPosi(int length);

    bool ReadByte(uint8_t& value) { return Read<uint8_t>(value); }
    bool ReadUInt8(uint32_t& value) { return Read<uint8_t>(value); }
    // 0 to 255: the servers rely on the sign not being extended.
    bool ReadInt8(int& value) { return Read<uint8_t>(value); }
    bool ReadWord(int16_t& value) { return Read<int16_t>(value); }
    bool ReadUInt16(uint32_t& value) { return Read<uint16_t>(value); }
    bool ReadInt16(int& value) { return Read<int16_t>(value); }
    bool ReadUInt32(uint32_t& value) { return Read<uint32_t>(value); }
    bool ReadInt32(int& value) { return Read<int32_t>(value); }
    bool ReadUInt64(uint64_t& value) { return Read<uint64_t>(value); }
    bool ReadInt64(int64_t& value) { return Read<int64_t>(value); }
    bool ReadFloat(float& value) { return Read<float>(value); }
    bool ReadDouble(double& value) { return Read<double>(value); }
    bool ReadObject(ObjID& value);

    // A count that includes the closing zero, then UTF-8.
    bool ReadString(std::string& value);
    bool ReadUTF8String(std::string& value) { return ReadString(value); }
    bool ReadStringNoLen(std::string& value);
    // UTF-16, padded with zeros to `length` bytes.
    bool ReadUnicodeLen(std::string& value, int length);
    bool ReadUserData(Bytes& value);
    bool ReadUserDataNoLen(Bytes& value, int length);

    // Reads a `Field` into a variable of any type that can hold it.
    template <class Field, class Value>
    bool Read(Value& value) {
        Field field;
        if (!Has(sizeof field)) return false;
        std::memcpy(&field, Take(sizeof field).data(), sizeof field);
        value = field;
        return true;
    }

private:
    bool Has(int64_t size) const { return size >= 0 && size <= GetRemain(); }
    ByteView Take(size_t size) {
        mPosition += static_cast<int>(size);
        return mData.subspan(mPosition - size, size);
    }

    Shared<Bytes> mCopy;
    ByteView mData;
    int mPosition = 0;
};

}  // namespace kage
