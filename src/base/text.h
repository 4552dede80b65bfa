// Text is UTF-8 and may hold NULs. What players, scripts and peers count is UTF-16 units, so the functions that speak
// of those say so in their names; every other position is a byte's. Comparison is ordinal, and nothing uses a locale.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "base/any.h"
#include "base/bytes.h"
#include "base/list.h"

namespace kage {

// Conversions never fail: what is malformed, half a surrogate pair included, becomes U+FFFD.
std::string DecodeUtf8(ByteView bytes);
// An odd last byte is malformed.
std::string DecodeUtf16Le(ByteView bytes);
Bytes EncodeUtf16Le(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view units);
std::string ToUtf8(std::u32string_view codePoints);
std::string ToUtf8(char32_t codePoint);
// The code point at byte `offset`, which is moved past it.
char32_t NextCodePoint(std::string_view text, size_t& offset);
std::string_view WithoutBom(std::string_view text);

int Utf16Length(std::string_view text);
// A range outside the text throws OutOfRange.
std::string Utf16Substring(std::string_view text, int start, int length);
std::string Utf16Substring(std::string_view text, int start);
// -1 when it is not there.
int Utf16IndexOf(std::string_view text, std::string_view part);
// The byte at which unit `index` starts, clamped to the text.
size_t ByteOffsetOfUtf16(std::string_view text, int index);
// Negative, zero or positive, by UTF-16 units.
int CompareOrdinal(std::string_view left, std::string_view right);

enum class EmptyPieces { Keep, Drop };

// n separators give n + 1 pieces, so an empty text gives one empty piece.
List<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
List<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty = EmptyPieces::Keep);
// Splits at each of the ASCII characters in `separators`.
List<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyPieces empty = EmptyPieces::Keep);
std::string Join(const List<std::string>& pieces, std::string_view separator);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
inline bool Contains(std::string_view text, char part) { return text.find(part) != text.npos; }
// Replaces every occurrence, left to right. An empty `from` matches nowhere.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// White space as Unicode defines it, the ideographic space included.
bool IsWhiteSpace(char32_t codePoint);
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
// These strip the given ASCII characters instead.
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);

// Only ASCII letters change case.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

// `width` counts UTF-16 units.
std::string PadLeft(std::string_view text, int width, char filler = ' ');
std::string PadRight(std::string_view text, int width, char filler = ' ');

// Fills a composite format, the kind that tables and scripts hold: "{0}", "{1:00}", "{0,-8:N2}", with "{{" and "}}" for
// braces. What follows the colon is a format of FormatNumber. A stray brace or a missing argument throws FormatError.
std::string FormatList(std::string_view format, std::span<const Any> arguments);

template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatList(format, std::array<Any, sizeof...(Arguments)>{Any(arguments)...});
}

}  // namespace kage
