/*
 * Holds the parts of Any that need no template: its text, its equality and the checked conversions
 * behind TryAs and As. Integers and bools share one 64-bit scalar and floating numbers a double,
 * so mKind alone tells how the bits are to be read. The header's Read overloads come here through
 * Real, Whole and Unbox, and As ends in ThrowNotA when Read gives nothing.
 */
#include "base/any.h"

#include <cmath>

#include <fmt/format.h>

#include "base/numbers.h"

namespace kage {

Any Any::Boxed(std::shared_ptr<void> object, const std::type_info& type) {
    Any any;
    if (!object) return any;
    any.mKind = Kind::Boxed;
    any.mScalar.type = &type;
    any.mBox = std::move(object);
    return any;
}

std::string Any::ToString() const {
    if (IsNull()) return {};
    switch (mKind) {
        case Kind::Bool:
            return mScalar.integer ? "True" : "False";
        // The bits are kept as an int64_t, so the largest uint64_t lies there as -1 and has to be
        // cast back.
        case Kind::UInt64:
            return fmt::to_string(static_cast<uint64_t>(mScalar.integer));
        case Kind::Float:
            return FloatText(static_cast<float>(mScalar.real));
        case Kind::Double:
            return DoubleText(mScalar.real);
        case Kind::Text:
            return mText;
        case Kind::Tracked: {
            // IsNull has already returned for a destroyed object, so Resolve finds one here.
            const Tracked& object = *mScalar.id.Resolve();
            return TypeName(typeid(object));
        }
        case Kind::Boxed:
            return TypeName(BoxType());
        default:
            return fmt::to_string(mScalar.integer);
    }
}

bool Any::operator==(const Any& other) const {
    // The width counts too: an int32_t 5 and an int64_t 5 are unequal.
    if (mKind != other.mKind) return false;
    switch (mKind) {
        case Kind::Float:
        case Kind::Double:
            return mScalar.real == other.mScalar.real;
        case Kind::Text:
            return mText == other.mText;
        case Kind::Tracked:
            return mScalar.id == other.mScalar.id;
        case Kind::Boxed:
            // Boxes compare by address, so two that Of made from equal structs differ.
            return mBox == other.mBox;
        case Kind::Null:
            return true;
        default:
            return mScalar.integer == other.mScalar.integer;
    }
}

std::optional<bool> Any::Read(bool*) const {
    return mKind == Kind::Bool ? std::optional(mScalar.integer != 0) : std::nullopt;
}

std::optional<std::string> Any::Read(std::string*) const {
    return mKind == Kind::Text ? std::optional(mText) : std::nullopt;
}

double Any::Real() const {
    if (mKind == Kind::UInt64) return static_cast<double>(static_cast<uint64_t>(mScalar.integer));
    return IsInteger() ? static_cast<double>(mScalar.integer) : mScalar.real;
}

std::optional<int64_t> Any::Whole() const {
    // A negative scalar of this kind is a number above the int64_t range.
    if (!IsNumber() || (mKind == Kind::UInt64 && mScalar.integer < 0)) return std::nullopt;
    if (IsInteger()) return mScalar.integer;
    // NaN fails the first test, since it is unequal to itself, and infinity the second. 2^63 is
    // the first double too large for the cast.
    if (std::trunc(mScalar.real) != mScalar.real || std::abs(mScalar.real) >= 0x1p63) return std::nullopt;
    return static_cast<int64_t>(mScalar.real);
}

void* Any::Unbox(const std::type_info& type) const {
    if (mKind != Kind::Boxed) return nullptr;
    return BoxType() == type ? mBox.get() : CastToBase(mBox.get(), BoxType(), type);
}

void Any::ThrowNotA(const std::type_info& type) const {
    const char* held = IsNull() ? "nothing" : IsNumber() ? "the number " : mKind == Kind::Text ? "text" : "";
    const std::string wanted = type == typeid(std::string) ? "text" : TypeName(type);
    throw InvalidCast(fmt::format("expected {}, got {}{}", wanted, held, mKind == Kind::Text ? "" : ToString()));
}

}  // namespace kage
