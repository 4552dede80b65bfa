// The identity of a server object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/annotations.h"

namespace kage {

class Any;

struct ObjID {
    uint32_t m_nIdent = 0;
    uint32_t m_nSerial = 0;

    // The null id: no object.
    static const ObjID zero;

    constexpr ObjID() = default;
    constexpr ObjID(uint32_t ident, uint32_t serial) : m_nIdent(ident), m_nSerial(serial) {}

    // Reads "ident-serial". A text without a hyphen is the null id; a bad number throws FormatError.
    static ObjID FromString(std::string_view text);
    std::string ToString() const;

    ObjID Clone() const { return *this; }
    bool IsNull() const { return m_nIdent == 0 && m_nSerial == 0; }
    bool EqualTo(const ObjID& other) const { return *this == other; }
    // False for anything but an equal ObjID.
    bool Equals(const Any& other) const;
    int GetHashCode() const { return static_cast<int>(m_nIdent + m_nSerial); }

    NO_SCRIPT size_t Hash() const { return uint64_t{m_nSerial} << 32 | m_nIdent; }
    bool operator==(const ObjID&) const = default;
};

inline constexpr ObjID ObjID::zero;

}  // namespace kage
