/*
 * Declares the login_bind file, whose rows go into a static map by ID.
 */
#include "config/core/login_bind_data.h"

#include "config/core/table.h"

namespace kage {

const StagedTable<LoginBindData> kStaged;

// The default path would be \"login_binds/login_bind\", so the path is given. KeptOnLoad leaves
// earlier rows in place when the file is read again.
void LoginBindData::Declare(Table& table) const {
    table.File<LoginBindData>("login_bind")
        .At("login_bind/login_bind")
        .Column(&LoginBindData::mId, "ID")
        .Column(&LoginBindData::mIconPath, "IconPath")
        .Column(&LoginBindData::mButtonName, "buttonName")
        .Into(mLoginBindDataDic, &LoginBindData::mId, OnRepeat::LogError("login_bind repeat:{}"))
        .KeptOnLoad();
}

}  // namespace kage
