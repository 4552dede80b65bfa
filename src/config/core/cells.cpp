/*
 * Turns cell text into numbers, flags, vectors and colours under two policies: the lenient readers
 * make 0 of a text that is no number, while the strict ones throw to give up the row. Both share
 * one test of what counts as a number. A missing piece also rejects the row, so the lenient vector
 * and colour parsers count the pieces before they read them.
 */
#include "config/core/cells.h"

#include <fmt/format.h>

#include "base/numbers.h"

namespace kage::cells {
namespace {

template <class T>
std::optional<T> TryParse(std::string_view text) {
    if constexpr (std::is_same_v<T, float>) {
        return TryParseFloat(text);
    } else if constexpr (std::is_same_v<T, double>) {
        return TryParseDouble(text);
    } else {
        // Integers are read at 64 bits and then checked against T, so "-1" is no uint32_t instead
        // of wrapping round.
        const std::optional<int64_t> number = TryParseInt64(text);
        return number && std::in_range<T>(*number) ? std::optional<T>(*number) : std::nullopt;
    }
}

}  // namespace

template <class T>
T ReadNumber(const Cell& cell, T fallback) {
    // With a fallback of 5, an empty cell gives 5 but "abc" gives 0.
    return cell && !cell->empty() ? TryParse<T>(*cell).value_or(0) : fallback;
}

template <class T>
T ReadStrictly(std::string_view text) {
    const std::optional<T> number = TryParse<T>(text);
    if (!number) RejectRow(fmt::format("'{}' is not a number of its column's kind", text));
    return *number;
}

// An empty cell is false even when the fallback is true.
bool ReadBoolean(Cell cell, bool fallback) { return cell ? *cell == "true" || *cell == "True" : fallback; }

void RejectRow(std::string_view reason) { throw Error(std::string(reason)); }

Pieces::Pieces(std::string_view text, char separator) {
    mPieces.reserve(std::ranges::count(text, separator) + 1);
    // What follows the last separator is added after the loop, even if empty. The pieces are
    // views, so the text must outlive them.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        mPieces.push_back(text.substr(0, end));
    mPieces.push_back(text);
}

std::string_view Pieces::operator[](int index) const {
    if (index < 0 || index >= Count()) RejectRow(fmt::format("a cell of {} pieces lacks piece {}", Count(), index + 1));
    return mPieces[index];
}

template <class T>
Parser<T> As(T fallback) {
    return Parser<T>([fallback](Cell cell) { return ReadNumber(cell, fallback); });
}

template <>
Parser<std::string> As(std::string fallback) {
    return Parser<std::string>([fallback](Cell cell) { return std::string(cell.value_or(fallback)); });
}

template <class T>
Parser<T> Strict() {
    // An absent cell arrives as an empty text, so no fallback stands in for it.
    return Parse(&ReadStrictly<T>);
}

Parser<float> NumText(std::string absent) { return As<float>().IfAbsent(std::move(absent)); }

Parser<bool> Flag(int fallback) {
    // The fallback is a number put to the same test, so Flag(1) is true for an empty cell. A cell
    // of "2" is false here but true under NonZero.
    return Parser<bool>([fallback](Cell cell) { return ReadNumber(cell, fallback) == 1; });
}

Parser<bool> NonZero(int fallback) {
    return Parser<bool>([fallback](Cell cell) { return ReadNumber(cell, fallback) != 0; });
}

Parser<bool> Boolean(bool absent) {
    return Parser<bool>([absent](Cell cell) { return ReadBoolean(cell, absent); });
}

Parser<Vector2> Vector2Of(char separator) {
    return Parse([separator](std::string_view text) {
        const Pieces pieces(text, separator);
        return pieces.Count() < 2 ? Vector2(0, 0) : Vector2(pieces.Number<float>(0), pieces.Number<float>(1));
    });
}

Parser<Vector3> Vector3Of(char separator) {
    return Parse([separator](std::string_view text) {
        const Pieces pieces(text, separator);
        if (pieces.Count() < 3) return Vector3(0, 0, 0);
        return Vector3(pieces.Number<float>(0), pieces.Number<float>(1), pieces.Number<float>(2));
    });
}

Parser<Vector3> GroundPosition() {
    // The second number becomes z: "3,8" is (3, 0, 8).
    return Vector2Of().Then([](Vector2 ground) { return Vector3(ground.x, 0, ground.y); });
}

Vector3 StrictVector3(std::string_view text) {
    const Pieces pieces(text, ',');
    return {ReadStrictly<float>(pieces[0]), ReadStrictly<float>(pieces[1]), ReadStrictly<float>(pieces[2])};
}

int WholePercent(std::string_view text) {
    // Above what rounding to binary takes from a fraction, and below any digit that a table writes.
    constexpr double kNudge = 1 + 1e-12;
    // 0.29 * 100 comes out just below 29 in binary and would be cut to 28; the nudge lifts it
    // over, while 55.5 still gives 55.
    return Truncate(ReadNumber<double>(text) * 100 * kNudge);
}

Parser<Color> ColorOf(char separator) {
    return Parse([separator](std::string_view text) {
        const Pieces pieces(text, separator);
        const auto channel = [&pieces](int index) { return pieces.Number<float>(index) / 255; };
        // "255,0,0" is opaque red (1, 0, 0, 1); with too few pieces the alpha is 0 as well.
        return pieces.Count() < 3 ? Color(0, 0, 0, 0) : Color(channel(0), channel(1), channel(2), 1);
    });
}

// The bodies of these templates are in this file, so a number type used elsewhere needs a line
// below or it will not link.
#define KAGE_NUMBER_CELL(T)                    \
    template T ReadNumber(const Cell&, T);     \
    template T ReadStrictly(std::string_view); \
    template Parser<T> As(T);                  \
    template Parser<T> Strict()

KAGE_NUMBER_CELL(uint8_t);
KAGE_NUMBER_CELL(int16_t);
KAGE_NUMBER_CELL(uint16_t);
KAGE_NUMBER_CELL(int32_t);
KAGE_NUMBER_CELL(uint32_t);
KAGE_NUMBER_CELL(int64_t);
KAGE_NUMBER_CELL(float);
KAGE_NUMBER_CELL(double);

// These match the `extern template` lines of the header, which keep other files from instantiating
// the same lists.
template Parser<List<int32_t>> ListOf(char, Empty);
template Parser<List<int64_t>> ListOf(char, Empty);
template Parser<List<float>> ListOf(char, Empty);
template Parser<List<std::string>> ListOf(char, Empty);

}  // namespace kage::cells
