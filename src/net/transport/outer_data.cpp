/*
 * Reads positions and destinations from a server message in wire order, stopping at the first
 * missing field, and appends them to a VarList.
 */
#include "net/transport/outer_data.h"

#include "net/transport/stream_byte_reader.h"
#include "net/transport/var_list.h"

namespace kage {

bool ReadHundredths(StreamByteReader& reader, float& value) {
    int16_t hundredths = 0;
    if (!reader.ReadWord(hundredths)) return false;
    // The signed word spans -327.68 to 327.67; 1250 becomes 12.5.
    value = hundredths / 100.0f;
    return true;
}

bool OuterPost::initOuterPost(StreamByteReader& reader) {
    return ReadHundredths(reader, x) && ReadHundredths(reader, y) && ReadHundredths(reader, z) &&
           reader.ReadFloat(orient);
}

void OuterPost::addVarList(VarList& list) const { list.Add(x, y, z, orient); }

bool OuterDest::initOuterDest(StreamByteReader& reader) {
    return ReadHundredths(reader, x) && ReadHundredths(reader, y) && ReadHundredths(reader, z) &&
           reader.ReadFloat(orient) && ReadHundredths(reader, MoveSpeed) && ReadHundredths(reader, RotateSpeed) &&
           ReadHundredths(reader, JumpSpeed) && reader.ReadInt32(Mode);
}

void OuterDest::addVarList(VarList& list) const {
    // Nine entries, one more than initOuterDest reads: Gravity goes out with whatever value it
    // already had.
    list.Add(x, y, z, orient, MoveSpeed, RotateSpeed, JumpSpeed, Gravity, Mode);
}

}  // namespace kage
