// The kill-star NPC plate, the ground item label and the guild-world statue plate.
#include "config/activity/achievement_data.h"
#include "config/core/text_data.h"
#include "ui/hud/hud_fixture.h"
#include "ui/hud/hud_guild_world_npc.h"
#include "ui/hud/hud_kill_star_npc.h"
#include "ui/hud/hud_prop_item.h"
#include "ui/hud/internal/hud_plate_support.h"
#include "ui/widgets/gui_image_loader.h"

namespace kage {
namespace {

using H = HUDManager;
// The tests put one title row in the table under this id and give the owner the same id, so a
// plate finds the row only while both sides use this constant.
constexpr int64_t kTitleId = 9001;

class HudSmallPlatesTest : public HudTest {
protected:
    HudSmallPlatesTest() {
        // The strings are child names, not contents: the labels start without text, and InitHUD
        // has to fill them.
        const auto plate = [](std::string name, std::initializer_list<const char*> texts) {
            const Ref<SceneObject> root = SceneObject::CreateDormant(std::move(name));
            root->AddComponent<RectTransform>();
            // Each line in a box as wide as the sample's plates give their texts.
            for (const char* text : texts) {
                const Ref<SceneObject> line = Child(text, root);
                line->AddComponent<TextLabel>()->SetRichText(true);
                RectTransform::Of(line->Transform())->SetSizeDelta({260, 28});
            }
            return root;
        };
        const Ref<SceneObject> killStar = plate("HUDKillStarNPCUI", {"Name"});
        // The icon starts inactive, so a test that sees it shown knows that ShowNpcState switched
        // it on.
        Child("fightIcon", killStar)->AddComponent<Image>()->Object()->SetActive(false);
        mManager->GetHUD()->mKillStarNpcTemplate = killStar;
        mManager->GetHUD()->mItemTemplate = plate("HUDITEMUI", {"Name"});
        const Ref<SceneObject> statue = plate("GuildWorldNPCUI", {"guildName", "name"});
        // Text and picture share one parent, so a plate without a title can hide both by hiding
        // the group.
        const Ref<SceneObject> title = Child("TitleObj", statue);
        Child("TitleText", title)->AddComponent<TextLabel>();
        const Ref<SceneObject> picture = Child("TitleImage", title);
        picture->AddComponent<Image>();
        picture->AddComponent<GUIImageLoader>();
        mManager->GetHUD()->mGuildWorldNpcTemplate = statue;
    }
    // These tables are static and outlive the fixture. Without clearing them, a colour or title
    // row set by one test would still be found by the next, and checks on missing keys would
    // depend on test order.
    ~HudSmallPlatesTest() override {
        TextData::mTextDic.Clear();
        TextData::mCharacterDic.Clear();
        AchievementData::TitleDic.Clear();
    }

    static std::string Text(Ref<HUD> hud, std::string_view path) {
        return hud->Transform()->Find(path)->Object()->GetComponent<TextLabel>()->Text();
    }
    // Reads the object's own active flag, not its parents', so a child of a hidden group can still
    // count as shown.
    static bool Shown(Ref<HUD> hud, std::string_view path) {
        return hud->Transform()->Find(path)->Object()->ActiveSelf();
    }

    // Fills a statue plate but does not add it to the manager; a test that needs it placed on the
    // screen calls AddHud itself.
    Ref<HUDGuildWorldNpc> Statue(Ref<IUnitObject> unit, std::string guild, std::string name) {
        const Ref<HUDGuildWorldNpc> hud = Take(H::GUILDWORLDNPC).As<HUDGuildWorldNpc>();
        hud->InitHUD(unit->Transform(), std::move(guild), 0, std::move(name), H::GUILDWORLDNPC);
        return hud;
    }

