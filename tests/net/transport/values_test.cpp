/*
 * Checks the values that messages are made of: typed lists and their pool, object ids, hashes, bit
 * fields and the decoding of text messages. Much of it concerns mild failures, where a wrong type
 * or index gives a default instead of an exception, and marks where throwing begins.
 */
#include <gtest/gtest.h>

#include "base/numbers.h"
#include "net/transport/text_protocal.h"
#include "net/transport/tools.h"
#include "net/transport/var_list.h"
#include "resources/aollector.h"

namespace kage {
namespace {

TEST(VarList, OnlyIntAndInt64Convert) {
    VarList list = VarList::Of((int64_t{1} << 32) + 5, -7, 1.5f);
    list.AddWord(9);
    // 2^32 + 5 is cut to its low 32 bits. Other mismatches, such as a float read as a double or a
    // word as an int, give zero.
    EXPECT_EQ(list.GetInt(0), 5);
    EXPECT_EQ(list.GetInt64(1), -7);
    EXPECT_EQ(list.GetFloat(1), 0);
    EXPECT_EQ(list.GetDouble(2), 0);
    EXPECT_EQ(list.GetInt(3), 0);
    EXPECT_TRUE(list.GetObject(1).IsNull());
    EXPECT_EQ(list.GetType(-1) + list.GetType(4), VarType::Unknown);
    // Reading a type outside 0 to 3 gives Unknown, but writing there throws.
    EXPECT_THROW(list.SetInt(4, 1), OutOfRange);

    // The type is a label apart from the value: GetInt still finds the 3 under String, while an
    // ObjID labelled Int reads as the zero id.
    const Var mismatched(VarType::String, 3);
    EXPECT_EQ(mismatched.Type(), VarType::String);
    EXPECT_EQ(mismatched.GetInt(), 3);
    EXPECT_EQ(Var(VarType::Int, Any::Of(ObjID(1, 2))).GetObject(), ObjID::zero);
}

TEST(VarList, TellsNoTextFromTheEmptyText) {
    VarList list = VarList::Of("left over", "too");
    // The old texts must not show through when the positions are filled again.
    list.Clear();
    list.AddInt(1);
    list.AddString(std::nullopt);
    EXPECT_EQ(list.GetString(0), std::nullopt);
    EXPECT_EQ(list.Text(0), "");
    EXPECT_EQ(list.GetString(1), std::nullopt);
    // The missing text is told apart by the list's GetString alone; the element itself gives "".
    // Past the end, at index 2, the list gives "" too.
    EXPECT_EQ(list.At(1).GetString(), "");
    EXPECT_EQ(list.GetString(2), "");
}

TEST(VarList, CopiesRangesAndNeverSharesArrays) {
    const VarList source = VarList::Of(0, 1, 2, 3, 4);
    VarList list;
    EXPECT_TRUE(list.Copy(source, 1, 2));
    // Copy adds to the list and cuts the count to what is there, without overflowing on 4 +
    // INT32_MAX. The list is now 1, 2, 4.
    EXPECT_TRUE(list.Copy(source, 4, INT32_MAX));
    EXPECT_FALSE(list.Copy(source, 5, 1));
    EXPECT_FALSE(list.Copy(VarList()));
    EXPECT_TRUE(list.Append(VarList()));
    // Appending a list to itself doubles it once, to 1, 2, 4, 1, 2, 4; it must not chase its own
    // growing end.
    EXPECT_TRUE(list.Append(list));
    ASSERT_EQ(list.GetCount(), 6);
    EXPECT_EQ(list.GetInt(5), 4);

    EXPECT_THROW(list.AddUserData(Bytes{1, 2, 3}, 2, 2), OutOfRange);
    list.AddUserData(Bytes{1, 2, 3}, 1, 2);
    const Shared<VarList> clone = list.Clone();
    // Changes the list's own array in place. The clone was made before and has to keep 2, 3.
    list.GetUserData(6)->front() = 9;
    EXPECT_EQ(*list.GetUserData(6), (Bytes{9, 3}));
    EXPECT_EQ(*clone->GetUserData(6), (Bytes{2, 3}));
}

TEST(VarList, PoolHandsOutTheOldestListOnce) {
    // The pool is the process's: lists that earlier tests gave back are taken out first.
    if (const Shared<List<Any>> waiting = Aollector::GetObjectsByType("VarList")) {
        for (int i = 0; i < waiting->Count(); ++i) VarList::GetVarList();
    }
    const Shared<VarList> first = VarList::GetVarList();
    const Shared<VarList> second = VarList::GetVarList();
    first->AddInt(1);
    first->Collect();
    // Giving the same list back twice must not put it in the pool twice, or two holders would get
    // it.
    first->Collect();
    second->Collect();
    EXPECT_EQ(Aollector::GetObjectsByType("VarList")->Count(), 2);
    EXPECT_EQ(VarList::GetVarList(), first);
    EXPECT_EQ(VarList::GetVarList(), second);
    EXPECT_EQ(first->GetCount(), 0);
}

TEST(ObjID, TextIsUnsigned) {
    EXPECT_EQ(ObjID(UINT32_MAX, 7).ToString(), "4294967295-7");
    EXPECT_EQ(ObjID::FromString("4294967295-7"), ObjID(UINT32_MAX, 7));
    // Without a dash the result is the null id; with a dash, each half must be a number of at most
    // 32 bits, or it throws.
    EXPECT_TRUE(ObjID::FromString("57").IsNull());
    for (const char* bad : {"5-", "-5", "5-x", "4294967296-0"}) EXPECT_THROW(ObjID::FromString(bad), FormatError);
    // 4294967295 + 1 wraps to 0 in 32 bits.
    EXPECT_EQ(ObjID(UINT32_MAX, 1).GetHashCode(), 0);
}

TEST(Tools, HashesAndBitFields) {
    // Each step multiplies by 5 and adds the character: 97 * 5 + 98 = 583. Characters are UTF-16
    // units, so the emoji below counts as two.
    EXPECT_EQ(Tools::genObjectId("ab"), ObjID(583, 583));
    EXPECT_EQ(Tools::GetHashValueCase("😀"), 0xD83Du * 5 + 0xDE00);
    EXPECT_TRUE(Tools::FloatEqual(0, 1e-8f));
    EXPECT_FALSE(Tools::FloatEqual(0, 1e-6f));
    EXPECT_EQ(SysUtil::GetMD5String("abc"), "900150983CD24FB0D6963F7D28E17F72");

    uint16_t value = 0xC123;
    // Bits 14 and 15 of 0xC123 are 3. Reading them also clears them in the variable.
    EXPECT_EQ(BitUtils::GetValue(value, 14, 15), 3);
    EXPECT_EQ(value, 0x0123);
    // With true, 4 is refused as too wide for two bits, and 1 is refused for bits 0 to 2, which
    // already hold 3. With false, 7 is cut to 3 and lands in bits 12 and 13, but bit 16 is still
    // out of range.
    EXPECT_FALSE(BitUtils::MakeValue_16(value, 4, 14, 15, true));
    EXPECT_FALSE(BitUtils::MakeValue_16(value, 1, 0, 2, true));
    EXPECT_FALSE(BitUtils::MakeValue_16(value, 1, 15, 16, false));
    EXPECT_TRUE(BitUtils::MakeValue_16(value, 7, 12, 13, false));
    EXPECT_EQ(value, 0x3123);
}

TEST(TextProtocal, TypesATokenByItsFirstCharacter) {
    VarList values = VarList::Of("stale");
    // A $ or # marks a text, * marks base64, and a lone # is an empty text. The minus sign makes
    // the second number an Int64 though it would fit an Int. In \xG1 the G counts as zero, giving
    // the byte 01.
    ASSERT_TRUE(TextProtocal::DeocdeMessage(
        R"( svrlist  $1.2.3 123456789 -123456789 1.5 #\u5fcd\\\x41 $\xC3\xA9\xG1 *YWJj # )", values));
    ASSERT_EQ(values.GetCount(), 9);
    EXPECT_EQ(values.GetString(0), "svrlist");
    EXPECT_EQ(values.GetString(1), "1.2.3");
    EXPECT_EQ(values.GetType(2), VarType::Int);
    EXPECT_EQ(values.GetType(3), VarType::Int64);
    EXPECT_EQ(values.GetInt64(3), -123456789);
    EXPECT_EQ(values.GetDouble(4), 1.5);
    EXPECT_EQ(values.GetString(5), "忍\\A");
    EXPECT_EQ(values.GetString(6), "é\x01");
    EXPECT_EQ(*values.GetUserData(7), ToBytes("abc"));
    EXPECT_EQ(values.GetString(8), "");

    for (const std::string bad : {"1.2.3", "-", "%a", "$a%", R"($\u0041)", R"(#\u004)", R"(a\x4)", "a\\", "é", "*Y"}) {
        EXPECT_FALSE(TextProtocal::DeocdeMessage("ok " + bad + " more", values)) << bad;
        EXPECT_EQ(values.GetCount(), 1);
    }
}

}  // namespace
}  // namespace kage
