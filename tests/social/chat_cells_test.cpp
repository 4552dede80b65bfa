/*
 * Checks how chat cells measure their text, compose their line and run voice playback, for the
 * window, the simple form and the box. A test fills in an item, hands it to a cell together with a
 * shared measuring text, and then reads sizes and content from the cell. Construction may also
 * write back to the item, as with filled-in table text or a placeholder. Playback turns on one
 * static flag, ChatDataprovider::isVoicing, which a cell that fails to play must clear again.
 */
#include <gtest/gtest.h>

#include "audio/voice_manager.h"
#include "common/client_event_define.h"
#include "social/chat_common_in_item.h"
#include "social/chat_fixture.h"
#include "social/chat_main_in_item.h"
#include "social/chat_simple_in_item.h"
#include "support/engine/canvas_fixture.h"
#include "ui/widgets/inline_manager.h"
#include "ui/widgets/inline_text.h"

namespace kage {
namespace {

using Item = Shared<ChatBaseItemInfo>;

// Sets up a measuring text and an inline manager under one root. The voicing flag is static and
// outlives a test, so the constructor clears it.
class ChatCellsTest : public WithCanvas<ChatTest> {
protected:
    ChatCellsTest() {
        const Ref<RectTransform> root = Add<RectTransform>({0, 0, 400, 300});
        mMeasure = Add<InlineText>({0, 0, 300, 100}, root);
        mManager = root->Object()->AddComponent<InlineManager>();
        ChatDataprovider::isVoicing = false;
    }

    static Item Line(std::string type, std::string name, std::string text, int channel = 11) {
        auto item = MakeShared<ChatBaseItemInfo>();
        item->channel = channel;
        item->type = std::move(type);
        item->name = std::move(name);
        item->text = std::move(text);
        return item;
    }

    // The cell measures and composes as it is constructed, so whatever the item needs, such as
    // voicelenth or showText, must be set before this call.
    template <class Cell>
    Shared<Cell> Make(const Item& item) {
        return MakeShared<Cell>(item, mMeasure);
    }

