/*
 * Feeds hand-built server messages to a receiver and checks both what they leave in the client's
 * model and which numbered callbacks they raise. DecodingTest puts a recorder on the socket events
 * of the world that ReplicatedWorldTest sets up, so a message goes through ProcessMsg into the
 * model and comes back as lines in mEvents. Later messages of a test build on what earlier ones
 * left behind, such as rows in the bag or items in a view, so their order matters.
 */
#include "base/hash.h"
#include "net/model/game_record.h"
#include "net/model/world_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

// Writes each event as its number and its arguments: texts in quotes, object ids after a #.
class DecodingTest : public ReplicatedWorldTest {
protected:
    // The base constructor has already sent the schema, the scene and the player, so their events
    // come too early for the recorder and mEvents starts empty.
    DecodingTest() {
        // Event ids are taken as an unbroken run from 1 to this enumerator. An event numbered past
        // it would go unrecorded, and a test that expects no events would not notice it.
        for (int id = 1; id <= static_cast<int>(SocketEvent::E_ON_SERVER_FIGHT_RECONNECT); ++id) {
            mReceiver->RegisterCallBack(SocketEvent(id), [this, id](const VarList& args) {
                std::string line = std::to_string(id);
                for (int i = 0; i < args.GetCount(); ++i) {
                    // The kind of each argument stays visible: an owner passed as an object id
                    // reads #7-1, the same owner passed as text reads '7-1'.
                    line += args.GetType(i) == VarType::Object   ? " #" + args.GetObject(i).ToString()
                            : args.GetType(i) == VarType::String ? " '" + args.Text(i) + "'"
                                                                 : " " + args.At(i).Data().ToString();
                }
                mEvents.push_back(line);
            });
        }
    }

    // Clears what earlier messages raised, so the result belongs to this message alone. A test
    // that collects the events of several messages has to clear mEvents itself and call Receive.
    Events EventsOf(const ServerMessage& message) {
        mEvents.clear();
        Receive(message);
        return mEvents;
    }
    // Joins column 0 in row order. With one letter to a row, a result such as "abce" shows which
    // rows exist and how they are ordered.
    std::string BagOf(const GameObj& owner) {
        std::string names;
        for (int row = 0; row < owner.GetRecordRows("bag"); ++row) names += owner.QueryRecordString("bag", row, 0);
        return names;
    }

    Events mEvents;
};

