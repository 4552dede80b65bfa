// A value of any type: the argument of an event, a caller's user data, whatever a script passes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "base/annotations.h"
#include "base/list.h"
#include "base/map.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

// `object`, whose class is `from`, as its base `to`; null if the class table knows no such base.
void* CastToBase(void* object, const std::type_info& from, const std::type_info& to);

// Holds nothing, a bool, a number of its own width (an enumeration as its number), text, a Ref, a Shared, or a copy of
// any other struct or container. Numbers, Refs and Shareds cost no allocation.
class NO_SCRIPT Any {
public:
    enum class Kind : uint8_t {
        Null,
        Bool,
        Int8,
        UInt8,
        Int16,
        UInt16,
        Int32,
        UInt32,
        Int64,
        UInt64,
        Float,
        Double,
        Text,
        Tracked,
        Boxed,
    };

    Any() = default;
    Any(std::nullptr_t) {}
    Any(std::string text) : mKind(Kind::Text), mText(std::move(text)) {}
    Any(std::string_view text) : Any(std::string(text)) {}
    Any(const char* text) : Any(std::string(text)) {}

    template <class T>
    requires std::is_arithmetic_v<T> Any(T number) : mKind(KindOf<T>()) {
        if constexpr (std::is_floating_point_v<T>) {
            mScalar.real = number;
        } else {
            mScalar.integer = static_cast<int64_t>(number);
        }
    }
    template <class T>
    requires std::is_enum_v<T> Any(T value) : Any(static_cast<std::underlying_type_t<T>>(value)) {}

    template <class T>
    Any(Ref<T> object) : mKind(object.Id() ? Kind::Tracked : Kind::Null), mScalar{.id = object.Id()} {}
    template <std::derived_from<Tracked> T>
    Any(T* object) : Any(Ref<T>(object)) {}
    template <class T>
    Any(const Shared<T>& object) {
        if (!object) return;
        if constexpr (std::is_polymorphic_v<T>) {
            const T& whole = *object;
            *this = Boxed({object.Pointer(), dynamic_cast<void*>(object.Get())}, typeid(whole));
        } else {
            *this = Boxed(object.Pointer(), typeid(T));
        }
    }
    template <class T>
    Any(const std::optional<T>& value) : Any(value ? Any(*value) : Any()) {}

    // A copy of a struct or a container, such as a Vector3 or a List<Any>.
    template <class T>
    static Any Of(T value) {
        return MakeShared<T>(std::move(value));
    }
    // `object` must point to the whole of a `type`.
    static Any Boxed(std::shared_ptr<void> object, const std::type_info& type);

    Kind GetKind() const { return mKind; }
    // True also for a destroyed object.
    bool IsNull() const { return mKind == Kind::Null || (mKind == Kind::Tracked && !mScalar.id.Resolve()); }
    bool IsInteger() const { return mKind >= Kind::Int8 && mKind <= Kind::UInt64; }
    bool IsNumber() const { return mKind >= Kind::Int8 && mKind <= Kind::Double; }

    // Whether it holds just that: Is<int32_t> is false for an int64_t. T may be a Ref, a Shared or a copied struct.
    template <class T>
    bool Is() const {
        if constexpr (std::is_arithmetic_v<T>) {
            return mKind == KindOf<T>();
        } else if constexpr (std::is_enum_v<T>) {
            return Is<std::underlying_type_t<T>>();
        } else {
            return Read(static_cast<T*>(nullptr)).has_value();
        }
    }

    // The value, or nothing if it is of another type. A number converts to any number type that can hold it, since a
    // script does not choose its widths.
    template <class T>
    std::optional<T> TryAs() const {
        return Read(static_cast<T*>(nullptr));
    }

    // As TryAs, but another type gives an empty Ref or Shared, and throws InvalidCast for any other T.
    template <class T>
    T As() const {
        if (std::optional<T> value = TryAs<T>()) return std::move(*value);
        if constexpr (requires(T handle) { handle.Get(); }) {
            return nullptr;
        } else {
            ThrowNotA(typeid(T));
        }
    }

    // For the Lua bridge and the class table; each is meaningful only for its own kind.
    const std::string& Text() const { return mText; }
    TrackedId Id() const { return mKind == Kind::Tracked ? mScalar.id : TrackedId{}; }
    const std::shared_ptr<void>& Box() const { return mBox; }
    const std::type_info& BoxType() const { return mKind == Kind::Boxed ? *mScalar.type : typeid(void); }

    // Null is empty, a bool is "True" or "False", and an object is the name of its class.
    std::string ToString() const;
    // Of one kind, and the same value or the same object.
    bool operator==(const Any& other) const;

private:
    template <class T>
    static constexpr Kind KindOf() {
        if (std::is_same_v<T, bool>) return Kind::Bool;
        if (std::is_floating_point_v<T>) return sizeof(T) == 4 ? Kind::Float : Kind::Double;
        if (sizeof(T) == 1) return std::is_signed_v<T> ? Kind::Int8 : Kind::UInt8;
        if (sizeof(T) == 2) return std::is_signed_v<T> ? Kind::Int16 : Kind::UInt16;
        if (sizeof(T) == 4) return std::is_signed_v<T> ? Kind::Int32 : Kind::UInt32;
        return std::is_signed_v<T> ? Kind::Int64 : Kind::UInt64;
    }

    // The pointer only picks the overload.
    std::optional<bool> Read(bool*) const;
    std::optional<std::string> Read(std::string*) const;
    template <class T>
    std::optional<Ref<T>> Read(Ref<T>*) const {
        T* object = DynamicCast<T>(Id().Resolve());
        if (!object) object = static_cast<T*>(Unbox(typeid(T)));
        return object ? std::optional<Ref<T>>(object) : std::nullopt;
    }
    template <class T>
    std::optional<Shared<T>> Read(Shared<T>*) const {
        T* object = static_cast<T*>(Unbox(typeid(T)));
        return object ? std::optional<Shared<T>>(std::shared_ptr<T>(mBox, object)) : std::nullopt;
    }
    template <class T>
    std::optional<T> Read(T*) const {
        if constexpr (std::is_enum_v<T>) {
            if (const auto number = TryAs<std::underlying_type_t<T>>()) return static_cast<T>(*number);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (IsNumber()) return static_cast<T>(Real());
        } else if constexpr (std::is_integral_v<T>) {
            if (mKind == KindOf<T>()) return static_cast<T>(mScalar.integer);
            if (const auto whole = Whole(); whole && std::in_range<T>(*whole)) return static_cast<T>(*whole);
        } else {
            if (const void* object = Unbox(typeid(T))) return *static_cast<const T*>(object);
        }
        return std::nullopt;
    }

    double Real() const;
    // The number, if it is whole and an int64_t can hold it.
    std::optional<int64_t> Whole() const;
    void* Unbox(const std::type_info& type) const;
    [[noreturn]] void ThrowNotA(const std::type_info& type) const;

    Kind mKind = Kind::Null;
    union Scalar {
        int64_t integer;
        double real;
        TrackedId id;
        const std::type_info* type;
    } mScalar{.integer = 0};
    std::string mText;
    std::shared_ptr<void> mBox;
};

}  // namespace kage
