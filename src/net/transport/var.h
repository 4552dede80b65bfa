// One typed value: a replicated property, a cell of a record, an entry of a VarList.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/annotations.h"
#include "base/any.h"
#include "base/bytes.h"
#include "base/shared.h"
#include "net/transport/obj_id.h"

namespace kage {

// Also the codes of typed arguments on the wire. Properties and records travel under others: see OuterDataType.
struct VarType {
    static constexpr int Unknown = 0;
    static constexpr int Bool = 1;
    static constexpr int Byte = 2;
    static constexpr int Word = 3;
    static constexpr int Int = 4;
    static constexpr int Int64 = 5;
    static constexpr int Float = 6;
    static constexpr int Double = 7;
    static constexpr int String = 8;
    static constexpr int _WideStr = 9;
    static constexpr int Object = 10;
    static constexpr int Pointer = 11;
    static constexpr int UserData = 12;

    // Empty for Unknown, Byte, Word, _WideStr and what is no code.
    static std::string_view GetString(int type);
    static bool IsValid(int type) { return !GetString(type).empty(); }
};

// A getter gives false, 0 or the null id for a value of another kind. Only Int and Int64 convert to each other.
class Var {
public:
    static const Var zero;

    Var() = default;
    // The one way to pair a code with a value of another kind.
    Var(int type, const Any& data);

    PROPERTY int Type() const { return mType; }
    PROPERTY Any Data() const;
    Var Clone() const { return *this; }
    void Copy(const Var& other) { *this = other; }

    void SetBool(bool value) { Store(VarType::Bool, value); }
    void SetByte(uint8_t value) { Store(VarType::Byte, value); }
    void SetWord(int16_t value) { Store(VarType::Word, value); }
    void SetInt(int value) { Store(VarType::Int, value); }
    void SetInt64(int64_t value) { Store(VarType::Int64, value); }
    void SetFloat(float value) { Store(VarType::Float, value); }
    void SetDouble(double value) { Store(VarType::Double, value); }
    void SetObject(ObjID value) { Store(VarType::Object, value); }
    void SetString(std::optional<std::string_view> value);
    void SetUserData(std::optional<ByteView> value);

    bool GetBool() const { return Load<bool>(); }
    uint8_t GetByte() const { return Load<uint8_t>(); }
    int16_t GetWord() const { return Load<int16_t>(); }
    int GetInt() const { return mType == VarType::Int64 ? static_cast<int>(Load<int64_t>()) : Load<int>(); }
    int64_t GetInt64() const { return mType == VarType::Int ? Load<int>() : Load<int64_t>(); }
    float GetFloat() const { return Load<float>(); }
    double GetDouble() const { return Load<double>(); }
    ObjID GetObject() const { return mType == VarType::Object ? Load<ObjID>() : ObjID::zero; }
    // Empty when nothing is stored, and no text for a value of another kind.
    std::optional<std::string> GetString() const;
    std::optional<Bytes> GetUserData() const;

    // For code to which no text and the empty text are the same.
    NO_SCRIPT const std::string& Text() const { return mText; }
    NO_SCRIPT bool HasText() const { return std::holds_alternative<TextMark>(mValue); }

private:
    friend class VarList;

    // The text lies beside the variant, so that a reused Var keeps its buffer whatever it held in between.
    struct TextMark {};

    template <class T>
    void Store(int type, T value) {
        mType = type;
        mValue = std::move(value);
        mText.clear();
    }
    template <class T>
    T Load() const {
        const T* value = std::get_if<T>(&mValue);
        return value ? *value : T();
    }
    Shared<Bytes> Array() const { return mType == VarType::UserData ? Load<Shared<Bytes>>() : nullptr; }

    int mType = VarType::Unknown;
    std::variant<std::monostate, bool, uint8_t, int16_t, int, int64_t, float, double, ObjID, TextMark, Shared<Bytes>>
        mValue;
    std::string mText;
};

}  // namespace kage
