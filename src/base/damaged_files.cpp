/*
 * Recovers the sound beginning of a broken JSON document, and renames or removes damaged files.
 * WholePartOfJson tries the parser on the whole text first, and only then lets Salvage walk it.
 * Salvage keeps one position, which its helpers move forward, and stops at the first piece that is
 * not whole. RemoveDamagedCopiesOf has to recognise just the names that SetDamagedFileAside makes,
 * so the two must change together.
 */
#include "base/damaged_files.h"

#include <fmt/format.h>

#include "base/files.h"
#include "base/log.h"

namespace kage {
namespace {

namespace fs = std::filesystem;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Walks the outermost container of a document one item or member at a time, each handed to Json::Parse alone.
class Salvage {
public:
    explicit Salvage(std::string_view text) : mText(text) {}

    // From `[1, {"a":2}, 34` this gives `[1, {"a":2}]`: the 34 parses, but nothing ends it.
    std::optional<Json> Run() {
        SkipBlanks();
        if (mAt == mText.size() || (mText[mAt] != '[' && mText[mAt] != '{')) return std::nullopt;
        const bool isObject = mText[mAt++] == '{';
        Json whole = isObject ? Json::Object() : Json::Array();
        for (;;) {
            std::optional<std::string> name;
            if (isObject) {
                const std::optional<Json> key = Next();
                // Name, colon and value must all be there before anything is added, so a member
                // cut in half leaves no trace.
                if (!key || !key->IsText() || !Expect(':')) break;
                name = key->AsText();
            }
            std::optional<Json> value = Next();
            if (!value) break;
            SkipBlanks();
            const bool isEnded = mAt < mText.size() && (mText[mAt] == ',' || mText[mAt] == (isObject ? '}' : ']'));
            // Digits may have been cut off a number that nothing ends.
            if (!isEnded && value->IsNumber()) break;
            if (name) {
                whole.Set(*name, std::move(*value));
            } else {
                whole.Add(std::move(*value));
            }
            // A whole value without a comma after it is still kept, but it is the last one, as is
            // the one before the closing bracket.
            if (!isEnded || mText[mAt++] != ',') break;
        }
        return whole;
    }

private:
    void SkipBlanks() {
        while (mAt < mText.size() && IsBlank(mText[mAt])) ++mAt;
    }

    bool Expect(char c) {
        SkipBlanks();
        if (mAt == mText.size() || mText[mAt] != c) return false;
        ++mAt;
        return true;
    }

    // The next value, if it is whole and sound.
    std::optional<Json> Next() {
        SkipBlanks();
        const size_t start = mAt;
        int depth = 0;
        bool inText = false;
        // This loop only looks for the end of the value. It counts brackets without matching their
        // kinds, so `[}` gets through and is left for Json::Parse to refuse.
        while (mAt < mText.size()) {
            const char c = mText[mAt];
            if (inText) {
                // Steps over the escaped character, so that `\"` does not end the text. A
                // backslash at the very end moves mAt past the size, which the check after the
                // loop catches.
                if (c == '\\') ++mAt;
                if (c == '"') inText = false;
            } else if (c == '"') {
                inText = true;
            } else if (c == '[' || c == '{') {
                ++depth;
            } else if (c == ']' || c == '}') {
                // This bracket closes the outer container, and is left for Run to see.
                if (depth == 0) break;
                --depth;
            } else if (depth == 0 && (c == ',' || c == ':' || IsBlank(c))) {
                break;
            }
            ++mAt;
            // Text and containers end with their own last character; numbers and words run on to a
            // separator.
            if (depth == 0 && !inText && (c == '"' || c == ']' || c == '}')) break;
        }
        if (inText || depth > 0 || mAt > mText.size()) return std::nullopt;
        return Json::Parse(mText.substr(start, mAt - start));
    }

    std::string_view mText;
    size_t mAt = 0;
};

}  // namespace

std::optional<Json> WholePartOfJson(std::string_view text) {
    if (std::optional<Json> sound = Json::Parse(text)) return sound;
    return Salvage(text).Run();
}

std::optional<fs::path> SetDamagedFileAside(const fs::path& path) {
    fs::path aside = path.string() + ".damaged";
    // With "a.json.damaged" taken, the next name tried is "a.json.damaged.2".
    for (int copy = 2; FileExists(aside) || FolderExists(aside); ++copy) {
        aside = fmt::format("{}.damaged.{}", path.string(), copy);
    }
    if (!MoveFile(path, aside)) return std::nullopt;
    return aside;
}

void RemoveDamagedCopiesOf(const fs::path& path) {
    const std::string first = path.filename().string() + ".damaged";
    const std::string later = first + ".";
    for (const fs::path& file : ListFiles(path.parent_path())) {
        const std::string name = file.filename().string();
        // The min keeps substr from throwing on names shorter than the prefix.
        const std::string_view number = std::string_view(name).substr(std::min(name.size(), later.size()));
        // Only digits may follow, so "a.json.damaged.2" goes and "a.json.damaged.old" stays.
        const bool isCopy = name == first || (name.starts_with(later) && !number.empty() &&
                                              number.find_first_not_of("0123456789") == std::string_view::npos);
        if (isCopy) RemoveFile(file);
    }
}

}  // namespace kage
