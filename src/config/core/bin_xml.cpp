/*
 * Answers path and attribute queries over flat arrays of elements, shapes, values and strings that
 * refer to one another by position. Binary bytes and ordinary XML both end up in the same
 * BinXmlData, so the queries treat them alike. A path walk yields nodes that share the document
 * and hold one position each. A node finds an attribute's index in its element's shape, takes the
 * value at that index and leaves the conversion to the readers of table cells.
 */
#include "config/core/bin_xml.h"

#include "base/numbers.h"
#include "base/xml.h"
#include "config/core/cells.h"
#include "config/core/internal/bin_xml_data.h"

namespace kage {

using detail::BinXmlData;

namespace {

int32_t AddString(BinXmlData& data, const std::string& text) {
    data.strings.push_back(data.Keep(text));
    return static_cast<int32_t>(data.strings.size()) - 1;
}

// Adds the element after its children and returns its position. Such documents are small, so no shape is shared.
uint32_t AddElement(BinXmlData& data, const XmlElement& source) {
    // `firstValue` is taken before any value is added: an element with two attributes and
    // firstValue 3 owns values 3 and 4.
    BinXmlData::Element element{.shape = static_cast<uint32_t>(data.shapes.size()),
                                .firstValue = static_cast<uint32_t>(data.values.size()),
                                .text = AddString(data, source.text)};
    // Shapes are added before the descent and elements after it, so shape 0 is the root's although
    // the root is the last element.
    data.shapes.push_back({data.Keep(source.name)});
    // Names and values go in together, so an index found in the shape also picks the value. This
    // must finish before the recursion, which adds other shapes and values behind these.
    for (const auto& [name, value] : source.attributes) {
        data.shapes.back().attributes.push_back({data.Keep(name)});
        data.values.push_back(AddString(data, value));
    }

    // Claims adjacent slots for all children first, since deeper levels append their own. For a
    // root with two children, these are slots 0 and 1, and the first grandchild gets slot 2.
    element.firstChild = data.children.size();
    element.childCount = source.children.size();
    data.children.resize(element.firstChild + element.childCount);
    for (uint32_t child = 0; child < element.childCount; ++child) {
        // The call can grow `children` and move its storage, so the slot is looked up only after
        // it returns.
        const uint32_t position = AddElement(data, source.children[child]);
        data.children[element.firstChild + child] = position;
    }

    data.elements.push_back(element);
    return data.elements.size() - 1;
}

}  // namespace

Shared<BinXml> BinXml::Load(ByteView bytes) {
    if (bytes.empty()) return nullptr;
    auto data = std::make_shared<BinXmlData>();
    detail::ReadBinXml(bytes, *data);
    return MakeShared<BinXml>(std::move(data));
}

Shared<BinXml> BinXml::FromXml(const XmlElement& root) {
    auto data = std::make_shared<BinXmlData>();
    data->root = AddElement(*data, root);
    return MakeShared<BinXml>(std::move(data));
}

Shared<BinXml> BinXml::ParseXml(std::string_view text) {
    std::string error;
    const std::optional<XmlElement> root = XmlElement::Parse(text, &error);
    if (!root) throw FormatError("malformed XML: " + error);
    return FromXml(*root);
}

std::string BinXml::GetTemplateName(int position) const {
    const BinXmlData* data = docNode.mData.get();
    // The cast makes a negative position huge, so one comparison covers both ends. After Destroy
    // there is no data and every position throws.
    if (!data || static_cast<size_t>(position) >= data->shapes.size())
        BinXmlData::ThrowOutside("template position", position);
    return std::string(data->shapes[position].name);
}

Shared<List<BinXmlNode>> BinXmlNode::GetNodes(std::string_view path) const {
    List<BinXmlNode> found = Select(path);
    return found.IsEmpty() ? nullptr : MakeShared<List<BinXmlNode>>(std::move(found));
}

List<BinXmlNode> BinXmlNode::Select(std::string_view path) const {
    List<BinXmlNode> found;
    // Collect relies on these checks: it reads the data unasked and takes the root to exist.
    if (mData && !mData->elements.empty() && !path.empty()) Collect(mPosition, path, found);
    return found;
}

// Handles one step of the path per level, depth first, which keeps the matches in document order.
// From the document, "levels/level" matches the root against "levels" and then its children
// against "level".
void BinXmlNode::Collect(int parent, std::string_view path, List<BinXmlNode>& found) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // The document node has no element of its own, so the root's position serves as a list of one
    // child.
    const auto children = parent == kDocument ? std::span(&mData->root, 1) : mData->ChildrenOf(mData->elements[parent]);

