/*
 * Feeds the chat hub messages shaped like the server's and checks the resulting items, channel
 * lists, events and speech over units. A player's line takes two steps: OnCustomChatMsgCash
 * decodes it into an item or returns null, then OnCustomChatMsg splits the type off the content
 * and stores the item. The fixture's Say runs both, while tests interested in one step call it
 * directly. Bell records and social actions are dealt with inside the first step and give no item.
 * The lists and text tables are static, so each test leans on the fixture to start from empty
 * ones.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "common/client_event_define.h"
#include "config/social/socialactions_data.h"
#include "net/model/game_client.h"
#include "net/model/game_scene.h"
#include "net/session/net_manager.h"
#include "social/chat_fixture.h"
#include "social/internal/chat_text.h"
#include "ui/hud/hud.h"
#include "unit/base/visual_object_manager.h"

namespace kage {
namespace {

using Item = Shared<ChatBaseItemInfo>;

// Gives null when the event carried something other than a chat item, so a wrong argument type
// shows up as a null item.
Item Of(const Any& argument) { return argument.TryAs<Item>().value_or(nullptr); }

// A plate that keeps the lines handed to it as the current speech.
class SpeechProbe : public HUD {
public:
    void CurrentSpeakUI(std::string tx) override { spoken.Add(std::move(tx)); }
    List<std::string> spoken;
};

// Players of the scene, each with a plate that notes what it is told.
class ChatSpeechTest : public ChatTest {
protected:
    // The client and its scene must exist before a unit can arrive, since Arrive adds its objects
    // to the current scene.
    ChatSpeechTest() {
        mNet->GameClient = MakeShared<GameClient>();
        mNet->GameClient->CreateScene();
        // The holder pool is made on its first frame.
        Step();
    }
    // The fixture's destructor clears the text tables but not this static list, so a row added by
    // one test would otherwise reach the next.
    ~ChatSpeechTest() override { SocialactionsData::mSingleActionList.Clear(); }

    // Builds a unit the way the scene does: the object gets its id and properties first, then the
    // registry makes the unit from that id. The plate is swapped in last, so speech sent to this
    // unit lands in a SpeechProbe. Null means the registry made no unit, and callers must check
    // for it.
    Ref<IUnitObject> Arrive(ObjID id, std::string name) {
        const Shared<GameSceneObj> object = mNet->GameClient->GetCurrentScene()->AddSceneObj(id);
        object->SetObjId(id);
        object->UpdateProperty("Type", Var(VarType::Int, UnitObjectManager::UnitObjectType_Player));
        object->UpdateProperty("Name", Var(VarType::String, name));
        object->UpdateProperty("Resource", Var(VarType::String, std::string("10010001")));
        mUnits->AddObj(id);
        const Ref<IUnitObject> unit = mUnits->FindUnitObject(id);
        if (!unit) return nullptr;
        unit->Name = std::move(name);
        unit->HudComponent = SceneObject::Create("Plate")->AddComponent<SpeechProbe>();
        return unit;
    }

    // Works only for units that came from Arrive, because the cast expects their plate to be a
    // SpeechProbe.
    static List<std::string> Spoken(const Ref<IUnitObject>& unit) {
        return unit->HudComponent.As<SpeechProbe>()->spoken;
    }

    // Quarter-second frames, each with the unit's count-down.
    void Tick(const Ref<IUnitObject>& unit, int quarters) {
        // Time moves before the count-down is asked, so after n rounds the unit has seen n * 0.25
        // seconds: 12 rounds are 3.0 seconds, 13 are 3.25.
        for (int i = 0; i < quarters; ++i) {
            Step(1, 0.25);
            unit->OnShowSpeakUITimer();
        }
    }

    // Both members are built before the constructor's body runs, which is why the body can use
    // mNet at once and its Step already reaches mHolders.
    Ref<NetManager> mNet = Spawn<NetManager>();
    Ref<VisualObjectManager> mHolders = mLaunch->AddComponent<VisualObjectManager>();
};

TEST_F(ChatTest, AListKeepsEightyOneItemsAndTellsHowManyWentAtEachEvent) {
    const auto stored = RecordEvents(ClientEventDefine::MSG_SERVER_CHAT);
    // The count is copied while the event is being raised. The item is shared, so reading it after
    // the loop could show a later value.
    List<int> removedAtEvent;
    mEvents->AddEventListener(ClientEventDefine::MSG_SERVER_CHAT,
                              [&](const Any& argument) { removedAtEvent.Add(Of(argument)->removeCount); });
    // Events are numbered from 0, so the eightieth line is removedAtEvent[79].
    for (int i = 0; i < 80; ++i) Say(11, "Aiko", "001line" + std::to_string(i));
    EXPECT_EQ(removedAtEvent[79], 0);
    // The eighty-first line still fits: the count reaches 81 and nothing is removed.
    Say(11, "Aiko", "001eighty");
    EXPECT_EQ(ChatDataprovider::ChannelList(11)->Count(), 81);
    EXPECT_EQ(removedAtEvent[80], 0);
    // The eighty-second line pushes out line0. The count stays at 81, the event reports one
    // removal and line1 becomes the first entry.
    Say(11, "Aiko", "001more");
    EXPECT_EQ(ChatDataprovider::ChannelList(11)->Count(), 81);
    EXPECT_EQ(removedAtEvent[81], 1);
    EXPECT_EQ((*ChatDataprovider::ChannelList(11))[0]->text, "line1");
    // The main box has the same limit as a channel list, while the 82 events show that a full list
    // still announces each line.
    EXPECT_EQ(ChatDataprovider::mChatMainContains.Count(), 81);
    EXPECT_EQ(stored->Count(), 82);
}

TEST_F(ChatSpeechTest, NearbyLinesAndSocialActionsSpeakOverThePlayersThatArePresent) {
    const Ref<IUnitObject> aiko = Arrive({1, 1}, "Aiko");
    const Ref<IUnitObject> bo = Arrive({2, 1}, "Bo");
    ASSERT_TRUE(aiko && bo);
    // A plain text line goes to the plate's CurrentSpeakUI and leaves the unit's own speech flag
    // alone; the voice line below does the reverse.
    Say(2, "Aiko", "001hello");
    EXPECT_EQ(Spoken(aiko), List<std::string>{"hello"});
    EXPECT_FALSE(aiko->IsShowSpeakUI());
    // A voice line shows its recognised text for three seconds.
    Say(2, "Aiko", "002f&v/a.amr,2,over here");
    EXPECT_TRUE(aiko->IsShowSpeakUI());
    // At exactly 3.0 seconds the text is still up; the thirteenth quarter, at 3.25, takes it down.
    Tick(aiko, 12);
    EXPECT_TRUE(aiko->IsShowSpeakUI());
    Tick(aiko, 1);
    EXPECT_FALSE(aiko->IsShowSpeakUI());
    // Lines on other channels, and from players who are not here, are only stored.
    Say(11, "Aiko", "001far");
    Say(2, "Nobody", "002f&v/b.amr,2,lost");
    EXPECT_EQ(Spoken(aiko).Count(), 1);
    // The three stored lines are the greeting, the voice line and the one from Nobody. A sender
    // without a unit loses the speech but not the entry.
    EXPECT_EQ(ChatDataprovider::ChannelList(2)->Count(), 3);
    EXPECT_FALSE(bo->IsShowSpeakUI());
    // A private line speaks over nobody and tells the private tip.
    const auto whispers = RecordEvents(ClientEventDefine::PrivateInfoTip);
    const Item whisper = Say(3, "Aiko", "001psst");
    EXPECT_EQ(Spoken(aiko).Count(), 1);
    ASSERT_EQ(whispers->Count(), 1);
    // The tip event hands over the very item that was stored, so a listener needs no lookup.
    EXPECT_EQ(Of((*whispers)[0]), whisper);

    // A social action speaks over its actor, and only when both units are here and the row has a bubble.
    auto hug = MakeShared<SocialActionViewData>();
    // The ID matches the last value of the messages below, and BubbleText is a key into the text
    // table, whose template takes the actor as {0} and the target as {1}.
    hug->ID = 5;
    hug->BubbleText = "bubble_hug";
    SocialactionsData::mSingleActionList.Add(hug);
    TextData::mTextDic.Set("bubble_hug", "{0} hugs {1}");
    // Unit {9, 9} never arrived, so the missing target alone keeps the present actor silent.
    EXPECT_FALSE(ChatDataprovider::OnCustomChatMsgCash(Message(27, ObjID{2, 1}, ObjID{9, 9}, 5)));
    EXPECT_FALSE(bo->IsShowSpeakUI());
    // Both units are here, but no row has ID 6.
    EXPECT_FALSE(ChatDataprovider::OnCustomChatMsgCash(Message(27, ObjID{2, 1}, ObjID{1, 1}, 6)));
    EXPECT_FALSE(bo->IsShowSpeakUI());
    // The first id is the actor: Bo speaks and Aiko, the target, does not. The result is null even
    // on success, because an action is no chat line, which also explains the empty channel 27 at
    // the end.
    EXPECT_FALSE(ChatDataprovider::OnCustomChatMsgCash(Message(27, ObjID{2, 1}, ObjID{1, 1}, 5)));
    EXPECT_TRUE(bo->IsShowSpeakUI());
    EXPECT_FALSE(aiko->IsShowSpeakUI());
    Tick(bo, 13);
    EXPECT_FALSE(bo->IsShowSpeakUI());
    EXPECT_EQ(ChatDataprovider::ChannelList(27)->Count(), 0);
}

TEST_F(ChatTest, TheBoxFilterFollowsTheMarksAndTheChannelSwitches) {
    const auto main = RecordEvents(ClientEventDefine::MSG_SERVER_MAIN_CHAT);
    const auto stored = RecordEvents(ClientEventDefine::MSG_SERVER_CHAT);
    // A hidden mark keeps the system channel out of the box whatever the settings.
    ChatDataprovider::OnCustomChatMsg(ChatDataprovider::OnCustomChatMsgCash(Message(22, 22, "", "", "x-9_hidden")));
    // Storing and showing in the box are separate: the marked line reaches its channel's list and
    // event, but not the main event. Its text is what follows the mark.
    EXPECT_EQ(stored->Count(), 1);
    EXPECT_EQ(main->Count(), 0);
    EXPECT_EQ(Of((*stored)[0])->text, "hidden");
    // The same mark on the team channel only hides it once the channel is switched off.
    Say(4, "Aiko", "001a-9_b");
    EXPECT_EQ(main->Count(), 1);
    // Writes the setting under the role's id and the channel, here \"7001_4\", so it affects this
    // role and channel only.
    SwitchOff(4);
    Say(4, "Aiko", "001c-9_d");
    EXPECT_EQ(main->Count(), 1);
    // One system line and two team lines were stored; the switch and the mark decided only about
    // the box.
    EXPECT_EQ(stored->Count(), 3);
    // Channels without a switch always go in.
    Say(5, "Aiko", "001friend");
    EXPECT_EQ(main->Count(), 2);
}

TEST_F(ChatTest, APlayerMessageDecodesItsFieldsAndMarks) {
    const auto own = RecordEvents(ClientEventDefine::DetectionRoleChat);
    // The values after the channel are sender, comma-separated infos, content, time, receiver and
    // scene. The mark -1@ is cut out of the content and becomes historyType 1.
    const Item item = ChatDataprovider::OnCustomChatMsgCash(
        Message(11, std::string(kMe), "a,b", "001hi-1@there", int64_t{1234567890123}, "Aiko", 42));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->channel, 11);
    EXPECT_EQ(item->content, "001hithere");
    EXPECT_EQ(item->historyType, 1);
    // The value does not fit in 32 bits, so a narrowing on the way would show here.
    EXPECT_EQ(item->time, 1234567890123);
    EXPECT_EQ(item->recName, "Aiko");
    // The scene arrives as an integer and is kept as text.
    EXPECT_EQ(item->SceneName, "42");
    ASSERT_TRUE(item->infos);
    EXPECT_EQ(item->infos->Count(), 2);
    // A line under the player's own name raises this event during decoding, with the mark gone but
    // the type 001 still in front.
    ASSERT_EQ(own->Count(), 1);
    EXPECT_EQ((*own)[0].ToString(), "001hithere");
    // Decoding leaves the type empty. Storing splits the first three characters off, so
    // \"001hithere\" becomes type 001 and text \"hithere\"; code that reads type or text must run
    // after it.
    EXPECT_EQ(item->type, "");
    ChatDataprovider::OnCustomChatMsg(item);
    EXPECT_EQ(item->type, "001");
    EXPECT_EQ(item->text, "hithere");
    // Nothing past the end: empty fields, and a content too short for a type stores nothing.
    const Item bare = ChatDataprovider::OnCustomChatMsgCash(Message(11));
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->infos);
    ChatDataprovider::OnCustomChatMsg(bare);
    // The one entry is the first item; the bare message decoded to an item but was not stored.
    EXPECT_EQ(ChatDataprovider::ChannelList(11)->Count(), 1);
}

TEST_F(ChatTest, ABlockedSenderStoresNothing) {
    const auto rows = MakeShared<GameRecord>(2);
    rows->SetColType(0, VarType::String);
    rows->SetColType(1, VarType::String);
    rows->InsertRow(0);
    rows->SetValue(0, 0, Var(VarType::String, std::string()));
    // The name to block sits in column 1 of the role's record; column 0 is left blank and plays no
    // part in the match.
    rows->SetValue(0, 1, Var(VarType::String, std::string("Troll")));
    mRole->DataObject->AddRecord2Set("BlackListRecord", rows);
    EXPECT_FALSE(ChatDataprovider::OnCustomChatMsgCash(Message(11, "Troll", "", "001x")));
    // The whole name must match, so a longer name that begins with a blocked one still gets
    // through.
    EXPECT_TRUE(ChatDataprovider::OnCustomChatMsgCash(Message(11, "Trolls", "", "001x")));
}

TEST_F(ChatTest, SystemTextsFillOnlyTableTemplatesAndKeepServerTextAsItCame) {
    // When the template is filled, the part from its first comma on is dropped, giving \"Aiko beat
    // Bo\". The arguments are themselves keys of this table.
    TextData::mTextDic.Set("sys_win", "{0} beat {1},a,b");
    TextData::mTextDic.Set("who_a", "Aiko");
    TextData::mTextDic.Set("who_b", "Bo");
    struct Case {
        VarList message;
        std::string text;
        int showType;
    };
    // Besides filling, the rows cover the -8@...@ mark, which keeps just the part between its
    // ends. In the last row a -9_..._ mark sits inside it: the inner part \"{in}\" is kept and
    // showType turns 2.
    const Case cases[] = {
        {Message(22, 22, "", "", "sys_win", "who_a", "who_b"), "Aiko beat Bo", 0},
        // No first argument: the whole text, placeholders and all.
        {Message(22, 22, "", "", "sys_win", ""), "{0} beat {1},a,b", 0},
        // Braces in the server's own text are no placeholders.
        {Message(22, 22, "", "", "Gift {0} for }you{"), "Gift {0} for }you{", 0},
        {Message(22, 22, "", "", "[-1#{Sword}_PropEquipType1_77]"), "[-1#{Sword}_PropEquipType1_77]", 0},
        {Message(22, 22, "", "", "x-8@{piece}@y"), "{piece}", 0},
        {Message(22, 22, "", "", "x-8@p-9_{in}_q@y"), "{in}", 2},
    };
    for (const Case& c : cases) {
        const Item item = ChatDataprovider::OnCustomChatMsgCash(c.message);
        ASSERT_TRUE(item) << c.text;
        // System items get their type while decoding, unlike player lines, which have none until
        // they are stored.
        EXPECT_EQ(item->type, "003");
        EXPECT_EQ(item->text, c.text);
        EXPECT_EQ(item->ShowType, c.showType) << c.text;
    }
    EXPECT_FALSE(ChatDataprovider::OnCustomChatMsgCash(Message(22, 22, "", "", "")));
}

TEST_F(ChatTest, TheBellLogFillsItsTextFromTypedArgumentsAndSkipsOthers) {
    TextData::mSystemDic.Set("sys_small_fight_006", "{0} rang {1}");
    const auto bells = RecordEvents(ClientEventDefine::BellRecrodDataListEvent);
    const auto tips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    // The boolean is skipped without using up a placeholder: 12 fills {0} and \"the bell\" fills
    // {1}. The entry goes to BellRecordTable, so no item comes back.
    EXPECT_FALSE(ChatDataprovider::OnCustomChatMsgCash(Message(26, "sys_small_fight_006", 12, true, "the bell")));
    ASSERT_EQ(ChatDataprovider::BellRecordTable->Count(), 1);
    EXPECT_EQ((*ChatDataprovider::BellRecordTable)[0]->text, "12 rang the bell");
    EXPECT_EQ(bells->Count(), 1);
    ASSERT_EQ(tips->Count(), 1);
    EXPECT_EQ((*tips)[0].ToString(), "12 rang the bell");
    // An id unknown to the table is shown as it came.
    ChatDataprovider::OnCustomChatMsgCash(Message(26, "odd {0", 1));
    EXPECT_EQ((*ChatDataprovider::BellRecordTable)[1]->text, "odd {0");
    EXPECT_EQ(tips->Count(), 1);
}

TEST_F(ChatTest, AGuildTextComesOnlyFromOthersAndIsFilledUpToThreeInfos) {
    TextData::mTextDic.Set("guild_up", "{0} raised {1}");
    TextData::mTextDic.Set("hall", "the hall");
    // A 005 line under the player's own name still decodes to an item, but storing leaves its text
    // empty and adds nothing to the channel.
    EXPECT_FALSE(Say(6, std::string(kMe), "005guild_up")->text.size());
    EXPECT_EQ(ChatDataprovider::ChannelList(6)->Count(), 0);
    // Each info is looked up in the table and used as it stands when absent: \"hall\" turns into
    // \"the hall\", \"Bo\" stays.
    const Item filled = ChatDataprovider::OnCustomChatMsgCash(Message(6, "Aiko", "Bo,hall", "005guild_up"));
    ChatDataprovider::OnCustomChatMsg(filled);
    EXPECT_EQ(filled->text, "[2#channel6]Bo raised the hall");
    // With four infos the template is shown unfilled, rather than filled with the first few.
    const Item four = ChatDataprovider::OnCustomChatMsgCash(Message(6, "Aiko", "a,b,c,d", "005guild_up"));
    ChatDataprovider::OnCustomChatMsg(four);
    EXPECT_EQ(four->text, "[2#channel6]{0} raised {1}");
    // A body that names no table text is the player's own and is never a format.
    const Item own = ChatDataprovider::OnCustomChatMsgCash(Message(6, "Aiko", "a", "005{x} }"));
    ChatDataprovider::OnCustomChatMsg(own);
    EXPECT_EQ(own->text, "[2#channel6]{x} }");
    // Filled, unfilled and free text are all stored, which makes three; the player's own line is
    // the one left out.
    EXPECT_EQ(ChatDataprovider::ChannelList(6)->Count(), 3);
}

TEST_F(ChatTest, AVoiceBodySplitsIntoFileLengthAndText) {
    // After the type, commas part the file, the length and the text; within the file part, & parts
    // the id from the path, and the third piece \"x\" is ignored.
    const Item item = Say(11, "Aiko", "002file7&voice/a.amr&x,4.5,hello there");
    EXPECT_EQ(item->download_fileid, "file7");
    EXPECT_EQ(item->download_filepath, "voice/a.amr");
    EXPECT_EQ(item->voicelenth, "4.5");
    EXPECT_EQ(item->result, "hello there");
    EXPECT_TRUE(item->showText);
    // A mini emoji stores nothing.
    Say(11, "Aiko", "004smile");
    EXPECT_EQ(ChatDataprovider::ChannelList(11)->Count(), 1);
}

TEST_F(ChatTest, TheOwnHistoryKeepsSeventeenTextsWithoutRepeats) {
    // Storing a line does not add it to the history here; each one is offered separately after
    // Say.
    const auto offer = [](Item item) { ChatDataprovider::onCheckHistoryItem(std::move(item)); };
    offer(Say(11, std::string(kMe), "001same"));
    offer(Say(11, std::string(kMe), "001same"));
    offer(Say(11, "Aiko", "001other"));
    offer(Say(25, std::string(kMe), "001team"));
    offer(Say(11, std::string(kMe), "002f&p,1,voice"));
    offer(Say(11, std::string(kMe), "001-1@marked"));
    // Only the first line counts: the others are a repeat, another sender's, one on channel 25, a
    // voice line and one that carries the -1@ mark.
    EXPECT_EQ(ChatDataprovider::hiscontain.Count(), 1);
    // With \"same\" this makes 21 accepted texts for 17 places, so four go, and the newest, n19,
    // sits last at index 16.
    for (int i = 0; i < 20; ++i) offer(Say(11, std::string(kMe), "001n" + std::to_string(i)));
    EXPECT_EQ(ChatDataprovider::hiscontain.Count(), 17);
    EXPECT_EQ(ChatDataprovider::hiscontain[16]->text, "n19");
}

TEST_F(ChatTest, ChannelColoursRewriteLinkKindsAsPlainSubstrings) {
    TextData::mTextDic.Set("LT_Channel_Color_11", "ffcc00");
    // The replacement works on substrings, not whole numbers. Type3 becomes Type33, and in Type11
    // the leading Type1 becomes Type11, leaving Type111 once the second 1 follows.
    EXPECT_EQ(ChatDataprovider::GetTextColorByChannel(11, "[-1#a_PropEquipType3_1][-1#b_PropEquipType11_2]"),
              "<color=#ffcc00>[-1#a_PropEquipType33_1][-1#b_PropEquipType111_2]</color>");
    EXPECT_EQ(ChatDataprovider::GetTextColorByChannel(11, "PartnerType6"), "<color=#ffcc00>PartnerType66</color>");
}

TEST_F(ChatTest, UiLimitRowsDecideTheHiddenContent) {
    EXPECT_FALSE(ChatDataprovider::NoSpecificContent("anything"));
    auto row = MakeShared<UILimitItemData>();
    row->ID = "system_93000001";
    row->Value = "";
    row->ShowLimit = "1,x,2";
    // The same text was not hidden before this row went in and is hidden after, although the \"x\"
    // in ShowLimit is no number.
    TextData::mByIdGetUILimitDic.Set(row->ID, row);
    EXPECT_TRUE(ChatDataprovider::NoSpecificContent("anything"));
    EXPECT_TRUE(ChatDataprovider::LimitUIStringShow("system_93000001"));
    EXPECT_FALSE(ChatDataprovider::LimitUIStringShow("absent"));
    // ShowType 2 is the same value that the nested mark gives a system text.
    EXPECT_EQ(Say(11, "Aiko", "001system_93000001")->ShowType, 2);
}

// A hostile sender's line of any length costs what a line of 1,000 units does: each text of the message is kept and
// laid out cut, on a whole character, and shows that it was.
TEST_F(ChatTest, EveryTextOfALineIsKeptUpToAThousandUnitsAndShowsWhereItWasCut) {
    // Four bytes in UTF-8 but a surrogate pair in UTF-16, the measure the limit uses, so it can be
    // split by a cut that counts units.
    const std::string emoji = "\xf0\x9f\x98\x80";  // two units
    struct Case {
        std::string body, text;
    };
    // The limit covers the three type characters too: 3 + 997 is exactly 1,000 and stays whole. A
    // cut line keeps 999 units at most and adds the ellipsis, so 996 letters remain. With 995
    // letters the emoji would take units 999 and 1,000 and is dropped; with 994 it ends on unit
    // 999 and stays.
    const Case cases[] = {
        {std::string(997, 'a'), std::string(997, 'a')},
        {std::string(1000, 'a'), ""},  // with its type, 1,003 units: cut
        {std::string(1'000'000, 'a'), std::string(996, 'a') + "\u2026"},
        // The last whole character before unit 999, never half of a pair: a pair across it goes whole, one that
        // ends on it stays.
        {std::string(995, 'a') + emoji + "b", std::string(995, 'a') + "\u2026"},
        {std::string(994, 'a') + emoji + "bc", std::string(994, 'a') + emoji + "\u2026"},
    };
    for (const Case& c : cases) {
        const Item item = Say(11, "Aiko", "001" + c.body);
        ASSERT_TRUE(item);
        const std::string expected = c.text.empty() ? std::string(996, 'a') + "\u2026" : c.text;
        EXPECT_EQ(item->text, expected) << c.body.size();
        // At most, not exactly: dropping a pair that crosses the cut leaves the content one unit
        // short of the limit.
        EXPECT_LE(Utf16Length(item->content), chat_text::kLongestText);
    }
    const std::string huge(1'000'000, 'n');
    // Sender, infos and receiver are cut as well. Cutting the infos before they are split is what
    // bounds their count: 999 commas and an ellipsis make no more than 1,000 pieces.
    const Item item = ChatDataprovider::OnCustomChatMsgCash(
        Message(11, huge, std::string(1'000'000, ','), "001x", int64_t{1}, huge, 0));
    ASSERT_TRUE(item);
    EXPECT_EQ(Utf16Length(item->name), chat_text::kLongestText);
    EXPECT_EQ(Utf16Length(item->recName), chat_text::kLongestText);
    ASSERT_TRUE(item->infos);
    EXPECT_LE(item->infos->Count(), chat_text::kLongestText);
    const Item system = ChatDataprovider::OnCustomChatMsgCash(Message(22, 22, "", "", std::string(1'000'000, 's')));
    ASSERT_TRUE(system);
    // A system text has no type in front, so the whole limit goes to the text and its ellipsis.
    EXPECT_EQ(Utf16Length(system->text), chat_text::kLongestText);
}

TEST_F(ChatTest, MalformedTextShowsReplacementCharactersAndChannelsOutsideTheRangeGetALIst) {
    // The byte c3 opens a two-byte character, but the bracket cannot continue it. Only the broken
    // byte is replaced, and the bracket survives.
    const Item item = Say(40, "Ai\xff", "001bad\xc3(");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->name, "Ai\xef\xbf\xbd");
    EXPECT_EQ(item->text, "bad\xef\xbf\xbd(");
    EXPECT_EQ(ChatDataprovider::ChannelList(40)->Count(), 1);
    // Dropped by the chat box's destruction, and made again on the next store.
    ChatDataprovider::AllDataClear();
    // The list itself is gone, not just its entries, so code that looks up a channel after the
    // clear has to cope with none being there.
    EXPECT_FALSE(ChatDataprovider::mChatContains.Contains(11));
    Say(11, "Aiko", "001again");
    EXPECT_EQ(ChatDataprovider::ChannelList(11)->Count(), 1);
}

}  // namespace
}  // namespace kage
