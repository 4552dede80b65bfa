/*
 * Converts between XML text and trees of XmlElement, with pugixml doing the parsing and the
 * printing. Reading copies the parsed nodes into elements that own their strings, so a tree
 * outlives the parser's document; writing builds a temporary pugixml document from the tree.
 * Lookups by path walk the tree afresh and return pointers into it, which last only until the
 * vectors they point into change.
 */
#include "base/xml.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace kage {
namespace {

// Copying and destroying a tree recurse, so a hostile document may not choose the depth.
constexpr int kMaxDepth = 256;

// The root has depth 0, so 256 nested levels load and a 257th fails. A failure passes straight up
// and leaves `element` half filled, so the caller has to discard it.
bool Read(pugi::xml_node node, XmlElement& element, int depth) {
    if (depth == kMaxDepth) return false;
    element.name = node.name();
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) {
            // Pieces of text are joined and their places among the child elements lost:
            // "<a>x<b/>y</a>" gives `a` the text "xy".
            element.text += child.value();
        } else if (!Read(child, element.children.emplace_back(), depth + 1)) {
            return false;
        }
    }
    return true;
}

void Write(const XmlElement& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [key, value] : element.attributes) node.append_attribute(key.c_str()) = value.c_str();
    // Set before the children are appended, so an element's text is written ahead of its child
    // elements.
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) Write(child, node);
}

void Collect(const XmlElement& parent, std::string_view path, std::vector<const XmlElement*>& found) {
    const size_t slash = path.find('/');
    for (const XmlElement& child : parent.children) {
        // With "files/file" the first step compares names with "files" and the recursion gets
        // "file". Without a slash, substr(0, npos) is the whole path. Every matching branch is
        // followed, not just the first.
        if (child.name != path.substr(0, slash)) continue;
        if (slash == path.npos) {
            found.push_back(&child);
        } else {
            Collect(child, path.substr(slash + 1), found);
        }
    }
}

}  // namespace

std::optional<XmlElement> XmlElement::Parse(std::string_view document, std::string* error) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(document.data(), document.size());
    XmlElement root;
    // After a successful parse only the depth limit makes this fail, which is how the message
    // below is chosen.
    if (result && Read(parsed.document_element(), root, 0)) return root;
    if (error) {
        *error = result ? "the document is nested too deeply"
                        : fmt::format("{} at byte {}", result.description(), result.offset);
    }
    return std::nullopt;
}

std::string XmlElement::ToDocument() const {
    pugi::xml_document document;
    Write(*this, document);
    std::ostringstream out;
    // Written by hand so that the declaration names the encoding; format_no_declaration keeps
    // pugixml from adding a second one.
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

// A linear, case-sensitive search: of duplicate keys the first wins. The pointer goes stale once
// an attribute is added.
const std::string* XmlElement::FindAttribute(std::string_view key) const {
    const auto found = std::ranges::find(attributes, key, &Attribute::first);
    return found == attributes.end() ? nullptr : &found->second;
}

// An attribute that is present but empty returns its empty value, not the fallback.
std::string XmlElement::GetAttribute(std::string_view key, std::string_view fallback) const {
    const std::string* value = FindAttribute(key);
    return value ? *value : std::string(fallback);
}

// An existing key keeps its place in the order, and a new one goes last. Returns this element, so
// calls can be chained.
XmlElement& XmlElement::SetAttribute(std::string_view key, std::string value) {
    const auto found = std::ranges::find(attributes, key, &Attribute::first);
    if (found == attributes.end()) {
        attributes.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
    return *this;
}

const XmlElement* XmlElement::Child(std::string_view path) const {
    const std::vector<const XmlElement*> found = Children(path);
    return found.empty() ? nullptr : found.front();
}

std::vector<const XmlElement*> XmlElement::Children(std::string_view path) const {
    std::vector<const XmlElement*> found;
    Collect(*this, path, found);
    return found;
}

XmlElement& XmlElement::AddChild(std::string childName) {
    return children.emplace_back(XmlElement{.name = std::move(childName)});
}

}  // namespace kage