    for (const uint32_t child : children) {
        if (child >= mData->elements.size()) BinXmlData::ThrowOutside("child position", child);
        if (mData->shapes[mData->elements[child].shape].name != name && name != "*") continue;
        if (slash == path.npos) {
            found.Add({mData, static_cast<int>(child)});
        } else {
            Collect(child, path.substr(slash + 1), found);
        }
    }
}

std::optional<std::string_view> BinXmlNode::GetValue(std::string_view name) const {
    // Also covers a default-constructed node, whose data is null and must not be read.
    if (mPosition == kDocument) return std::nullopt;
    const BinXmlData::Element& element = mData->elements[mPosition];
    const int attribute = mData->shapes[element.shape].Find(name);
    if (attribute == BinXmlData::kAbsent) return std::nullopt;
    return mData->ValueOf(element, attribute);
}

std::string BinXmlNode::GetStringValue(std::string_view name, std::string_view defaultValue) const {
    return std::string(GetValue(name).value_or(defaultValue));
}

bool BinXmlNode::GetBooleanValue(std::string_view name, bool defaultValue) const {
    return cells::ReadBoolean(GetValue(name), defaultValue);
}

uint8_t BinXmlNode::GetByteValue(std::string_view name, uint8_t defaultValue) const {
    // The type of the default selects the number type, and with it the range: "300" does not fit a
    // byte and gives 0, not the default.
    return cells::ReadNumber(GetValue(name), defaultValue);
}
int16_t BinXmlNode::GetShortValue(std::string_view name, int16_t defaultValue) const {
    return cells::ReadNumber(GetValue(name), defaultValue);
}
uint16_t BinXmlNode::GetUShortValue(std::string_view name, uint16_t defaultValue) const {
    return cells::ReadNumber(GetValue(name), defaultValue);
}
int32_t BinXmlNode::GetIntValue(std::string_view name, int32_t defaultValue) const {
    return cells::ReadNumber(GetValue(name), defaultValue);
}
uint32_t BinXmlNode::GetUIntValue(std::string_view name, uint32_t defaultValue) const {
    return cells::ReadNumber(GetValue(name), defaultValue);
}
int64_t BinXmlNode::GetLongValue(std::string_view name, int64_t defaultValue) const {
    return cells::ReadNumber(GetValue(name), defaultValue);
}
float BinXmlNode::GetFloatValue(std::string_view name, float defaultValue) const {
    return cells::ReadNumber(GetValue(name), defaultValue);
}
double BinXmlNode::GetDoubleValue(std::string_view name, double defaultValue) const {
    return cells::ReadNumber(GetValue(name), defaultValue);
}

std::string BinXmlNode::GetText() const {
    const int32_t text = mPosition == kDocument ? BinXmlData::kAbsent : mData->elements[mPosition].text;
    return text == BinXmlData::kAbsent ? "" : std::string(BinXmlData::Pooled(mData->strings, text));
}

List<std::string> BinXmlNode::GetKeyList() const {
    List<std::string> names;
    if (mPosition == kDocument) return names;
    for (const BinXmlData::Attribute& attribute : mData->shapes[mData->elements[mPosition].shape].attributes)
        names.AddUnique(std::string(attribute.name));
    return names;
}

}  // namespace kage
