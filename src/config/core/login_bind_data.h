// The outside accounts that the login panel offers to bind. The class is both the table and its row.
#pragma once

#include <string>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

class LoginBindData : public IConfigData {
public:
    PROPERTY static RowMap<int, LoginBindData>& LoginBindDataDic() { return mLoginBindDataDic; }

    int mId = 0;
    std::string mIconPath;
    std::string mButtonName;

    static inline RowMap<int, LoginBindData> mLoginBindDataDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
