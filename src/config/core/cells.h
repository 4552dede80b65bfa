// Parsers that turn the text of a table's cell into a value, and that combine into the parsers of lists, tuples and
// maps. Only the .cpp of a table includes this, and it says `using namespace cells`.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/shared.h"

namespace kage::cells {

// Nothing for a column that the row lacks, which differs from an empty text.
using Cell = std::optional<std::string_view>;

// `fallback` for an absent or empty cell; 0 for a text that is no T.
template <class T>
T ReadNumber(const Cell& cell, T fallback = 0);
// Rejects the row unless the text is a T.
template <class T>
T ReadStrictly(std::string_view text);
bool ReadBoolean(Cell cell, bool fallback);

// Ends the reading of the current row, which is logged and left out.
[[noreturn]] void RejectRow(std::string_view reason);

// A text cut at every separator. Empty pieces stay, so there is always at least one.
class NO_SCRIPT Pieces {
public:
    Pieces(std::string_view text, char separator);

    int Count() const { return static_cast<int>(mPieces.size()); }
    // Rejects the row if there are too few.
    std::string_view operator[](int index) const;
    template <class T>
    T Number(int index) const {
        return ReadNumber<T>((*this)[index]);
    }

    auto begin() const { return mPieces.begin(); }
    auto end() const { return mPieces.end(); }

private:
    std::vector<std::string_view> mPieces;
};

namespace detail {
// The type that is parsed for a member of type T unless its column says otherwise.
template <class T>
using Plain = std::conditional_t<std::is_enum_v<T>, int32_t, T>;
template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
constexpr bool kIsShared = false;
template <class T>
constexpr bool kIsShared<Shared<T>> = true;
}  // namespace detail

// Puts what a parser made into a member or an element, converting a number and sharing a value as its type requires.
// A parser that made nothing (an empty optional) leaves it as it is, and the result is false.
template <class T, class Parsed>
bool Assign(T& into, Parsed parsed) {
    if constexpr (std::is_same_v<T, Parsed>) {
        into = std::move(parsed);
    } else if constexpr (detail::kIsOptional<Parsed>) {
        return parsed && Assign(into, std::move(*parsed));
    } else if constexpr (detail::kIsShared<T> && !detail::kIsShared<Parsed>) {
        into = MakeShared<Parsed>(std::move(parsed));
    } else {
        into = static_cast<T>(std::move(parsed));
    }
    return true;
}

template <class T>
class Parser {
public:
    explicit Parser(std::function<T(Cell)> parse) : mParse(std::move(parse)) {}
    T operator()(Cell cell) const { return mParse(cell); }

