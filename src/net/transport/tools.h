// Small helpers of the network code, which scripts use as well.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "net/transport/obj_id.h"

namespace kage {

struct Tools {
    // h = h * 5 + unit over the UTF-16 units of the name.
    static uint32_t GetHashValueCase(std::optional<std::string_view> name);
    // The id of an object that only the client knows: ident and serial are both the hash of its name.
    static ObjID genObjectId(std::optional<std::string_view> name);
    static std::string GetIdent(ObjID id) { return id.ToString(); }
    // Within the type's epsilon, whatever the magnitude.
    static bool FloatEqual(float a, float b);
    static bool DoubleEqual(double a, double b);
};

// Fields inside a 16-bit value, from bit `begin` to bit `end` inclusive; bit 0 is the lowest.
struct BitUtils {
    // Takes the field out of `value`, where it leaves zeros.
    static uint16_t GetValue(uint16_t& value, int begin, int end);
    // Ors the low bits of `value` into `result`. With `check`, refuses a value that does not fit and a field in use.
    static bool MakeValue_16(uint16_t& result, uint16_t value, int begin, int end, bool check);
};

struct SysUtil {
    // Upper-case hexadecimal, as are the digests.
    static std::string BytesToString(ByteView bytes);
    static std::string GetMD5String(std::string_view text);
    // The system's code page is UTF-8. These two give the empty text on any failure.
    static std::string GetMD5Str(std::optional<std::string_view> text);
    static std::string GetMD5File(std::string_view path);

    // 0 for a text that is not such a number.
    static int StringToInt(std::string_view text);
    static int64_t StringToLong(std::string_view text);
    static float StringToFloat(std::string_view text);
    static double StringToDouble(std::string_view text);
};

}  // namespace kage
