/*
 * Checks that the JSON and XML classes give back what they were given and refuse bad text with an
 * error message. Round trips compare the written form or the parsed tree, and the refusals include
 * nesting deep enough to exhaust a recursive parser's stack.
 */
#include <gtest/gtest.h>

#include "base/json.h"
#include "base/xml.h"

namespace kage {
namespace {

TEST(Json, KeepsOrderAndTellsAbsentFromNull) {
    const std::string text = R"({"z":null,"a":[1,-2.5,"忍\u0000"],"id":9007199254740993})";
    const Json json = Json::Parse("\xEF\xBB\xBF/* note */" + text).value();
    EXPECT_EQ(json.Dump(), text);
    EXPECT_TRUE(json["z"].IsNull() && json.Contains("z"));
    EXPECT_TRUE(json["y"]["deeper"][3].IsAbsent() && json["a"][-1].IsAbsent());
    // This is 2^53 + 1, which a double cannot hold, so the integer must not pass through one. It
    // exceeds an int as well, so AsInt gives its fallback.
    EXPECT_EQ(json["id"].AsInt64(), 9007199254740993);
    EXPECT_EQ(json["id"].AsInt(-1), -1);
    EXPECT_EQ(json["a"][1].AsInt(), -2);
    EXPECT_EQ(Json(1e300).AsInt64(7), 7);
}

TEST(Json, GivesAnyMemberAsText) {
    const Json json = Json::Parse(R"([12, 0.5, true, "x", null, {"a": []}])").value();
    std::vector<std::string> texts;
    for (const Json& item : json.Items()) texts.push_back(item.AsText());
    EXPECT_EQ(texts, (std::vector<std::string>{"12", "0.5", "True", "x", "", R"({"a":[]})"}));
}

TEST(Json, WritesWhatWasBuilt) {
    Json json = Json::Object({{"b", 1}, {"gone", 2}, {"f", 0.1f}});
    // Setting an existing key keeps its place, and a byte that is not valid UTF-8 is written as
    // the replacement character.
    json.Set("b", "\xFF");
    // Set gives access to the stored member, and the empty value turns into an array at its first
    // Add.
    json.Set("list", {}).Add(false);
    EXPECT_TRUE(json.Remove("gone"));
    EXPECT_EQ(json.Dump(), R"({"b":"�","f":0.1,"list":[false]})");
}

TEST(Json, RefusesMalformedAndBottomlessDocuments) {
    // The last text is balanced, so only its depth can be the reason to refuse it.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1 2"),
                                    std::string(100000, '[') + std::string(100000, ']')}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error));
        EXPECT_NE(error, "");
    }
}

TEST(Xml, ReadsBackWhatItWrote) {
    XmlElement root{"list"};
    // In XML a raw line break within an attribute reads back as a space, so this value survives
    // only if the break is written as a character reference.
    root.AddChild("group").AddChild("file").SetAttribute("name", "old").SetAttribute("name", "a<\"&\n忍");
    root.AddChild("group").AddChild("file").text = "x < y";
    const XmlElement read = XmlElement::Parse(root.ToDocument()).value();
    EXPECT_EQ(read, root);
    // The path is followed through both groups, while Child gives the first match and does not
    // search below the level it names.
    EXPECT_EQ(read.Children("group/file").size(), 2u);
    EXPECT_EQ(read.Child("group/file")->GetAttribute("name"), "a<\"&\n忍");
    EXPECT_EQ(read.Child("file"), nullptr);
}

TEST(Xml, RefusesMalformedAndBottomlessDocuments) {
    std::string deep;
    for (const char* tag : {"<a>", "</a>"}) {
        for (int level = 0; level < 100000; ++level) deep += tag;
    }
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), deep}) {
        std::string error;
        EXPECT_FALSE(XmlElement::Parse(text, &error));
        EXPECT_NE(error, "");
    }
}

}  // namespace
}  // namespace kage
