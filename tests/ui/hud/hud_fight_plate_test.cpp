// The monster and boss plates: name colours, the HP bar with its shields, speech, rank icon and world-war effects.
#include "config/core/text_data.h"
#include "config/world/npc_data.h"
#include "resources/resources_define.h"
#include "ui/hud/hud_boss.h"
#include "ui/hud/hud_fixture.h"
#include "ui/hud/hud_monster.h"
#include "ui/widgets/gui_event_listener.h"
#include "unit/npc/npc_object.h"
#include "unit/registry/link_npc_manager.h"

namespace kage {
namespace {

using H = HUDManager;
// NpcData holds the fixture's row under this id and Npc() gives the same id to each unit, so a
// test changes the monster's config by writing to mRow.
constexpr int64_t kNpcId = 7101;

// A battle NPC whose death the test decides.
class FallingNpc : public NpcObject {
public:
    // Sets the flag alone. Hp keeps the 50 that Npc() gave it, so a fallen unit differs from a
    // living one in nothing but this flag.
    void Fall() { mIsDead = true; }
};

// Sets the stage for one plate at a time: Npc() builds a unit with properties, PlateOf() attaches
// a plate to it, and the static readers look at the parts of that plate by path. Tests change
// properties, the row or the local player and then either step frames or call the plate directly.
class HudFightPlateTest : public HudTest {
protected:
    HudFightPlateTest() {
        // The templates have to be in place before PlateOf() takes a plate. Both kinds get the
        // same tree, so the readers and their paths work for a monster and a boss alike.
        mManager->GetHUD()->mMonsterTemplate = FightTemplate("HUDMOUI");
        mManager->GetHUD()->mBossTemplate = FightTemplate("HUDBossUI");
        mRole->DataObject = MakeShared<GameSceneObj>();
        // The boss test writes this guid into ExcluOtherGUID to make the boss belong to the local
        // player.
        mRole->RGuid = 77;
        mRow = MakeShared<NpcItem>();
        // The dictionary shares the row with mRow, so a test may still edit it after a plate
        // exists.
        NpcData::mNpcDic.Set(kNpcId, mRow);
    }
    ~HudFightPlateTest() override {
        // Both dictionaries are static and outlive the fixture; without clearing, a row or prefix
        // text from one test would be found by the next.
        NpcData::mNpcDic.Clear();
        TextData::mCharacterDic.Clear();
    }

    // Every part the fighting plates look for.
    static Ref<SceneObject> FightTemplate(std::string name) {
        // Shields, speech, emoticon and world-war groups start switched off, so a test that finds
        // one shown knows that the plate switched it on.
        const Ref<SceneObject> root = SceneObject::CreateDormant(std::move(name));
        root->AddComponent<RectTransform>();
        const Ref<SceneObject> label = Child("Name", root);
        label->AddComponent<TextLabel>()->SetRichText(true);
        const Ref<SceneObject> icon = Child("Icon", label);
        icon->AddComponent<Image>();
        icon->AddComponent<GUISpriteName>();
        const Ref<SceneObject> bar = Child("HpBg", root);
        bar->AddComponent<Image>();
        const Ref<SceneObject> hp = Child("Hp", bar);
        hp->AddComponent<Image>()->SetType(ImageType::Filled);
        hp->AddComponent<GUISpriteName>();
        for (const char* shield : {"Shield1", "Shield2"})
            Child(shield, bar)->AddComponent<Image>()->Object()->SetActive(false);
        const Ref<SceneObject> speak = Child("speak", root);
        speak->AddComponent<Image>();
        speak->SetActive(false);
        Child("speakContent", speak)->AddComponent<InlineText>();
        const Ref<SceneObject> emoticon = Child("emoticon", root);
        emoticon->SetActive(false);
        Child("smile", emoticon)->SetActive(false);
        const Ref<SceneObject> war = Child("WarUnit", root);
        war->AddComponent<Canvas>();
        for (const char* group : {"Seal", "Charge"}) {
            const Ref<SceneObject> unit = Child(group, war);
            unit->SetActive(false);
            // The child names are built from the group: "Seal" gives SealBg, which takes the tap,
            // and SealImage, whose fill shows the progress.
            Child(std::string(group) + "Bg", unit)->AddComponent<Image>();
            Child(std::string(group) + "Image", unit)->AddComponent<Image>()->SetType(ImageType::Filled);
        }
        return root;
    }