    Ref<InlineText> mMeasure;
    Ref<InlineManager> mManager;
    Ref<VoiceManager> mVoice = mLaunch->AddComponent<VoiceManager>();
};

TEST_F(ChatCellsTest, ABubbleIsMeasuredOnceWithinItsLimits) {
    const auto longText = Make<ChatCommonInItem>(Line("001", "Aiko", std::string(400, 'w')));
    // The text stops at 255 wide and its bubble at 311, which leaves 56 for the margins.
    EXPECT_EQ(longText->textwidth, 255);
    EXPECT_EQ(longText->textbgwidth, 311);
    EXPECT_EQ(longText->GetItemRealHight(), std::max(80.f, longText->textbgheight + 45));
    const auto shortText = Make<ChatCommonInItem>(Line("001", "Aiko", "hi"));
    EXPECT_LT(shortText->textwidth, 100);
    EXPECT_EQ(shortText->textbgheight, 55);
    // The row is the bubble's height plus 45, and at least 80: 55 + 45 = 100.
    EXPECT_EQ(shortText->GetItemRealHight(), 100);

    struct Case {
        std::string type;
        std::string length;
        float width;
        float row;
    };
    // The voice widths agree with 75 plus 21.5 for each unit of length: 4.5 gives 171.75, while 20
    // would give 505 and is held at 290. A length that is no number falls back to 75.
    for (const Case& c : {Case{"002", "4.5", 171.75f, 95}, Case{"002", "20", 290, 95}, Case{"002", "x", 75, 95},
                          Case{"005", "", 0, 60}, Case{"004", "", 0, 80}}) {
        const Item item = Line(c.type, "Aiko", "");
        item->voicelenth = c.length;
        const auto cell = Make<ChatCommonInItem>(item);
        EXPECT_FLOAT_EQ(cell->textbgwidth, c.width) << c.type << c.length;
        EXPECT_EQ(cell->GetItemRealHight(), c.row) << c.type << c.length;
        EXPECT_EQ(cell->isGuildManger, c.type == "005");
    }
}

TEST_F(ChatCellsTest, ARecognisedTextSetsTheVoiceBarBetweenItsEnds) {
    const Item narrow = Line("002", "Aiko", "");
    // With showText set, a voice line is measured by its recognised result, as its text is empty
    // here. One letter meets the lower limits and 300 wide ones meet the upper.
    narrow->showText = true;
    narrow->result = "a";
    const auto cell = Make<ChatCommonInItem>(narrow);
    EXPECT_EQ(cell->textwidth, 60);
    EXPECT_EQ(cell->voicelinewidth, 65);
    EXPECT_EQ(cell->dotpos, -40);
    const Item wide = Line("002", "Aiko", "");
    wide->showText = true;
    wide->result = std::string(300, 'w');
    const auto full = Make<ChatCommonInItem>(wide);
    EXPECT_EQ(full->voicelinewidth, 280);
    EXPECT_EQ(full->dotpos, 180);
    const Item none = Line("002", "Aiko", "");
    none->showText = true;
    Make<ChatCommonInItem>(none);
    // A result that has not come yet is replaced by a waiting text, and this is stored in the item
    // itself.
    EXPECT_EQ(none->result, " zaijiazhong...");
}

TEST_F(ChatCellsTest, OnlyATableTextIsFilledWithTheSceneAndPlayerTextStaysAsItIs) {
    // The item's text is a key here. Its entry is filled with the name as {0} and the scene as
    // {1}.
    TextData::mSystemDic.Set("sys_seen", "{0} seen at {1}");
    const Item table = Line("001", "Aiko", "sys_seen");
    table->SceneName = "Harbour";
    Make<ChatCommonInItem>(table);
    EXPECT_EQ(table->text, "Aiko seen at Harbour");
    // This text has no entry in the table, and its loose braces would not be a valid pattern, so
    // it must not go through the formatting.
    const Item player = Line("001", "Aiko", "{0} and } {");
    player->SceneName = "12";
    Make<ChatCommonInItem>(player);
    EXPECT_EQ(player->text, "{0} and } {");
}

TEST_F(ChatCellsTest, TheBoxLineShowsALinkSafeNameAndLeavesTheItemsName) {
    TextData::mTextDic.Set("LT_Channel_Color_11", "ffffff");
    const Item item = Line("001", "Ai_ko", "hello {0}");
    const auto cell = Make<ChatMainInItem>(item);
    // The underscore separates the parts of a link tag, so the one in the name is written as two
    // spaces. The {0} typed by the player stays as it is.
    EXPECT_EQ(cell->content, "<color=#ffffff>[2#channel11][-1#Ai  ko_chatname2_0]:hello {0}</color>");
    EXPECT_EQ(item->name, "Ai_ko");
    EXPECT_FALSE(cell->isMine);
    EXPECT_GE(cell->GetItemRealHight(), 30);
    // A mini emoji composes nothing.
    EXPECT_EQ(Make<ChatMainInItem>(Line("004", "Aiko", ""))->content, "");
    // A line counts as the player's own when its sender's name equals kMe.
    const Item mine = Line("001", std::string(kMe), "x");
    EXPECT_TRUE(Make<ChatMainInItem>(mine)->isMine);
}

// The box's row writes each channel badge as its word, so a line is measured so: one that fills most of a row takes one
// row's room, however long its badge's tag. A badge without a word shows its channel, and a player's text that only
// looks like a badge is left as it is.
TEST_F(ChatCellsTest, ABoxLineIsMeasuredWithTheWordsOfItsBadges) {
    TextData::mTextDic.Set("LT_Channel_Color_11", "ffffff");
    TextData::mTextDic.Set("LT_Channel_Color_7", "ffffff");
    TextData::mTextDic.Set("LT_Channel_Badge_11", "World");
    const struct {
        int channel;
        std::string text;
        std::string shown;
    } cases[] = {
        {11, "Hello Akane, wait for me",
         "<color=#ffffff>[World] [-1#Botan_chatname2_0]:Hello Akane, wait for me</color>"},
        {7, "hi", "<color=#ffffff>[7] [-1#Botan_chatname2_0]:hi</color>"},
        {11, "[2#channel4 and [2#channel] [2#channelx]",
         "<color=#ffffff>[World] [-1#Botan_chatname2_0]:[2#channel4 and [2#channel] [2#channelx]</color>"},
        {11, std::string(6, ' ') + "a long line of chat that runs on over the width of the box and wraps",
         "<color=#ffffff>[World] [-1#Botan_chatname2_0]:      a long line of chat that runs on over the width of the "
         "box and "
         "wraps</color>"},
    };
    for (const auto& c : cases) {
        const auto cell = Make<ChatMainInItem>(Line("001", "Botan", c.text, c.channel));
        EXPECT_EQ(cell->GetShownText(), c.shown);
        // The height is that of the shown text plus 10, so a line measured with its raw tags would
        // differ wherever the tags cause another wrap.
        EXPECT_EQ(cell->textbgheight, mMeasure->TextPreferreHeighSuit(0, 327, 300, c.shown) + 10) << c.text;
    }
    const float row = mMeasure->TextPreferreHeighSuit(0, 327, 300, "a") + 10;
    EXPECT_EQ(Make<ChatMainInItem>(Line("001", "Botan", cases[0].text))->textbgheight, row);
    // Shows that the last case does wrap, so the one-row result above is not simply what any line
    // would give.
    EXPECT_GT(Make<ChatMainInItem>(Line("001", "Botan", cases[3].text))->textbgheight, row);
}

// Where the atlas has a channel's badge sprite, the row shows the sprite and the line is measured with it; the other
// channels' badges still show as words.
TEST_F(ChatCellsTest, ABoxLineKeepsTheBadgesThatHaveSprites) {
    TextData::mTextDic.Set("LT_Channel_Color_4", "ffffff");
    TextData::mTextDic.Set("LT_Channel_Badge_4", "Team");
    TextData::mTextDic.Set("LT_Channel_Badge_11", "World");
    auto badge = MakeShared<SpriteInforGroup>();
    badge->tag = "channel4";
    badge->listSpriteInfor.Add({});
    badge->width = 3;
    // The index 2 and the key match the parts of the tag [2#channel4]; the group also has a sprite
    // in its list.
    mManager->_IndexSpriteInfo[2].Set("channel4", badge);
    const auto team = Make<ChatMainInItem>(Line("001", "Botan", "Hello Akane, wait for me", 4));
    EXPECT_EQ(team->GetShownText(), team->GetTextContentValue());
    EXPECT_NE(team->GetShownText().find("[2#channel4]"), std::string::npos);
    EXPECT_EQ(team->textbgheight, mMeasure->TextPreferreHeighSuit(0, 327, 300, team->GetTextContentValue()) + 10);
    EXPECT_EQ(team->textbgwidth,
              std::min(327.f, mMeasure->TextPreferreWidthSuit(0, 327, 300, team->GetTextContentValue()) + 30));
    // Guards the check above: measured with the word [Team] the width would be another, so the two
    // ways of measuring can be told apart here.
    EXPECT_NE(team->textbgwidth,
              std::min(327.f, mMeasure->TextPreferreWidthSuit(0, 327, 300,
                                                              "<color=#ffffff>[Team] [-1#Botan_chatname2_0]:Hello "
                                                              "Akane, wait for me</color>") +
                                  30));
    EXPECT_NE(Make<ChatMainInItem>(Line("001", "Botan", "hi", 11))->GetShownText().find("[World] "), std::string::npos);
}

TEST_F(ChatCellsTest, APartnersVoiceUsesThePartnerBadgeWhateverItsChannel) {
    // Builds the one-row record from which the partner's name is read, in the second column.
    const auto rows = MakeShared<GameRecord>(2);
    rows->SetColType(0, VarType::String);
    rows->SetColType(1, VarType::String);
    rows->InsertRow(0);
    rows->SetValue(0, 0, Var(VarType::String, std::string()));
    rows->SetValue(0, 1, Var(VarType::String, std::string("Yuki")));
    mRole->DataObject->AddRecord2Set("CoupleRec", rows);
    EXPECT_EQ(ChatMainInItem::GetLoverName(), "Yuki");
    // The item comes on channel 4, but the sender is the partner, so the badge is 26. The download
    // id goes into the voice link.
    const Item item = Line("002", "Yuki", "", 4);
    item->download_fileid = "f1";
    item->result = "hi";
    const std::string content = Make<ChatMainInItem>(item)->content;
    EXPECT_TRUE(content.starts_with("[2#channel26][-1#Yuki_chatname2_0][-1#_voice1_f1] :")) << content;
}

TEST_F(ChatCellsTest, ResetCallbacksRunOnceOnWindowCellsAndEveryTimeOnBoxLines) {
    int resets = 0;
    const auto common = Make<ChatCommonInItem>(Line("001", "Aiko", "x"));
    const auto simple = Make<ChatSimpleInItem>(Line("003", "", "x", 22));
    const auto line = Make<ChatMainInItem>(Line("001", "Aiko", "x"));
    common->resetFunc = [&] { ++resets; };
    simple->resetFunc = [&] { ++resets; };
    line->resetFunc = [&] { ++resets; };
    for (int i = 0; i < 2; ++i) {
        common->showOff();
        simple->showOff();
        line->showOff();
    }
    // Two rounds over three cells: the window and simple cells add one each, the box line adds
    // two.
    EXPECT_EQ(resets, 4);
    EXPECT_EQ(simple->content, "[2#channel22]x");
    EXPECT_GE(simple->GetItemRealHight(), 30);
}

TEST_F(ChatCellsTest, ALinkClickIsToldToTheScriptsAndAVoiceLinkWaitsForTheOneThatPlays) {
    const auto clicks = RecordEvents(ClientEventDefine::MSG_TextHrefClick);
    const Item item = Line("002", "Aiko", "");
    item->download_fileid = "f1";
    const auto line = Make<ChatMainInItem>(item);
    // Stands for another playback under way. The click is still reported, as type, empty name and
    // id joined by '&', but the voice does not start and the item stays unread.
    ChatDataprovider::isVoicing = true;
    line->onClickLink("voice1", "", "f1");
    ASSERT_EQ(clicks->Count(), 1);
    EXPECT_EQ((*clicks)[0].ToString(), "voice1&&f1");
    EXPECT_FALSE(line->isPlayVoice);
    EXPECT_FALSE(item->readed);
}

TEST_F(ChatCellsTest, APlaybackThatCannotStartGivesTheVoiceLockBack) {
    // Nothing to download, a name that is no plain file name, and a download that fails.
    const Item text = Line("001", "Aiko", "x");
    // An item without a voice gives -1, yet it is marked as read and the flag is clear afterwards.
    EXPECT_EQ(Make<ChatCommonInItem>(text)->onPlayVoice(), -1);
    EXPECT_FALSE(ChatDataprovider::isVoicing);
    EXPECT_TRUE(text->readed);

    const Item escaping = Line("002", "Aiko", "");
    escaping->download_fileid = "f";
    // The last part of the path is '..', which names a folder and not a file. The call returns 1,
    // but neither the shared flag nor the cell's own stays set.
    escaping->download_filepath = "voice/..";
    const auto box = Make<ChatMainInItem>(escaping);
    EXPECT_EQ(box->onPlayVoice(), 1);
    EXPECT_FALSE(ChatDataprovider::isVoicing);
    EXPECT_FALSE(box->isPlayVoice);

    const auto window = Make<ChatCommonInItem>(escaping);
    int stopped = 0;
    window->voiceplayCB = [&] { ++stopped; };
    // The state of a cell waiting for its download is set by hand. The failed completion must
    // clear both flags and tell the callback once, or other voices would stay blocked.
    window->isPlayVoice = true;
    ChatDataprovider::isVoicing = true;
    window->OnDownloadFileComplete("7;/tmp/x;f");
    EXPECT_FALSE(ChatDataprovider::isVoicing);
    EXPECT_FALSE(window->isPlayVoice);
    EXPECT_EQ(stopped, 1);
}

TEST_F(ChatCellsTest, RecognisedSpeechIsKeptOnlyForItsCode) {
    const Item item = Line("002", "Aiko", "");
    const auto cell = Make<ChatCommonInItem>(item);
    int told = 0;
    cell->voicetotextCB = [&] { ++told; };
    // The handler is copied out and called directly, as a speech service would. A code other than
    // kSpeechToTextDone must neither store the words nor tell the callback, so the count ends at
    // 1.
    const ChatCommonInItem::OnSpeechToTextD handler = cell->OnSpeechToText;
    handler(3, "f", "ignored");
    handler(ChatCommonInItem::kSpeechToTextDone, "f", "words");
    EXPECT_EQ(item->voice_text, "words");
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace kage
