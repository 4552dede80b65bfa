/*
 * Checks the reader of binary XML, from raw bytes to typed attribute values. The first two cases
 * read kLevels and altered copies of it, which Patched makes and Level opens, so they do not
 * depend on the writer. The others build documents with WriteBinXml or BinXml::FromXml and query
 * paths and attributes.
 */
#include "config/core/bin_xml.h"

#include <gmock/gmock.h>

#include "base/xml.h"
#include "pack/bin_xml_writer.h"

namespace kage {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

// <levels><level UpgradeExp="100"/></levels>, written by hand so that the reader is not judged by our writer alone.
constexpr std::string_view kLevels =
    "\2\0"
    "\0\0\6levels\0\0"
    "\1\0\5level\1\0\12UpgradeExp\0"
    "\2\0"
    "\0\0\0\0\1\0\1\0\0"
    "\1\0\1\0\0\0\0\0\0\0\0"
    "\0\0\0\0"
    "\1\0\0\0\003100"sv;
// Byte positions within kLevels; they have to move along with an edit to the literal that shifts
// its parts.
constexpr size_t kRootNode = 37, kRowNode = 46, kStringPool = 57, kValue = 65;

Bytes Patched(size_t at, std::string_view bytes) {
    return ToBytes(std::string(kLevels).replace(at, bytes.size(), bytes));
}

// The document is a temporary here, so the returned node has to stay usable after it is gone.
BinXmlNode Level(const Bytes& file) { return BinXml::Load(file)->docNode.Select("levels/level")[0]; }

TEST(BinXml, ReadsTheStoredForm) {
    EXPECT_EQ(Level(ToBytes(kLevels)).GetIntValue("UpgradeExp", -1), 100);
    EXPECT_EQ(Level(Patched(kRowNode + 10, "\2")).GetText(), "") << "only a 1 announces a text";
    // The literal is split because \xFF0 would be read as one escape. The two bytes that are not
    // valid UTF-8 turn into U+FFFD, one each, while the 0 between them survives.
    EXPECT_EQ(Level(Patched(kValue + 1,
                            "\xFF"
                            "0\xE4"))
                  .GetStringValue("UpgradeExp"),
              "\uFFFD0\uFFFD");
    EXPECT_FALSE(BinXml::Load({}));
    EXPECT_FALSE(BinXml::Load(Bytes(12))->docNode.GetNodes("levels"));
}

TEST(BinXml, RefusesDamage) {
    for (size_t size = 1; size < kLevels.size(); ++size)
        EXPECT_THROW(BinXml::Load(AsBytes(kLevels.substr(0, size))), Error) << size;

    EXPECT_THROW(BinXml::Load(Patched(kRowNode + 2, "\2")), Error) << "template position";
    EXPECT_THROW(BinXml::Load(Patched(kStringPool, "\xFF\xFF\xFF\x7F")), Error) << "two billion strings";
    // The sv suffix keeps the closing zero byte, which a conversion from a plain literal would cut
    // off.
    EXPECT_THROW(BinXml::Load(Patched(kValue, "\x80\x80\x80\x80\x80\x00"sv)), Error) << "a length of six bytes";

    EXPECT_THROW(Level(Patched(kRootNode + 6, "\2")), OutOfRange) << "child position";
    // The bad pool index passes Load and Select and throws only when the value is read.
    const BinXmlNode level = Level(Patched(kRowNode + 6, "\1"));
    EXPECT_THROW(level.GetValue("UpgradeExp"), OutOfRange) << "pool index";
}

TEST(BinXml, PathsMatchLevelByLevel) {
    // Path a/b matches the b elements with n 1 and 4: the nested one is a level deeper, and B
    // differs in case.
    constexpr std::string_view kXml = "<a><b n='1'><b n='2'/></b><B n='3'/><b n='4'>words</b></a>";
    for (const auto& document : {BinXml::Load(WriteBinXml(kXml)), BinXml::FromXml(*XmlElement::Parse(kXml))}) {
        const List<BinXmlNode> rows = document->docNode.Select("a/b");
        ASSERT_EQ(rows.Count(), 2);
        EXPECT_EQ(rows[0].Select("b")[0].GetIntValue("n"), 2);
        EXPECT_EQ(rows[1].GetIntValue("n"), 4);
        EXPECT_EQ(rows[1].GetText(), "words");
        EXPECT_EQ(document->GetTemplateName(1), "b");
        for (const char* path : {"", "b", "/a", "a/", "a//b"}) EXPECT_FALSE(document->docNode.GetNodes(path)) << path;
    }
}

TEST(BinXml, DefaultsCoverOnlyWhatIsMissing) {
    const BinXmlNode row =
        BinXml::Load(WriteBinXml("<r empty='' real='1.5' word='abc' spaced=' 12 ' big='300' minus='-1' "
                                 "power='1e3' grouped='1,234.5' one='1' yes='True' loud='TRUE'/>"))
            ->docNode.Select("r")[0];
    // Absent and empty cells take the 7, but text that is no whole number gives 0.
    for (const auto& [name, expected] :
         {std::pair{"absent", 7}, {"empty", 7}, {"real", 0}, {"word", 0}, {"spaced", 12}})
        EXPECT_EQ(row.GetIntValue(name, 7), expected) << name;
    // 300 exceeds a byte and gives 0, neither the default nor the wrapped 44.
    EXPECT_EQ(row.GetByteValue("big", 7), 0);
    EXPECT_EQ(row.GetUShortValue("minus", 7), 0);
    EXPECT_EQ(row.GetFloatValue("power"), 1000);
    EXPECT_EQ(row.GetDoubleValue("grouped"), 1234.5);
    EXPECT_EQ(row.GetStringValue("empty", "default"), "");
    for (const char* name : {"absent", "yes"}) EXPECT_TRUE(row.GetBooleanValue(name, true)) << name;
    for (const char* name : {"empty", "one", "loud"}) EXPECT_FALSE(row.GetBooleanValue(name, true)) << name;
}

TEST(BinXml, TheLaterOfTwoEqualNamesCounts) {
    // Built by hand because well-formed XML text may not repeat an attribute. The name a keeps its
    // first place in the key list but takes the last value, 3.
    const XmlElement element{"r", {{"a", "1"}, {"b", "2"}, {"a", "3"}}};
    const BinXmlNode row = BinXml::FromXml(element)->docNode.Select("r")[0];
    EXPECT_EQ(row.GetIntValue("a"), 3);
    EXPECT_THAT(row.GetKeyList(), ElementsAre("a", "b"));
}

}  // namespace
}  // namespace kage
