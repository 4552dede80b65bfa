// Named lists of calls, with their parameters, for scripts to make.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct FuncMessageItem {
    std::string FuncName;
    List<std::string> Params;
};

struct FuncMessageID {
    // Not filled: the key is a text.
    int ID = 0;
    uint8_t findTextType = 0;
    Shared<RowList<FuncMessageItem>> FuncItems;
};

class FuncMessageData : public IConfigData {
public:
    // Nothing, and a type of 0, for an unknown id.
    static Shared<RowList<FuncMessageItem>> GetFuncItems(std::optional<std::string_view> id, uint8_t& findTextType);

    static inline RowMap<std::string, FuncMessageID> mFuncMessageItemConfigDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
