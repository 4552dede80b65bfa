/*
 * Covers the tables of displayed text: their look-ups, tips, talk lines, limits, random names and
 * name strings, and the label component that draws on them. Tests write small tables, load them
 * into static dictionaries and compare what each look-up returns. Much of the difference between
 * look-ups lies in how they rewrite the same stored text: line breaks, brackets, percent signs and
 * numbered placeholders. The fixture empties the texts and name strings afterwards, because they
 * outlive a test.
 */
#include <set>

#include "base/files.h"
#include "base/numbers.h"
#include "config/core/localization_label.h"
#include "config/core/name_data.h"
#include "config/core/name_string_data.h"
#include "config/core/text_data.h"
#include "engine/canvas/text_label.h"
#include "net/model/game_scene_obj.h"
#include "support/base/folders.h"
#include "support/game/table_fixture.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The texts and the name strings are the process's, and the name strings once loaded are never asked for again.
class TextTables : public TableTest {
protected:
    ~TextTables() override {
        TextData().Clear();
        NameStringData::mNameStringDic.Clear();
        NameStringData::mHasLoaded = false;
    }
};

TEST_F(TextTables, EachLookUpRewritesForItsReader) {
    // The literal is raw, so the \n in it is a backslash and a letter, as a table would hold it.
    constexpr std::string_view kPlain = R"(ID='t' Value='5% [b]\n{1}{0}{10}')";
    // The five files get the same rows, so a difference in an answer comes from the look-up and
    // not from the data.
    for (const char* file : {"uistring", "queststring", "namestring", "propstring", "systemstring"})
        mTables.AddRows(fmt::format("lan/en/{}", file),
                        {kPlain, "ID='c' Value='[color=#f00][b]'", "ID='[e]' Value=''"});
    TextData().Init();

    using LookUp = std::string (*)(std::string_view);
    // Look-ups are grouped by the form they return. Those for Lua turn {0} and {1} into %s, which
    // drops their order, and leave {10} as it is. A doubled percent sign comes out single once the
    // text has gone through a format call.
    const std::pair<std::vector<LookUp>, const char*> cases[] = {
        {{TextData::GetPropText, TextData::GetSystemText, TextData::GetCharacterText}, "5% [b]\\n{1}{0}{10}"},
        {{TextData::GetText, TextData::GetQuestText}, "5% [b]\n{1}{0}{10}"},
        {{TextData::GetCharacterTextUseColor, TextData::GetSysTextUseColor}, "5% <b>\n{1}{0}{10}"},
        {{TextData::GetNativeText}, "5%% <b>\n{1}{0}{10}"},
        {{TextData::GetTextByLua, TextData::GetPropByLua, TextData::GetCharacterByLua, TextData::GetSystemByLua,
          TextData::GetQuestByLua},
         "5%% <b>\n%s%s{10}"},
        {{TextData::GetTextByLuaNoPercent, TextData::GetPropByLuaNoPercent}, "5% <b>\n%s%s{10}"},
        {{TextData::GetLuaTextByNoSharp, TextData::GetLuaSysTextByNoSharp}, "5%% [b]\n%s%s{10}"},
    };
    for (const auto& [lookUps, expected] : cases) {
        for (const LookUp lookUp : lookUps) EXPECT_EQ(lookUp("t"), expected);
    }

    // GetText leaves the brackets of 't' alone but turns those of 'c', which carries a color code.
    EXPECT_EQ(TextData::GetText("c"), "<color=#f00><b>");
    // An id whose text is empty is answered with the id itself, brackets unchanged. The missing id
    // below is rewritten like a text.
    EXPECT_EQ(TextData::GetPropText("[e]"), "[e]");
    EXPECT_EQ(TextData::GetCharacterTextUseColor("[e]"), "[e]");
    EXPECT_EQ(TextData::GetSysTextUseColor("[missing]"), "<missing>");
    // The pattern is rewritten before the arguments go in, so the brackets of an argument stay as
    // they are.
    EXPECT_EQ(TextData::FormatText("[b]{1} {0}", {"[x]", 2}), "<b>2 [x]");
    EXPECT_THROW(TextData::FormatText("{1}", {"only"}), FormatError);
}