    // Places the unit 3 ahead unless told otherwise; the speech test passes 30 to start out of
    // range. DataObject must be assigned before SetHp(), which writes through it. Each unit starts
    // at 50 of 100 Hp.
    template <class Unit = NpcObject>
    Ref<Unit> Npc(float ahead = 3) {
        const Ref<SceneTransform> holder = Owner(ahead);
        const Ref<Unit> npc = holder->Object()->AddComponent<Unit>();
        npc->SetTransform(holder);
        npc->DataObject = MakeShared<GameSceneObj>();
        npc->SetConfigId(kNpcId);
        SetHp(npc, 50, 100);
        return npc;
    }

    // Changes the unit's properties only. A plate shows the new values after its next frame
    // refresh or a direct call such as UpdateShield().
    static void SetHp(Ref<IUnitObject> unit, int64_t hp, int64_t maxHp) {
        unit->DataObject->UpdateProperty("Hp", Var(VarType::Int64, hp));
        unit->DataObject->UpdateProperty("MaxHp", Var(VarType::Int64, maxHp));
    }

    // The plate class and the HUD type are separate arguments and must agree: a boss needs both
    // HUDBoss and BOSSHUD. The plate is initialised before it is added to the manager, and its
    // name is already built when this returns, so tests read it without a step.
    template <class Plate = HUDMonster>
    Ref<Plate> PlateOf(Ref<IUnitObject> unit, std::string name, H::HUDType type = H::MONSTER) {
        const Ref<Plate> hud = Take(type).As<Plate>();
        hud->InitHUD(unit->Transform(), std::move(name), 100, 100, type);
        mManager->AddHud(hud);
        return hud;
    }

    static Ref<SceneObject> Part(Ref<HUD> hud, std::string_view path) { return hud->Transform()->Find(path)->Object(); }
    static std::string NameText(Ref<HUD> hud) { return Part(hud, "Name")->GetComponent<TextLabel>()->Text(); }
    static float Fill(Ref<HUD> hud, std::string_view path) {
        return Part(hud, path)->GetComponent<Image>()->FillAmount();
    }
    // Reads the part's own switch, so a part can count as shown while its parent is off.
    static bool Shown(Ref<HUD> hud, std::string_view path) { return Part(hud, path)->ActiveSelf(); }
    static std::string BarSprite(Ref<HUD> hud) {
        return Part(hud, "HpBg/Hp")->GetComponent<GUISpriteName>()->SpriteName();
    }

