/*
 * Reads and writes navigation meshes as one run of bytes. Read consumes its view from the front
 * through Take, so each step sees just what the earlier ones left, and Write lays the parts down
 * in the same order.
 */
#include "engine/navigation/internal/nav_file.h"

#include <algorithm>
#include <cstring>

#include "base/errors.h"
#include "base/hash.h"

namespace kage {
namespace {

constexpr std::string_view kSignature = "KNAV0001";
constexpr size_t kDigestSize = 16;

// Returns the first `count` bytes and moves `rest` past them. The length is checked first, as
// subspan does not check it.
ByteView Take(ByteView& rest, size_t count) {
    if (count > rest.size()) throw Error("the navigation mesh is cut short");
    return std::exchange(rest, rest.subspan(count)).first(count);
}

template <class T>
T TakeValue(ByteView& rest) {
    T value;
    // Copied, because the bytes may not be aligned for T. Values are in the machine's own byte
    // order.
    std::memcpy(&value, Take(rest, sizeof value).data(), sizeof value);
    return value;
}

void Append(Bytes& bytes, ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

template <class T>
void AppendValue(Bytes& bytes, const T& value) {
    Append(bytes, {reinterpret_cast<const uint8_t*>(&value), sizeof value});
}

}  // namespace

NavFile NavFile::Read(ByteView file) {
    if (AsText(Take(file, kSignature.size())) != kSignature) throw Error("not a navigation mesh");
    const ByteView digest = Take(file, kDigestSize);
    // `file` has by now lost the signature and the digest, so the hash covers the same bytes as
    // `body` in Write.
    if (!std::ranges::equal(digest, Digest(HashKind::Md5, file))) throw Error("the navigation mesh is damaged");

    NavFile result{TakeValue<dtNavMeshParams>(file)};
    while (!file.empty()) {
        // The size is read first and moves `file` on, and as Take holds `file` by reference, it
        // starts behind the size.
        const ByteView tile = Take(file, TakeValue<uint32_t>(file));
        result.tiles.emplace_back(tile.begin(), tile.end());
    }
    return result;
}

Bytes NavFile::Write() const {
    Bytes body;
    AppendValue(body, parameters);
    for (const Bytes& tile : tiles) {
        AppendValue(body, static_cast<uint32_t>(tile.size()));
        Append(body, tile);
    }
    Bytes file = ToBytes(kSignature);
    Append(file, Digest(HashKind::Md5, body));
    Append(file, body);
    return file;
}

}  // namespace kage
