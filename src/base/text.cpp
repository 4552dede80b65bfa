/*
 * Handles text held as UTF-8, but measures, indexes and compares it in UTF-16 units where asked
 * to. Decoding rests on NextCodePoint, which steps through the bytes and yields U+FFFD for
 * malformed ones instead of failing; encoding ends in Append, which does the same for values that
 * are no character. The Split functions share one loop and differ in how they find a separator.
 * Letter case is mapped for ASCII alone. FormatList fills numbered placeholders from its arguments
 * and throws FormatError on a bad format. Nothing is kept between calls.
 */
#include "base/text.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>
#include <utf8.h>

#include "base/numbers.h"

namespace kage {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Bounds the padding that one format item can ask for, and lets a negative width be negated
// without overflow.
constexpr int kWidestField = 1'000'000;

bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
bool IsPair(char16_t high, char16_t low) { return (high & 0xFC00) == 0xD800 && (low & 0xFC00) == 0xDC00; }
int UnitsIn(char32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }
// Bytes of multi-byte characters lie outside A to Z, so mapping byte by byte leaves them whole.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

void Append(std::string& text, char32_t codePoint) {
    // The unchecked append below does not validate, so this line is what keeps the output well
    // formed.
    if (IsSurrogate(codePoint) || codePoint > 0x10FFFF) codePoint = kReplacement;
    utf8::unchecked::append(codePoint, std::back_inserter(text));
}

template <class FindSeparator>
List<std::string> SplitWhere(std::string_view text, size_t separatorSize, EmptyPieces empty, FindSeparator find) {
    List<std::string> pieces;
    for (size_t start = 0;;) {
        const size_t end = find(start);
        const std::string_view piece = text.substr(start, end - start);
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.Add(std::string(piece));
        if (end == text.npos) return pieces;
        start = end + separatorSize;
    }
}

// `field` is what stands between the braces: index[,width][:format].
std::string FormatField(std::string_view field, std::span<const Any> arguments) {
    // The colon is looked for first, so that a comma within the format, as in "0:#,##0", is not
    // taken for a width.
    const size_t colon = field.find(':');
    const std::string_view head = field.substr(0, colon);
    const size_t comma = head.find(',');
    const std::optional<uint32_t> index = TryParseUInt(head.substr(0, comma));
    // A missing width counts as 0, which pads nothing; one that is there but cannot be read leaves
    // this empty and is refused below.
    const std::optional<int> width = comma == head.npos ? 0 : TryParseInt(head.substr(comma + 1));
    if (!index || !width || *width < -kWidestField || *width > kWidestField) {
        throw FormatError(fmt::format("malformed format item {{{}}}", field));
    }
    if (*index >= arguments.size()) throw FormatError(fmt::format("no argument for format item {{{}}}", field));

    const Any& value = arguments[*index];
    const std::string text = colon == field.npos ? value.ToString() : FormatNumber(value, field.substr(colon + 1));
    // For the text "42", width 5 puts three fillers in front and width -5 puts them behind.
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

// How much of a malformed sequence one U+FFFD stands for: as Unicode advises, the longest start that could have been
// completed. The schema digests that go back to the server depend on it.
size_t SoundStartSize(std::string_view sequence) {
    const auto lead = static_cast<uint8_t>(sequence[0]);
    // Tries the longest start first, filling it up with 0x80 bytes to see whether it could have
    // become a character. E2 82 41 fails at size 3, but E2 82 80 is valid, so two bytes share one
    // U+FFFD and the 41 is read as "A". ED A0 80, a surrogate, fails at both sizes and gives 1.
    for (size_t size = std::min<size_t>(sequence.size(), 3); lead >= 0xE0 && size > 1; --size) {
        std::string completed(sequence.substr(0, size));
        completed.resize(lead >= 0xF0 ? 4 : 3, '\x80');
        if (utf8::is_valid(completed.begin(), completed.end())) return size;
    }
    return 1;
}

}  // namespace

// Moves `offset` on by at least one byte, which is what ends the loops built on it. An offset at
// or past the end throws std::out_of_range.
char32_t NextCodePoint(std::string_view text, size_t& offset) {
    const auto lead = static_cast<uint8_t>(text.at(offset));
    if (lead < 0x80) {
        ++offset;
        return lead;
    }
    // The lead byte tells the length. At the end of the text the piece comes out shorter and so
    // fails the check below.
    const std::string_view sequence = text.substr(offset, lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2);
    if (!utf8::is_valid(sequence.begin(), sequence.end())) {
        offset += SoundStartSize(sequence);
        return kReplacement;
    }
    offset += sequence.size();
    return utf8::unchecked::peek_next(sequence.begin());
}

std::string DecodeUtf8(ByteView bytes) {
    const std::string_view text = AsText(bytes);
    return utf8::is_valid(text.begin(), text.end()) ? std::string(text) : ToUtf8(ToUtf32(text));
}

std::string DecodeUtf16Le(ByteView bytes) {
    std::u16string units(bytes.size() / 2, 0);
    for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    // An odd last byte is half a unit and becomes U+FFFD.
    if (bytes.size() % 2) units += kReplacement;
    return ToUtf8(units);
}

Bytes EncodeUtf16Le(std::string_view text) {
    Bytes bytes;
    // An upper bound, as no UTF-8 byte yields more than one UTF-16 unit.
    bytes.reserve(2 * text.size());
    for (const char16_t unit : ToUtf16(text)) {
        bytes.push_back(static_cast<uint8_t>(unit));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return bytes;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = NextCodePoint(text, offset);
        if (UnitsIn(codePoint) == 1) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 gives 0xF600 after the subtraction, whose upper bits 0x3D make 0xD83D; its
            // low ten bits, 0x200, make 0xDE00.
            units += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string codePoints;
    for (size_t offset = 0; offset < text.size();) codePoints += NextCodePoint(text, offset);
    return codePoints;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        // Joins a pair and skips its second half. A surrogate without its partner goes on alone,
        // and Append replaces it.
        if (i + 1 < units.size() && IsPair(units[i], units[i + 1])) {
            codePoint = 0x10000 + ((codePoint & 0x3FF) << 10) + (units[++i] & 0x3FF);
        }
        Append(text, codePoint);
    }
    return text;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) Append(text, codePoint);
    return text;
}

