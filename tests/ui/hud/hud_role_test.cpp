#include "ui/hud/hud_role.h"

#include "config/activity/achievement_data.h"
#include "config/core/text_data.h"
#include "net/transport/var.h"
#include "ui/hud/hud_fixture.h"

namespace kage {
namespace {

using H = HUDManager;

class HudRoleTest : public HudTest {
protected:
    HudRoleTest() { mManager->GetHUD()->mPlayerTemplate = PlayerTemplate(); }

    static Ref<SceneObject> PlayerTemplate() {
        const Ref<SceneObject> root = SceneObject::CreateDormant("HUDUI");
        root->AddComponent<RectTransform>();
        const Ref<SceneObject> frame = Child("Frame", root);
        const Ref<SceneObject> allow = Child("AllowClose", frame);
        const Ref<SceneObject> zudu = Child("Zudu", allow);
        Child("1", zudu), Child("2", zudu);
        const Ref<SceneObject> name = Child("Name", allow);
        name->AddComponent<TextLabel>()->SetRichText(true);
        Child("PKDi", name);
        const Ref<SceneObject> bar = Child("HPbg", allow);
        for (const char* part : {"Hp", "Shield1", "Shield2"}) Child(part, bar)->AddComponent<Image>();
        Child("mp", Child("mpBg", bar))->AddComponent<Image>();
        Child("will", Child("willBg", bar))->AddComponent<Image>();
        Child("PK", allow)->SetActive(false);
        Child("chase", frame)->SetActive(false);
        Child("yongb", frame)->SetActive(false);
        const Ref<SceneObject> title = Child("TitleObj", allow);
        Child("TitleText", title)->AddComponent<TextLabel>();
        Child("TitleImage", title)->AddComponent<Image>();
        const Ref<SceneObject> speak = Child("speak", frame);
        speak->AddComponent<Image>();
        Child("speakContent", speak)->AddComponent<InlineText>();
        return root;
    }

    Ref<HUDRole> Plate(Ref<IUnitObject> unit, H::HUDType kind = H::PLAYER) {
        const Ref<HUDRole> hud = Take(kind).As<HUDRole>();
        hud->InitHUD(unit->Transform(), "Ren", 100, 100, kind);
        return hud;
    }

    static Ref<SceneObject> Part(Ref<HUD> hud, std::string_view path) { return hud->Transform()->Find(path)->Object(); }
    static float Fill(Ref<HUD> hud, std::string_view path) {
        return Part(hud, path)->GetComponent<Image>()->FillAmount();
    }

