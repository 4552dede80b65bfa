// Builds the server's messages field by field, sharing no code with the client's own codec.
#pragma once

#include <string_view>
#include <type_traits>

#include "base/bytes.h"
#include "net/transport/obj_id.h"

namespace kage {

// ServerMessage(126).Id(id).Dest(1, 2, 3)
class ServerMessage {
public:
    explicit ServerMessage(int id) { U8(id); }

    ServerMessage& U8(int value) { return Raw(static_cast<uint8_t>(value)); }
    ServerMessage& I16(int value) { return Raw(static_cast<int16_t>(value)); }
    ServerMessage& I32(int32_t value) { return Raw(value); }
    ServerMessage& I64(int64_t value) { return Raw(value); }
    ServerMessage& F32(float value) { return Raw(value); }
    ServerMessage& F64(double value) { return Raw(value); }
    ServerMessage& Id(ObjID id) { return Raw(id.m_nIdent).Raw(id.m_nSerial); }
    ServerMessage& Zeros(int count) {
        bytes.resize(bytes.size() + count);
        return *this;
    }
    // Ended by a zero; and the same with its count in front.
    ServerMessage& Name(std::string_view text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return U8(0);
    }
    ServerMessage& Text(std::string_view text) { return I32(static_cast<int>(text.size()) + 1).Name(text); }
    // Coordinates and the speed are in hundredths.
    ServerMessage& Post(int x, int y, int z, float orient = 0) { return I16(x).I16(y).I16(z).F32(orient); }
    ServerMessage& Dest(int x, int y, int z, int speed = 0, int mode = 0) {
        return Post(x, y, z).I16(speed).I16(0).I16(0).I32(mode);
    }
    // An add message's entry up to its properties, for an object at rest at the origin.
    ServerMessage& Arrival(ObjID id, int properties) {
        return Id(id).I32(0).Post(0, 0, 0).Dest(0, 0, 0).I16(properties);
    }

    Bytes bytes;

private:
    template <class Number>
    ServerMessage& Raw(Number value) {
        const auto* first = reinterpret_cast<const uint8_t*>(&value);
        bytes.insert(bytes.end(), first, first + sizeof value);
        return *this;
    }
};

}  // namespace kage
