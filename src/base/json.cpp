/*
 * Converts Json values to and from text, with the nlohmann library as parser and printer, and
 * implements access to them. Parse lets the library send events to a Builder, which grows the tree
 * directly; Dump goes the other way, through a temporary Document. Lookups that find nothing give
 * a null pointer or one shared absent value, and the number accessors give a fallback. Add and Set
 * turn a value of another kind into a container first.
 */
#include "base/json.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace kage {
namespace {

using Document = nlohmann::ordered_json;

// Copying, printing and destroying a value recurse, so a hostile document may not choose the depth.
constexpr size_t kMaxDepth = 256;

Document ToDocument(const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Bool:
            return value.AsBool();
        case Json::Kind::Integer:
            return value.AsInt64();
        case Json::Kind::Real:
            return value.AsDouble();
        case Json::Kind::Text:
            return value.AsText();
        case Json::Kind::Array: {
            Document array = Document::array();
            for (const Json& item : value.Items()) array.push_back(ToDocument(item));
            return array;
        }
        case Json::Kind::Object: {
            Document object = Document::object();
            for (const auto& [name, member] : value.Members()) {
                // An absent member is left out, whereas an absent item of an array is printed as
                // null, so that later items keep their positions.
                if (!member.IsAbsent()) object[name] = ToDocument(member);
            }
            return object;
        }
        default:
            return nullptr;
    }
}

}  // namespace

// Grows a value from the parser's events.
class Json::Builder final : public Document::json_sax_t {
public:
    Json root;
    std::string error;

