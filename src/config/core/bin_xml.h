// The compact form of XML that the data tables come in, and the few queries that reading a table takes.
// docs/tables.md gives the format.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/bytes.h"
#include "base/list.h"
#include "base/shared.h"

namespace kage {

struct XmlElement;

namespace detail {
struct BinXmlData;
class ColumnSet;
}  // namespace detail

// An element, or the document node above the root element. It keeps its document alive. A position or index that the
// file got wrong throws OutOfRange when a query meets it.
class BinXmlNode {
public:
    BinXmlNode() = default;

    // The elements that a path such as "levels/level" leads to from here, in document order; nothing if there is none.
    // A step of "*" takes elements of any name.
    Shared<List<BinXmlNode>> GetNodes(std::string_view path) const;
    // The same, with an empty list for none.
    NO_SCRIPT List<BinXmlNode> Select(std::string_view path) const;

    std::optional<std::string_view> GetValue(std::string_view name) const;
    std::string GetStringValue(std::string_view name, std::string_view defaultValue = "") const;
    // True only for "true" and "True"; the default covers an absent attribute.
    bool GetBooleanValue(std::string_view name, bool defaultValue = false) const;

    // The default covers an absent or empty attribute. Any other text that is no number of the type gives 0.
    uint8_t GetByteValue(std::string_view name, uint8_t defaultValue = 0) const;
    int16_t GetShortValue(std::string_view name, int16_t defaultValue = 0) const;
    uint16_t GetUShortValue(std::string_view name, uint16_t defaultValue = 0) const;
    int32_t GetIntValue(std::string_view name, int32_t defaultValue = 0) const;
    uint32_t GetUIntValue(std::string_view name, uint32_t defaultValue = 0) const;
    int64_t GetLongValue(std::string_view name, int64_t defaultValue = 0) const;
    float GetFloatValue(std::string_view name, float defaultValue = 0) const;
    double GetDoubleValue(std::string_view name, double defaultValue = 0) const;

    std::string GetText() const;
    // The names of the attributes, each once.
    List<std::string> GetKeyList() const;

private:
    friend class BinXml;
    friend class detail::ColumnSet;

    static constexpr int kDocument = -1;

    BinXmlNode(std::shared_ptr<const detail::BinXmlData> data, int position)
        : mData(std::move(data)), mPosition(position) {}
    void Collect(int parent, std::string_view path, List<BinXmlNode>& found) const;

    std::shared_ptr<const detail::BinXmlData> mData;
    int mPosition = kDocument;
};

class BinXml {
public:
    NO_SCRIPT explicit BinXml(std::shared_ptr<const detail::BinXmlData> data) : docNode(std::move(data), -1) {}

    // Nothing for no bytes; throws Error for a damaged file.
    static Shared<BinXml> Load(ByteView bytes);
    // A copy of an ordinary XML document, so that it can be read as a table is.
    NO_SCRIPT static Shared<BinXml> FromXml(const XmlElement& root);
    // The same from its text. Throws FormatError for a malformed one.
    NO_SCRIPT static Shared<BinXml> ParseXml(std::string_view text);

    // The element name of the file's template at `position`: 0 is the root's and 1 its first child's.
    std::string GetTemplateName(int position) const;
    // Lets go of the contents at once, which a script's collector would do only later.
    void Destroy() { docNode = {}; }

    BinXmlNode docNode;
};

}  // namespace kage
