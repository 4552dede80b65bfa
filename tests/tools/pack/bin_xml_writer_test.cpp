/*
 * Encodes XML text and element trees into the binary form and compares the bytes, or expects an
 * Error.
 */
#include "pack/bin_xml_writer.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/hash.h"

namespace kage {
namespace {

TEST(BinXmlWriter, WritesShapesNodesAndPools) {
    const Bytes expected = *FromHex(
        "0200 0000 06 6c6576656c73 0000  0100 05 6c6576656c 0100 0a 55706772616465457870 00"
        "0200 0000 0000 0100 0100 00  0100 0100 0000 00000000 00"
        "00000000  01000000 03 313030");
    EXPECT_EQ(WriteBinXml("<levels><level UpgradeExp='100'/></levels>"), expected);
}

TEST(BinXmlWriter, WritesLongTextWithASevenBitLength) {
    // 300 is 2 * 128 + 44: the low seven bits go first with the top bit set, AC, then 02.
    const std::string text(300, 'x');
    const Bytes file = WriteBinXml("<a>" + text + "</a>");
    EXPECT_NE(AsText(file).find("\xAC\x02" + text), std::string::npos);
}

TEST(BinXmlWriter, RefusesWhatTheFormatCannotHold) {
    XmlElement root{.name = "rows"};
    // With the root these make 65535 elements, the most that sixteen bits can count; one more row
    // must throw.
    root.children.resize(65534, XmlElement{.name = "row"});
    EXPECT_NO_THROW(WriteBinXml(root));
    root.AddChild("row");
    EXPECT_THROW(WriteBinXml(root), Error);
    EXPECT_THROW(WriteBinXml("<a><b></a>"), Error);
}

}  // namespace
}  // namespace kage
