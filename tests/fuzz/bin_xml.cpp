// Any bytes as a table file: the reader refuses them or answers every query, and never leaves its memory.
// Links: base/xml.cpp config/core/bin_xml.cpp config/core/cells.cpp config/core/internal/bin_xml_data.cpp
#include "config/core/bin_xml.h"

#include "fuzzer.h"

namespace kage {
namespace {

// A damaged file can make an element its own child.
constexpr int kMostVisits = 200;

void Visit(const BinXmlNode& node, const List<std::string>& names, int& visits) {
    if (++visits > kMostVisits) return;
    node.GetText();
    for (const std::string& key : node.GetKeyList()) {
        Check(node.GetValue(key).has_value(), "every listed attribute has a value");
        node.GetIntValue(key);
        node.GetFloatValue(key);
    }
    for (const std::string& name : names) {
        for (const BinXmlNode& child : node.Select(name)) Visit(child, names, visits);
    }
}

}  // namespace

void Fuzz(ByteView input) {
    try {
        const Shared<BinXml> document = BinXml::Load(input);
        Check(!document == input.empty(), "only an empty file gives no document");
        if (!document) return;
        const std::string root = document->GetTemplateName(0), row = document->GetTemplateName(1);
        int visits = 0;
        Visit(document->docNode, {root, row, root + '/' + row}, visits);
    } catch (const Error&) {
    }
}

}  // namespace kage