    // Reads `text` in place of an absent cell. An empty cell stays empty.
    Parser IfAbsent(std::string text) const {
        return Parser([parse = mParse, text](Cell cell) { return parse(cell.value_or(text)); });
    }
    // Gives `value` for an absent or empty cell.
    Parser IfEmpty(T value) const {
        return Parser([parse = mParse, value](Cell cell) { return cell && !cell->empty() ? parse(cell) : value; });
    }
    // Makes nothing of an absent or empty cell, so that a Shared member stays null.
    auto UnlessEmpty() const {
        using Maybe = std::conditional_t<detail::kIsOptional<T>, T, std::optional<T>>;
        return Parser<Maybe>([parse = mParse](Cell cell) { return cell && !cell->empty() ? parse(cell) : Maybe(); });
    }
    // Rejects the row where this parser makes nothing.
    Parser Required() const requires detail::kIsOptional<T> {
        return Parser([parse = mParse](Cell cell) {
            T parsed = parse(cell);
            if (!parsed) RejectRow("'" + std::string(cell.value_or("")) + "' has the wrong form");
            return parsed;
        });
    }
    // Passes the result through `convert`.
    template <class Convert>
    auto Then(Convert convert) const {
        return Parser<std::invoke_result_t<Convert, T>>(
            [parse = mParse, convert](Cell cell) { return convert(parse(cell)); });
    }

private:
    std::function<T(Cell)> mParse;
};

// A number, or a std::string. The fallback of a number covers an absent or empty cell, that of a text an absent one.
template <class T>
Parser<T> As(T fallback = T());
template <>
Parser<std::string> As(std::string fallback);
// A number; any other text rejects the row.
template <class T>
Parser<T> Strict();
// A float whose default covers only an absent cell: an empty one is 0.
Parser<float> NumText(std::string absent = "");

// True when the number is 1.
Parser<bool> Flag(int fallback = 0);
Parser<bool> NonZero(int fallback = 0);
// True for "true" and "True".
Parser<bool> Boolean(bool absent = false);

// Too few pieces give all zeroes, and further pieces are ignored.
Parser<Vector2> Vector2Of(char separator = ',');
Parser<Vector3> Vector3Of(char separator = ',');
// "x,z" as a point at height 0.
Parser<Vector3> GroundPosition();
// Three numbers; anything else rejects the row.
Vector3 StrictVector3(std::string_view text);
// A fraction in whole percent, cut off as a decimal would be: "0.29" is 29 and "0.555" is 55.
int WholePercent(std::string_view text);
// Red, green and blue from 0 to 255.
Parser<Color> ColorOf(char separator = ',');

// A parser of one's own: `parse` takes the text, which is empty for an absent cell.
template <class Function>
auto Parse(Function parse) {
    return Parser<std::invoke_result_t<Function, std::string_view>>(
        [parse](Cell cell) { return parse(cell.value_or("")); });
}

enum class Empty {
    NoPieces,    // "" is [], "1,,2" is [1, 0, 2]
    OnePiece,    // "" is [0]
    SkipPieces,  // "" is [], "1,,2" is [1, 2]
};

// A piece of which `element` makes nothing is left out.
template <class T, class Parsed>
Parser<List<T>> ListOf(char separator, Parser<Parsed> element, Empty empty = Empty::NoPieces) {
    return Parser<List<T>>([=](Cell cell) {
        List<T> list;
        const std::string_view text = cell.value_or("");
        if (text.empty() && empty != Empty::OnePiece) return list;

        const Pieces pieces(text, separator);
        list.Reserve(pieces.Count());
        for (const std::string_view piece : pieces) {
            if (piece.empty() && empty == Empty::SkipPieces) continue;
            if (T item{}; Assign(item, element(piece))) list.Add(std::move(item));
        }
        return list;
    });
}
template <class T>
Parser<List<T>> ListOf(char separator, Empty empty = Empty::NoPieces) {
    return ListOf<T>(separator, As<detail::Plain<T>>(), empty);
}
extern template Parser<List<int32_t>> ListOf(char, Empty);
extern template Parser<List<int64_t>> ListOf(char, Empty);
extern template Parser<List<float>> ListOf(char, Empty);
extern template Parser<List<std::string>> ListOf(char, Empty);

// Reads a number, an enumeration or a text; a bool is true when its number is not 0.
template <class T>
void ReadPiece(T& into, std::string_view piece) {
    if constexpr (std::is_same_v<T, std::string>) {
        into = piece;
    } else {
        into = static_cast<T>(ReadNumber<std::conditional_t<std::is_same_v<T, bool>, int, detail::Plain<T>>>(piece));
    }
}

// How many pieces a tuple may have, against the members that it fills.
enum class Arity { Exactly, AtLeast };

// Fills the members in order. With the wrong number of pieces it fills none and returns false.
template <class Record, class... Members>
bool ReadTuple(Record& record, std::string_view text, char separator, Arity arity, Members Record::*... members) {
    const Pieces pieces(text, separator);
    const int surplus = pieces.Count() - static_cast<int>(sizeof...(members));
    if (surplus < 0 || (surplus > 0 && arity == Arity::Exactly)) return false;
    int index = 0;
    (ReadPiece(record.*members, pieces[index++]), ...);
    return true;
}

// A record from "1001:5", or nothing from the wrong number of pieces.
template <class Record, class... Members>
Parser<std::optional<Record>> TupleOf(char separator, Arity arity, Members Record::*... members) {
    return Parser<std::optional<Record>>([=](Cell cell) -> std::optional<Record> {
        Record record{};
        if (!ReadTuple(record, cell.value_or(""), separator, arity, members...)) return std::nullopt;
        return record;
    });
}
template <class Record, class... Members>
Parser<std::optional<Record>> TupleOf(char separator, Members Record::*... members) {
    return TupleOf(separator, Arity::Exactly, members...);
}

enum class Wins { First, Last };

// A map from "2001,5;2002,1" (`between` is ';', `within` is ','). Pieces that are no pair are left out.
template <class Key, class Value>
Parser<Map<Key, Value>> MapOf(char between, char within, Wins wins = Wins::First, Arity arity = Arity::AtLeast) {
    using Pair = std::pair<Key, Value>;
    return Parser<Map<Key, Value>>([=](Cell cell) {
        Map<Key, Value> map;
        for (const std::string_view piece : Pieces(cell.value_or(""), between)) {
            Pair pair{};
            if (!ReadTuple(pair, piece, within, arity, &Pair::first, &Pair::second)) continue;
            if (wins == Wins::Last || !map.Contains(pair.first)) map.Set(pair.first, std::move(pair.second));
        }
        return map;
    });
}

// The getter of a column that its row keeps as text until somebody asks: parses `raw` into `value` once and empties it.
template <class T, class Parsed>
const Shared<T>& Lazy(Shared<T>& value, std::string& raw, const Parser<Parsed>& parser) {
    if (!value) Assign(value, parser(std::exchange(raw, {})));
    return value;
}
// The same for a plain list.
template <class T>
const Shared<List<T>>& Lazy(Shared<List<T>>& list, std::string& raw, char separator) {
    return list ? list : Lazy(list, raw, ListOf<T>(separator));
}

}  // namespace kage::cells