    // One constant serves all failed lookups, so the reference they return stays valid and lookups
    // can be chained.
    static const Json& Absent() {
        static const Json absent = [] {
            Json value;
            value.mKind = Kind::Absent;
            return value;
        }();
        return absent;
    }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override {
        // Integers beyond the signed range become reals: 9223372036854775808, which is 2^63, is
        // kept as a double.
        return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    // Remembered until the member's value arrives. Names inside a nested container may overwrite
    // it, since that container was stored under its own name when it opened.
    bool key(std::string& name) override { return mName = std::move(name), true; }
    bool start_object(size_t) override { return Open(Object()); }
    bool start_array(size_t) override { return Open(Array()); }
    bool end_object() override { return mOpen.pop_back(), true; }
    bool end_array() override { return mOpen.pop_back(), true; }
    bool parse_error(size_t, const std::string&, const Document::exception& failure) override {
        error = failure.what();
        return false;
    }

private:
    // Stores a value in the innermost open container, or as the root if none is open, and returns
    // its place. A repeated name replaces the earlier value: {"a":1,"a":2} keeps 2.
    Json* Put(Json value) {
        if (mOpen.empty()) return &(root = std::move(value));
        Json& parent = *mOpen.back();
        return parent.IsArray() ? &parent.Add(std::move(value)) : &parent.Set(mName, std::move(value));
    }
    bool Open(Json container) {
        // 256 nested containers are accepted and the next one is refused. The error is set here
        // because parse_error is not called when a handler stops the parser.
        if (mOpen.size() == kMaxDepth) return error = "the document is nested too deeply", false;
        mOpen.push_back(Put(std::move(container)));
        return true;
    }

    // The containers still open, outermost first. Only the last one grows, and its earlier
    // children are closed, so a reallocation of its storage moves nothing that these pointers
    // refer to.
    std::vector<Json*> mOpen;
    std::string mName;
};

Json::Json(float value) : mKind(Kind::Real) {
    // Goes through the shortest decimal form, so that 0.1f becomes the double 0.1 rather than
    // 0.10000000149011612.
    const std::string digits = fmt::to_string(value);
    std::from_chars(digits.data(), digits.data() + digits.size(), mReal);
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array;
    array.mKind = Kind::Array;
    array.mItems = items;
    return array;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.mKind = Kind::Object;
    // Set makes a repeated name overwrite the earlier value instead of adding a second member.
    for (const auto& [name, value] : members) object.Set(name, value);
    return object;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    // Strict parsing refuses any text left over after the document.
    constexpr bool kStrict = true;
    constexpr bool kSkipComments = true;
    Builder builder;
    if (Document::sax_parse(text, &builder, Document::input_format_t::json, kStrict, kSkipComments)) {
        return std::move(builder.root);
    }
    if (error) *error = builder.error;
    return std::nullopt;
}

std::string Json::Dump(int indent) const {
    // Invalid UTF-8 is printed as the replacement character; the library's default would throw.
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

std::string Json::DumpAscii() const {
    // An indent of -1 puts everything on one line, and the `true` escapes all characters outside
    // ASCII.
    return ToDocument(*this).dump(-1, ' ', true, Document::error_handler_t::replace);
}

std::string Json::AsText() const {
    if (IsText() || !HasValue()) return mText;
    // Booleans are capitalised here, unlike in Dump, which writes JSON's "true" and "false".
    // Arrays and objects fall through to their JSON text.
    if (IsBool()) return mInteger ? "True" : "False";
    if (IsNumber()) return IsInteger() ? fmt::to_string(mInteger) : fmt::to_string(mReal);
    return Dump();
}

int Json::AsInt(int fallback) const {
    const int64_t value = AsInt64(fallback);
    // A number that does not fit gives the fallback rather than a wrapped value: 3000000000 does
    // so for a 32-bit int.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

int64_t Json::AsInt64(int64_t fallback) const {
    if (IsInteger()) return mInteger;
    // Reals are cut towards zero, so 2.9 gives 2. The upper bound is exclusive because 2^63 is one
    // more than the largest int64_t; NaN fails both comparisons and gives the fallback.
    return mKind == Kind::Real && mReal >= -0x1p63 && mReal < 0x1p63 ? static_cast<int64_t>(mReal) : fallback;
}

double Json::AsDouble(double fallback) const {
    if (IsInteger()) return static_cast<double>(mInteger);
    return mKind == Kind::Real ? mReal : fallback;
}

// Add and Set replace a value of the wrong kind, so at most one of the two lists is filled and the
// sum is its length.
int Json::Count() const { return static_cast<int>(mItems.size() + mMembers.size()); }

const Json& Json::operator[](int index) const {
    // A negative index turns into a huge unsigned number, so the one comparison covers both ends.
    return static_cast<size_t>(index) < mItems.size() ? mItems[index] : Builder::Absent();
}

const Json& Json::operator[](std::string_view name) const {
    const Json* member = Find(name);
    return member ? *member : Builder::Absent();
}

const Json* Json::Find(std::string_view name) const {
    // A linear search, as members are kept in the order they were added.
    const auto found = std::ranges::find(mMembers, name, &Member::first);
    return found == mMembers.end() ? nullptr : &found->second;
}

Json* Json::Find(std::string_view name) { return const_cast<Json*>(std::as_const(*this).Find(name)); }

Json& Json::Add(Json item) {
    if (!IsArray()) *this = Array();
    // The returned reference lasts only until the array grows again, which may move its items.
    return mItems.emplace_back(std::move(item));
}

Json& Json::Set(std::string_view name, Json value) {
    if (!IsObject()) *this = Object();
    // A known name keeps its place among the members and only its value changes.
    if (Json* member = Find(name)) return *member = std::move(value);
    return mMembers.emplace_back(name, std::move(value)).second;
}

bool Json::Remove(std::string_view name) {
    return std::erase_if(mMembers, [name](const Member& member) { return member.first == name; }) > 0;
}

// Written out, since clang 16 crashes on the defaulted form over the vectors of this very class.
bool Json::operator==(const Json& other) const {
    // Kinds must match, so the integer 1 differs from the real 1.0. Members are compared in order:
    // {"a":1,"b":2} does not equal {"b":2,"a":1}.
    if (mKind != other.mKind || mInteger != other.mInteger || mReal != other.mReal || mText != other.mText ||
        mItems.size() != other.mItems.size() || mMembers.size() != other.mMembers.size())
        return false;
    for (size_t i = 0; i < mItems.size(); ++i) {
        if (!(mItems[i] == other.mItems[i])) return false;
    }
    for (size_t i = 0; i < mMembers.size(); ++i) {
        if (mMembers[i].first != other.mMembers[i].first || !(mMembers[i].second == other.mMembers[i].second))
            return false;
    }
    return true;
}

}  // namespace kage
