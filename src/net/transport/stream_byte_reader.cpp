/*
 * Reads fields by checking that their bytes are there before the position moves past them. Fields
 * of several parts are built from the smaller reads, and the caller's variable is set only once
 * the last part has succeeded.
 */
#include "net/transport/stream_byte_reader.h"

#include "base/text.h"

namespace kage {

StreamByteReader::StreamByteReader(ByteView data, int start, int length) {
    // Summed in 64 bits, so that a large start and length cannot wrap around and pass the check.
    const int64_t end = int64_t{start} + length;
    if (start < 0 || length < 0 || end > std::ssize(data)) ThrowBadIndex(end, std::ssize(data));
    // Copies of a reader share this array, so mData stays good when Load assigns a temporary
    // reader to the shared one.
    mCopy = MakeShared<Bytes>(data.begin() + start, data.begin() + end);
    mData = *mCopy;
}

Shared<StreamByteReader> StreamByteReader::Load(ByteView data, int length) {
    static const auto shared = MakeShared<StreamByteReader>();
    *shared = StreamByteReader(data, length);
    return shared;
}

bool StreamByteReader::Seek(int position) {
    if (position < 0 || position > std::ssize(mData)) return false;
    mPosition = position;
    return true;
}

void StreamByteReader::IncPosi(int length) {
    if (!Seek(mPosition + length)) ThrowBadIndex(int64_t{mPosition} + length, std::ssize(mData));
}

bool StreamByteReader::ReadObject(ObjID& value) {
    ObjID id;
    if (!ReadUInt32(id.m_nIdent) || !ReadUInt32(id.m_nSerial)) return false;
    value = id;
    return true;
}

bool StreamByteReader::ReadString(std::string& value) {
    uint32_t count = 0;
    // The count includes the closing zero, so 1 is an empty string, 6 is "hello" and 0 is
    // malformed.
    if (!ReadUInt32(count) || count == 0 || !Has(count)) return false;
    value = DecodeUtf8(Take(count).first(count - 1));
    return true;
}

bool StreamByteReader::ReadStringNoLen(std::string& value) {
    // The zero is sought before anything is taken, so a missing one leaves the position alone.
    const size_t size = AsText(mData.subspan(mPosition)).find('\0');
    if (size == std::string_view::npos) return false;
    value = DecodeUtf8(Take(size + 1).first(size));
    return true;
}

bool StreamByteReader::ReadUnicodeLen(std::string& value, int length) {
    if (!Has(length)) return false;
    const ByteView field = Take(length);
    // Stops at the first zero unit, though the whole field is consumed: "Hi" in 8 bytes gives a
    // size of 4 and moves the position by 8.
    size_t size = 0;
    while (size + 1 < field.size() && (field[size] | field[size + 1]) != 0) size += 2;
    value = DecodeUtf16Le(field.first(size));
    return true;
}

bool StreamByteReader::ReadUserData(Bytes& value) {
    int count = 0;
    return ReadInt32(count) && ReadUserDataNoLen(value, count);
}

bool StreamByteReader::ReadUserDataNoLen(Bytes& value, int length) {
    if (!Has(length)) return false;
    const ByteView field = Take(length);
    value.assign(field.begin(), field.end());
    return true;
}

}  // namespace kage