TEST_F(DecodingTest, AWholeMessageRaisesItsEventsAndOneCutShortNone) {
    // Coordinates travel as 16-bit hundredths, so 150 arrives as 1.5 and -32768 as -327.68.
    // Message 110 reads its first number unsigned and keeps 40000, while 112 reads it signed and
    // gives 40000 - 65536 = -25536. In message 124 the count stays 5 although tag 9 brings no
    // value, and 132 reports its count of 2 although the unknown object 1-1 raises nothing.
    const std::pair<ServerMessage, Events> cases[] = {
        {ServerMessage(101).I32(5).I32(9).I32(2026).I32(1).I32(2).I32(3).I32(4).I32(5).I32(0),
         {"14 True 9 2026 1 2 3 4 5 0"}},
        {ServerMessage(120).Id(kOther).Name("hi"), {"71 #8-4294967295 'hi'"}},
        {ServerMessage(121).I16(-2).Name(""), {"72 -2 ''"}},
        {ServerMessage(122).Id(kPlayer).I16(1).U8(200).I16(-3).Text("buy"), {"73 #7-1 1"}},
        {ServerMessage(124).I16(5).U8(1).I32(300).U8(9).U8(5).I64(1LL << 40).U8(8).Text("a").U8(10).Id(kPlayer),
         {"12 5 300 1099511627776 'a' #7-1"}},
        {ServerMessage(125).Id(kPlayer).Post(1, 2, 3), {"62 #7-1"}},
        {ServerMessage(126).Id(kPlayer).Dest(1, 2, 3), {"58 #7-1"}},
        {ServerMessage(127).I16(2).Id(kOther).Dest(0, 0, 0).Id(kPlayer).Dest(0, 0, 0), {"58 #7-1", "60 2"}},
        {ServerMessage(128).I16(1).Name("slow"), {"75 1 'slow'"}},
        {ServerMessage(129).I32(4).I16('G').I16('M').Zeros(62).Name("hello"), {"13 4 'GM' 'hello'"}},
        {ServerMessage(134).I32(64).I32(32), {"9 64 32"}},
        {ServerMessage(135).Zeros(60).I32(6).Zeros(2), {"8"}},
        {ServerMessage(136).I32(21001), {"1 21001"}},
        {ServerMessage(137).I16(3).Name("world"), {"64 3 'world'"}},
        {ServerMessage(139).I32(1).I32(2).I32(3), {"6 1 2 3"}},
        {ServerMessage(140).I32(2), {"7 2"}},
        {ServerMessage(141).Id(kPlayer).Id(kOther).Post(150, 0, -32768, 0.5f),
         {"65 #7-1 #8-4294967295 1.5 0 -327.68 0.5"}},
        {ServerMessage(142).Id(kPlayer), {"66 #7-1"}},
        {ServerMessage(143).Id(kPlayer).Id(kPlayer).Post(0, 0, 0), {"67 #7-1 #7-1 0 0 0 0"}},
        {ServerMessage(146).Text("token").Text("account"), {"10 'token' 'account'"}},
        {ServerMessage(147).Text("qr"), {"15 'qr'"}},
        {ServerMessage(110).I16(40000).I16(20).I16(0), {"40 '40000' 20 0"}},
        {ServerMessage(112).I16(40000).I16(0), {"45 '-25536' 0"}},
        {ServerMessage(111).I16(40000), {"41 '40000'"}},
        {ServerMessage(106).Arrival(kOther, 1).I16(kName).Text("Rin"), {"25 #8-4294967295 1"}},
        {ServerMessage(132).I16(2).Id({1, 1}).Id(kOther), {"27 #8-4294967295", "26 #8-4294967295", "38 2"}},
        {ServerMessage(107).Id(kOther), {"27 #8-4294967295", "26 #8-4294967295"}},
        {ServerMessage(104).Id(kOther).I32(0).I16(1).I16(kLevel).U8(1), {"16 #8-4294967295 1"}},
    };
    // The cases share one world and run in table order: 106 adds the object that 132 removes. A
    // case moved elsewhere may meet other objects.
    for (const auto& [message, events] : cases) {
        EXPECT_EQ(EventsOf(message), events) << "message " << int{message.bytes[0]};
        // The comma expression drops a byte before each pass, the first included, so a message of
        // 4 bytes is tried at 3, 2 and 1. The loop ends before an empty message would be sent.
        for (ServerMessage cut = message; cut.bytes.pop_back(), !cut.bytes.empty();) {
            EXPECT_THAT(EventsOf(cut), IsEmpty()) << "message " << int{cut.bytes[0]} << " cut to " << cut.bytes.size();
        }
    }
    EXPECT_THAT(EventsOf(ServerMessage(105)), ElementsAre("17"));
    EXPECT_THAT(EventsOf(ServerMessage(145).I16(2).U8(4).I32(1)), ElementsAre("78"));
}

TEST_F(DecodingTest, AnAddedObjectHasItsPlaceAndProperties) {
    ServerMessage add(106);
    // The assignment replaces the builder's bytes, message number included, so the layout checked
    // here does not depend on the helpers of ServerMessage.
    add.bytes = *FromHex(
        "6a"
        "0900000002000000"
        "00000000"
        "9600"
        "0000"
        "38ff"
        "0000803f"
        "2c01"
        "0000"
        "0000"
        "00000040"
        "f401"
        "0000"
        "0000"
        "01000000"
        "0300"
        "0000c8"
        "0100ffff"
        "02000400000052696e00");
    Receive(add);
    const Shared<GameSceneObj> object = mClient->GetSceneObj({9, 2});
    EXPECT_EQ(object->Ident(), "9-2");
    EXPECT_EQ(std::tuple(object->GetPosiX(), object->GetPosiZ(), object->GetOrient()), std::tuple(1.5f, -2.0f, 1.0f));
    EXPECT_EQ(std::tuple(object->GetDestX(), object->GetMoveSpeed(), object->GetMode()), std::tuple(3.0f, 5.0f, 1));
    EXPECT_EQ(object->QueryPropInt("Level"), 200);
    // Job is a 16-bit property that holds -1 here. The byte query keeps the low byte, 255; the
    // 64-bit query below returns the full -1 but logs the mismatch of types.
    EXPECT_EQ(object->QueryPropByte("Job"), 255);
    EXPECT_EQ(object->QueryPropString("Name"), "Rin");
    EXPECT_EQ(object->QueryPropInt64("Missing"), 0);
    // An absent property reads as 0 without an error. This check has to stand before the 64-bit
    // query of Job, which writes to the log.
    EXPECT_THAT(mLog.Errors(), IsEmpty());
    EXPECT_EQ(object->QueryPropInt64("Job"), -1);
    EXPECT_TRUE(mLog.Contains("QueryPropInt64 property Job , type not int64"));

    // A position message also moves the destination to the new place and sets the speed to 0,
    // while the mode stays as it was.
    Receive(ServerMessage(125).Id({9, 2}).Post(100, 0, 0));
    EXPECT_EQ(std::tuple(object->GetDestX(), object->GetMoveSpeed(), object->GetMode()), std::tuple(1.0f, 0.0f, 1));
}

