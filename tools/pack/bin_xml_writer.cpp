/*
 * Turns an XML tree into one binary table: element shapes, then nodes, then a pool of strings and
 * a pool of numbers. The private Writer walks the tree once, and while it appends node records it
 * collects the shapes and pooled texts that they point to. The sections are joined after the walk,
 * because their counts come first and are not known until then. A Writer keeps what it collected,
 * so it serves for one document.
 */
#include "pack/bin_xml_writer.h"

#include <limits>
#include <map>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/map.h"
#include "base/numbers.h"

namespace kage {
namespace {

enum AttributeType : uint8_t { kNumber = 0, kString = 1 };

template <std::unsigned_integral T>
void Put(Bytes& out, T value) {
    for (size_t byte = 0; byte < sizeof value; ++byte) out.push_back(static_cast<uint8_t>(value >> 8 * byte));
}

void Put16(Bytes& out, size_t count) {
    if (count > std::numeric_limits<uint16_t>::max()) throw Error("a table file holds at most 65535 elements");
    Put(out, static_cast<uint16_t>(count));
}

void PutText(Bytes& out, std::string_view text) {
    size_t length = text.size();
    // Seven bits go in each byte, lowest first, and the high bit says that more follow: 300
    // becomes AC 02.
    for (; length >= 0x80; length >>= 7) out.push_back(static_cast<uint8_t>(length | 0x80));
    out.push_back(static_cast<uint8_t>(length));
    out.insert(out.end(), text.begin(), text.end());
}

class TextPool {
public:
    uint32_t IndexOf(std::string_view text) {
        mIndexes.TryAdd(text, mIndexes.Count());
        return mIndexes.At(text);
    }

    void WriteTo(Bytes& out) const {
        Put<uint32_t>(out, mIndexes.Count());
        // The numbers themselves are not written, so the map must yield its texts in the order in
        // which they were numbered.
        for (const auto& [text, index] : mIndexes) PutText(out, text);
    }

private:
    Map<std::string, uint32_t> mIndexes;
};

class Writer {
public:
    // Elements are numbered breadth first, so that the numbers of a node's children are known when it is written.
    Bytes Write(const XmlElement& root) {
        std::vector<const XmlElement*> elements{&root};
        for (size_t id = 0; id < elements.size(); ++id) {
            const XmlElement& element = *elements[id];
            Put16(mNodes, id);
            Put16(mNodes, ShapeOf(element));
            Put16(mNodes, element.children.size());
            for (const XmlElement& child : element.children) {
                // The child's number is its place in the queue: a root with two children gives
                // them 1 and 2, and the first of those starts its own at 3.
                Put16(mNodes, elements.size());
                elements.push_back(&child);
            }
            PutContent(element);
        }

        Bytes file;
        Put16(file, mShapeIds.size());
        file.insert(file.end(), mShapes.begin(), mShapes.end());
        // A 65,536th element still gets a number that fits, 65535; it is this count that refuses
        // it.
        Put16(file, elements.size());
        file.insert(file.end(), mNodes.begin(), mNodes.end());
        mStrings.WriteTo(file);
        mNumbers.WriteTo(file);
        return file;
    }

private:
    static AttributeType TypeOf(std::string_view value) { return TryParseDouble(value) ? kNumber : kString; }

    // An element whose attribute n is 1 and another where it is x get two shapes, since the value
    // types are part of the key. They tell which pool an index belongs to.
    size_t ShapeOf(const XmlElement& element) {
        Bytes shape;
        PutText(shape, element.name);
        Put16(shape, element.attributes.size());
        for (const auto& [name, value] : element.attributes) PutText(shape, name);
        for (const auto& [name, value] : element.attributes) shape.push_back(TypeOf(value));

        const auto [entry, isNew] = mShapeIds.try_emplace(std::string(AsText(shape)), mShapeIds.size());
        if (isNew) {
            Put16(mShapes, entry->second);
            mShapes.insert(mShapes.end(), shape.begin(), shape.end());
        }
        return entry->second;
    }

    void PutContent(const XmlElement& element) {
        for (const auto& [name, value] : element.attributes) {
            Put(mNodes, (TypeOf(value) == kNumber ? mNumbers : mStrings).IndexOf(value));
        }
        mNodes.push_back(!element.text.empty());
        if (!element.text.empty()) Put(mNodes, mStrings.IndexOf(element.text));
    }

    std::map<std::string, size_t> mShapeIds;
    Bytes mShapes;
    Bytes mNodes;
    TextPool mStrings;
    TextPool mNumbers;
};

}  // namespace

Bytes WriteBinXml(const XmlElement& root) { return Writer().Write(root); }

Bytes WriteBinXml(std::string_view document) {
    std::string reason;
    const std::optional<XmlElement> root = XmlElement::Parse(document, &reason);
    if (!root) throw Error(fmt::format("malformed XML: {}", reason));
    return WriteBinXml(*root);
}

}  // namespace kage