    Shared<NpcItem> mRow;
};

// The left overlay is used while hp plus shield fits into the maximum, and fills to their sum: 50
// + 50 of 100 gives 1. Past that, 50 + 51, the right overlay takes over and fills by the shield
// alone, 51 / 100 = 0.51. Hp above the maximum, 150 of 100, still fills the bar to 1.
TEST_F(HudFightPlateTest, TheShieldOverlaysTheBarFromEitherEnd) {
    const Ref<NpcObject> npc = Npc();
    const Ref<HUDMonster> hud = PlateOf(npc, "Wolf");
    struct Case {
        int64_t hp, maxHp;
        int shield;
        float fill;
        bool left, right;
        float shieldFill;
    };
    const Case cases[] = {
        {50, 100, 0, 0.5f, false, false, 0},
        {50, 100, 50, 0.5f, true, false, 1},      // up to a full bar, from the left
        {50, 100, 51, 0.5f, false, true, 0.51f},  // one point more: from the right, the fill unchanged
        {150, 100, 10, 1, false, true, 0.1f},
        {0, 0, 30, 0, false, false, 0},  // before the properties arrive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shield);
        SetHp(npc, c.hp, c.maxHp);
        // The rows share one plate, so the shield of the row before is taken away first.
        hud->UpdateShield(0);
        hud->UpdateShield(c.shield);
        EXPECT_NEAR(Fill(hud, "HpBg/Hp"), c.fill, 1e-6f);
        EXPECT_EQ(Shown(hud, "HpBg/Shield1"), c.left);
        EXPECT_EQ(Shown(hud, "HpBg/Shield2"), c.right);
        // Fill is checked for the shown overlay only; what a hidden one holds does not matter.
        if (c.left) {
            EXPECT_NEAR(Fill(hud, "HpBg/Shield1"), c.shieldFill, 1e-6f);
        }
        if (c.right) {
            EXPECT_NEAR(Fill(hud, "HpBg/Shield2"), c.shieldFill, 1e-6f);
        }
    }
    // The per-frame refresh follows the properties, and an empty total fills nothing.
    SetHp(npc, 30, 60);
    Step();
    EXPECT_NEAR(Fill(hud, "HpBg/Hp"), 0.5f, 1e-6f);
    // 30 of 0 would be a division by zero, so the expected fill is exactly 0.
    SetHp(npc, 30, 0);
    Step();
    EXPECT_EQ(Fill(hud, "HpBg/Hp"), 0);
}

// A NameColor property wins over Initiative; without one, 1 gives the red and 0 the yellow. The
// colour b2dd93 also takes away the HP bar, while another custom colour such as 22aaff leaves it.
TEST_F(HudFightPlateTest, TheNameSaysWhetherTheMonsterMayBeAttacked) {
    struct Case {
        int initiative;
        std::string nameColor;
        std::string text;
        bool bar;
    };
    const Case cases[] = {
        {1, "", "<color=#ff444c>Wolf</color>", true},
        {0, "", "<color=#ffd71c>Wolf</color>", true},
        {1, "22aaff", "<color=#22aaff>Wolf</color>", true},
        {0, "b2dd93", "<color=#b2dd93>Wolf</color>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Ref<NpcObject> npc = Npc();
        npc->DataObject->UpdateProperty("Initiative", Var(VarType::Int, c.initiative));
        npc->DataObject->UpdateProperty("NameColor", Var(VarType::String, c.nameColor));
        const Ref<HUDMonster> hud = PlateOf(npc, "Wolf");
        EXPECT_EQ(NameText(hud), c.text);
        EXPECT_EQ(BarSprite(hud), "xuetiao_guai");
        // The text is already coloured when the plate is built; this call is what the bar check
        // depends on.
        hud->ChangeNameColorByProperty();
        EXPECT_EQ(Shown(hud, "HpBg"), c.bar);
        Free(hud);
    }
    // The bar that the colour hid comes back with the next visibility pass of a monster.
    const Ref<NpcObject> npc = Npc();
    npc->DataObject->UpdateProperty("NameColor", Var(VarType::String, "b2dd93"));
    const Ref<HUDMonster> hud = PlateOf(npc, "Wolf");
    hud->ChangeNameColorByProperty();
    // Steps on to a frame on which the visibility pass runs. The pass shows the bar again although
    // NameColor has not changed, unlike on the boss plate.
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_TRUE(Shown(hud, "HpBg"));

    // An empty name is replaced by a placeholder, still wrapped in the unit's colour.
    hud->UpdateHudName(hud->Owner(), "");
    EXPECT_EQ(NameText(hud), "<color=#b2dd93>unknown</color>") << "rebuilt at once for a new name";
    // The new script shows in the text once UpdateHudName() rebuilds it. The colour tags stay
    // around the empty name.
    npc->SetScript("TrapNpc");
    hud->UpdateHudName(hud->Owner(), "Spikes");
    EXPECT_EQ(NameText(hud), "<color=#b2dd93></color>") << "a trap shows no name";
}

// The coloured name goes into the prefix text at {0}. The braces inside the name must come out
// unchanged, which would fail if the finished text were formatted a second time. Row and prefix
// text are set before the plate is built, because its name is read right away.
TEST_F(HudFightPlateTest, ThePrefixFormatTakesTheNameLiterally) {
    mRow->NamePrefix = "prefix_chief";
    TextData::mCharacterDic.Set("prefix_chief", "Chief {0}");
    const Ref<NpcObject> npc = Npc();
    const Ref<HUDMonster> hud = PlateOf(npc, "Wolf {0} {1}");
    EXPECT_EQ(NameText(hud), "Chief <color=#ffd71c>Wolf {0} {1}</color>") << "no red for a prefixed monster";
}

TEST_F(HudFightPlateTest, TheRankIconFollowsTheNpcRow) {
    struct Case {
        uint8_t taplogo;
        bool shown;
        std::string sprite;
    };
    const Ref<HUDMonster> hud = PlateOf(Npc(), "Wolf");
    // The rows run on one plate and their order counts: after 2 has set "boss", the value 0 hides
    // the icon and the sprite name still reads "boss".
    for (const Case& c :
         {Case{1, true, "jingying"}, Case{2, true, "boss"}, Case{0, false, "boss"}, Case{3, true, "boss"}}) {
        mRow->Taplogo = c.taplogo;
        hud->UpdateIconIndicate();
        EXPECT_EQ(Shown(hud, "Name/Icon"), c.shown) << int{c.taplogo};
        EXPECT_EQ(Part(hud, "Name/Icon")->GetComponent<GUISpriteName>()->SpriteName(), c.sprite);
    }
}

TEST_F(HudFightPlateTest, AHiddenBarStaysHiddenThroughVisibilityPasses) {
    const Ref<HUDMonster> hud = PlateOf(Npc(), "Wolf");
    // Hiding through this call is remembered by the plate, whereas a monster bar hidden by name
    // colour returns with the next pass. Showing it again below takes effect without a pass.
    hud->SetBloodBarVisible(false);
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_TRUE(Shown(hud, "Name"));
    EXPECT_FALSE(Shown(hud, "HpBg"));
    hud->SetBloodBarVisible(true);
    EXPECT_TRUE(Shown(hud, "HpBg"));
}

TEST_F(HudFightPlateTest, SpeechAskedOutOfRangeShowsWhenTheMonsterComesNear) {
    const Ref<NpcObject> npc = Npc(30);
    const Ref<HUDMonster> hud = PlateOf(npc, "Wolf");
    // Lets a visibility pass find the monster too far away before the speech is asked for. The
    // request is kept, and the pass after the move to distance 3 opens the bubble without a second
    // call.
    StepToMultiple(HUD::kViewTestFrames);
    hud->ShowSpeakUI(true, "Grr");
    EXPECT_FALSE(Shown(hud, "speak"));
    npc->Transform()->SetPosition({0, 0, 3});
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_TRUE(Shown(hud, "speak"));
    EXPECT_GE(RectTransform::Of(Part(hud, "speak")->Transform())->SizeDelta().y, 90);
    hud->ShowSpeakUI(false, "");
    EXPECT_FALSE(Shown(hud, "speak"));
}

TEST_F(HudFightPlateTest, TheBossIsFriendlyToItsOwnPlayerAndKeepsAHiddenBar) {
    const Ref<NpcObject> npc = Npc();
    // 77 is the local player's guid, so the boss gets the friendly yellow name and the bar sprite
    // xuetiao_zhu02. With 5 below, the guid no longer matches and the sprite changes to
    // xuetiao_zhu01.
    npc->DataObject->UpdateProperty("ExcluOtherGUID", Var(VarType::Int64, int64_t{77}));
    const Ref<HUDBoss> boss = PlateOf<HUDBoss>(npc, "Ogre", H::BOSSHUD);
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_TRUE(Shown(boss, "Name"));
    EXPECT_EQ(NameText(boss), "<color=#ffd71c>Ogre</color>");
    EXPECT_EQ(BarSprite(boss), "xuetiao_zhu02");

    npc->DataObject->UpdateProperty("ExcluOtherGUID", Var(VarType::Int64, int64_t{5}));
    npc->DataObject->UpdateProperty("NameColor", Var(VarType::String, "b2dd93"));
    // One pass picks up both changed properties. The second pass further down proves that the bar
    // stays hidden, where a monster's would come back.
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_EQ(BarSprite(boss), "xuetiao_zhu01") << "the look follows within five frames";
    EXPECT_FALSE(Shown(boss, "HpBg")) << "the colour is applied after the bar was shown";
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_FALSE(Shown(boss, "HpBg"));
    // The cast yields an empty reference because HUDBoss does not derive from HUDMonster.
    EXPECT_FALSE(Ref<HUD>(boss).As<HUDMonster>()) << "monster-only calls pass the boss by";
}

TEST_F(HudFightPlateTest, AWorldEffectLoadsOnceAndIsDroppedAfterRelease) {
    // Seal and charge effects load from this same path, so the load counts below tell requests
    // apart, not files.
    const std::string path = ResourcesDefine::mUIEffectPath + std::string(HUDFightPlate::kWorldEffectName);
    const Ref<SceneObject> effect = SceneObject::CreateDormant("Effect");
    const Ref<HUDMonster> hud = PlateOf(Npc(), "Cannon");
    hud->SetWorldEffect(nullptr, true, HUDFightPlate::kSealEffect);
    hud->SetWorldEffect(nullptr, true, HUDFightPlate::kSealEffect);
    EXPECT_EQ(mLoads->mInterfaceLoads, 1) << "a second call waits for the first load";
    mLoads->Deliver(path, effect);
    ASSERT_TRUE(hud->SealEffect());
    EXPECT_EQ(hud->SealEffect()->Transform()->Parent(), Part(hud, "WarUnit/Seal")->Transform());

    // A load for the former owner arrives after the plate went back to the pool.
    hud->SetWorldEffect(nullptr, true, HUDFightPlate::kChargeEffect);
    Free(hud);
    EXPECT_FALSE(hud->SealEffect()) << "the seal effect goes with the owner";
    mLoads->Deliver(path, effect);
    EXPECT_FALSE(hud->ChargeEffect());
    hud->SetWorldEffect(nullptr, true, HUDFightPlate::kChargeEffect);
    EXPECT_EQ(mLoads->mInterfaceLoads, 3) << "the next owner loads again";
}

TEST_F(HudFightPlateTest, APlateTakenAgainBeforeThereIsALocalPlayerShowsNoFormerName) {
    const Ref<HUDMonster> wolf = PlateOf(Npc(), "Wolf");
    ASSERT_EQ(NameText(wolf), "<color=#ffd71c>Wolf</color>");
    // The pool hands the same object out again, as the ASSERT_EQ below confirms, so a text left
    // from the wolf would be visible. With no local player the name must read empty, not "Wolf".
    Free(wolf);
    mUnits->mRoleObject = nullptr;
    const Ref<HUDMonster> bear = PlateOf(Npc(), "Bear");
    ASSERT_EQ(bear, wolf);
    EXPECT_EQ(NameText(bear), "");
}

TEST_F(HudFightPlateTest, ARiddenCarrierNamesItsRiderOnce) {
    const Ref<NpcObject> carrier = Npc();
    const Ref<IUnitObject> rider = Unit(3);
    rider->Name = "Aki";
    carrier->linkObj = MakeShared<LinkNpcManager>();
    // The plate finds the rider through the carrier's link object.
    carrier->linkObj->Settarget(rider);
    const Ref<HUDMonster> hud = PlateOf(carrier, "Boat");
    // Switches the rider's name on; the text changes with the rebuild in UpdateTextColor(). "Boat"
    // becomes "Boat(Aki)", while "Boat of Aki" already contains "Aki" and gets no suffix.
    hud->CarrierName(true);
    hud->UpdateTextColor();
    EXPECT_EQ(NameText(hud), "<color=#ffd71c>Boat(Aki)</color>");
    hud->UpdateHudName(hud->Owner(), "Boat of Aki");
    EXPECT_EQ(NameText(hud), "<color=#ffd71c>Boat of Aki</color>") << "a name that holds the rider's stays as it is";
    hud->CarrierName(false);
    hud->UpdateHudName(hud->Owner(), "Boat");
    EXPECT_EQ(NameText(hud), "<color=#ffd71c>Boat</color>");
}

// A seal shows for squad 3, on a battle NPC or cannon of the other camp, with a seal type in the
// row and no seal yet. Type 2 also asks for the unit to be dead. Each refused row differs from the
// first in a single value, so a failure points to one condition.
TEST_F(HudFightPlateTest, WorldWarButtonsShowForWhoMaySealOrChargeAndRaiseTheirEvents) {
    constexpr int kOurs = 1;
    constexpr int kTheirs = 2;
    constexpr int kSealSquad = 3;
    struct Case {
        const char* what;
        int squad;
        std::string script;
        int camp;
        int sealType;
        int sealStatus;
        bool dead;
        bool seal;
    };
    const Case cases[] = {
        {"an enemy battle NPC", kSealSquad, "WorldWarBattleNpc", kTheirs, 1, 0, false, true},
        {"an enemy cannon", kSealSquad, "WorldWarCannon", kTheirs, 1, 0, false, true},
        {"another squad", 2, "WorldWarBattleNpc", kTheirs, 1, 0, false, false},
        {"another script", kSealSquad, "Guard", kTheirs, 1, 0, false, false},
        {"our own side", kSealSquad, "WorldWarBattleNpc", kOurs, 1, 0, false, false},
        {"no seal in the row", kSealSquad, "WorldWarBattleNpc", kTheirs, 0, 0, false, false},
        {"already sealed", kSealSquad, "WorldWarBattleNpc", kTheirs, 1, 1, false, false},
        {"sealed once dead, alive", kSealSquad, "WorldWarBattleNpc", kTheirs, 2, 0, false, false},
        {"sealed once dead, dead", kSealSquad, "WorldWarBattleNpc", kTheirs, 2, 0, true, true},
    };
    mRole->mWorldWarCamp = kOurs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Squad, row, script, camp and death are all set before PlateOf(), since the button is
        // checked right after the plate is built, without a step.
        mRole->mWorldWarTeamStatus = c.squad;
        mRow->WarSealType = c.sealType;
        const Ref<FallingNpc> npc = Npc<FallingNpc>();
        npc->SetScript(c.script);
        npc->mWorldWarCamp = c.camp;
        npc->DataObject->UpdateProperty("WorldWarSealStatus", Var(VarType::Int, c.sealStatus));
        if (c.dead) npc->Fall();
        const Ref<HUDMonster> hud = PlateOf(npc, "Tower");
        EXPECT_EQ(hud->GetSealStatus(), c.seal);
        EXPECT_EQ(Shown(hud, "WarUnit/Seal"), c.seal);
        Free(hud);
    }

    // A shown seal keeps its fill through later passes; its rate sets it.
    mRole->mWorldWarTeamStatus = kSealSquad;
    // Type 2 keeps the seal hidden while the unit lives. After Fall(), the next
    // ShowChildrenStatus(true) shows it and takes the first fill from the properties: 4 of 10
    // points is 0.4.
    mRow->WarSealType = 2;
    mRow->WarSealMaxNum = 10;
    const Ref<FallingNpc> npc = Npc<FallingNpc>();
    npc->SetScript("WorldWarBattleNpc");
    npc->mWorldWarCamp = kTheirs;
    npc->DataObject->UpdateProperty("WorldWarSealPoints", Var(VarType::Int64, int64_t{4}));
    const Ref<HUDMonster> hud = PlateOf(npc, "Tower");
    EXPECT_FALSE(Shown(hud, "WarUnit/Seal"));
    npc->Fall();
    hud->ShowChildrenStatus(true);
    EXPECT_TRUE(Shown(hud, "WarUnit/Seal"));
    EXPECT_NEAR(Fill(hud, "WarUnit/Seal/SealImage"), 0.4f, 1e-6f);
    // The new points do not move a seal that is already shown; the fill stays at 0.4 until
    // SetSealRate(8, 10) makes it 0.8.
    npc->DataObject->UpdateProperty("WorldWarSealPoints", Var(VarType::Int64, int64_t{8}));
    hud->ShowChildrenStatus(true);
    EXPECT_NEAR(Fill(hud, "WarUnit/Seal/SealImage"), 0.4f, 1e-6f);
    hud->SetSealRate(8, 10);
    EXPECT_NEAR(Fill(hud, "WarUnit/Seal/SealImage"), 0.8f, 1e-6f);
    hud->ShowChildrenStatus(false);
    EXPECT_FALSE(Shown(hud, "WarUnit/Seal"));

    // Our own cannon may be charged until it is.
    const Ref<NpcObject> cannon = Npc();
    // The squad set above still applies here. The camp is now the player's own, the reverse of
    // what a seal needs.
    cannon->SetScript("WorldWarCannon");
    cannon->mWorldWarCamp = kOurs;
    const Ref<HUDMonster> charge = PlateOf(cannon, "Cannon");
    EXPECT_TRUE(Shown(charge, "WarUnit/Charge"));
    cannon->mChargeStatus = true;
    EXPECT_FALSE(charge->GetChargeStatus());
    // Reset first, so that the refusal below comes from the camp alone.
    cannon->mChargeStatus = false;
    cannon->mWorldWarCamp = kTheirs;
    EXPECT_FALSE(charge->GetChargeStatus());

    // A tap tells the battle which unit was tapped.
    const auto sealed = RecordEvents(ClientEventDefine::QueltoBattleSealNpc);
    const auto charged = RecordEvents(ClientEventDefine::QueltoBattleChargeNpc);
    for (const char* button : {"WarUnit/Seal/SealBg", "WarUnit/Charge/ChargeBg"}) {
        const Ref<SceneObject> tapped = Part(hud, button);
        // Calls the click handler directly, so it does not matter that the seal was hidden above.
        // Both buttons belong to the tower's plate, not the cannon's, which is why both events
        // must carry npc.
        GUIEventListener::Get(tapped)->onClick(tapped);
    }
    ASSERT_EQ(sealed->Count(), 1);
    ASSERT_EQ(charged->Count(), 1);
    EXPECT_EQ((*sealed)[0].As<Ref<IUnitObject>>(), Ref<IUnitObject>(npc));
    EXPECT_EQ((*charged)[0].As<Ref<IUnitObject>>(), Ref<IUnitObject>(npc));
}

}  // namespace
}  // namespace kage
