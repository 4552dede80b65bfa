// The tracker's member cell and the damage list's row: what each shows of its record, and what a tap sends.
#include <gmock/gmock.h>

#include "common/global_data.h"
#include "config/core/create_role_data.h"
#include "config/core/text_data.h"
#include "config/items/fashion_data.h"
#include "engine/canvas/text_label.h"
#include "screens/combat/panel_fixture.h"
#include "screens/main/portrait_tables.h"
#include "screens/main/storage_act_name.h"
#include "screens/main/team_damage_renderer.h"
#include "screens/main/team_item_renderer.h"
#include "social/aggro_data_provider.h"
#include "social/team_data_provider.h"
#include "support/engine/canvas_fixture.h"
#include "support/engine/rect_in.h"
#include "support/game/app_test.h"
#include "support/game/recording_sender.h"
#include "support/game/sample_bundle.h"
#include "ui/widgets/gui_image_loader.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Feeds hand-made records to the member cell and the damage row, then reads back the widgets and
// the messages that taps send. The renderer tests build a bare cell with the child paths listed
// here, wrap it in a renderer and call setData before looking at anything. Other tests take the
// cell from the sample bundle instead, to check its colours and layout. Text, portrait and role
// tables are static, so a test that fills them has them emptied again afterwards.
class TrackerCellsTest : public WithCanvas<AppTest> {
protected:
    // The dictionary is static and outlives the fixture: without this, the "Kazu" entry for
    // "helper" would still be there for later tests.
    ~TrackerCellsTest() override { TextData::mCharacterDic.Clear(); }

    Ref<SceneObject> MemberCell() {
        const Ref<SceneObject> cell = SceneObject::Create("Member", mCanvas->Transform());
        for (const char* path : {"Img_iconbg/Img_icon", "Img_ProgHpBg/Img_ProgHp", "Img_ProgMpBg/Img_ProgMp",
                                 "Img_Header", "Img_AggroArrow", "follow", "Img_LevelBg"})
            Put<Image>(cell, std::string("Frm_Member/") + path);
        Put<TextLabel>(cell, "Frm_Member/Txt_Name");
        Put<TextLabel>(cell, "Frm_Member/Img_LevelBg/LevelText");
        At(cell, "Frm_Member/yongb");
        return cell;
    }
    Ref<SceneObject> DamageCell() {
        const Ref<SceneObject> cell = SceneObject::Create("Row", mCanvas->Transform());
        Put<Image>(cell, "Frm_Bg/Img_Progress");
        for (const char* path : {"Txt_Name", "Txt_Damage", "Txt_DPS", "Txt_Aggro"})
            Put<TextLabel>(cell, std::string("Frm_Bg/") + path);
        At(cell, "AggroBossTargetEffect");
        return cell;
    }
    // The defaults make a plain member: line state 1 leaves the cell ungreyed, so a test sets just
    // the guid that its case turns on.
    static Shared<TeamDataInfo> Member(int64_t rguid, int lineState = 1) {
        auto member = MakeShared<TeamDataInfo>();
        member->rguid = rguid;
        member->memName = "helper";
        member->level = 23;
        member->lineState = lineState;
        return member;
    }

    // Taking the messages also empties the recorder, so each check counts what was sent since the
    // last one.
    const Shared<RecordingSender> mSent = RecordingSender::Install();
};

TEST_F(TrackerCellsTest, SmallGuidsAreHelpersThatNeedNoLevelAndAskNothing) {
    TextData::mCharacterDic.Set("helper", "Kazu");
    // The cases sit on both sides of two limits. Guid 5 gets the dictionary's name and the mark,
    // while 10 keeps the raw name although the dictionary has an entry for it; 10 still sends
    // nothing on a tap, and 11 is the first here that does.
    const struct {
        int64_t rguid;
        std::string name;
        bool mark;
        bool click;
    } members[] = {{5, "Kazu", true, false}, {10, "helper", false, false}, {11, "helper", false, true}};
    for (const auto& member : members) {
        TeamItemRenderer cell(MemberCell(), nullptr);
        cell.setData(Member(member.rguid));
        EXPECT_EQ(cell.name->Text(), member.name) << member.rguid;
        // The mark is shown by its scale, not by its active flag, while the level's picture is
        // switched off by the flag.
        EXPECT_EQ(cell.yongb->LocalScale() == Vector3::One(), member.mark) << member.rguid;
        EXPECT_EQ(cell.levImage->Object()->ActiveSelf(), !member.mark) << member.rguid;
        // The level is written even where its picture is hidden.
        EXPECT_EQ(cell.levelText->Text(), "23");
        cell.OnClick(cell.cellObject);
        EXPECT_EQ(mSent->TakeCustoms().size(), member.click ? 1u : 0u) << member.rguid;
    }
    TeamItemRenderer cell(MemberCell(), nullptr);
    cell.setData(Member(12));
    cell.OnClick(cell.cellObject);
    // The message carries the record's own name in quotes, not the dictionary's "Kazu".
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("885 2 'helper'"));
}

