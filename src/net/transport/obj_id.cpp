/*
 * Converts an ObjID to and from text and compares it with an Any.
 */
#include "net/transport/obj_id.h"

#include <fmt/format.h>

#include "base/any.h"
#include "base/numbers.h"

namespace kage {

ObjID ObjID::FromString(std::string_view text) {
    const size_t hyphen = text.find('-');
    if (hyphen == text.npos) return zero;
    // The first hyphen divides the text: "12-7" gives ident 12 and serial 7.
    const std::optional<uint32_t> ident = TryParseUInt(text.substr(0, hyphen));
    const std::optional<uint32_t> serial = TryParseUInt(text.substr(hyphen + 1));
    if (!ident || !serial) throw FormatError(fmt::format("\"{}\" is not an object id", text));
    return {*ident, *serial};
}

std::string ObjID::ToString() const { return fmt::format("{}-{}", m_nIdent, m_nSerial); }

// An Any of another type differs even from the zero id.
bool ObjID::Equals(const Any& other) const { return other.TryAs<ObjID>() == *this; }

}  // namespace kage
