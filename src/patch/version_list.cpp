/*
 * Reads and writes the XML lists that give each file's name, digest, size and optional path, and
 * compares two such lists. Parse flags and leaves out entries that would leave the store, so code
 * that builds paths from the remaining entries can rely on their names. ToText writes a list back
 * in one of several forms.
 */
#include "patch/version_list.h"

#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/xml.h"
#include "patch/store_layout.h"

namespace kage {
namespace {

bool StaysInStore(const VersionAssetData& entry) {
    // The digest becomes a file name in the entry's folder, so it may hold no slash of either
    // kind. An empty path is allowed.
    return IsStorePath(entry.name) && IsStorePath(entry.md5) && entry.md5.find_first_of("/\\") == entry.md5.npos &&
           (entry.path.empty() || IsStorePath(entry.path));
}

// Written by hand, since a patch rewrites its whole list after every file.
void AppendAttribute(std::string& text, std::string_view name, std::string_view value) {
    text.append(" ").append(name).append("=\"");
    for (const char c : value) {
        // A line feed becomes &#10; because a raw one in an attribute is read back as a space. The
        // cast keeps UTF-8 bytes from 0x80 up out of this branch where char is signed.
        if (c == '&' || c == '<' || c == '"' || static_cast<unsigned char>(c) < ' ') {
            text += fmt::format("&#{};", int{c});
        } else {
            text += c;
        }
    }
    text += '"';
}

}  // namespace

std::optional<VersionList> VersionList::Parse(std::string_view text) {
    const std::optional<XmlElement> root = XmlElement::Parse(text);
    if (!root || root->name != "root") return std::nullopt;

    VersionList list{.version = root->GetAttribute("version")};
    for (const XmlElement* element : root->Children("as")) {
        const std::optional<int> size = TryParseInt(element->GetAttribute("s"));
        // One unreadable size rejects the whole list, whereas a name outside the store costs only
        // its own entry.
        if (!size) return std::nullopt;
        const VersionAssetData entry{element->GetAttribute("n"), element->GetAttribute("m"), *size,
                                     element->GetAttribute("p")};
        if (StaysInStore(entry)) {
            list.entries.TryAdd(entry.name, MakeShared<VersionAssetData>(entry));
        } else {
            Log::Error("a version list names a file outside the store: n=\"{}\" m=\"{}\"", entry.name, entry.md5);
            list.hasRefusedEntries = true;
        }
    }
    return list;
}

std::optional<VersionList> VersionList::Read(const std::string& file) {
    const std::optional<std::string> text = ReadTextFile(file);
    // A file that cannot be read and a malformed one both give nothing, but only the second is
    // logged here.
    if (!text) return std::nullopt;
    std::optional<VersionList> list = Parse(*text);
    if (!list) Log::Error("the version list {} is malformed", file);
    return list;
}

std::string VersionList::ToText(Form form) const {
    std::string text = "<root";
    if (form != Form::Unversioned) AppendAttribute(text, "version", version);
    text += '>';
    for (const auto& [name, entry] : entries) {
        text += "<as";
        AppendAttribute(text, "n", name);
        AppendAttribute(text, "m", entry->md5);
        AppendAttribute(text, "s", std::to_string(entry->size));
        if (form == Form::WithFolders) AppendAttribute(text, "p", entry->path);
        text += "/>";
    }
    return text += "</root>";
}

List<Shared<VersionAssetData>> VersionList::MissingFrom(const VersionList& held) const {
    return entries.Values().Where([&](const Shared<VersionAssetData>& entry) {
        const Shared<VersionAssetData> own = held.entries.Get(entry->name);
        // A changed digest counts as missing; a difference in size or path alone does not. Entries
        // found only in the held list are not reported.
        return !own || own->md5 != entry->md5;
    });
}

std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, '.')) {
        const std::optional<int> number = TryParseInt(piece);
        if (!number || *number < 0) return std::nullopt;
        numbers.push_back(*number);
    }
    // Two to four numbers are accepted: "1.2.3" gives 1, 2, 3, while "7" and "1.2.3.4.5" are
    // refused.
    if (numbers.size() < 2 || numbers.size() > 4) return std::nullopt;
    return numbers;
}

}  // namespace kage
