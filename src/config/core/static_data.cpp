/*
 * Loads attribute packages whose columns are described by their own first rows, and answers
 * queries about them with parallel lists of names and values. The declared table gives a path for
 * each package id; InitAttrPackage then reads that file through ReadPackage and stores the
 * finished package in mStaticData. Queries find their row through FindRow and write through a
 * Report. They share the static map, so loading must come before them.
 */
#include "config/core/static_data.h"

#include "base/log.h"
#include "base/numbers.h"
#include "common/log_manager.h"
#include "config/core/table.h"
#include "config/core/table_assets.h"
#include "engine/assets/text_asset.h"

namespace kage {

const StagedTable<StaticData> kStaged;

namespace {

using Properties = Map<std::string, Var>;

constexpr std::string_view kIndexRow = "-1";
constexpr std::string_view kTypeRow = "0";

// The ID column is the row's key and not a property, so it needs no entry in the index and type
// rows.
List<std::string> PropertyNames(const BinXmlNode& row) {
    List<std::string> names = row.GetKeyList();
    names.Remove("ID");
    return names;
}

// Of an unknown type if a package may not hold that type.
Var ReadValue(const BinXmlNode& row, std::string_view name, int type) {
    // A type that matches none of the tests leaves the value as it was built, which ReadDataRow
    // detects by its Unknown type.
    Var value;
    if (type == VarType::Bool) value.SetBool(row.GetBooleanValue(name));
    if (type == VarType::Int) value.SetInt(row.GetIntValue(name));
    if (type == VarType::Int64) value.SetInt64(row.GetLongValue(name));
    if (type == VarType::Float) value.SetFloat(row.GetFloatValue(name));
    if (type == VarType::Double) value.SetDouble(row.GetDoubleValue(name));
    if (type == VarType::String) value.SetString(row.GetStringValue(name));
    return value;
}

// Logs what is wrong, and returns false, if the index row and the type row do not account for every property.
bool ReadDataRow(const StaticDataInfo& package, const BinXmlNode& row, Properties& properties) {
    const auto refuse = [](std::string_view culprit) {
        LogManager::LogError("StaticData InitAttrPackage ", culprit, " Error!");
        return false;
    };
    // Checks against what has been read so far, so the rows "-1" and "0" must stand before the
    // data rows in the file.
    for (const std::string& name : PropertyNames(row)) {
        if (!package.mStaticIndex.Contains(name)) return refuse("mStaticIndex");
        if (!package.mStaticType.Contains(name)) return refuse("mStaticType");
        properties.Set(name, ReadValue(row, name, package.mStaticType.At(name)));
        if (properties.At(name).Type() == VarType::Unknown) return refuse("SysUtils.VarType");
    }
    return true;
}

// A package's elements may have any names, and its columns are whatever its first rows say, so it cannot be declared.
Shared<StaticDataInfo> ReadPackage(const BinXml& document, std::string_view path) {
    const auto package = MakeShared<StaticDataInfo>();
    Map<std::string, bool> seen;
    for (const BinXmlNode& row :
         document.docNode.Select(document.GetTemplateName(0) + '/' + document.GetTemplateName(1))) {
        const std::string id = row.GetStringValue("ID");
        // Comes before the kind of row is decided, so a second "-1" or "0" row cannot overwrite
        // the numbers of the first either.
        if (!seen.TryAdd(id, true)) {
            Log::Error("table file {}: a row repeats the key {}", path, id);
        } else if (id == kIndexRow || id == kTypeRow) {
            Map<std::string, int>& numbers = id == kIndexRow ? package->mStaticIndex : package->mStaticType;
            for (const std::string& name : PropertyNames(row)) numbers.Set(name, row.GetIntValue(name));
        } else if (!ReadDataRow(*package, row, package->mStaticTable[id])) {
            return nullptr;
        }
    }
    return package;
}

// The result points into the package that mStaticData holds, so it must not be kept across a
// reload or a change of that package.
const Properties* FindRow(int packageId, std::string_view rowId) {
    const Shared<StaticDataInfo> package = StaticData::mStaticData.Get(packageId);
    return package ? package->mStaticTable.Find(rowId) : nullptr;
}

// The two parallel lists that a query answers with.
class Report {
public:
    // Replaces the caller's two lists at once, so they are new and empty even when the query then
    // finds no row.
    Report(Shared<VarList>& names, Shared<VarList>& values)
        : mNames(names = VarList::GetVarList()), mValues(values = VarList::GetVarList()) {}