// A member's portrait is his garb's, as the record's looks ("clothing#tailor#jewelry") name it; a garb without a
// head of its own, none, or looks that cannot be read show his job's.
TEST_F(TrackerCellsTest, AMembersPortraitShowsTheGarbHeWears) {
    StockPortraitTables();
    // The part before the first # decides: "102#1,3#1" gives 102 and its own head, and in "101##1"
    // the empty middle part does no harm. 103 has no head, 0 is no garb, and "" and "dusk" hold no
    // number, so these four fall back to the head of job 1.
    const struct {
        const char* looks;
        const char* portrait;
    } cases[] = {
        {"102#1,3#1", "Textures/Role/DuskHead"}, {"101##1", "Textures/Role/LeafHead"},
        {"103##", "Textures/Role/JobHead"},      {"0##", "Textures/Role/JobHead"},
        {"", "Textures/Role/JobHead"},           {"dusk", "Textures/Role/JobHead"},
    };
    for (const auto& c : cases) {
        const Shared<TeamDataInfo> member = Member(5000);
        member->job = 1;
        member->fashion = c.looks;
        EXPECT_EQ(MemberPortrait(*member), c.portrait) << c.looks;
    }
    // Both tables are static and must be emptied here. The loop uses EXPECT, which does not leave
    // the test, so a failed case still reaches these lines.
    CreateRoleData::mConfigDic.Clear();
    FashionData::mFashionDic.Clear();
}

// The sample's member cell draws the portrait that it loads as the player's own status does, in the picture's own
// colours: a colour of the cell's over it would tint the garb's badge, which then shows a disc of another colour than
// the status's under the same headband.
TEST_F(TrackerCellsTest, TheSamplesMemberCellShowsThePortraitInTheColoursOfTheStatus) {
    constexpr std::string_view kStatus = "Prefab/UI/MainPanel.prefab";
    SampleBundle sample;
    // The status prefab is added to the bundle along with the cell's own needs, so this call has
    // to come before the status is instantiated.
    const Ref<SceneObject> cell = sample.InstantiateFromSample("Prefab/UI/UIRenderer/TeamItemRenderer.prefab",
                                                               {kStatus, "Textures/Disc.png", "Sound/ui/Click.wav"});
    const Ref<SceneObject> status = sample.Instantiate(kStatus);
    ASSERT_TRUE(cell && status);
    const Ref<SceneTransform> row = cell->Transform()->Find("Frm_Member/Img_iconbg/Img_icon");
    const Ref<SceneTransform> own = status->Transform()->Find("content/LT/Role/Icon");
    ASSERT_TRUE(row && own);
    ASSERT_TRUE(row->Object()->GetComponent<GUIImageLoader>()) << "the cell's portrait is no longer loaded there";
    // Pinning the status to white first keeps the next check from passing when both pictures carry
    // the same tint.
    EXPECT_EQ(own->Object()->GetComponent<Image>()->Color(), Color::White());
    EXPECT_EQ(row->Object()->GetComponent<Image>()->Color(), own->Object()->GetComponent<Image>()->Color());
}