    static void SetHp(Ref<IUnitObject> unit, int64_t hp, int64_t max) {
        unit->DataObject->UpdateProperty("Hp", Var(VarType::Int64, hp));
        unit->DataObject->UpdateProperty("MaxHp", Var(VarType::Int64, max));
    }
};

TEST_F(HudRoleTest, TheNameTakesTheColourOfTheKind) {
    struct Case {
        H::HUDType kind;
        std::string text;
        bool bar;
    };
    for (const Case& c : {Case{H::ROLE, "<color=#4dd2ff><size=20>Ren</size></color>", true},
                          Case{H::ENEMY_PLAYER, "<color=#ff444c><size=20>Ren</size></color>", true},
                          Case{H::TEAM_PLAYER, "<color=#4bfa6c><size=20>Ren</size></color>", true},
                          Case{H::PLAYER, "<color=#90e3e8><size=20>Ren</size></color>", false}}) {
        const Ref<HUDRole> hud = Plate(Unit(3), c.kind);
        EXPECT_EQ(Part(hud, "Frame/AllowClose/Name")->GetComponent<TextLabel>()->Text(), c.text) << c.kind;
        EXPECT_EQ(Part(hud, "Frame/AllowClose/HPbg")->ActiveSelf(), c.bar) << c.kind;
        Free(hud);
    }
}

TEST_F(HudRoleTest, ShieldsOverlayTheBarAndEmptyMaximaFillNothing) {
    const Ref<IUnitObject> unit = Unit(3);
    const Ref<HUDRole> hud = Plate(unit);
    SetHp(unit, 900, 1000);
    hud->UpdateHp(0);
    hud->UpdateShield(300);
    EXPECT_FALSE(Part(hud, "Frame/AllowClose/HPbg/Shield1")->ActiveSelf());
    EXPECT_NEAR(Fill(hud, "Frame/AllowClose/HPbg/Shield2"), 0.3f, 1e-6f);
    EXPECT_NEAR(Fill(hud, "Frame/AllowClose/HPbg/Hp"), 0.9f, 1e-6f);
    SetHp(unit, 500, 1000);
    hud->UpdateShield(50);
    EXPECT_NEAR(Fill(hud, "Frame/AllowClose/HPbg/Hp"), 0.5f, 1e-6f);
    EXPECT_NEAR(Fill(hud, "Frame/AllowClose/HPbg/Shield1"), 0.55f, 1e-6f);

    SetHp(unit, 500, 0);
    hud->UpdateHp(0);
    EXPECT_EQ(Fill(hud, "Frame/AllowClose/HPbg/Hp"), 0);
    hud->InitHUD(unit->Transform(), "Ren", 10, 0, H::ROLE);
    EXPECT_EQ(Fill(hud, "Frame/AllowClose/HPbg/Hp"), 0);
    hud->UpdateMp(5, 0);
    EXPECT_EQ(Fill(hud, "Frame/AllowClose/HPbg/mpBg/mp"), 0);
}

TEST_F(HudRoleTest, AReturnedPlateForgetsItsChaseMarkAndShowsItsName) {
    const Ref<HUDRole> hud = Plate(Unit(3));
    hud->ShowChase(true);
    Part(hud, "Frame/AllowClose")->SetActive(false);
    hud->IsLeader(true, 2);
    Free(hud);
    EXPECT_FALSE(Part(hud, "Frame/chase")->ActiveSelf());
    EXPECT_TRUE(Part(hud, "Frame/AllowClose")->ActiveSelf());
    EXPECT_FALSE(hud->Leader);
    EXPECT_FALSE(Part(hud, "Frame/AllowClose/Zudu")->ActiveSelf());
}

TEST_F(HudRoleTest, APlayerFromTheLocalServerLosesItsSuffixOnAFightServer) {
    struct Case {
        std::string name;
        std::string shown;
    };
    for (const Case& c :
         {Case{"Ren(S12)", "Ren"}, Case{"Ren(S07)", "Ren(S07)"}, Case{"(S12)", "(S12)"}, Case{"Ren", "Ren"}}) {
        EXPECT_EQ(HUDRole::SetFightServerName(c.name, H::PLAYER, "Kai(S12)", true), c.shown) << c.name;
    }
    EXPECT_EQ(HUDRole::SetFightServerName("Ren(S12)", H::PLAYER, "Kai(S12)", false), "Ren(S12)");
    EXPECT_EQ(HUDRole::SetFightServerName("Ren(S12)", H::NPC, "Kai(S12)", true), "Ren(S12)");

    const auto evil = [](int value) {
        auto object = MakeShared<GameSceneObj>();
        object->UpdateProperty("EvilValue", Var(VarType::Int, value));
        return HUDRole::GetEvilType(object);
    };
    EXPECT_EQ(evil(0), 1);
    EXPECT_EQ(evil(59), 2);
    EXPECT_EQ(evil(60), 3);
}

TEST_F(HudRoleTest, ARepeatedEmojiTipsOncePerEventHoweverManyPlatesHearIt) {
    mRole->RGuid = 42;
    const Shared<List<Any>> tips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    List<Ref<HUDRole>> plates;
    for (int i = 0; i < 3; ++i) plates.Add(Plate(Unit(3 + i)));
    const auto send = [&](bool repeat) {
        const auto items =
            MakeShared<List<Any>>(List<Any>{Any(int64_t{42}), Any(uint8_t{0}), Any("smile"), Any(repeat)});
        mEvents->DispatchEvent(ClientEventDefine::SendMiniEmoji, items);
    };
    send(true);
    EXPECT_TRUE(tips->IsEmpty());
    EXPECT_TRUE(plates[2]->mEmojiShow);
    Step();
    send(false);
    EXPECT_EQ(tips->Count(), 1);
}

TEST_F(HudRoleTest, BubblesTakeTheirSizeFromTheirText) {
    const Ref<HUDRole> hud = Plate(Unit(3));
    const Ref<RectTransform> speak = RectTransform::Of(hud->Transform()->Find("Frame/speak"));
    hud->ShowSpeakUI(true, "Hi");
    EXPECT_EQ(speak->SizeDelta().x, 200);
    hud->CurrentSpeakUI("");
    EXPECT_EQ(speak->SizeDelta(), (Vector2{20, 90}));
    EXPECT_TRUE(speak->Object()->ActiveSelf());
    StepToMultiple(HUDRole::kSpeechFrames);
    EXPECT_FALSE(speak->Object()->ActiveSelf());
}

TEST_F(HudRoleTest, ATitleNamesItsStudentAndANumberBeyondTheNamesNamesNobody) {
    auto row = MakeShared<TitleItem>();
    row->ID = 9;
    row->Name = "title_master";
    row->Subtype = 1;
    row->Color = 2;
    row->HaveStudents = 2;
    AchievementData::TitleDic.Set(9, row);
    TextData::mCharacterDic.Set("title_master", "Master of {0}");
    TextData::mTextDic.Set("UI_Title_007", "<color=#{0}>{1}</color>");
    TextData::mTextDic.Set("Title_color_2", "ffcc00");

    const Ref<IUnitObject> unit = Unit(3);
    unit->DataObject->UpdateProperty("DisplayRoleTitle", Var(VarType::Int64, int64_t{9}));
    unit->DataObject->UpdateProperty("StudentName", Var(VarType::String, std::string("Aki,Mio")));
    const Ref<HUDRole> hud = Plate(unit);
    const auto text = [&] {
        return Part(hud, "Frame/AllowClose/TitleObj/TitleText")->GetComponent<TextLabel>()->Text();
    };
    EXPECT_EQ(text(), "<color=#ffcc00>【 Master of Mio 】</color>");
    row->HaveStudents = 5;
    hud->ChangeTitle();
    EXPECT_EQ(text(), "<color=#ffcc00>【 Master of  】</color>");
    row->HaveStudents = 0;
    hud->ChangeTitle();
    EXPECT_EQ(text(), "<color=#ffcc00>【 Master of  】</color>");

    unit->DataObject->UpdateProperty("DisplayRoleTitle", Var(VarType::Int64, int64_t{10}));
    hud->ChangeTitle();
    EXPECT_FALSE(Part(hud, "Frame/AllowClose/TitleObj")->ActiveSelf());
    AchievementData::TitleDic.Clear();
}

}  // namespace
}  // namespace kage