    template <class T>
    void Add(std::string_view name, const T& value) {
        // Name and value are added together, so that the same index in both lists means the same
        // property.
        mNames->AddString(name);
        if constexpr (std::is_same_v<T, Var>) {
            mValues->AddVar(value);
        } else {
            mValues->Add(value);
        }
    }

private:
    Shared<VarList> mNames;
    Shared<VarList> mValues;
};

// Only a script that edits a package can bring this about.
bool RefuseType() {
    LogManager::LogError("StaticData GetOneRowDataWithType SysUtils.VarType Error!");
    return false;
}

// Nothing for a type that no package holds.
std::optional<bool> IsBlank(const Var& value) {
    switch (value.Type()) {
        case VarType::Bool:
            // False is a value to show and not a blank, so Blanks::Skip reports it too.
            return false;
        case VarType::Int:
        case VarType::Int64:
            return value.GetInt64() == 0;
        case VarType::Float:
            return value.GetFloat() == 0;
        case VarType::Double:
            return value.GetDouble() == 0;
        case VarType::String:
            return value.Text().empty();
    }
    return std::nullopt;
}

enum class Blanks { Skip, Report };

// Given hp = 5, mp = 0 and a false flag, Skip reports hp and the flag, and Report gives all three.
// An unknown type ends the walk, and what was added before it stays in the lists.
bool ReportRow(const Properties* row, Blanks blanks, Report report) {
    if (!row) return false;
    for (const auto& [name, value] : *row) {
        const std::optional<bool> blank = IsBlank(value);
        if (!blank) return RefuseType();
        if (!*blank || blanks == Blanks::Report) report.Add(name, value);
    }
    return true;
}

}  // namespace

void StaticData::Declare(Table& table) const {
    // The paths must be in mStaticPath before any package can be read, hence the step in After.
    table.File("ModifyPack/static_data")
        .At("static_datas/static_data")
        .Into(mStaticPath, "ID", "Resource", OnRepeat::Reject)
        .Empties(mStaticData)
        .After([] {
            for (const auto& [id, path] : mStaticPath) InitAttrPackage(id, path);
        });
}

void StaticData::InitAttrPackage(int id, std::string_view path) {
    const Shared<TextAsset> asset = FetchTable(path);
    if (!asset) return;
    try {
        // Set runs last, after the whole file has been read, so a refused or damaged package
        // changes nothing in mStaticData. Errors are caught here so that the loop in Declare goes
        // on to the next package.
        if (Shared<StaticDataInfo> package = ReadPackage(*OpenTable(*asset), path)) mStaticData.Set(id, package);
    } catch (const Error& error) {
        Log::Error("table file {} is damaged: {}", path, error.what());
    }
}

// The names are those of the index row, even if no data row uses them. An unknown package gives
// null.
Shared<List<std::string>> StaticData::GetAllPropNameList(int iClassType) {
    const Shared<StaticDataInfo> package = mStaticData.Get(iClassType);
    return package ? MakeShared<List<std::string>>(package->mStaticIndex.Keys()) : nullptr;
}

bool StaticData::GetOneRowDataWithType(int iClassType, std::string_view strConfigID, Shared<VarList>& propNameList,
                                       Shared<VarList>& propValueList) {
    return ReportRow(FindRow(iClassType, strConfigID), Blanks::Skip, {propNameList, propValueList});
}

bool StaticData::GetOneRowDataWithTypeByAllProp(int iClassType, std::string_view strConfigID,
                                                Shared<VarList>& propNameList, Shared<VarList>& propValueList) {
    return ReportRow(FindRow(iClassType, strConfigID), Blanks::Report, {propNameList, propValueList});
}

bool StaticData::GetStaticDataSummation(int iClassType, const VarList& packList, Shared<VarList>& propNameList,
                                        Shared<VarList>& propValueList) {
    Report report(propNameList, propValueList);
    // An unknown package counts as an empty sum: the answer is true, with two empty lists.
    if (!mStaticData.Contains(iClassType)) return true;

    Map<std::string, int> sums;
    // An id listed twice counts twice, and an unknown one is passed over. With hp = 10 in row "1"
    // and 5 in row "2", the list "1", "2", "1" gives 25.
    for (int index = 0; index < packList.GetCount(); ++index) {
        const std::optional<std::string> rowId = packList.GetString(index);
        if (!rowId) throw InvalidCast("the id of a package's row must be a text");
        const Properties* row = FindRow(iClassType, *rowId);
        if (!row) continue;
        for (const auto& [name, value] : *row) {
            if (value.Type() == VarType::Int) sums[name] += value.GetInt();
        }
    }
    // Written after all rows are added up, so each name appears once, and a sum of zero is
    // reported too.
    for (const auto& [name, sum] : sums) report.Add(name, sum);
    return true;
}

bool StaticData::GetPackageDifferenceWithType(int iClassType, std::string_view strConfigID_1,
                                              std::string_view strConfigID_2, Shared<VarList>& propNameList,
                                              Shared<VarList>& propValueList) {
    Report report(propNameList, propValueList);
    const Properties* first = FindRow(iClassType, strConfigID_1);
    const Properties* second = FindRow(iClassType, strConfigID_2);
    // Only the first row is required. Without the second, its numbers are reported whole.
    if (!first) return false;

    // Walks the first row's properties, so one that only the second row has is not reported. Equal
    // values give a reported zero.
    for (const auto& [name, value] : *first) {
        const Var other = second ? second->Get(name) : Var();
        switch (value.Type()) {
            case VarType::Bool:
                break;
            case VarType::Int:
                report.Add(name, value.GetInt() - other.GetInt());
                break;
            case VarType::Int64:
                report.Add(name, value.GetInt64() - other.GetInt64());
                break;
            case VarType::Float:
                report.Add(name, value.GetFloat() - other.GetFloat());
                break;
            case VarType::Double:
                report.Add(name, value.GetDouble() - other.GetDouble());
                break;
            case VarType::String: {
                // A missing text counts as 0 without being parsed. The result is a text again:
                // "12" less "5" gives "7".
                const int less = other.Type() == VarType::String ? ParseInt(other.Text()) : 0;
                report.Add(name, std::to_string(ParseInt(value.Text()) - less));
                break;
            }
            default:
                return RefuseType();
        }
    }
    return true;
}

}  // namespace kage
