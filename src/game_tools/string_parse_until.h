// Turns the text of a table cell or a server property into a list, a map, a vector or a colour.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/shared.h"

namespace kage {

// Nothing fails: a piece that is no number is 0. Pieces are not trimmed, and those beyond the ones needed are ignored.
class StringParseUntil {
public:
    // "a:1;b:2" and, for the other two, "1,10;2,20". An empty text gives no map; of a repeated key the last counts.
    static Shared<Map<std::string, int>> ParseStr2Dic(std::string_view text);
    static Shared<Map<int64_t, int>> ParseStr2LongDic(std::string_view text);
    static Shared<Map<int, float>> ParseStr2IntDic(std::string_view text);

    // "x,y,z"; all zeros with too few pieces.
    static Vector2 ParseStr2Vec2(std::string_view text);
    static Vector3 ParseStr2Vec3(std::string_view text);
    // This form reads "x;y;z".
    static void ParseStr2Vec3(Vector3& pos, std::string_view text);

    // Red, green and blue from 0 to 255. With too few pieces the first is opaque black and the second transparent.
    static Color ParseStr2Color32(std::string_view text);
    static Color ParseStr2Color(std::string_view text, char flag);

    // An empty text gives an empty list.
    static List<std::string> ParseStr2List(std::string_view text, char flag);
    static List<int64_t> ParseStr2LongList(std::string_view text, char flag);
    static List<int> ParseStr2IntList(std::string_view text, char flag);
    // Keeps the low 16 bits of each.
    static List<uint16_t> ParseStr2ushortList(std::string_view text, char flag);
};

}  // namespace kage
