#include "patch/pack.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "patch/store_layout.h"

namespace kage {
namespace {

constexpr size_t kLengthSize = 4;

// Unsigned, so that a negative length is merely too long.
size_t LengthAt(ByteView bytes) { return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | size_t{bytes[3]} << 24; }

// Takes a length, and that many bytes, off the front.
std::optional<ByteView> TakeField(ByteView& rest) {
    if (rest.size() < kLengthSize || LengthAt(rest) > rest.size() - kLengthSize) return std::nullopt;
    const ByteView field = rest.subspan(kLengthSize, LengthAt(rest));
    rest = rest.subspan(kLengthSize + field.size());
    return field;
}

}  // namespace

std::optional<std::vector<PackRecord>> ReadPack(ByteView pack) {
    std::vector<PackRecord> records;
    while (pack.size() >= kLengthSize && LengthAt(pack) != 0) {
        const size_t bodyLength = LengthAt(pack);
        if (bodyLength > pack.size()) return std::nullopt;

        // The name and the data go by their own lengths; the body length only leads to the next record.
        ByteView fields = pack.subspan(kLengthSize);
        const std::optional<ByteView> name = TakeField(fields);
        const std::optional<ByteView> data = TakeField(fields);
        if (!name || !data || !IsStorePath(AsText(*name))) return std::nullopt;
        records.push_back({AsText(*name), *data});
        pack = pack.subspan(std::min(kLengthSize + bodyLength, pack.size()));
    }
    return records;
}

bool Unpack(ByteView pack, const std::string& root) {
    const std::optional<std::vector<PackRecord>> records = ReadPack(pack);
    if (!records) {
        Log::Error("a pack for {} holds a bad record", root);
        return false;
    }
    return std::ranges::all_of(*records, [&](const PackRecord& record) {
        return WriteFile(fmt::format("{}/{}", root, record.name), record.data);
    });
}

}  // namespace kage
