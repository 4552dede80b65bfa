/*
 * Runs NPC name plates through their life: taken from the pool, bound to a unit, registered with
 * the manager, and handed back. Changes to text, colour and emoticon are checked straight after
 * the call, while whatever depends on distance is checked only after stepping to the next view
 * test frame. The config tables are static and shared between tests, so a test that fills one
 * clears it at its end. The last two tests put units in line with the camera and compare where
 * their plates come to stand.
 */
#include "ui/hud/hud_npc.h"

#include "config/core/text_data.h"
#include "config/world/npc_data.h"
#include "ui/hud/hud_fixture.h"

namespace kage {
namespace {

using H = HUDManager;

class HudNpcTest : public HudTest {
protected:
    // The pool needs the template before the first NPC plate is taken.
    HudNpcTest() { mManager->GetHUD()->mNpcTemplate = NpcTemplate(); }

    // Follows the order a plate needs: take it from the pool, bind it to its unit, then register
    // it with the manager so that stepping frames updates it.
    Ref<HUDNpc> Plate(Ref<IUnitObject> unit, std::string name, int quality) {
        const Ref<HUDNpc> hud = Take(H::NPC).As<HUDNpc>();
        hud->InitHUD(unit->Transform(), std::move(name), quality, H::NPC);
        mManager->AddHud(hud);
        return hud;
    }