TEST_F(DecodingTest, TheLoginReplyListsTheRolesAndClosesTheViews) {
    mClient->CreateView("1", 10);
    // Two roles are announced, but the second ends after its first number. The role read in full
    // is kept and the views are closed, yet the login event, 14 in the table of the first test, is
    // not raised.
    Receive(ServerMessage(101).Zeros(32).I32(2).I32(4).I32(0).Text("Rin").Text("1,2").I32(1).F64(2.5).I64(0).I32(5));
    EXPECT_EQ(mReceiver->GetRoleCount(), 1);
    EXPECT_EQ(mReceiver->GetRolePara(0), "1,2");
    EXPECT_EQ(mReceiver->GetRoleDeleteTime(0), 2.5);
    EXPECT_EQ(mReceiver->GetRoleName(-1), "");
    EXPECT_EQ(mClient->GetViewCount(), 0);
    EXPECT_THAT(mEvents, IsEmpty());
}

TEST_F(DecodingTest, ASchemaDigestIsRawMd5ReadAsText) {
    // The MD5 of "a" is 0c c1 75 b9 c0 f1 b6 a8 31 c3 99 e2 69 77 26 61.
    mReceiver->SetPropertyTableMd5(AsBytes("a"));
    // The digest is decoded as UTF-8, with a replacement character for what is malformed: c1, b9,
    // c0 and e2 give one each, and f1 b6 a8, a four-byte sequence that 31 breaks off, gives one
    // for all three bytes. The pair c3 99 is valid and becomes U+00D9.
    EXPECT_EQ(mReceiver->GetPropertyTableMd5(), "\x0c\uFFFDu\uFFFD\uFFFD\uFFFD1\u00D9\uFFFDiw&a");
}

TEST_F(DecodingTest, ABatchSkipsUnknownObjectsAndEndsAtABadProperty) {
    // The unknown object's value still has to be read, or the next object would start at the wrong
    // byte. Event 28 closes the batch with the count from the message, 2, skipped object included.
    EXPECT_THAT(
        EventsOf(ServerMessage(130).I16(2).Id(kOther).I16(1).I16(kName).Text("x").Id(kPlayer).I16(1).I16(kHp).I64(9)),
        ElementsAre("31 #7-1 'Hp'", "30 #7-1 1", "28 2"));
    // Reading stops at the Wide property. The first object still gets its event, but the second is
    // not reached and the closing event 28 does not come.
    EXPECT_THAT(EventsOf(ServerMessage(130).I16(2).Id(kPlayer).I16(1).I16(kWide).Id(kPlayer).I16(0)),
                ElementsAre("30 #7-1 1"));
    // Property 99 lies outside the schema's five. The object that carries it stays in the scene
    // and the next one is not added, so the count below is the player and 1-1.
    EXPECT_THAT(EventsOf(ServerMessage(131).I16(2).Arrival({1, 1}, 1).I16(99).Arrival({2, 2}, 0)),
                ElementsAre("25 #1-1 1"));
    EXPECT_EQ(mClient->GetCurrentScene()->GetSceneObjCount(), 2);
}

