// A pack is one download that carries many files: a run of records, each made of little-endian 32-bit lengths and
// bytes, as { body length, name length, name, data length, data }. Any thread may call these.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/annotations.h"
#include "base/bytes.h"

namespace kage {

// Views into the pack.
struct NO_SCRIPT PackRecord {
    std::string_view name;
    ByteView data;
};

// Nothing if a length runs outside the pack, or a name outside the store. A body length of 0 ends the records.
std::optional<std::vector<PackRecord>> ReadPack(ByteView pack);

// Writes the files below `root`; none at all if a record is bad. A failure is logged.
bool Unpack(ByteView pack, const std::string& root);

}  // namespace kage