    // Replaces any row stored under the same id. The returned row is the one in the table, so a
    // caller can still set HaveStudents or PhotoPath on it, provided that happens before InitHUD
    // reads it.
    Shared<TitleItem> Title(int subtype, std::string format) {
        auto row = MakeShared<TitleItem>();
        row->ID = kTitleId;
        row->Name = "title_text";
        row->Subtype = subtype;
        row->Color = 2;
        TextData::mCharacterDic.Set("title_text", std::move(format));
        AchievementData::TitleDic.Set(kTitleId, row);
        return row;
    }
};

TEST_F(HudSmallPlatesTest, TheKillStarPlateShowsItsFightIconOnlyInRange) {
    const Ref<IUnitObject> unit = Unit(3);
    const Ref<HUDKillStarNpc> hud = Take(H::KILLSTARNPC).As<HUDKillStarNpc>();
    hud->InitHUD(unit->Transform(), "Trial", 1, 1, H::KILLSTARNPC);
    mManager->AddHud(hud);
    EXPECT_EQ(Text(hud, "Name"), "<color=#b2dd93>Trial</color>");
    // An empty name is replaced by a fallback word, inside the same colour tag as a real name.
    hud->UpdateHudName(hud->Owner(), "");
    EXPECT_EQ(Text(hud, "Name"), "<color=#b2dd93>unknown</color>");

    hud->ShowNpcState(HUDKillStarNpc::kFightingState);
    EXPECT_TRUE(Shown(hud, "fightIcon"));
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_TRUE(Shown(hud, "fightIcon")) << "in range it stays";
    EXPECT_LE(hud->mIconScale.x, 1);

    // Moves the owner from 3 to 30 away, far enough for the next view test to hide the name.
    unit->Transform()->SetPosition({0, 0, 30});
    StepToMultiple(HUD::kViewTestFrames);
    // ShowNpcState does not look at the range: the icon comes on although the owner is far away,
    // and goes off again only with the following view test.
    hud->ShowNpcState(HUDKillStarNpc::kFightingState);
    EXPECT_TRUE(Shown(hud, "fightIcon"));
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_FALSE(Shown(hud, "fightIcon")) << "the hidden name takes the icon with it";
}

TEST_F(HudSmallPlatesTest, IconsKeepTheirSizeWhereTheSceneSetsNoIconDistance) {
    // A distance of zero or less means that no scaling is set, so the scale stays 1 and the
    // distance is not used as a divisor.
    for (const float distance : {0.f, -1.f}) EXPECT_EQ(hud_plate::IconScale(5, distance), 1) << distance;
    EXPECT_EQ(hud_plate::IconScale(0, 20), 1);
    EXPECT_FLOAT_EQ(hud_plate::IconScale(10, 20), 0.6f);
    // Five times the set distance still gives 0.5, the lower bound of the scale; at half the
    // distance it is 0.6.
    EXPECT_EQ(hud_plate::IconScale(100, 20), 0.5f);
}

TEST_F(HudSmallPlatesTest, AGroundItemIsColouredByItsQuality) {
    TextData::mTextDic.Set("Quality_light_RGB_3", "3aa0ff");
    const Ref<SceneTransform> item = Owner(3);
    const Ref<HUDPropItem> hud = Take(H::ITEM).As<HUDPropItem>();
    hud->InitHUD(item, "Herb X 5", 3, H::ITEM);
    EXPECT_EQ(Text(hud, "Name"), "<color=#3aa0ff>Herb X 5</color>");
    EXPECT_EQ(hud->offset, (Vector3{0, 0.5f, 0}));
    // The same plate is filled a second time, so the new name and quality must replace the old
    // ones entirely.
    hud->InitHUD(item, "Herb", 6, H::ITEM);
    EXPECT_EQ(Text(hud, "Name"), "<color=#Quality_light_RGB_6>Herb</color>") << "the key stands for a missing colour";
    hud->ShowChildrenStatus(false);
    EXPECT_FALSE(Shown(hud, "Name"));
    // Giving the plate back shows its children again and empties the name, so neither the hidden
    // state nor the old text stays on it.
    Free(hud);
    EXPECT_TRUE(Shown(hud, "Name"));
    EXPECT_EQ(Text(hud, "Name"), "");
}

// Where a line of a plate reads on the screen, in the plate root's units, measured from the text itself.
Rect Reads(const Ref<RectTransform>& root, const Ref<HUD>& hud, std::string_view path) {
    const Ref<TextLabel> line = hud->Transform()->Find(path)->Object()->GetComponent<TextLabel>();
    const Vector3 centre = root->InverseTransformPoint(line->Transform()->Position());
    // The size comes from the text, not from its 260 by 28 box; comparing boxes would report
    // overlaps where no letters meet.
    const Vector2 size{line->PreferredSize(0), line->PreferredSize(1)};
    // Turns centre and size into a corner and size: a text of 80 by 20 centred at (100, 50) gives
    // the corner (60, 40). This relies on the line's position being its middle.
    return Rect{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// Coins that a monster drops lie side by side, their labels wider than a word: each label stays readable, whatever
// the length of its name, and a statue's guild line, below its name, stays clear of a nearer label as well.
TEST_F(HudSmallPlatesTest, LabelsOfItemsThatLieTogetherAndAStatuesLinesDoNotCoverOneAnother) {
    const std::string coins = "Copper Coins X 1250";
    const auto label = [&](Ref<SceneTransform> owner) {
        const Ref<HUDPropItem> hud = Take(H::ITEM).As<HUDPropItem>();
        hud->InitHUD(owner, coins, 1, H::ITEM);
        hud->ShowChildrenStatus(true);
        mManager->AddHud(hud);
        return hud;
    };
    const Ref<SceneTransform> first = Owner(6);
    const Ref<SceneTransform> second = Owner(6.05f, 1);
    const Ref<HUDPropItem> near = label(first);
    const Ref<HUDPropItem> far = label(second);
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    // The second coin lies aside by more than a word's room (120) and less than the label's width.
    constexpr float kWordRoom = 120;
    const float width = Reads(mHudRoot, near, "Name").width;
    // The owners stand one metre apart sideways, so the difference between the plates' positions
    // is the number of plate units per metre.
    const float perMetre = far->currPos.x - near->currPos.x;
    // The margin of 20 leaves room for a distance between the two bounds: a width of 140 would put
    // the coins 130 apart, 10 from either bound.
    ASSERT_GT(width, kWordRoom + 20) << "the label is not wider than a word";
    ASSERT_GT(perMetre, 0);
    // Takes the middle between word room and label width and converts it to metres. With a width
    // of 200 and 100 units per metre, that is (200 + 120) / 2 = 160 units, or 1.6 metres.
    second->SetPosition({(width + kWordRoom) / 2 / perMetre, 0, 6.05f});

    // The statue stands so low that its plate comes where the nearer label is.
    const Ref<IUnitObject> founder = Unit(6.1f);
    founder->Transform()->SetPosition({0, -1.35f, 6.1f});
    const Ref<HUDGuildWorldNpc> statue = Statue(founder, "Leaf Guild", "Founder");
    // Under the name, as the sample's statue plate has it.
    RectTransform::Of(statue->Transform()->Find("guildName"))->SetAnchoredPosition({0, -26});
    mManager->AddHud(statue);
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    const Rect lines[] = {Reads(mHudRoot, near, "Name"), Reads(mHudRoot, far, "Name"), Reads(mHudRoot, statue, "name"),
                          Reads(mHudRoot, statue, "guildName")};
    const char* names[] = {"the nearer coin's label", "the farther coin's label", "the statue's name",
                           "the statue's guild"};
    for (int i = 0; i < 4; ++i) {
        // A line without text has no width, and the overlap checks below would then prove nothing
        // about it.
        ASSERT_GT(lines[i].width, 0) << names[i];
        for (int j = 0; j < i; ++j) {
            // The statue's name and guild belong to one plate and their spacing was set by hand
            // above, so this pair says nothing about how plates avoid one another.
            if (i == 3 && j == 2) continue;
            EXPECT_FALSE(lines[i].Overlaps(lines[j])) << names[i] << " covers " << names[j];
        }
    }
}

// Coins of one drop with the same name, at exactly the same distance from the camera, on one spot or side by side:
// their labels never cover one another, in any frame, through the depth sorts and the visibility passes.
TEST_F(HudSmallPlatesTest, LabelsOfEqualCoinsAtEqualDistancesStayApartInEveryFrame) {
    struct Case {
        const char* what;
        List<Vector3> at;
    };
    // All coins share the depth 6, so sorting by depth finds only ties, and the labels must stay
    // apart whichever order the ties come out in.
    const Case cases[] = {
        {"on one spot", {{0, 0, 6}, {0, 0, 6}}},
        {"side by side", {{-0.2f, 0, 6}, {0.2f, 0, 6}}},
        {"three in a row", {{-0.2f, 0, 6}, {0.2f, 0, 6}, {0, 0, 6}}},
    };
    for (const Case& c : cases) {
        List<Ref<HUDPropItem>> labels;
        for (const Vector3& at : c.at) {
            const Ref<SceneTransform> coin = Owner(0);
            coin->SetPosition(at);
            const Ref<HUDPropItem> hud = Take(H::ITEM).As<HUDPropItem>();
            hud->InitHUD(coin, "Copper Coins X 10", 1, H::ITEM);
            hud->ShowChildrenStatus(true);
            mManager->AddHud(hud);
            labels.Add(hud);
        }
        // Two full sort periods, checked from the first frame on, so a label that jumps for a
        // single frame around a sort is caught too.
        for (int frame = 0; frame < 2 * H::kSortFrames; ++frame) {
            this->Step();
            for (int i = 0; i < labels.Count(); ++i) {
                for (int j = 0; j < i; ++j) {
                    EXPECT_FALSE(Reads(mHudRoot, labels[i], "Name").Overlaps(Reads(mHudRoot, labels[j], "Name")))
                        << c.what << ", frame " << frame << ": labels " << j << " and " << i;
                }
            }
        }
        // Labels left over from one case would take up room in the next and change its layout.
        for (const Ref<HUDPropItem>& label : labels) Free(label);
    }
}

// The row's subtype chooses where the title's words come from: 1 the student list, 2 the teacher's
// name, 5 the comrade title. The words are then set in brackets and put with a colour into the
// UI_Title_007 format.
TEST_F(HudSmallPlatesTest, StatueTitlesAreFilledFromTheOwner) {
    // Prepared as a format: its square brackets become markup even without a colour among them.
    TextData::mTextDic.Set("UI_Title_007", "[b]<color=#{0}>{1}</color>[/b]");
    TextData::mTextDic.Set("Title_color_2", "ffcc00");
    TextData::mTextDic.Set("Title_color_5", "ff00ff");
    TextData::mTextDic.Set("TeammateTitle", "Team");
    const Ref<IUnitObject> unit = Unit(3);
    unit->DataObject->UpdateProperty("DisplayRoleTitle", Var(VarType::Int64, kTitleId));

    struct Case {
        int subtype;
        int haveStudents;
        std::string inner;
        std::string color;
    };
    unit->DataObject->UpdateProperty("StudentName", Var(VarType::String, "Aki,Bo"));
    // The braces belong to the name and must come out unchanged; formatting the finished text once
    // more would take them for a placeholder.
    unit->DataObject->UpdateProperty("TeacherName", Var(VarType::String, "Sensei {1}"));
    unit->DataObject->UpdateProperty("ComradeTitle", Var(VarType::String, "A,B,C,D"));
    unit->DataObject->UpdateProperty("ComradeTeamMemberCount", Var(VarType::Int, 4));
    // The comrade colour is counted from zero while the keys count from one: 4 selects
    // Title_color_5, in place of the row's own colour 2.
    unit->DataObject->UpdateProperty("ComradeTitleColor", Var(VarType::Int, 4));
    // HaveStudents picks a name counted from one: 2 of "Aki,Bo" gives Bo, and 3 lies past the end
    // and gives an empty name. For subtype 5 the row's "of {0}" is not used; A and B are followed
    // by the team word and the count 4 where C stood, then D.
    for (const Case& c : {Case{1, 2, "of Bo", "ffcc00"}, Case{1, 3, "of ", "ffcc00"},
                          Case{2, 0, "of Sensei {1}", "ffcc00"}, Case{5, 0, "ABTeam4D", "ff00ff"}}) {
        const Shared<TitleItem> row = Title(c.subtype, "of {0}");
        row->HaveStudents = c.haveStudents;
        const Ref<HUDGuildWorldNpc> hud = Statue(unit, "Oak", "Kenji");
        EXPECT_EQ(Text(hud, "TitleObj/TitleText"), "<b><color=#" + c.color + ">【 " + c.inner + " 】</color></b>")
            << c.subtype;
        // The row is shared through the table, so writing the comrade colour into it would
        // recolour the title for later plates.
        EXPECT_EQ(row->Color, 2) << "the shared title row is left as it was";
        Free(hud);
    }

    // A comrade title of two parts is joined with no member text.
    unit->DataObject->UpdateProperty("ComradeTitle", Var(VarType::String, "A,B"));
    Title(5, "");
    const Ref<HUDGuildWorldNpc> hud = Statue(unit, "Oak", "Kenji");
    EXPECT_EQ(Text(hud, "TitleObj/TitleText"), "<b><color=#ff00ff>【 AB 】</color></b>");
    EXPECT_EQ(Text(hud, "name"), "<color=#4dd2ff>Kenji</color>");
    EXPECT_EQ(Text(hud, "guildName"), "Oak");

    // A picture title hides the text; a title the table lacks hides the group.
    Title(0, "")->PhotoPath = "hero";
    hud->InitHUD(unit->Transform(), "Pine", 0, "Kenji", H::GUILDWORLDNPC);
    EXPECT_TRUE(Shown(hud, "TitleObj/TitleImage"));
    EXPECT_FALSE(Shown(hud, "TitleObj/TitleText"));
    // Only the request is checked; the picture itself need not arrive for the image object to be
    // shown.
    EXPECT_TRUE(mLoads->Requested("Textures/Title/lan/en/hero"));
    EXPECT_EQ(Text(hud, "guildName"), "Pine");
    // The owner still carries the title id, but the lookup now finds no row.
    AchievementData::TitleDic.Clear();
    hud->InitHUD(unit->Transform(), "Pine", 0, "Kenji", H::GUILDWORLDNPC);
    EXPECT_FALSE(Shown(hud, "TitleObj"));
    hud->UpdateHudName(hud->Owner(), "");
    EXPECT_EQ(Text(hud, "name"), "<color=#4dd2ff>unknown</color>");
}

}  // namespace
}  // namespace kage