std::string ToUtf8(char32_t codePoint) { return ToUtf8(std::u32string_view(&codePoint, 1)); }

std::string_view WithoutBom(std::string_view text) { return text.substr(text.starts_with("\xEF\xBB\xBF") ? 3 : 0); }

int Utf16Length(std::string_view text) {
    int length = 0;
    for (size_t offset = 0; offset < text.size();) length += UnitsIn(NextCodePoint(text, offset));
    return length;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
    const std::u16string units = ToUtf16(text);
    // Summed in 64 bits, so that a large start and length cannot overflow past the check. A range
    // that cuts a pair in two is allowed, and the half becomes U+FFFD.
    const int64_t end = int64_t{start} + length;
    if (start < 0 || length < 0 || end > std::ssize(units)) ThrowBadIndex(start < 0 ? start : end, std::ssize(units));
    return ToUtf8(std::u16string_view(units).substr(start, length));
}

std::string Utf16Substring(std::string_view text, int start) {
    // A start beyond the end makes the length negative, which the other overload rejects.
    return Utf16Substring(text, start, Utf16Length(text) - start);
}

int Utf16IndexOf(std::string_view text, std::string_view part) {
    const size_t offset = text.find(part);
    return offset == text.npos ? -1 : Utf16Length(text.substr(0, offset));
}

// An index inside a surrogate pair moves on to the end of that character: index 1 in a text of one
// emoji gives 4. An index past the end gives the size, and a negative one 0.
size_t ByteOffsetOfUtf16(std::string_view text, int index) {
    size_t offset = 0;
    while (index > 0 && offset < text.size()) index -= UnitsIn(NextCodePoint(text, offset));
    return offset;
}

// UTF-16 order differs from byte order: U+1F600 begins with 0xD83D and sorts before U+FF5E, though
// its UTF-8 bytes are greater.
int CompareOrdinal(std::string_view left, std::string_view right) { return ToUtf16(left).compare(ToUtf16(right)); }

List<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    return SplitWhere(text, 1, empty, [&](size_t from) { return text.find(separator, from); });
}

List<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    return SplitWhere(text, separator.size(), empty,
                      [&](size_t from) { return separator.empty() ? text.npos : text.find(separator, from); });
}

List<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyPieces empty) {
    return SplitWhere(text, 1, empty, [&](size_t from) { return text.find_first_of(separators, from); });
}

std::string Join(const List<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Goes on behind each match and never searches what it put in: "aaa" with "aa" replaced by "b"
    // is "ba". An empty `from` changes nothing.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text, 0, at).append(to);
    }
    return result.append(text);
}

bool IsWhiteSpace(char32_t c) {
    return (c >= '\t' && c <= '\r') || c == ' ' || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }

std::string Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::string TrimStart(std::string_view text) {
    size_t start = 0;
    // The call moves `next` past a character, and `start` follows only if that was white space, so
    // it stops in front of the first other one.
    for (size_t next = 0; next < text.size() && IsWhiteSpace(NextCodePoint(text, next));) start = next;
    return std::string(text.substr(start));
}

std::string TrimEnd(std::string_view text) {
    // Scans forwards, as NextCodePoint cannot step back; `end` is the offset just behind the last
    // character that is not white space.
    size_t end = 0;
    for (size_t next = 0; next < text.size();) {
        if (!IsWhiteSpace(NextCodePoint(text, next))) end = next;
    }
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // If all is trimmed the search gives npos, which min turns into the size, as substr would
    // throw beyond it.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    // If nothing is to be kept, npos + 1 wraps to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

std::string PadLeft(std::string_view text, int width, char filler) {
    const int length = Utf16Length(text);
    // The max keeps the count from going negative: text wider than `width` is returned uncut.
    return std::string(std::max(width, length) - length, filler).append(text);
}

std::string PadRight(std::string_view text, int width, char filler) {
    const int length = Utf16Length(text);
    return std::string(text).append(std::max(width, length) - length, filler);
}

std::string FormatList(std::string_view format, std::span<const Any> arguments) {
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < format.size() && format[at + 1] == c) {
            text += format[++at];
        } else {
            const size_t close = format.find('}', at);
            if (c == '}' || close == format.npos) throw FormatError(fmt::format("stray brace in \"{}\"", format));
            text += FormatField(format.substr(at + 1, close - at - 1), arguments);
            // The loop's own step then passes the closing brace. The inserted text is not scanned,
            // so braces in an argument stay as they are.
            at = close;
        }
    }
    return text;
}

}  // namespace kage
