// A JSON value. Objects keep their members in order, and a member that is absent differs from one that is null.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/annotations.h"

namespace kage {

// Reading never throws: a missing member or item is an Absent value, so `reply["data"]["list"][0].AsText()` is safe on
// any document.
class NO_SCRIPT Json {
public:
    enum class Kind : uint8_t { Absent, Null, Bool, Integer, Real, Text, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(std::nullptr_t) {}
    template <std::integral T>
    Json(T value) : mKind(std::same_as<T, bool> ? Kind::Bool : Kind::Integer), mInteger(static_cast<int64_t>(value)) {}
    Json(double value) : mKind(Kind::Real), mReal(value) {}
    // Written with the digits of the float, not those of the nearest double.
    Json(float value);
    Json(std::string text) : mKind(Kind::Text), mText(std::move(text)) {}
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object(std::initializer_list<Member> members = {});

    // Nothing for a malformed document, with the reason in `error`. Comments and a byte-order mark are skipped; of a
    // repeated member the last counts.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    // On one line, or indented by `indent` blanks a level. Bytes that are not UTF-8 become U+FFFD.
    std::string Dump(int indent = -1) const;
    // On one line and in ASCII alone: every other character, 0x7F and the controls included, as a \u escape, with
    // surrogate pairs above U+FFFF.
    std::string DumpAscii() const;

    Kind GetKind() const { return mKind; }
    bool IsAbsent() const { return mKind == Kind::Absent; }
    bool IsNull() const { return mKind == Kind::Null; }
    // Neither absent nor null.
    bool HasValue() const { return mKind > Kind::Null; }
    bool IsBool() const { return mKind == Kind::Bool; }
    bool IsInteger() const { return mKind == Kind::Integer; }
    bool IsNumber() const { return mKind == Kind::Integer || mKind == Kind::Real; }
    bool IsText() const { return mKind == Kind::Text; }
    bool IsArray() const { return mKind == Kind::Array; }
    bool IsObject() const { return mKind == Kind::Object; }

    // Any value as text: a string bare, a bool as "True" or "False", a container as JSON, null and absent as "".
    std::string AsText() const;
    // The value if it is of that kind and fits, else `fallback`. Text is not parsed, and a fraction is cut off.
    bool AsBool(bool fallback = false) const { return IsBool() ? mInteger != 0 : fallback; }
    int AsInt(int fallback = 0) const;
    int64_t AsInt64(int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    float AsFloat(float fallback = 0) const { return static_cast<float>(AsDouble(fallback)); }

    // The items of an array, the members of an object; empty for any other kind.
    const std::vector<Json>& Items() const { return mItems; }
    const std::vector<Member>& Members() const { return mMembers; }
    int Count() const;

    const Json& operator[](int index) const;
    const Json& operator[](std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);

    // Add makes this an array, and Set an object, if it is not one. Both return the stored value, which is good until
    // the next edit.
    Json& Add(Json item);
    Json& Set(std::string_view name, Json value);
    bool Remove(std::string_view name);

    bool operator==(const Json& other) const;

private:
    class Builder;

    Kind mKind = Kind::Null;
    int64_t mInteger = 0;
    double mReal = 0;
    std::string mText;
    std::vector<Json> mItems;
    std::vector<Member> mMembers;
};

}  // namespace kage
