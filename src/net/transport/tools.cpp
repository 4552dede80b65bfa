/*
 * Hashes names, compares reals, moves bit fields in and out of 16-bit values, and wraps digest and
 * number-parsing helpers. No call leaves state behind here for the next. Both bit-field methods
 * take their mask from one helper, whose zero stands for a bad range.
 */
#include "net/transport/tools.h"

#include <limits>

#include "base/hash.h"
#include "base/numbers.h"
#include "base/text.h"

namespace kage {
namespace {

template <class Real>
bool WithinEpsilon(Real a, Real b) {
    constexpr Real kEpsilon = std::numeric_limits<Real>::epsilon();
    return b - kEpsilon < a && a < b + kEpsilon;
}

// No bits at all for a range that is not inside 16.
unsigned FieldMask(int begin, int end) {
    // For bits 4 to 7 this is 256 - 16 = 0xF0.
    return 0 <= begin && begin <= end && end < 16 ? (2u << end) - (1u << begin) : 0;
}

}  // namespace

uint32_t Tools::GetHashValueCase(std::optional<std::string_view> name) {
    uint32_t hash = 0;
    // Wraps at 32 bits; "ab" gives 97 * 5 + 98 = 583.
    for (const char16_t unit : ToUtf16(name.value_or(""))) hash = hash * 5 + unit;
    return hash;
}

ObjID Tools::genObjectId(std::optional<std::string_view> name) {
    const uint32_t hash = GetHashValueCase(name);
    return {hash, hash};
}

bool Tools::FloatEqual(float a, float b) { return WithinEpsilon(a, b); }
bool Tools::DoubleEqual(double a, double b) { return WithinEpsilon(a, b); }

uint16_t BitUtils::GetValue(uint16_t& value, int begin, int end) {
    const unsigned field = value & FieldMask(begin, end);
    // The field is a subset of the bits set in `value`, so the xor clears just those: for bits 4
    // to 7, 0xABCD becomes 0xAB0D and 0xC is returned.
    value ^= field;
    // A bad range gives field 0, which keeps a `begin` that may be negative out of the shift.
    return field ? field >> begin : 0;
}

bool BitUtils::MakeValue_16(uint16_t& result, uint16_t value, int begin, int end, bool check) {
    const unsigned mask = FieldMask(begin, end);
    if (mask == 0) return false;
    const unsigned field = unsigned{value} << begin;
    // For bits 4 to 7, 0x1F is shifted to 0x1F0 and sticks out of the mask: refused with `check`,
    // otherwise cut to 0xF0.
    if (check && ((field & ~mask) || (result & mask))) return false;
    result |= field & mask;
    return true;
}

std::string SysUtil::BytesToString(ByteView bytes) { return ToUpper(ToHex(bytes)); }
std::string SysUtil::GetMD5String(std::string_view text) { return ToUpper(Md5Hex(text)); }
std::string SysUtil::GetMD5Str(std::optional<std::string_view> text) { return text ? GetMD5String(*text) : ""; }
std::string SysUtil::GetMD5File(std::string_view path) { return ToUpper(Md5HexOfFile(path).value_or("")); }

int SysUtil::StringToInt(std::string_view text) { return IntOr(text); }
int64_t SysUtil::StringToLong(std::string_view text) { return Int64Or(text); }
float SysUtil::StringToFloat(std::string_view text) { return FloatOr(text); }
double SysUtil::StringToDouble(std::string_view text) { return DoubleOr(text); }

}  // namespace kage
