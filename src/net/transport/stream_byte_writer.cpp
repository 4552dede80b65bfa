/*
 * Builds a message field by field at a position that moves with each write. All writes end in
 * WriteUserDataNoLen, which has RequireLength make room, copies the bytes and advances. mCapacity
 * bounds the position and may be less than the size of the array it was given.
 */
#include "net/transport/stream_byte_writer.h"

#include <algorithm>
#include <limits>

#include "base/text.h"

namespace kage {

// A negative size allocates nothing here and is then refused by the other constructor's range
// check.
StreamByteWriter::StreamByteWriter(int size) : StreamByteWriter(MakeShared<Bytes>(std::max(size, 0)), size) {}

StreamByteWriter::StreamByteWriter(Shared<Bytes> data, int size) : mData(std::move(data)), mCapacity(size) {
    if (size < 0 || size > std::ssize(*mData)) ThrowBadIndex(size, std::ssize(*mData));
    std::fill_n(mData->begin(), size, 0);
}

Shared<StreamByteWriter> StreamByteWriter::Load(Shared<Bytes> data, int size) {
    static const auto shared = MakeShared<StreamByteWriter>();
    *shared = StreamByteWriter(std::move(data), size);
    return shared;
}

// Ends at the position, not at the furthest byte written: after 12 bytes and Seek(4), it shows 4.
ByteView StreamByteWriter::Written() const { return mData ? ByteView(*mData).first(mPosition) : ByteView(); }

bool StreamByteWriter::Seek(int position) {
    if (position < 0 || position > mCapacity) return false;
    mPosition = position;
    return true;
}

void StreamByteWriter::IncPosi(int length) {
    if (!Seek(mPosition + length)) ThrowBadIndex(int64_t{mPosition} + length, mCapacity);
}

bool StreamByteWriter::RequireLength(int length) {
    const int64_t needed = int64_t{mPosition} + length;
    if (needed <= mCapacity) return true;
    if (needed > std::numeric_limits<int>::max()) ThrowBadIndex(needed, mCapacity);
    // With a capacity of 16 and the position at 10, 10 more bytes give max(32, 20) = 32, and 30
    // more give 40.
    const int capacity = std::max(mCapacity * 2, static_cast<int>(needed));
    const auto larger = MakeShared<Bytes>(capacity);
    if (mData) std::copy_n(mData->begin(), mCapacity, larger->begin());
    // From here on the writer has left the array it was given; whoever holds that one must call
    // GetData again to see later writes.
    mData = larger;
    mCapacity = capacity;
    return true;
}

bool StreamByteWriter::WriteString(std::string_view value) {
    const int count = static_cast<int>(value.size()) + 1;
    // Room for count and text is reserved together, so the array is replaced at most once. "hello"
    // takes 4 + 6 bytes.
    return RequireLength(sizeof count + count) && WriteInt32(count) && WriteStringNoLen(value);
}

bool StreamByteWriter::WriteStringNoLen(std::string_view value) {
    return WriteUserDataNoLen(AsBytes(value)) && WriteUInt8(0);
}

bool StreamByteWriter::WriteUnicodeLen(std::string_view value, int length) {
    if (length < 0) ThrowBadIndex(length, mCapacity);
    Bytes field = EncodeUtf16Le(value);
    // For a length of 10 this keeps 10 / 2 - 1 = 4 units, or 8 bytes, and the next resize adds the
    // zero unit. Shorter text is padded.
    field.resize(std::max(length / 2 - 1, 0) * 2);
    field.resize(length);
    return WriteUserDataNoLen(field);
}

bool StreamByteWriter::WriteUserData(ByteView value) {
    return WriteInt32(static_cast<int>(value.size())) && WriteUserDataNoLen(value);
}

bool StreamByteWriter::WriteUserDataNoLen(ByteView value) {
    // A writer made without an array has no mData yet, and an empty value would not make
    // RequireLength create one.
    if (value.empty()) return true;
    RequireLength(static_cast<int>(value.size()));
    std::ranges::copy(value, mData->begin() + mPosition);
    mPosition += static_cast<int>(value.size());
    return true;
}

}  // namespace kage