TEST_F(DecodingTest, RecordEventsNameEachKindOfOwnerInItsOwnWay) {
    // The id 7-1 serves all four kinds: it is the player's own, it means item 1 of view 7, or view
    // 7 by its first half, and the scene's events leave it out.
    mClient->CreateView("7", 5)->AddViewObj("1");
    const Events expected[] = {
        {"34 #7-1 'bag' 0 2", "39 '7-1' 'bag' 1 0", "36 '7-1' 'bag' 1", "77 '7-1' 'bag' 0", "35 '7-1' 'bag' 0",
         "33 #7-1 'bag'"},
        {"54 '7' '1' 'bag' 0 2", "57 '7' '1' 'bag' 1 0", "56 '7' '1' 'bag' 1", "55 '7' '1' 'bag' 0",
         "53 '7' '1' 'bag'"},
        {"21 'bag' 0 2", "24 'bag' 1 0", "23 'bag' 1", "22 'bag' 0", "20 'bag'"},
        {"47 '7' 'bag' 0 2", "51 '7' 'bag' 1 0", "49 '7' 'bag' 1", "48 '7' 'bag' 0", "46 '7' 'bag'"},
    };
    // The index here and in the expected lists is the kind byte of the messages, so both must keep
    // the same order.
    const Shared<GameObj> owners[] = {mClient->GetCurrentPlayer(), mClient->GetViewObj("7", "1"),
                                      mClient->GetCurrentScene(), mClient->GetView("7")};
    for (int kind = 0; kind < 4; ++kind) {
        // The events of four messages are collected in one list, hence Receive and not EventsOf.
        // The bag goes from "ab" to "ac" as row 1 is set, to "c" as row 0 is removed, and to
        // nothing as it is cleared.
        mEvents.clear();
        AddRows(kind, kPlayer, 0, "ab");
        Receive(ServerMessage(118).U8(kind).Id(kPlayer).I16(kBag).I16(1).I16(1).U8(0).Text("c"));
        Receive(ServerMessage(117).U8(kind).Id(kPlayer).I16(kBag).I16(0));
        EXPECT_EQ(BagOf(*owners[kind]), "c");
        Receive(ServerMessage(119).U8(kind).Id(kPlayer).I16(kBag));
        EXPECT_EQ(BagOf(*owners[kind]), "");
        EXPECT_EQ(mEvents, expected[kind]);
    }
    EXPECT_THAT(EventsOf(ServerMessage(119).U8(0).Id(kOther).I16(kBag)), IsEmpty());
    // A view that does not exist still gets its clear event, unlike the missing object above. A
    // kind past 3 raises nothing.
    EXPECT_THAT(EventsOf(ServerMessage(119).U8(3).Id(kOther).I16(kBag)), ElementsAre("46 '8' 'bag'"));
    EXPECT_THAT(EventsOf(ServerMessage(119).U8(4).Id(kPlayer).I16(kBag)), IsEmpty());
}

TEST_F(DecodingTest, BadRowsKeepWhatWasReadAndTheServersNumbering) {
    const GameObj& player = *mClient->GetCurrentPlayer();
    // An empty table takes a block's first row as row 0, whatever row it names; the cells meant for row 1 are refused.
    AddRows(0, kPlayer, 1, "x");
    EXPECT_EQ(player.GetRecordRows("bag"), 1);
    EXPECT_TRUE(mLog.Contains("set value failed record name :bag"));
    // The row exists but its cells were never set, so reading one gives an empty string and logs
    // an error.
    EXPECT_EQ(player.QueryRecordString("bag", 0, 0), "");
    EXPECT_TRUE(mLog.Contains("Error,GameRecord.GetValue Col Error:"));
    Receive(ServerMessage(117).U8(0).Id(kPlayer).I16(kBag).I16(0));

    AddRows(0, kPlayer, 0, "ad");
    // A row past the end is not inserted, so its first cell is refused.
    mLog.Clear();
    AddRows(0, kPlayer, 3, "x");
    EXPECT_EQ(BagOf(player), "ad");
    EXPECT_TRUE(mLog.Contains("set value failed record name :bag"));
    // The block's second row lacks its number. Its text stays, so "d" is still row 3, as on the server, and a later
    // cell completes the row.
    EXPECT_THAT(EventsOf(ServerMessage(116).U8(0).Id(kPlayer).I16(kBag).I16(1).I16(2).Text("b").I16('b').Text("c")),
                IsEmpty());
    EXPECT_EQ(player.GetRecordRows("bag"), 4);
    // Sets the text of row 3 and the number of row 2. Had the incomplete row been dropped, there
    // would be no row 3 for the text, and the number would overwrite the one that belongs to "d".
    Receive(ServerMessage(118).U8(0).Id(kPlayer).I16(kBag).I16(2).I16(3).U8(0).Text("e").I16(2).U8(1).I16('c'));
    EXPECT_EQ(BagOf(player), "abce");
    // With four rows, 4 is the last place for an insertion; 5 would leave a gap.
    EXPECT_FALSE(player.GetGameRecordByName("bag")->InsertRow(5));

    // This table has no columns, so its rows take up no bytes and a few bytes can claim 32767 of
    // them. None is added.
    Receive(ServerMessage(116).U8(0).Id(kPlayer).I16(1).I16(0).I16(32767));
    EXPECT_EQ(player.GetRecordRows("void"), 0);

    Var key;
    key.SetString("E");
    EXPECT_EQ(player.FindRecordRow("bag", 0, key), -1);
    EXPECT_EQ(player.FindRecordRowCI("bag", 0, key), 3);
    // The row kept its number 'd' when its text became "e". The column is 16 bits wide, so the int
    // query returns 0 and logs an error.
    EXPECT_EQ(player.QueryRecordWord("bag", 3, 1), 'd');
    EXPECT_EQ(player.QueryRecordInt("bag", 3, 1), 0);
    EXPECT_TRUE(mLog.Contains("QueryRecordInt Error,bag col type is not int, col:1"));
}

