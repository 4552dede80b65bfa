// An object that the server replicates: named properties and record tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kage {

class GameObj {
public:
    // The type code of the value; 0 for a property that it lacks.
    int GetPropType(std::string_view name) const;
    bool QueryPropBool(std::string_view name) const;
    uint8_t QueryPropByte(std::string_view name) const;
    int16_t QueryPropWord(std::string_view name) const;
    int QueryPropInt(std::string_view name) const;
    int64_t QueryPropInt64(std::string_view name) const;
    float QueryPropFloat(std::string_view name) const;
    double QueryPropDouble(std::string_view name) const;
    std::string QueryPropString(std::string_view name) const;

    bool FindRecord(std::string_view name) const;
    int64_t QueryRecordInt64(std::string_view name, int row, int col) const;
};

}  // namespace kage
