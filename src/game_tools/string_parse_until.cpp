/*
 * Parses delimited text into lists, maps, vectors and colours. The public functions choose the
 * separators, the element types and the fallback, and hand the work to the templates above them.
 * Read converts one piece, ReadList applies it to a whole text, and the vector and colour readers
 * build on a list of floats. Failure shows just in the result, as a zero, a fallback value or a
 * null map.
 */
#include "game_tools/string_parse_until.h"

#include <utility>

#include "base/numbers.h"
#include "base/text.h"

namespace kage {
namespace {

template <class T>
T Read(std::string_view piece) {
    if constexpr (std::is_same_v<T, std::string>) {
        return T(piece);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatOr(piece);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return Int64Or(piece);
    } else {
        // A number that the type cannot hold reads as 0, as one that is no number does.
        const int value = IntOr(piece);
        // Parsed as an int and then tested against the narrower type: as uint16_t both "70000" and
        // "-1" give 0.
        return std::in_range<T>(value) ? static_cast<T>(value) : T();
    }
}

template <class T>
List<T> ReadList(std::string_view text, char separator) {
    List<T> list;
    // Returns before the split, so an empty text adds no element, not even a blank one.
    if (text.empty()) return list;
    for (const std::string& piece : Split(text, separator)) list.Add(Read<T>(piece));
    return list;
}

template <class Key, class Value>
Shared<Map<Key, Value>> ReadMap(std::string_view text, char withinEntry) {
    // Null is for an empty text alone. One without a complete entry, such as "abc", gives a map
    // with nothing in it, so callers have two cases to handle.
    if (text.empty()) return nullptr;
    const auto map = MakeShared<Map<Key, Value>>();
    for (const std::string& entry : Split(text, ';')) {
        const List<std::string> parts = Split(entry, withinEntry);
        // An entry without a separator is skipped and pieces past the second are ignored: with ':'
        // the text "a:1;b;c:3:9" gives a = 1 and c = 3. A ';' at the end does no harm.
        if (parts.Count() >= 2) map->Set(Read<Key>(parts[0]), Read<Value>(parts[1]));
    }
    return map;
}

Vector3 ReadVector(std::string_view text, char separator) {
    const List<float> parts = ReadList<float>(text, separator);
    // All or nothing: "1,2" gives the zero vector, not (1, 2, 0).
    return parts.Count() < 3 ? Vector3() : Vector3{parts[0], parts[1], parts[2]};
}

Color ReadColor(std::string_view text, char separator, Color fallback) {
    const List<float> parts = ReadList<float>(text, separator);
    // "255,0,51" gives 1, 0 and 0.2. Alpha is 1 even when a fourth piece is there, and nothing is
    // clamped, so 510 becomes 2.
    return parts.Count() < 3 ? fallback : Color{parts[0] / 255, parts[1] / 255, parts[2] / 255, 1};
}

}  // namespace

Shared<Map<std::string, int>> StringParseUntil::ParseStr2Dic(std::string_view text) {
    return ReadMap<std::string, int>(text, ':');
}

Shared<Map<int64_t, int>> StringParseUntil::ParseStr2LongDic(std::string_view text) {
    return ReadMap<int64_t, int>(text, ',');
}

// The keys are integers and the values floats: "3,0.5" maps 3 to 0.5.
Shared<Map<int, float>> StringParseUntil::ParseStr2IntDic(std::string_view text) {
    return ReadMap<int, float>(text, ',');
}

Vector2 StringParseUntil::ParseStr2Vec2(std::string_view text) {
    const List<float> parts = ReadList<float>(text, ',');
    return parts.Count() < 2 ? Vector2() : Vector2{parts[0], parts[1]};
}

Vector3 StringParseUntil::ParseStr2Vec3(std::string_view text) { return ReadVector(text, ','); }
// Overwrites pos in any case, with zeros when the text has too few pieces.
void StringParseUntil::ParseStr2Vec3(Vector3& pos, std::string_view text) { pos = ReadVector(text, ';'); }

Color StringParseUntil::ParseStr2Color32(std::string_view text) { return ReadColor(text, ',', Color::Black()); }
Color StringParseUntil::ParseStr2Color(std::string_view text, char flag) {
    return ReadColor(text, flag, Color::Clear());
}

List<std::string> StringParseUntil::ParseStr2List(std::string_view text, char flag) {
    return ReadList<std::string>(text, flag);
}

List<int64_t> StringParseUntil::ParseStr2LongList(std::string_view text, char flag) {
    return ReadList<int64_t>(text, flag);
}

List<int> StringParseUntil::ParseStr2IntList(std::string_view text, char flag) { return ReadList<int>(text, flag); }

List<uint16_t> StringParseUntil::ParseStr2ushortList(std::string_view text, char flag) {
    return ReadList<uint16_t>(text, flag);
}

}  // namespace kage