TEST_F(DecodingTest, ANewSceneReleasesTheRowsOfTheOldOne) {
    // Holding the pointer keeps the object alive past the change of scene, so the last check can
    // see that its rows were released.
    const Shared<GameSceneObj> old = mClient->GetCurrentPlayer();
    AddRows(0, kPlayer, 0, "a");
    Receive(ServerMessage(104).Id(kPlayer).I32(0).I16(0));
    EXPECT_FALSE(mClient->GetCurrentPlayer());
    EXPECT_EQ(old->GetRecordRows("bag"), 0);
}

TEST_F(DecodingTest, ViewItemsTradePlacesOnlyWhenBothAreThere) {
    Receive(ServerMessage(110).I16(2).I16(9).I16(0));
    Receive(ServerMessage(113).I16(2).I16(3).I32(0).I16(1).I16(kName).Text("kunai"));
    Receive(ServerMessage(113).I16(2).I16(5).I32(0).I16(0));
    // The objects trade places and identities: "kunai" is now at 5, and the object at 3 answers to
    // "3".
    EXPECT_THAT(EventsOf(ServerMessage(115).I16(2).I16(3).I16(5)), ElementsAre("50 '2' '3' '5'"));
    // Nothing is at 6, so item 5 stays where it is.
    Receive(ServerMessage(115).I16(2).I16(5).I16(6));
    EXPECT_EQ(mClient->GetViewObj("2", "5")->QueryPropString("Name"), "kunai");
    EXPECT_EQ(mClient->GetViewObj("2", "3")->Ident(), "3");

    // With kind 1 the id is read as view 2, item 5.
    EXPECT_THAT(EventsOf(ServerMessage(109).U8(1).Id({2, 5}).I16(1).I16(kLevel).U8(4)),
                ElementsAre("52 '2' '5' 'Level'", "44 '2' '5' 1"));
    EXPECT_THAT(EventsOf(ServerMessage(114).I16(2).I16(5)), ElementsAre("43 '2' '5'"));
    EXPECT_EQ(mClient->GetView("2")->GetViewObjCount(), 1);
}

TEST_F(DecodingTest, ACallbackMayThrowAndDropTheReceiverInMidMessage) {
    // This replaces the recorder for the event, so no line for a property change is expected
    // below. The callback drops the test's pointer while ProcessMsg is still running, so the
    // message can be finished only if the receiver stays alive until that call returns.
    mReceiver->RegisterCallBack(SocketEvent::E_ON_OBJECT_PROPERTY_CHANGE, [this](const VarList&) {
        if (mReceiver) mReceiver->RemoveCallBack(SocketEvent::E_ON_OBJECT_PROPERTY_CHANGE);
        mReceiver = nullptr;
        throw Error("boom");
    });
    EXPECT_THAT(EventsOf(ServerMessage(109).U8(0).Id(kPlayer).I16(2).I16(kLevel).U8(1).I16(kJob).I16(2)),
                ElementsAre("30 #7-1 2"));
    // Job comes after the property whose callback threw, so the exception stops neither the rest
    // of the message nor its closing event.
    EXPECT_EQ(mClient->GetCurrentPlayer()->QueryPropInt("Job"), 2);
    EXPECT_TRUE(mLog.Contains("AgentEx Excute_CallBack exception =[boom]"));
}

}  // namespace
}  // namespace kage
