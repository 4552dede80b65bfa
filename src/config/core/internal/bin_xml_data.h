// What a BinXml document holds. The lists of all elements lie end to end, so that reading a file allocates next to
// nothing for each of them.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace kage::detail {

struct BinXmlData {
    static constexpr int kAbsent = -1;

    struct Attribute {
        std::string_view name;
        bool isNumber = false;
    };
    // What all elements of one name and one list of attributes share.
    struct BinXmlNodeTemplate {
        std::string_view name;
        std::vector<Attribute> attributes;

        // The position of the attribute (of the last, if the name occurs twice), or kAbsent.
        int Find(std::string_view attribute) const;
    };
    struct Element {
        uint32_t shape = 0;
        uint32_t firstChild = 0;
        uint32_t childCount = 0;
        uint32_t firstValue = 0;
        int32_t text = kAbsent;
    };

    std::span<const uint32_t> ChildrenOf(const Element& element) const {
        return std::span(children).subspan(element.firstChild, element.childCount);
    }
    // `attribute` is a position in the element's shape.
    std::string_view ValueOf(const Element& element, int attribute) const {
        const bool isNumber = shapes[element.shape].attributes[attribute].isNumber;
        return Pooled(isNumber ? numbers : strings, values[element.firstValue + attribute]);
    }
    static std::string_view Pooled(const std::vector<std::string_view>& pool, int32_t index) {
        if (static_cast<size_t>(index) >= pool.size()) ThrowOutside("pool index", index);
        return pool[index];
    }
    [[noreturn]] static void ThrowOutside(std::string_view what, int64_t index);

    // Makes `text` live as long as the document.
    std::string_view Keep(std::string text) { return keptTexts.emplace_back(std::move(text)); }

    std::vector<BinXmlNodeTemplate> shapes;
    std::vector<Element> elements;
    std::vector<uint32_t> children;
    std::vector<int32_t> values;
    std::vector<std::string_view> strings;
    std::vector<std::string_view> numbers;
    uint32_t root = 0;

    // Every view above points into one of these.
    Bytes file;
    std::deque<std::string> keptTexts;
};

// Throws Error if the bytes are not a whole document.
void ReadBinXml(ByteView bytes, BinXmlData& into);

}  // namespace kage::detail
