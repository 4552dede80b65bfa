/*
 * Decodes a binary XML file into flat arrays in a single forward pass. The order is fixed by the
 * format: shapes, then elements, then the pool of strings and the pool of numbers as texts.
 * Elements need the shapes first, because an element stores its values without their count. Every
 * read goes through Take, which shortens mLeft. A file that ends early or names an unknown shape
 * ends in an exception, leaving the target partly filled.
 */
#include "config/core/internal/bin_xml_data.h"

#include <bit>
#include <cstring>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/text.h"

namespace kage::detail {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied from the file as they lie");

class BinXmlDeserializer {
public:
    explicit BinXmlDeserializer(BinXmlData& data) : mData(data), mLeft(data.file) {}

    void DeserializeXmlBytes() {
        mData.shapes.resize(Count<uint16_t>(kSmallestShape));
        for (BinXmlData::BinXmlNodeTemplate& shape : mData.shapes) DeserializeNodeTemplate(shape);

        mData.elements.resize(Count<uint16_t>(kSmallestElement));
        // A value takes four bytes, so the rest of the file bounds their number and the array need
        // not grow while elements are read.
        mData.values.reserve(mLeft.size() / sizeof(int32_t));
        for (BinXmlData::Element& element : mData.elements) DeserializeNode(element);

        DeserializeStringPool();
        DeserializeValuePool();
    }

private:
    // The fewest bytes that a record can take.
    static constexpr size_t kSmallestShape = 5, kSmallestAttribute = 2, kSmallestElement = 7, kSmallestText = 1;

    void DeserializeNodeTemplate(BinXmlData::BinXmlNodeTemplate& shape) {
        SkipId();
        shape.name = ReadText();
        shape.attributes.resize(Count<uint16_t>(kSmallestAttribute));
        for (BinXmlData::Attribute& attribute : shape.attributes) attribute.name = ReadText();
        // The kinds follow after all the names, hence two loops.
        for (BinXmlData::Attribute& attribute : shape.attributes) attribute.isNumber = Read<uint8_t>() == 0;
    }

    void DeserializeNode(BinXmlData::Element& element) {
        SkipId();
        element.shape = Read<uint16_t>();
        if (element.shape >= mData.shapes.size()) BinXmlData::ThrowOutside("template position", element.shape);

        element.firstChild = mData.children.size();
        element.childCount = Count<uint16_t>(sizeof(uint16_t));
        for (uint32_t child = 0; child < element.childCount; ++child) mData.children.push_back(Read<uint16_t>());

        element.firstValue = mData.values.size();
        // A shape without attributes is skipped, as there would be no value to take the address
        // of.
        if (const size_t count = mData.shapes[element.shape].attributes.size()) {
            const ByteView values = Take(count * sizeof(int32_t));
            mData.values.resize(element.firstValue + count);
            std::memcpy(&mData.values[element.firstValue], values.data(), values.size());
        }

        if (Read<uint8_t>() == 1) element.text = Read<int32_t>();
    }

    void DeserializeStringPool() { ReadPool(mData.strings); }
    void DeserializeValuePool() { ReadPool(mData.numbers); }

    void ReadPool(std::vector<std::string_view>& pool) {
        pool.resize(Count<int32_t>(kSmallestText));
        for (std::string_view& text : pool) text = ReadText();
    }

    // A text of plain ASCII stays a view into the file's bytes, which must therefore neither move
    // nor change; others are decoded into storage that mData keeps.
    std::string_view ReadText() {
        const std::string_view text = AsText(Take(ReadLength()));
        uint8_t highBits = 0;
        for (const char byte : text) highBits |= byte;
        return highBits < 0x80 ? text : mData.Keep(DecodeUtf8(AsBytes(text)));
    }

    // Seven bits a byte, the lowest first.
    uint64_t ReadLength() {
        uint64_t length = 0;
        // The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
        for (int shift = 0; shift < 35; shift += 7) {
            const uint8_t byte = Read<uint8_t>();
            length |= uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return length;
        }
        throw Error("the length of a text runs over five bytes");
    }

    // A number of records, refused before anything is allocated if the rest of the file cannot hold them.
    template <class Number>
    size_t Count(size_t smallestRecord) {
        // A negative count is taken as 0.
        const size_t count = std::max<int64_t>(Read<Number>(), 0);
        Require(count * smallestRecord);
        return count;
    }

    // The tools number every record, but references go by position.
    void SkipId() { Read<uint16_t>(); }

    template <class Number>
    Number Read() {
        Number number;
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }
    ByteView Take(uint64_t size) {
        Require(size);
        return std::exchange(mLeft, mLeft.subspan(size)).first(size);
    }
    void Require(uint64_t size) const {
        if (size > mLeft.size()) throw Error("the file ends early");
    }

    BinXmlData& mData;
    ByteView mLeft;
};

}  // namespace

// Searches from the back, so the last of repeated names wins. With no match the position runs down
// to -1, the value the loop relies on for kAbsent.
int BinXmlData::BinXmlNodeTemplate::Find(std::string_view attribute) const {
    int position = static_cast<int>(attributes.size()) - 1;
    while (position != kAbsent && attributes[position].name != attribute) --position;
    return position;
}

void BinXmlData::ThrowOutside(std::string_view what, int64_t index) {
    throw OutOfRange(fmt::format("{} {} is outside its list", what, index));
}

void ReadBinXml(ByteView bytes, BinXmlData& into) {
    // The views point into this copy, so the caller's bytes may go afterwards.
    into.file.assign(bytes.begin(), bytes.end());
    BinXmlDeserializer(into).DeserializeXmlBytes();
}

}  // namespace kage::detail
