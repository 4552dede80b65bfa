// What the server tells a connection once: the schema of properties and records, the account's roles, a menu.
#pragma once

#include <optional>
#include <string>

#include "base/map.h"
#include "net/transport/var_list.h"

namespace kage {

struct PropData {
    static const PropData zero;

    std::string strName;
    // An OuterDataType.
    int nType = 0;
    uint32_t nCount = 0;
};

inline const PropData PropData::zero{};

struct RecData {
    std::string strName;
    int nCols = 0;
    // The OuterDataType of each column.
    Map<int, int> ColTypes;
};

struct MenuData {
    int nType = 0;
    int nMark = 0;
    std::string info;
};

// One character of the account. The client only passes its values on.
struct RoleData {
    int RoleIndex = 0;
    int SysFlags = 0;
    std::string Name;
    std::string Para;
    int Deleted = 0;
    double DeleteTime = 0;
    std::optional<std::string> Serverinfo;
    const Shared<VarList> paraList = MakeShared<VarList>();

    int getRoleIndex() const { return RoleIndex; }
    void setRoleIndex(int index) { RoleIndex = index; }
    int getSysFlags() const { return SysFlags; }
    void setSysFlags(int flags) { SysFlags = flags; }
    void SetDeleted(int deleted) { Deleted = deleted; }
};

struct ServerInfo {
    static constexpr int ROLENAME_MAX_LENGTH = 32;
};

}  // namespace kage