// The captain's mark stands on the name's line, clear of the portrait, of the room the name has and of the level.
TEST_F(TrackerCellsTest, TheSamplesCaptainMarkCoversNeitherThePortraitNorTheNameLine) {
    SampleBundle sample;
    const Ref<SceneObject> cell =
        sample.InstantiateFromSample("Prefab/UI/UIRenderer/TeamItemRenderer.prefab", {"Textures/Disc.png"});
    ASSERT_TRUE(cell);
    // Each box is measured in the cell's space, so boxes of children under different parents can
    // be compared.
    const auto box = [&](std::string_view path) { return RectIn(cell->Transform(), path); };
    const Rect mark = box("Frm_Member/Img_Header");
    // A mark without width would overlap nothing and pass the checks below without proving
    // anything.
    ASSERT_GT(mark.width, 0);
    const Rect name = box("Frm_Member/Txt_Name");
    for (const std::string_view other : {"Frm_Member/Img_iconbg", "Frm_Member/Txt_Name", "Frm_Member/Img_LevelBg"})
        EXPECT_FALSE(mark.Overlaps(box(other))) << other;
    // Together the two checks say that the vertical spans meet: a mark from 45 to 55 and a name
    // from 40 to 60 pass, since 55 > 40 and 45 < 60.
    EXPECT_GT(mark.y + mark.height, name.y) << "on the name's line";
    EXPECT_LT(mark.y, name.y + name.height) << "on the name's line";
}

TEST_F(TrackerCellsTest, AwayMembersAreGreyAndAnUnknownStateKeepsTheLook) {
    TeamItemRenderer cell(MemberCell(), nullptr);
    cell.setData(Member(20, 2));
    EXPECT_EQ(cell.hp->Material(), GlobalData::GetGrayMat());
    // State 3 comes straight after 2, so the grey seen here may be what 2 left behind; the order
    // of these calls is part of the test.
    cell.setData(Member(20, 3));
    EXPECT_EQ(cell.hp->Material(), GlobalData::GetGrayMat());
    // The cell is reused, so state 1 has to take the grey material off again.
    cell.setData(Member(20, 1));
    EXPECT_FALSE(cell.hp->Material());

    cell.updateHP(30, 120);
    EXPECT_FLOAT_EQ(cell.hp->FillAmount(), 0.25f);
    // A maximum of 0 gives no share to divide out, so the bar stays at the 30 / 120 = 0.25 of the
    // call before.
    cell.updateHP(30, 0);
    EXPECT_FLOAT_EQ(cell.hp->FillAmount(), 0.25f);
    // Other data, and a torn-down cell, change nothing and throw nothing.
    cell.setData(Any(3));
    // The number is no member record, so the cell still holds the one with guid 20.
    EXPECT_EQ(cell.getData().TryAs<Shared<TeamDataInfo>>().value_or(nullptr)->rguid, 20);
    // Guid 20 is above the helpers, whose taps ask nothing, so the empty list at the end is not
    // owed to a small guid.
    cell.destroy();
    cell.updateMP(1, 2);
    cell.OnClick(nullptr);
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());
}

TEST_F(TrackerCellsTest, ADamageRowShowsItsShareItsUnitsAndItsWholeDamagePerSecond) {
    const auto row = [](int64_t damage, int64_t total, int time) {
        auto item = MakeShared<DamageItem>();
        item->uid = 100;
        item->name = "Ann";
        item->damage = damage;
        item->aggro = 40;
        item->total = total;
        item->time = time;
        return item;
    };
    TeamDamageRenderer cell(DamageCell(), nullptr);
    // 3000 of 4000 fills 0.75 of the bar, and 3000 over 7 seconds is 428.57, cut to 428 rather
    // than rounded.
    cell.setData(row(3000, 4000, 7));
    EXPECT_FLOAT_EQ(cell.progress->FillAmount(), 0.75f);
    EXPECT_EQ(cell.damage->Text(), "3000");
    EXPECT_EQ(cell.aggro->Text(), "40");
    EXPECT_EQ(cell.dps->Text(), "428/S");
    EXPECT_EQ(cell.name->Text(), "Ann");
    EXPECT_FALSE(cell.effect->ActiveSelf());

    // A total and a time of 0 must not be divided by: the bar drops from 0.75 to 0, unlike the
    // health bar, which keeps its fill. 123456 is shortened to its 12 whole ten-thousands and a
    // unit from the text table.
    cell.setData(row(123456, 0, 0));
    EXPECT_FLOAT_EQ(cell.progress->FillAmount(), 0);
    EXPECT_EQ(cell.damage->Text(), "12" + TextData::GetText("UI_Money_023"));
    EXPECT_EQ(cell.dps->Text(), "0/S");
}

TEST_F(TrackerCellsTest, OnlyTheHostedActivityPanelsAreKnown) {
    EXPECT_TRUE(StorageActName::IsKnown("KillStarPanel"));
    EXPECT_TRUE(StorageActName::IsKnown("PracticePartnerSportPanel"));
    EXPECT_FALSE(StorageActName::IsKnown("MainPanel"));
}

}  // namespace
}  // namespace kage
