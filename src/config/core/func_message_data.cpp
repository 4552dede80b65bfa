/*
 * Declares a nested table, messages with a list of calls each, and looks one up by its text id.
 */
#include "config/core/func_message_data.h"

#include "config/core/table.h"

namespace kage {

using namespace cells;

// IConfigData::Create can make this class by name because of this object.
const StagedTable<FuncMessageData> kStaged;

void FuncMessageData::Declare(Table& table) const {
    const auto items = TableFile<FuncMessageItem>("item")
                           .Column(&FuncMessageItem::FuncName, "funcName")
                           .Column(&FuncMessageItem::Params, "params", ListOf<std::string>(',', Empty::OnePiece));

    table.File<FuncMessageID>("func_message")
        .At("FuncMessages/FuncMessage")
        .Column(&FuncMessageID::findTextType, "findTextType")
        .Children(&FuncMessageID::FuncItems, items)
        .Into(mFuncMessageItemConfigDic, "id", OnRepeat::Replace);
}

Shared<RowList<FuncMessageItem>> FuncMessageData::GetFuncItems(std::optional<std::string_view> id,
                                                               uint8_t& findTextType) {
    // A missing id and an unknown one both leave the row null, and FieldOf then gives the
    // defaults, so findTextType is written on every path.
    const Shared<FuncMessageID> message = id ? mFuncMessageItemConfigDic.Get(*id) : nullptr;
    findTextType = FieldOf(message, &FuncMessageID::findTextType);
    return FieldOf(message, &FuncMessageID::FuncItems);
}

}  // namespace kage
