/*
 * Turns an atlas's text lines into tables of rectangles, and cuts sprites out of a texture by
 * them. A cut goes from atlas and name to a UVData, and from that to a new sprite. AtlasManager
 * keeps its own table for each atlas, apart from the one inside UIAtlas, so a lookup does not need
 * InitSerialize to have run.
 */
#include "resources/atlas_manager.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/canvas/sprite.h"

namespace kage {
namespace {

UVTable ParseLines(const List<std::string>& lines) {
    UVTable table;
    for (const std::string& line : lines) {
        const List<std::string> fields = Split(line, ',');
        const auto whole = [&](int index) { return ParseInt(fields[index]); };
        const auto real = [&](int index) { return static_cast<float>(whole(index)); };
        try {
            // "coin,0,64,32,32,4,4,4,4" gives a 32 by 32 picture at x 0, y 64, with a border of 4
            // on each side. An error in a field skips the TryAdd, so it costs only its own line.
            const UVData uv{whole(1), whole(2), whole(3), whole(4), {real(5), real(6), real(7), real(8)}};
            table.TryAdd(fields[0], MakeShared<UVData>(uv));
        } catch (const Error&) {
            Log::Error("malformed atlas line \"{}\"", line);
        }
    }
    return table;
}

}  // namespace

Shared<Sprite> UVData::CutFrom(Shared<Texture> texture) const {
    const Rect rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                    static_cast<float>(height)};
    return Sprite::Create(std::move(texture), rect, {0.5f, 0.5f}, Sprite::kReferencePixelsPerUnit, border);
}

void UIAtlas::InitSerialize() {
    // The flag is set before the parse, so lines changed after the first call are not read.
    if (!std::exchange(Serialized, true)) UVDic = ParseLines(UVS);
}

Shared<UVData> AtlasManager::GetUVData(Shared<UIAtlas> atlas, std::string_view name) {
    if (!atlas) return nullptr;
    if (!UVDic.Contains(atlas)) UVDic.Set(atlas, ParseLines(atlas->UVS));
    return UVDic.At(atlas).Get(name);
}

Shared<Sprite> AtlasManager::CutSprite(Shared<Texture> texture, Shared<UIAtlas> atlas, std::string_view name) {
    const Shared<UVData> uv = GetUVData(std::move(atlas), name);
    return uv && texture ? uv->CutFrom(std::move(texture)) : nullptr;
}

}  // namespace kage