TEST_F(TextTables, ThePlayersNameNeverActsAsAFormat) {
    mTables.AddRows("lan/en/uistring", {"ID='ABook_Client_0009' Value='Stranger'"});
    mTables.AddRows("lan/en/queststring", {"ID='q' Value='{Name}, bring {0}'"});
    TextData().Init();
    // With no player to ask, {Name} stays in the text while {0} is still rewritten.
    EXPECT_EQ(TextData::GetQuestByLua("q"), "{Name}, bring %s");

    const auto player = MakeShared<GameSceneObj>();
    player->UpdateProperty("Name", Var(VarType::String, "[%d]{0}"));
    const Ref<UnitObjectManager> units = Spawn<UnitObjectManager>();
    units->mRoleObject = Spawn<RoleObject>();
    units->mRoleObject->DataObject = player;
    // The name goes in after the placeholders are rewritten, so its {0} stays literal. Its percent
    // sign is doubled, so a later format call prints %d instead of looking for an argument.
    EXPECT_EQ(TextData::GetQuestByLua("q"), "[%%d]{0}, bring %s");

    player->UpdateProperty("PlayerTemp", Var(VarType::Int, 2));
    EXPECT_EQ(TextData::GetQuestByLua("q"), "Stranger, bring %s");
}

TEST_F(TextTables, TipsTalkAndLimits) {
    mTables.AddRows("lan/en/systemstring",
                    {"ID='UI_Tips_1' Value='one'", "ID='UI_Tips_2' Value='two'", "ID='UI_Tips_3' Value='last'",
                     "ID='UI_Tips_1' Value='again'", "ID='UI_Tips_1'"});
    mTables.AddXml("talk_content",
                   "<talk_contents><talk_content ID='1'/><talk_content ID='2' Content='hint'>"
                   "<talk_content_item ID='7' Content='hi'/></talk_content></talk_contents>");
    mTables.AddRows("lan/en/ui_limit_string",
                    {"ID='a' Value='x'", "ID='a' Value='y'", "ID='b' Value='x'", "ID='c' Value='z'"});
    TextData().Init();
    EXPECT_EQ(TextData::GetTipsRandom(), "UI_Tips_0") << "nothing loads without the interface texts";

    // An empty file is enough: what counts is that the interface texts are found.
    mTables.AddRows("lan/en/uistring", {});
    TextData().Init();
    std::set<std::string> tips;
    // With two tips in the draw, a hundred draws make it practically certain that each turns up.
    for (int draw = 0; draw < 100; ++draw) tips.insert(TextData::GetTipsRandom());
    EXPECT_THAT(tips, ElementsAre("one", "two"));
    // A repeated id replaces the stored text, though the tips keep the "one" they were given
    // first. The last row has no Value and changes nothing.
    EXPECT_EQ(TextData::GetSystemText("UI_Tips_1"), "again");
    // A group without lines is not stored.
    EXPECT_FALSE(TextData::GetTalkContentData(1));
    EXPECT_EQ(TextData::GetTalkContentData(2)->TalkContentItemDataList.At(7)->Content, "hi");
    // The row with y repeats the id a and is refused, so y never becomes a key; b repeats the
    // value x and is refused here.
    EXPECT_THAT(TextData::mByValueGetUILimitDic.Keys(), ElementsAre("x", "z"));
    EXPECT_THAT(Complaints(),
                ElementsAre(HasSubstr("systemstring.xml Repeat ID:UI_Tips_1"), HasSubstr("key a"), HasSubstr("key x")));
}

