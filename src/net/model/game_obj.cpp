#include "net/model/game_obj.h"

#include "common/log_manager.h"
#include "net/model/game_record.h"

namespace kage {
namespace {

template <class Value>
void AppendNames(const Map<std::string, Value>& named, const Shared<VarList>& result) {
    if (!result) return;
    for (const auto& [name, value] : named) {
        if (!name.empty()) result->AddString(name);
    }
}

}  // namespace

void GameObj::SetIdent(std::string_view ident) {
    if (!ident.empty()) mIdent = ident;
}

bool GameObj::UpdateProperty(std::string_view name, const Var& value) {
    mPropSet[name].propValue = value;
    return true;
}

bool GameObj::FindProp(std::string_view name) const {
    if (name.empty()) {
        LogManager::LogWarning("Error:GameObject.FindProp name para is emtpy");
        return false;
    }
    if (mPropSet.Contains(name)) return true;
    LogManager::LogWarning("Error:GameObject.FindProp does not exist record:", name);
    return false;
}

void GameObj::GetPropList(const VarList&, Shared<VarList> result) const { AppendNames(mPropSet, result); }

const Var& GameObj::Property(std::string_view name) const {
    const GameProperty* property = name.empty() ? nullptr : mPropSet.Find(name);
    return property ? property->propValue : Var::zero;
}

Var GameObj::QueryProp(std::string_view name) const {
    if (name.empty()) LogManager::LogError("Prop name is null!");
    return Property(name);
}

Var GameObj::At(std::string_view name) const {
    if (!name.empty() && !mPropSet.Contains(name)) LogManager::LogError(name, " is not found");
    return QueryProp(name);
}

const Var& GameObj::Expect(int type, std::string_view query, std::string_view typeName, std::string_view name) const {
    const Var& value = Property(name);
    if (&value != &Var::zero && value.Type() != type) {
        LogManager::LogError(query, " property ", name, " , type not ", typeName);
    }
    return value;
}

bool GameObj::QueryPropBool(std::string_view name) const {
    return Expect(VarType::Bool, "QueryPropBool", "bool", name).GetBool();
}

uint8_t GameObj::QueryPropByte(std::string_view name) const {
    const Var& value = Expect(VarType::Int, "QueryPropByte", "int", name);
    return value.Type() == VarType::Int ? static_cast<uint8_t>(value.GetInt()) : value.GetByte();
}

int16_t GameObj::QueryPropWord(std::string_view name) const {
    const Var& value = Expect(VarType::Int, "QueryPropWord", "int", name);
    return value.Type() == VarType::Int ? static_cast<int16_t>(value.GetInt()) : value.GetWord();
}

int GameObj::QueryPropInt(std::string_view name) const {
    return Expect(VarType::Int, "QueryPropInt", "int", name).GetInt();
}

int64_t GameObj::QueryPropInt64(std::string_view name) const {
    return Expect(VarType::Int64, "QueryPropInt64", "int64", name).GetInt64();
}

float GameObj::QueryPropFloat(std::string_view name) const {
    return Expect(VarType::Float, "QueryPropFloat", "float", name).GetFloat();
}

double GameObj::QueryPropDouble(std::string_view name) const {
    return Expect(VarType::Double, "QueryPropDouble", "double", name).GetDouble();
}

std::string GameObj::QueryPropString(std::string_view name) const {
    return Expect(VarType::String, "QueryPropString", "string", name).Text();
}

ObjID GameObj::QueryPropObject(std::string_view name) const {
    return Expect(VarType::Object, "QueryPropObject", "object", name).GetObject();
}

bool GameObj::AddRecord2Set(std::string_view name, Shared<GameRecord> record) {
    if (name.empty() || !record) {
        LogManager::LogWarning(name.empty() ? "name is null" : "record is null");
        return false;
    }
    mRecordSet.Set(name, std::move(record));
    return true;
}

void GameObj::GetRecordList(const VarList&, Shared<VarList> result) const { AppendNames(mRecordSet, result); }

void GameObj::onRemoveObject() {
    for (const auto& [name, record] : mRecordSet) record->ClearRow();
}

}  // namespace kage
