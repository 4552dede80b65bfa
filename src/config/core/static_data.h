// The attribute packages: tables of named, typed values that panels show, add up and compare.
#pragma once

#include <string>
#include <string_view>

#include "config/core/config_data.h"
#include "config/core/rows.h"
#include "net/transport/var.h"
#include "net/transport/var_list.h"

namespace kage {

struct StaticDataInfo {
    // Never filled.
    Map<std::string, int> mStaticPropIndex;
    // By property name: its number, and its VarType.
    Map<std::string, int> mStaticIndex;
    Map<std::string, int> mStaticType;
    // By row id, then by property name in the row's own order.
    Map<std::string, Map<std::string, Var>> mStaticTable;
};

// `iClassType` is the number of a package. Each query first sets its two results to new lists from the pool, and then
// adds a name and a value for each property that it reports.
class StaticData : public IConfigData {
public:
    // Reads "Config/<path>" as the package `id`. A package that is wrong about its own properties is left out whole.
    static void InitAttrPackage(int id, std::string_view path);

    static Shared<List<std::string>> GetAllPropNameList(int iClassType);
    // Leaves out zeroes and empty texts, though not false.
    static bool GetOneRowDataWithType(int iClassType, std::string_view strConfigID, Shared<VarList>& propNameList,
                                      Shared<VarList>& propValueList);
    static bool GetOneRowDataWithTypeByAllProp(int iClassType, std::string_view strConfigID,
                                               Shared<VarList>& propNameList, Shared<VarList>& propValueList);
    // Adds up the 32-bit integers of the rows whose ids, as texts, are in `packList`.
    static bool GetStaticDataSummation(int iClassType, const VarList& packList, Shared<VarList>& propNameList,
                                       Shared<VarList>& propValueList);
    // The first row less the second, in which anything missing is zero. Texts count as integers, and throw FormatError
    // unless they are.
    static bool GetPackageDifferenceWithType(int iClassType, std::string_view strConfigID_1,
                                             std::string_view strConfigID_2, Shared<VarList>& propNameList,
                                             Shared<VarList>& propValueList);

    static inline Map<int, std::string> mStaticPath;
    static inline RowMap<int, StaticDataInfo> mStaticData;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
