/*
 * Pairs a current value with a total that is the sum of two properties: "MaxHp" 1000 and
 * "MaxHpAdd" 200 give a total of 1200.
 */
#include "net/model/stat_value.h"

#include <string_view>

#include "net/model/game_obj.h"

namespace kage {
namespace {

int64_t Integer(const GameObj& data, std::string_view name) { return data.QueryProp(name).GetInt64(); }

}  // namespace

StatValue HpOf(const GameObj& data) {
    return {Integer(data, "Hp"), Integer(data, "MaxHp") + Integer(data, "MaxHpAdd")};
}

StatValue MpOf(const GameObj& data) {
    return {Integer(data, "Mp"), Integer(data, "MaxMp") + Integer(data, "MaxMpAdd")};
}

}  // namespace kage