// A unit's line is looked up among the interface's texts: a sentence written in its place is shown, but as an id
// that has no text.
TEST_F(TextTables, EveryLineThatTheSamplesUnitsSayIsATextOfTheInterface) {
    for (const char* table : {"lan/en/uistring", "talk_content"}) {
        const std::optional<std::string> xml =
            ReadTextFile(SourceFolder() / "sample/tables" / (std::string(table) + ".xml"));
        ASSERT_TRUE(xml) << table;
        mTables.AddXml(table, *xml);
    }
    TextData().Init();
    // Without this check an empty table would let the loops below pass without testing a line.
    ASSERT_FALSE(TextData::mTalkContentDataList.IsEmpty());
    for (const Shared<TalkContentData>& group : TextData::mTalkContentDataList.Values()) {
        for (const Shared<TalkContentItemData>& line : group->TalkContentItemDataList.Values())
            EXPECT_TRUE(TextData::mTextDic.Find(line->Content))
                << group->ID << "/" << line->ID << ": " << line->Content;
    }
}

TEST_F(TextTables, ALabelFillsItselfAtItsFirstFrame) {
    mTables.AddRows("lan/en/uistring", {"ID='k' Value='5%'"});
    TextData().Init();
    // Here UIString gives the doubled percent sign and UIStringNative the text as written. A type
    // with no text for the key, or an unknown one, empties the label and does not leave the
    // placeholder.
    for (const auto& [type, expected] : {std::pair{FromType::UIString, "5%%"},
                                         {FromType::UIStringNative, "5%"},
                                         {FromType::CaptionString, ""},
                                         {FromType{7}, ""}}) {
        const Ref<TextLabel> label = Spawn<TextLabel>();
        label->SetText("placeholder");
        const Ref<LocalizationLabel> localization = label->Object()->AddComponent<LocalizationLabel>();
        // Type and key are set after the component is added, which works because it reads them at
        // the first frame.
        localization->type = type;
        localization->Key = "k";
        Step();
        EXPECT_EQ(label->Text(), expected);
    }
}

TEST_F(TextTables, RandomNamesAvoidTheForbidden) {
    mTables.AddRows("lan/en/randomname",
                    {"Sex='1' FirstName='A,B,never' SecondName='x,'", "Sex='2' FirstName='B' SecondName='x'"});
    mTables.AddRows("lan/en/noname", {"NoName='Bx'", "NoName=''"});
    NameData().Init();

    // The draw comes down to Ax and Bx, and Bx is forbidden, so each of the twenty draws must give
    // Ax.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(NameData::GetRandomName(1), "Ax");
    EXPECT_EQ(NameData::GetRandomName(2), "") << "its only name is forbidden";
    EXPECT_EQ(NameData::GetRandomName(3), "");
    // A forbidden name is refused anywhere inside a longer one, and case matters. The empty NoName
    // row forbids nothing, though an empty text is part of every name.
    EXPECT_FALSE(NameData::CanGetName("aBxc"));
    EXPECT_TRUE(NameData::CanGetName("bx"));
}

TEST_F(TextTables, NameStringsLoadOnceTheyAreFound) {
    NameStringData::Init();
    EXPECT_FALSE(NameStringData::HasLoaded());
    mTables.AddRows("namestring", {R"(ID='a' Value='[b]\n')", "ID='e' Value=''"});
    NameStringData::Init();
    NameStringData::Init();
    // The first request finds no file and leaves the table unloaded, so the second call tries
    // again. The third asks for nothing.
    EXPECT_EQ(mTables.Requests().Count(), 2);
    EXPECT_EQ(NameStringData::GetText("a"), "<b>\n");
    // Unlike the texts above, an empty name string is returned as empty and not as its id.
    EXPECT_EQ(NameStringData::GetText("e"), "");
    EXPECT_EQ(NameStringData::GetText("[k]"), "[k]");
}

}  // namespace
}  // namespace kage
