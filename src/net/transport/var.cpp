/*
 * Holds one value in a variant beside a type code, with text kept in a separate string. The
 * setters go through Store, or do its work themselves as SetString does, so that code, value and
 * text change together. What comes back depends on the kind stored.
 */
#include "net/transport/var.h"

#include <iterator>
#include <type_traits>

namespace kage {

std::string_view VarType::GetString(int type) {
    static constexpr std::string_view kNames[] = {"",       "boolean", "", "",       "integer", "int64", "float",
                                                  "double", "string",  "", "object", "pointer", "binary"};
    // Code 4 gives "integer"; 13 and negative codes give nothing. IsValid rests on the empty
    // names, so naming a code also makes it valid.
    return type >= 0 && type < std::ssize(kNames) ? kNames[type] : "";
}

const Var Var::zero;

Var::Var(int type, const Any& data) {
    if (data.Is<bool>()) SetBool(data.As<bool>());
    if (data.Is<uint8_t>()) SetByte(data.As<uint8_t>());
    if (data.Is<int16_t>()) SetWord(data.As<int16_t>());
    if (data.Is<int>()) SetInt(data.As<int>());
    if (data.Is<int64_t>()) SetInt64(data.As<int64_t>());
    if (data.Is<float>()) SetFloat(data.As<float>());
    if (data.Is<double>()) SetDouble(data.As<double>());
    if (data.Is<ObjID>()) SetObject(data.As<ObjID>());
    if (data.GetKind() == Any::Kind::Text) SetString(data.Text());
    if (const auto array = data.As<Shared<Bytes>>()) mValue = array;
    // Comes last, because each setter above writes a code of its own.
    mType = type;
}

Any Var::Data() const {
    const auto box = [this]<class T>(const T& value) -> Any {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return nullptr;
        } else if constexpr (std::is_same_v<T, TextMark>) {
            return mText;
        } else if constexpr (std::is_same_v<T, ObjID>) {
            return Any::Of(value);
        } else {
            return value;
        }
    };
    return std::visit(box, mValue);
}

void Var::SetString(std::optional<std::string_view> value) {
    // The code is String but no TextMark is stored: GetString below gives the empty text for this,
    // VarList::GetString no text.
    if (!value) return Store(VarType::String, std::monostate());
    // Store would clear the text just written, so the members are set one by one.
    mText = *value;
    mType = VarType::String;
    mValue = TextMark();
}

void Var::SetUserData(std::optional<ByteView> value) {
    if (!value) return Store(VarType::UserData, std::monostate());
    // A fresh array each time, so holders of the former one see no change.
    Store(VarType::UserData, MakeShared<Bytes>(value->begin(), value->end()));
}

std::optional<std::string> Var::GetString() const {
    if (HasText() || std::holds_alternative<std::monostate>(mValue)) return mText;
    return std::nullopt;
}

std::optional<Bytes> Var::GetUserData() const {
    const Shared<Bytes> array = Array();
    return array ? std::optional(*array) : std::nullopt;
}

}  // namespace kage