    // Returns the label's raw text, colour tags included. `part` is a path below the plate and
    // must exist there.
    static std::string Text(Ref<HUD> hud, std::string_view part) {
        return hud->Transform()->Find(part)->Object()->GetComponent<TextLabel>()->Text();
    }
    static Ref<SceneObject> Part(Ref<HUD> hud, std::string_view part) { return hud->Transform()->Find(part)->Object(); }
};

// Categories 1 to 3 each have a colour; 0 and -1 leave the label empty rather than showing the
// name uncoloured.
TEST_F(HudNpcTest, TheNameIsColouredByItsCategory) {
    struct Case {
        int quality;
        std::string text;
    };
    for (const Case& c : {Case{1, "<color=#aafa4b>Ann</color>"}, Case{2, "<color=#54de7b>Ann</color>"},
                          Case{3, "<color=#ff0000>Ann</color>"}, Case{0, ""}, Case{-1, ""}}) {
        const Ref<HUDNpc> hud = Plate(Unit(3), "Ann", c.quality);
        EXPECT_EQ(Text(hud, "Name"), c.text) << c.quality;
        // Returning the plate lets the next case go through the pool, so text left over from the
        // case before would show up in the empty ones.
        Free(hud);
    }
    const Ref<HUDNpc> hud = Plate(Unit(3), "Ann", 2);
    // An empty name turns into "unknown" but keeps the colour of category 2. The recolouring after
    // it works on that replaced name, not on "Ann".
    hud->UpdateHudName(hud->Owner(), "");
    EXPECT_EQ(Text(hud, "Name"), "<color=#54de7b>unknown</color>");
    hud->ChangeNameColor(3);
    EXPECT_EQ(Text(hud, "Name"), "<color=#ff0000>unknown</color>");
}

TEST_F(HudNpcTest, TheIconShowsItsTaskFlagAndShrinksWithTheCameraDistance) {
    // Made before the first scene set the distances, as the preloaded plates are.
    mManager->FuncIconDistance = -1;
    // The plate is created while the icon distance is still -1. It comes back from the pool later,
    // and must then go by the distance of 20 set afterwards and not by the one it was born with.
    mManager->NpcNameDistance = 12;
    const Ref<HUD> early = Take(H::NPC);
    Free(early);
    EXPECT_EQ(early->cameraDistance, 12) << "an NPC plate keeps the NPC name distance";
    mManager->FuncIconDistance = 20;

    const Ref<IUnitObject> unit = Unit(15);
    const Ref<HUDNpc> hud = Plate(unit, "Ann", 1);
    // The rest of the test means something only if the pool hands back the very plate that was
    // made early.
    ASSERT_EQ(hud, early);
    const Ref<SceneObject> icon = Part(hud, "taskIcon");
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_FALSE(icon->ActiveSelf()) << "no task flag";

    mManager->CameraDistance = 100;
    mManager->FuncIconDistance = 20;
    hud->UpdateHudTaskFlag(hud->Owner(), "quest_accept");
    StepToMultiple(HUD::kViewTestFrames);
    ASSERT_TRUE(icon->ActiveSelf());
    EXPECT_EQ(icon->GetComponent<GUISpriteName>()->SpriteName(), "quest_accept");
    // With an icon distance of 20 the scale is 0.5 at 15 m, 1 at 1 m and 0.7 at 8 m. The scale
    // follows at the view test, hence a StepToMultiple after each move.
    EXPECT_NEAR(icon->Transform()->LocalScale().x, 0.5f, 1e-5f) << "at three quarters of the icon distance";

    unit->Transform()->SetPosition({0, 0, 1});
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_NEAR(icon->Transform()->LocalScale().x, 1, 1e-5f);

    unit->Transform()->SetPosition({0, 0, 8});
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_NEAR(icon->Transform()->LocalScale().x, 0.7f, 1e-5f);

    // Beyond the name distance the whole plate hides, and the icon by its scale.
    mManager->CameraDistance = 5;
    // The unit still stands at 8 m, past the new limit of 5 but well inside the icon's own 20, so
    // it is the plate's range that takes the icon away. The icon is hidden by a zero scale, which
    // is why its scale is read here and not its active flag.
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_FALSE(Part(hud, "Name")->ActiveSelf());
    EXPECT_EQ(icon->Transform()->LocalScale(), Vector3::Zero());
}

// Showing speech sets the text and the bubble's size at once but leaves the bubble inactive until
// the next view test. Hiding takes effect immediately and also clears the text.
TEST_F(HudNpcTest, SpeechWaitsForTheRangeTestAndSizesItsBubble) {
    const Ref<HUDNpc> hud = Plate(Unit(3), "Ann", 1);
    const Ref<SceneObject> speak = Part(hud, "speak");
    EXPECT_FALSE(speak->ActiveSelf());
    hud->ShowSpeakUI(true, "Hi");
    EXPECT_FALSE(speak->ActiveSelf());
    EXPECT_EQ(RectTransform::Of(speak->Transform())->SizeDelta(), (Vector2{140, 76}));
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_TRUE(speak->ActiveSelf());
    // A line of eighty wide letters gives a bubble 200 wide, against 140 for "Hi".
    hud->ShowSpeakUI(true, std::string(80, 'w'));
    EXPECT_EQ(RectTransform::Of(speak->Transform())->SizeDelta().x, 200);
    hud->ShowSpeakUI(false, "");
    EXPECT_FALSE(speak->ActiveSelf());
    EXPECT_EQ(speak->Transform()->Find("speakContent")->Object()->GetComponent<InlineText>()->Text(), "");
}

// Showing a second emoticon switches the first one off. Unlike speech, the group appears without
// waiting for a view test.
TEST_F(HudNpcTest, OneEmoticonShowsAtATime) {
    const Ref<HUDNpc> hud = Plate(Unit(3), "Ann", 1);
    hud->ShowEmoji(true, "smile");
    hud->ShowEmoji(true, "cry");
    const Ref<SceneObject> group = Part(hud, "emoticon");
    EXPECT_TRUE(group->ActiveSelf());
    EXPECT_FALSE(group->Transform()->Find("smile")->Object()->ActiveSelf());
    EXPECT_TRUE(group->Transform()->Find("cry")->Object()->ActiveSelf());
    hud->ShowEmoji(false, "");
    EXPECT_FALSE(group->ActiveSelf());
    EXPECT_FALSE(hud->mEmoticonShow);
}

// The pool may hand this object to another unit, so its flag, name and owner must be gone, and its
// parts back in their starting state: the name on, the icon off.
TEST_F(HudNpcTest, AReturnedPlateComesBackEmpty) {
    const Ref<HUDNpc> hud = Plate(Unit(3), "Ann", 1);
    hud->UpdateHudTaskFlag(hud->Owner(), "quest");
    Free(hud);
    EXPECT_EQ(hud->TaskFlag(), "");
    EXPECT_EQ(Text(hud, "Name"), "");
    EXPECT_TRUE(Part(hud, "Name")->ActiveSelf());
    EXPECT_FALSE(Part(hud, "taskIcon")->ActiveSelf());
    EXPECT_FALSE(hud->Owner());
}

TEST_F(HudNpcTest, AFunctionNpcShowsItsFunctionOverItsNameAndOneNpcAlwaysShowsItsIcon) {
    // The title is found in two lookups: config id 301 leads to the row, and the row's key
    // fn_smith leads to the text "Smith".
    auto row = MakeShared<FunctionNpcItem>();
    row->NpcFunctionName = "fn_smith";
    FuncNpcData::mFunctionNpcDic.Set(301, row);
    TextData::mCharacterDic.Set("fn_smith", "Smith");
    const Ref<IUnitObject> unit = Unit(3);
    unit->SetConfigId(301);
    // Quality 0 gives no coloured name, so only the title and its line break remain until
    // ChangeNameColor adds the second line.
    const Ref<HUDNpc> hud = Plate(unit, "Goro", 0);
    EXPECT_EQ(Text(hud, "Name"), "<color=#ffb43e>Smith</color>\n");
    hud->ChangeNameColor(1);
    EXPECT_EQ(Text(hud, "Name"), "<color=#ffb43e>Smith</color>\n<color=#aafa4b>Goro</color>");

    const Ref<IUnitObject> keeper = Unit(4);
    keeper->SetConfigId(HUDNpc::kAlwaysIconNpc);
    const Ref<HUDNpc> kept = Plate(keeper, "Keeper", 1);
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_TRUE(Part(kept, "taskIcon")->ActiveSelf()) << "without a task flag";
    // Both tables are static, and rows left in them would reach the tests that run afterwards.
    FuncNpcData::mFunctionNpcDic.Clear();
    TextData::mCharacterDic.Clear();
}

TEST_F(HudNpcTest, AFactionBattleFlagShowsItsCaptureGaugeInPlaceOfItsName) {
    struct Case {
        uint8_t warType;
        int camp;
        const char* shown;
        const char* hidden;
        const char* gauge;
        std::string sprite;
        float fill;
    };
    constexpr const char* kFlag = "WarUnit/Flag";
    constexpr const char* kSummon = "WarUnit/Summon";
    // Type 2 shows the Flag frame and type 1 the Summon frame. The fill is the size of the camp
    // value over 1000, whatever its sign: -400 gives 0.4 and 250 gives 0.25. For type 2 the sign
    // picks the sprite.
    const Case cases[] = {
        {2, -400, kFlag, kSummon, "WarUnit/Flag/FlagSprite", "zhaoji_7", 0.4f},
        {2, 250, kFlag, kSummon, "WarUnit/Flag/FlagSprite", "zhaoji_6", 0.25f},
        {1, -1000, kSummon, kFlag, "WarUnit/Summon/SummonSprite", "zhaoji_4", 1},
        {1, 500, kSummon, kFlag, "WarUnit/Summon/SummonSprite", "", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camp);
        auto row = MakeShared<NpcItem>();
        row->WarNpcType = c.warType;
        NpcData::mNpcDic.Set(7001, row);
        const Ref<IUnitObject> flag = Unit(3);
        flag->SetConfigId(7001);
        flag->SetScript("WorldWarFlag");
        // Set before the plate is made, because the gauge is checked right after Plate() with no
        // frame in between.
        flag->DataObject->UpdateProperty("CampValue", Var(VarType::Int, c.camp));
        const Ref<HUDNpc> hud = Plate(flag, "Flag", 1);
        ASSERT_TRUE(Part(hud, "WarUnit")->ActiveSelf());
        EXPECT_TRUE(Part(hud, c.shown)->ActiveSelf());
        EXPECT_FALSE(Part(hud, c.hidden)->ActiveSelf());
        const Ref<SceneObject> sprite = Part(hud, c.gauge);
        EXPECT_EQ(sprite->GetComponent<GUISpriteName>()->SpriteName(), c.sprite);
        EXPECT_NEAR(sprite->GetComponent<Image>()->FillAmount(), c.fill, 1e-6f);

        // Out of range the gauge hides with the plate; back in range it shows again, filled by the camp's size.
        flag->Transform()->SetPosition({0, 0, 30});
        StepToMultiple(HUD::kViewTestFrames);
        EXPECT_FALSE(Part(hud, "WarUnit")->ActiveSelf());
        flag->Transform()->SetPosition({0, 0, 3});
        // The sign flips while the plate is out of range. The fill expected on return is the same
        // as before, since only the magnitude counts.
        flag->DataObject->UpdateProperty("CampValue", Var(VarType::Int, -c.camp));
        StepToMultiple(HUD::kViewTestFrames);
        EXPECT_TRUE(Part(hud, "WarUnit")->ActiveSelf());
        EXPECT_FALSE(Part(hud, "Name")->ActiveSelf());
        EXPECT_NEAR(sprite->GetComponent<Image>()->FillAmount(), c.fill, 1e-6f);
        Free(hud);
        EXPECT_FALSE(Part(hud, "WarUnit")->ActiveSelf());
    }
    // An ordinary NPC row gives no gauge, even under the flag's script.
    NpcData::mNpcDic.Set(7001, MakeShared<NpcItem>());
    // The script name alone is not enough: the row behind the config id must carry a war type as
    // well.
    const Ref<IUnitObject> plain = Unit(3);
    plain->SetConfigId(7001);
    plain->SetScript("WorldWarFlag");
    EXPECT_FALSE(Part(Plate(plain, "Post", 1), "WarUnit")->ActiveSelf());
    NpcData::mNpcDic.Clear();
}

// Units one behind the other as the camera looks put their names on one spot; the farther plate steps up, clear of
// the nearer one, whichever of the two came first, and comes back down over its unit once the crowd has gone.
TEST_F(HudNpcTest, APlateThatWouldCoverANearerOneStandsClearAboveIt) {
    // The farther unit stands a little higher, so that its head meets the nearer one's as the camera sees them.
    const Ref<IUnitObject> far = Unit(7);
    // For a camera at height 0, a point 2 m over each unit's feet falls on the same line of the
    // picture: 2 / 5 and 2.8 / 7 are both 0.4.
    far->Transform()->SetPosition({0, 0.8f, 7});
    const Ref<IUnitObject> near = Unit(5);
    // The farther plate is registered first, so being first must not win it the place.
    const Ref<HUDNpc> farPlate = Plate(far, "Elder Haru", 1);
    const Ref<HUDNpc> nearPlate = Plate(near, "Aiko", 1);
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    const Rect nearBox = nearPlate->ReadableBox();
    const Vector2 nearAt = nearPlate->RTransform()->AnchoredPosition();
    const Vector2 farAt = farPlate->RTransform()->AnchoredPosition();
    ASSERT_GT(nearBox.height, 0);
    // currPos is the plate's place over its unit's head and the anchored position is where it
    // really stands, so equality means that it was not pushed aside.
    EXPECT_EQ(nearAt, nearPlate->currPos) << "the nearer plate stays over its unit's head";
    EXPECT_GE(farAt.y - nearAt.y, nearBox.height) << "the two names still cover each other";

    // Three metres to the side the farther unit is no longer in line with the nearer one, so its
    // plate has to drop back to its own place.
    far->Transform()->SetPosition({3, 0.8f, 7});
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    EXPECT_EQ(farPlate->RTransform()->AnchoredPosition(), farPlate->currPos) << "a plate with room stays up";
}

// Two units that speak one behind the other as the camera looks: the farther plate steps up clear of the nearer
// one's bubble too, so that the two bubbles stack rather than one being drawn over the other.
TEST_F(HudNpcTest, BubblesOfUnitsOneBehindTheOtherStackRatherThanCoverEachOther) {
    const Ref<IUnitObject> far = Unit(7);
    far->Transform()->SetPosition({0, 0.8f, 7});
    const Ref<HUDNpc> farPlate = Plate(far, "Villager Sen", 1);
    const Ref<HUDNpc> nearPlate = Plate(Unit(5), "Kaede", 1);
    farPlate->ShowSpeakUI(true, "Wait for me!");
    nearPlate->ShowSpeakUI(true, "Sen has fallen behind. I should go back for her.");
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    // Each bubble's corners are brought into the units of the common HUD root, because rects in
    // the plates' own spaces could not be compared.
    const auto bubble = [&](const Ref<HUDNpc>& hud) {
        const Ref<RectTransform> part = RectTransform::Of(hud->Transform()->Find("speak"));
        const Rect own = part->LocalRect();
        const Vector3 low = mHudRoot->InverseTransformPoint(part->TransformPoint({own.x, own.y, 0}));
        const Vector3 high = mHudRoot->InverseTransformPoint(part->TransformPoint({own.XMax(), own.YMax(), 0}));
        return Rect::MinMax({low.x, low.y}, {high.x, high.y});
    };
    // Both bubbles must really be on screen, or finding no overlap would prove nothing.
    ASSERT_TRUE(Part(farPlate, "speak")->ActiveInHierarchy());
    ASSERT_TRUE(Part(nearPlate, "speak")->ActiveInHierarchy());
    EXPECT_FALSE(bubble(farPlate).Overlaps(bubble(nearPlate))) << "one bubble is drawn over the other";
    EXPECT_EQ(nearPlate->RTransform()->AnchoredPosition(), nearPlate->currPos) << "the nearer plate moved";
}

}  // namespace
}  // namespace kage
