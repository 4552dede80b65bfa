// XML documents as plain trees of elements.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/annotations.h"

namespace kage {

// Comments, declarations and the blanks between elements are dropped; no external entity is ever read.
struct NO_SCRIPT XmlElement {
    using Attribute = std::pair<std::string, std::string>;

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    // The character data directly inside the element.
    std::string text;

    // The root element; nothing for a malformed document, with the reason in `error`.
    static std::optional<XmlElement> Parse(std::string_view document, std::string* error = nullptr);
    // An indented UTF-8 document with this element as its root.
    std::string ToDocument() const;

    // The value, or null.
    const std::string* FindAttribute(std::string_view key) const;
    bool HasAttribute(std::string_view key) const { return FindAttribute(key) != nullptr; }
    std::string GetAttribute(std::string_view key, std::string_view fallback = {}) const;
    XmlElement& SetAttribute(std::string_view key, std::string value);

    // The first element at a path of child names such as "files/file", or null.
    const XmlElement* Child(std::string_view path) const;
    // Every element at such a path, in document order.
    std::vector<const XmlElement*> Children(std::string_view path) const;
    // The new child, good until the next is added.
    XmlElement& AddChild(std::string childName);

    bool operator==(const XmlElement&) const = default;
};

}  // namespace kage
