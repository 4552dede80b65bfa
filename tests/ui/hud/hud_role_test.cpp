/*
 * Pins down how the plate over a player, team mate, enemy, summon or convoy turns its owner's
 * properties into a name line, bars, badges, a title, bubbles and emoji, and where it stands
 * beside the interface's panels. The fixtures build a plate template by hand and fill static
 * config tables; a test then binds a plate to a unit through InitHUD, changes the unit's data and
 * reads the plate's parts back. Much of what a plate shows changes on an explicit update call or
 * on multiples of its own frame periods, so the order of data, call and step matters throughout.
 */
#include "ui/hud/hud_role.h"

#include <initializer_list>

#include "config/activity/achievement_data.h"
#include "config/activity/activity_data.h"
#include "config/combat/pk_mode_data.h"
#include "config/core/text_data.h"
#include "config/world/un_lock_data.h"
#include "engine/canvas/shadow.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "net/model/game_client.h"
#include "net/model/game_record.h"
#include "net/session/net_manager.h"
#include "net/transport/var.h"
#include "resources/resources_define.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "support/base/log_capture.h"
#include "support/engine/render_fixture.h"
#include "support/game/scene_managers.h"
#include "ui/hud/hud_fixture.h"
#include "ui/hud/plate_pixels_fixture.h"
#include "ui/widgets/gui_event_listener.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_sprite_animation.h"
#include "ui/widgets/inline_manager.h"
#include "unit/base/visual_object_manager.h"
#include "unit/npc/player_object.h"

namespace kage {
namespace {

using H = HUDManager;

// The one scene ID listed in AttackScene. Entering it lets the PK display decide how a player
// looks, while in scene 0 players stay peaceful whatever the display says.
constexpr int kAttackScene = 5;

// Binds plates to units without rendering anything, and reads the result from the parts' text,
// sprite names, fill amounts, scales and active flags.
class HudRoleTest : public HudTest {
protected:
    HudRoleTest() {
        mManager->GetHUD()->mPlayerTemplate = PlayerTemplate();
        mNet->GameClient = MakeShared<GameClient>();
        // EnterScene writes the ID to the current scene, so there must be one before a test body
        // runs.
        mNet->GameClient->CreateScene();
        mRole->DataObject = MakeShared<GameSceneObj>();
        // The suffix matters: on a fight server, names that end in this same (S12) lose it, and
        // other suffixes stay.
        mRole->Name = "Kai(S12)";
        // Evil values 0, 1 to 59 and from 60 make the three evil types; players below level 30 are protected.
        for (const auto& [type, low, high] : {std::tuple{1, 0, 0}, {2, 1, 59}, {3, 60, 100000}})
            PKModeData::mEvilDic.Set(type, MakeShared<PKEvilInfo>(PKEvilInfo{type, low, high}));
        PKModeData::mRuleInfo->LevelProtect = 30;
        PKModeData::mRuleInfo->AttackScene = {kAttackScene};
    }
    // The config tables are static and outlive the fixture, so rows left in them would change what
    // the plates of the next test in the process show.
    ~HudRoleTest() override {
        PKModeData().Clear();
        AchievementData::TitleDic.Clear();
        AdventureManualData::mConfigDicAdventureManualNinjaLevel.Clear();
        UnLockData::mUnLockDataDic.Clear();
        NewActivityData::mGuoQiItemDic.Clear();
    }

    // Names and nesting together form the paths by which the parts are reached, such as
    // Frame/AllowClose/HPbg/mpBg/mp, so a part cannot be renamed or moved here alone. Sizes are
    // mostly left out because these tests do not look at the picture.
    static Ref<SceneObject> PlayerTemplate() {
        const Ref<SceneObject> root = SceneObject::CreateDormant("HUDUI");
        root->AddComponent<RectTransform>();
        const Ref<SceneObject> frame = Child("Frame", root);
        const Ref<SceneObject> allow = Child("AllowClose", frame);
        const Ref<SceneObject> zudu = Child("Zudu", allow);
        Child("1", zudu), Child("2", zudu);
        const Ref<SceneObject> name = Child("Name", allow);
        name->AddComponent<TextLabel>()->SetRichText(true);
        Child("PKStatus", Child("PKDi", name));
        for (const char* mark : {"RiskTitle", "HostileGuilgSign", "WarTeamIcon", "AdversaryIma", "GuoQiIma"})
            Child(mark, name)->AddComponent<Image>();
        const Ref<SceneObject> bar = Child("HPbg", allow);
        for (const char* part : {"Hp", "Shield1", "Shield2"}) Child(part, bar)->AddComponent<Image>();
        const Ref<SceneObject> mp = Child("mpBg", bar);
        // The two bars stand at different heights, -10 and -20, so that a test can tell when the
        // will bar has moved up into the place of a hidden MP bar.
        RectTransform::Of(mp->Transform())->SetAnchoredPosition({0, -10});
        Child("mp", mp)->AddComponent<Image>();
        const Ref<SceneObject> will = Child("willBg", bar);
        RectTransform::Of(will->Transform())->SetAnchoredPosition({0, -20});
        Child("will", will)->AddComponent<Image>();
        Child("PK", allow)->SetActive(false);
        Child("chase", frame)->SetActive(false);
        Child("yongb", frame)->SetActive(false);
        Child("ToKill", allow);
        const Ref<SceneObject> gather = Child("GatherObj", allow);
        gather->SetActive(false);
        Child("GatherText", gather)->AddComponent<TextLabel>();
        const Ref<SceneObject> war = Child("WarUnit", frame);
        war->AddComponent<Canvas>();
        war->SetActive(false);
        Child("ReviveImage", war)->AddComponent<Image>();
        const Ref<SceneObject> emoji = Child("Emoji", frame);
        emoji->SetActive(false);
        const Ref<SceneObject> pic = Child("pic", emoji);
        pic->AddComponent<Image>();
        pic->AddComponent<GUISpriteAnimation>()->AutoPlay = true;
        const Ref<SceneObject> emoticon = Child("emoticon", allow);
        emoticon->SetActive(false);
        for (const char* face : {"smile", "cry"}) Child(face, emoticon)->SetActive(false);
        const Ref<SceneObject> title = Child("TitleObj", allow);
        Child("TitleText", title)->AddComponent<TextLabel>();
        Child("TitleImage", title)->AddComponent<Image>();
        const Ref<SceneObject> speak = Child("speak", frame);
        speak->AddComponent<Image>();
        speak->SetActive(false);
        Child("speakContent", speak)->AddComponent<InlineText>();
        return root;
    }

    // InitHUD alone does not put the plate on the manager's shown list. A test that needs the
    // manager to reach the plate calls AddHud as well.
    Ref<HUDRole> Plate(Ref<IUnitObject> unit, H::HUDType kind = H::PLAYER, std::string name = "Ren") {
        const Ref<HUDRole> hud = Take(kind).As<HUDRole>();
        hud->InitHUD(unit->Transform(), std::move(name), 100, 100, kind);
        return hud;
    }

    // A real PlayerObject instead of the plain unit that Unit gives, for what needs one, such as
    // the rank icon, which a plain unit does not get even with the right properties.
    Ref<PlayerObject> Player(float ahead) {
        const Ref<SceneTransform> holder = Owner(ahead);
        const Ref<PlayerObject> player = holder->Object()->AddComponent<PlayerObject>();
        player->SetTransform(holder);
        player->DataObject = MakeShared<GameSceneObj>();
        return player;
    }

    static Ref<SceneObject> Part(Ref<HUD> hud, std::string_view path) { return hud->Transform()->Find(path)->Object(); }
    // The share of the image that is drawn, from 0 to 1. The path has to lead to a part with an
    // Image.
    static float Fill(Ref<HUD> hud, std::string_view path) {
        return Part(hud, path)->GetComponent<Image>()->FillAmount();
    }
    static std::string NameText(Ref<HUD> hud) {
        return Part(hud, "Frame/AllowClose/Name")->GetComponent<TextLabel>()->Text();
    }
    // A part that has no sprite name component reads as an empty string, the same as one whose
    // name is empty.
    static std::string Sprite(Ref<HUD> hud, std::string_view path) {
        const Ref<GUISpriteName> sprite = Part(hud, path)->GetComponent<GUISpriteName>();
        return sprite ? sprite->SpriteName() : "";
    }
    // The marks beside the name appear by taking a scale of one and not by their active flag, so
    // ActiveSelf would say nothing about them.
    static bool Scaled(Ref<HUD> hud, std::string_view path) {
        return Part(hud, path)->Transform()->LocalScale() == Vector3::One();
    }

    static void Set(Ref<IUnitObject> unit, std::string_view name, int value) {
        unit->DataObject->UpdateProperty(name, Var(VarType::Int, value));
    }
    // Changes the unit's data alone. The tests follow it with UpdateHp or UpdateShield, which read
    // the two properties and redraw the bar.
    static void SetHp(Ref<IUnitObject> unit, int64_t hp, int64_t max) {
        unit->DataObject->UpdateProperty("Hp", Var(VarType::Int64, hp));
        unit->DataObject->UpdateProperty("MaxHp", Var(VarType::Int64, max));
    }
    void EnterScene(int id) { mNet->GameClient->GetCurrentScene()->UpdateProperty("ID", Var(VarType::Int, id)); }

    // What a local player in mode 1 of evil type 1 sees of a player in mode 2 of evil type 1.
    static void Display(int color, int blood, int icon) {
        auto display = MakeShared<PKModeDisplay>();
        // The list is indexed by the owner's mode less one, so mode 2 reads the second entry,
        // which holds the values under test, and the first entry keeps its defaults.
        display->ModeList = {MakeShared<EnemyDisplay>(), MakeShared<EnemyDisplay>(EnemyDisplay{color, blood, icon})};
        auto byEvil = MakeShared<RowMap<int, PKModeDisplay>>();
        byEvil->Set(1, display);
        PKModeData::mDisplayDic.Set(1, byEvil);
    }

    // Initialised before the constructor's body runs, which already hangs the game client on it.
    Ref<NetManager> mNet = mLaunch->AddComponent<NetManager>();
};

// Takes one plate through the rules for each row. An enemy plate keeps ff444c whatever the PK
// display says, and a player in scene 0 keeps 90e3e8 and no bar. In the attack scene the display
// decides: colour 2 gives F0A31A, 3 gives FF0000 and 7 leaves the name line empty, while blood 1
// shows the bar and 0 hides it.
TEST_F(HudRoleTest, TheNameLineFollowsTheKindAndThePKRules) {
    struct Case {
        std::string what;
        H::HUDType kind;
        int scene;
        // The PK display of the owner: colour, bar and badge.
        int color, blood, icon;
        // Compared with the protection level of 30: the row with 29 shows a peaceful name in the
        // attack scene, and the other rows use 40 to stay clear of the rule.
        int level;
        bool sameGuild;
        // Goes to the local player's TeamProtect. At 0 a team mate keeps the friendly name in an
        // attack scene, and at 1 the PK display colours it like any other player.
        int teamProtect;
        std::string text;
        bool bar;
        // Checked on hidden bars too, because the sprite is set apart from the bar's active flag.
        std::string sprite;
        bool badge;
    };
    const std::string name = "Ren</size></color>";
    const Case cases[] = {
        {"own", H::ROLE, 0, 0, 0, 0, 40, false, 0, "<color=#4dd2ff><size=20>" + name, true, "xuetiao_zhu", false},
        {"enemy", H::ENEMY_PLAYER, kAttackScene, 3, 1, 2, 40, false, 0, "<color=#ff444c><size=20>" + name, true,
         "xuetiao_zhu01", false},
        {"team mate", H::TEAM_PLAYER, 0, 0, 0, 0, 40, false, 0, "<color=#4bfa6c><size=20>" + name, true,
         "xuetiao_zhu02", false},
        {"player in peace", H::PLAYER, 0, 3, 1, 2, 40, false, 0, "<color=#90e3e8><size=20>" + name, false,
         "xuetiao_zhu02", false},
        {"orange foe", H::PLAYER, kAttackScene, 2, 1, 2, 40, false, 0, "<color=#F0A31A><size=20>" + name, true,
         "xuetiao_zhu01", true},
        {"red, no bar", H::PLAYER, kAttackScene, 3, 0, 0, 40, false, 0, "<color=#FF0000><size=20>" + name, false,
         "xuetiao_zhu02", false},
        {"no colour, no name", H::PLAYER, kAttackScene, 7, 1, 1, 40, false, 0, "", true, "xuetiao_zhu01", true},
        {"protected level", H::PLAYER, kAttackScene, 3, 1, 2, 29, false, 0, "<color=#90e3e8><size=20>" + name, false,
         "xuetiao_zhu02", false},
        {"guild mate", H::PLAYER, kAttackScene, 3, 1, 2, 40, true, 0, "<color=#90e3e8><size=20>" + name, false,
         "xuetiao_zhu", true},
        // Protection spares the name and the bar of a team mate, not its badge.
        {"protected team mate", H::TEAM_PLAYER, kAttackScene, 3, 1, 2, 40, false, 0, "<color=#4bfa6c><size=20>" + name,
         true, "xuetiao_zhu02", true},
        {"protected team mate, no badge", H::TEAM_PLAYER, kAttackScene, 3, 1, 6, 40, false, 0,
         "<color=#4bfa6c><size=20>" + name, true, "xuetiao_zhu02", false},
        {"unprotected team mate", H::TEAM_PLAYER, kAttackScene, 3, 0, 1, 40, false, 1,
         "<color=#FF0000><size=20>" + name, true, "xuetiao_zhu02", true},
    };
    // With the local player in mode 1 and each owner in mode 2, the lookup lands on the entry that
    // Display fills. No evil value is set, which leaves both sides at evil type 1.
    Set(mRole, "PKStatus", 1);
    for (const Case& c : cases) {
        // Scene, display, guild and level all have to be in place before InitHUD, since that call
        // judges the owner and draws the name line.
        EnterScene(c.scene);
        Display(c.color, c.blood, c.icon);
        mRole->TeamProtect = c.teamProtect;
        mRole->GuildGuid = 77;
        const Ref<IUnitObject> unit = Unit(3);
        unit->GuildGuid = c.sameGuild ? 77 : 0;
        Set(unit, "PKStatus", 2);
        Set(unit, "Level", c.level);
        const Ref<HUDRole> hud = Take(c.kind).As<HUDRole>();
        // The guild-mate case starts from a bar that the rule leaves as it is.
        Part(hud, "Frame/AllowClose/HPbg/Hp")->GetOrAddComponent<GUISpriteName>()->SetSpriteName("xuetiao_zhu");
        hud->InitHUD(unit->Transform(), "Ren", 100, 100, c.kind);
        EXPECT_EQ(NameText(hud), c.text) << c.what;
        EXPECT_EQ(Part(hud, "Frame/AllowClose/HPbg")->ActiveSelf(), c.bar) << c.what;
        EXPECT_EQ(Sprite(hud, "Frame/AllowClose/HPbg/Hp"), c.sprite) << c.what;
        EXPECT_EQ(Part(hud, "Frame/AllowClose/Name/PKDi")->ActiveSelf(), c.badge) << c.what;
        if (c.badge) {
            // Icon 2 is the slaughter badge and icon 1 the other one. Icons 0 and 6 show no badge,
            // so there is no sprite to compare for them.
            EXPECT_EQ(Sprite(hud, "Frame/AllowClose/Name/PKDi/PKStatus"), c.icon == 2 ? "moshi_shalu" : "moshi_shane");
        }
        // Player, enemy and team plates share a queue, so the next such row reuses this plate and
        // would show it if something of this owner stayed behind.
        Free(hud);
    }
}

// The leader's flag stands just before the name, on its line, for a short name and a long one alike, rather than at
// the plate's edge, where beside a short name it would float over whoever stands next to the leader.
TEST_F(HudRoleTest, TheLeadersFlagStandsJustBeforeTheName) {
    for (const std::string name : {"Ren", "Kagemaru of the Hidden Leaf"}) {
        SCOPED_TRACE(name);
        const Ref<HUDRole> hud = Plate(Unit(3), H::PLAYER, name);
        hud->IsLeader(true, 1);
        const Ref<TextLabel> label = Part(hud, "Frame/AllowClose/Name")->GetComponent<TextLabel>();
        const Ref<RectTransform> flag = RectTransform::Of(Part(hud, "Frame/AllowClose/Zudu")->Transform());
        const Vector2 at = RectTransform::Of(label->Transform())->AnchoredPosition();
        // A label without a width would turn the checks below into a comparison with the middle of
        // the name.
        ASSERT_GT(label->PreferredWidth(), 0);
        // The text is centred on the label's position, so it starts half its width to the left.
        // With a label at 0 and a text 40 wide the name starts at -20, and the flag's right end
        // has to lie between -28 and -20.
        const float nameStart = at.x - label->PreferredWidth() / 2;
        const float flagEnd = flag->AnchoredPosition().x + flag->SizeDelta().x / 2;
        EXPECT_LE(flagEnd, nameStart);
        EXPECT_GE(flagEnd, nameStart - 8);
        EXPECT_FLOAT_EQ(flag->AnchoredPosition().y, at.y);
        Free(hud);
    }
}

TEST_F(HudRoleTest, AMercenaryShowsItsMarkAndNothingOfItsMaster) {
    const Ref<IUnitObject> unit = Unit(3);
    // This script makes the unit a mercenary. Its plate then shows the yongb mark and leaves out
    // the banner, although the unit carries one.
    unit->DataObject->UpdateProperty("Script", Var(VarType::String, std::string("CondottiereNpc")));
    unit->DataObject->UpdateProperty("Banner", Var(VarType::Int, 4));
    // The row exists, so the missing flag over the mercenary comes from its script and not from an
    // unknown banner.
    NewActivityData::mGuoQiItemDic.Set(4, MakeShared<GuoQiItem>(GuoQiItem{.ID = 4, .IconPath = "Textures/Flag/4"}));
    const Ref<HUDRole> hud = Plate(unit, H::TEAM_PLAYER);
    EXPECT_EQ(NameText(hud), "<color=#4bfa6c><size=20>Ren</size></color>");
    EXPECT_TRUE(Part(hud, "Frame/yongb")->ActiveSelf());
    EXPECT_FALSE(Scaled(hud, "Frame/AllowClose/Name/GuoQiIma"));

    // The same banner over a player shows.
    const Ref<IUnitObject> player = Unit(4);
    // No Script property here, which is the one difference in data from the mercenary above. The
    // icon is requested by the row's path.
    player->DataObject->UpdateProperty("Banner", Var(VarType::Int, 4));
    const Ref<HUDRole> other = Plate(player, H::TEAM_PLAYER);
    EXPECT_TRUE(Scaled(other, "Frame/AllowClose/Name/GuoQiIma"));
    EXPECT_TRUE(mLoads->Requested("Textures/Flag/4"));
    EXPECT_FALSE(Part(other, "Frame/yongb")->ActiveSelf());
}

TEST_F(HudRoleTest, AConvoyNamesItsGuildAndNoOtherBraceBreaksItsName) {
    EnterScene(kAttackScene);
    const Ref<IUnitObject> convoy = Unit(3);
    convoy->DataObject->UpdateProperty("Script", Var(VarType::String, std::string("ConvoyNpc")));
    convoy->DataObject->UpdateProperty("ConvoyGuildName", Var(VarType::String, std::string("Iga")));
    // The kind is a team mate's, yet the name comes without the green colour tags: the convoy's
    // text replaces the whole line. The {0} takes the guild name, and the {1} has to survive as
    // plain text, since a formatter that expects a second argument would fail on it.
    const Ref<HUDRole> hud = Plate(convoy, H::TEAM_PLAYER, "Cart of {0} {1}");
    EXPECT_EQ(NameText(hud), "Cart of Iga {1}");
    EXPECT_EQ(Sprite(hud, "Frame/AllowClose/HPbg/Hp"), "xuetiao_zhu02");
}

TEST_F(HudRoleTest, AnEnemyPlateStaysAnEnemyWhileTheFlagHolds) {
    const Ref<HUDRole> hud = Plate(Unit(3));
    hud->ChangeTeam(H::ENEMY_PLAYER, true);
    EXPECT_EQ(NameText(hud), "<color=#ff444c><size=20>Ren</size></color>");
    // While the call carries the flag, an enemy plate refuses to become a team mate's. The next
    // call, with the flag off, goes through and redraws the name.
    hud->ChangeTeam(H::TEAM_PLAYER, true);
    EXPECT_EQ(hud->Type(), H::ENEMY_PLAYER);
    hud->ChangeTeam(H::TEAM_PLAYER, false);
    EXPECT_EQ(hud->Type(), H::TEAM_PLAYER);
    EXPECT_EQ(NameText(hud), "<color=#4bfa6c><size=20>Ren</size></color>");
}

TEST_F(HudRoleTest, TheLocalPlayersPKChangeReachesTheShownPlayerAndTeamPlates) {
    const Ref<HUDRole> own = Plate(mRole, H::ROLE, "Kai");
    const Ref<HUDRole> player = Plate(Unit(3));
    const Ref<HUDRole> mate = Plate(Unit(4), H::TEAM_PLAYER);
    const Ref<HUDRole> enemy = Plate(Unit(5), H::ENEMY_PLAYER);
    const Ref<HUDRole> away = Plate(Unit(6));
    // `away` is left off the shown list on purpose, so it shows that the change goes out through
    // that list.
    for (const Ref<HUDRole>& plate : {own, player, mate, enemy}) mManager->AddHud(plate);
    // Stores the new name without redrawing the line. A plate therefore shows Mio only once the
    // local player's PK update reaches it, and Ren means that it was passed over.
    for (const Ref<HUDRole>& plate : {player, mate, enemy, away}) plate->OnChangeNameSuccess("Mio");
    own->UpdatePKMode();
    EXPECT_EQ(NameText(player), "<color=#90e3e8><size=20>Mio</size></color>");
    EXPECT_EQ(NameText(mate), "<color=#4bfa6c><size=20>Mio</size></color>");
    // The enemy plate is on the shown list but is not refreshed, because its look does not depend
    // on the local player's PK mode.
    EXPECT_EQ(NameText(enemy), "<color=#ff444c><size=20>Ren</size></color>");
    EXPECT_EQ(NameText(away), "<color=#90e3e8><size=20>Ren</size></color>");
}

TEST_F(HudRoleTest, ShieldsOverlayTheBarAndEmptyMaximaFillNothing) {
    const Ref<IUnitObject> unit = Unit(3);
    const Ref<HUDRole> hud = Plate(unit);
    SetHp(unit, 900, 1000);
    hud->UpdateHp(0);
    // 900 HP and a shield of 300 pass the maximum of 1000, so there is no room to show the shield
    // behind the HP. Shield2 is used instead and fills by the shield alone, 300 / 1000 = 0.3.
    hud->UpdateShield(300);
    EXPECT_FALSE(Part(hud, "Frame/AllowClose/HPbg/Shield1")->ActiveSelf());
    EXPECT_NEAR(Fill(hud, "Frame/AllowClose/HPbg/Shield2"), 0.3f, 1e-6f);
    EXPECT_NEAR(Fill(hud, "Frame/AllowClose/HPbg/Hp"), 0.9f, 1e-6f);
    SetHp(unit, 500, 1000);
    // 500 + 50 stays within 1000, so Shield1 fills to the sum, 0.55, and its last 0.05 shows past
    // the end of the HP. The call also refreshes the HP from the unit's data.
    hud->UpdateShield(50);
    EXPECT_NEAR(Fill(hud, "Frame/AllowClose/HPbg/Hp"), 0.5f, 1e-6f);
    EXPECT_NEAR(Fill(hud, "Frame/AllowClose/HPbg/Shield1"), 0.55f, 1e-6f);

    // A maximum of 0 must give an empty bar and not a division by zero. The checks below go
    // through each way into the bar: UpdateHp, UpdateShield, the periodic refresh, InitHUD and
    // UpdateMp.
    SetHp(unit, 500, 0);
    hud->UpdateHp(0);
    EXPECT_EQ(Fill(hud, "Frame/AllowClose/HPbg/Hp"), 0);
    hud->UpdateShield(50);
    EXPECT_EQ(Fill(hud, "Frame/AllowClose/HPbg/Shield2"), 0);
    StepToMultiple(HUDRole::kBarFrames);
    EXPECT_EQ(Fill(hud, "Frame/AllowClose/HPbg/Hp"), 0);
    hud->InitHUD(unit->Transform(), "Ren", 10, 0, H::ROLE);
    EXPECT_EQ(Fill(hud, "Frame/AllowClose/HPbg/Hp"), 0);
    hud->UpdateMp(5, 0);
    EXPECT_EQ(Fill(hud, "Frame/AllowClose/HPbg/mpBg/mp"), 0);
}

TEST_F(HudRoleTest, OnlyTheLocalPlayerHasAnMpBarAndFightersAWillBar) {
    const Ref<IUnitObject> unit = Unit(3);
    const Ref<HUDRole> other = Plate(unit);
    EXPECT_FALSE(Part(other, "Frame/AllowClose/HPbg/mpBg")->ActiveSelf());
    // Without an MP bar the will bar moves up from its own -20 to the MP bar's -10, so no gap is
    // left under the HP.
    EXPECT_EQ(RectTransform::Of(other->Transform()->Find("Frame/AllowClose/HPbg/willBg"))->AnchoredPosition(),
              (Vector2{0, -10}));

    const Ref<HUDRole> own = Plate(mRole, H::ROLE);
    EXPECT_TRUE(Part(own, "Frame/AllowClose/HPbg/mpBg")->ActiveSelf());
    EXPECT_EQ(RectTransform::Of(own->Transform()->Find("Frame/AllowClose/HPbg/willBg"))->AnchoredPosition(),
              (Vector2{0, -20}));
    own->UpdateMp(30, 60);
    EXPECT_NEAR(Fill(own, "Frame/AllowClose/HPbg/mpBg/mp"), 0.5f, 1e-6f);
    // Ignored on a plate that is not the local player's: the fill keeps its initial 1 instead of
    // taking 30 / 60.
    other->UpdateMp(30, 60);
    EXPECT_EQ(Fill(other, "Frame/AllowClose/HPbg/mpBg/mp"), 1);

    unit->mWillRate = 0.25f;
    other->UpdateWill();
    EXPECT_FALSE(Part(other, "Frame/AllowClose/HPbg/willBg")->ActiveSelf());
    // A will rate alone does not show the bar; the owner has to be fighting. No update call
    // follows this change, so it is the periodic refresh that picks it up.
    Set(unit, "FightState", 1);
    StepToMultiple(HUDRole::kBarFrames);
    EXPECT_TRUE(Part(other, "Frame/AllowClose/HPbg/willBg")->ActiveSelf());
    EXPECT_NEAR(Fill(other, "Frame/AllowClose/HPbg/willBg/will"), 0.25f, 1e-6f);
}

TEST_F(HudRoleTest, AReturnedPlateForgetsItsOwnersMarks) {
    // Plates are pooled, so what is set here would turn up over the next unit if returning the
    // plate did not undo it.
    const Ref<HUDRole> hud = Plate(Unit(3));
    hud->ShowChase(true);
    // Hidden by hand, because a return must also bring back what the last owner's state had
    // switched off.
    Part(hud, "Frame/AllowClose")->SetActive(false);
    hud->IsLeader(true, 2);
    hud->mCurRiskName = "rank_3";
    Part(hud, "Frame/Emoji")->SetActive(true);
    hud->mEmojiShow = true;
    hud->CurrentSpeakUI("Hi");
    Free(hud);
    // The part and its flag are checked together, since a flag left set with the part hidden could
    // still act on the next owner's plate.
    EXPECT_FALSE(Part(hud, "Frame/Emoji")->ActiveSelf() || hud->mEmojiShow);
    EXPECT_FALSE(Part(hud, "Frame/speak")->ActiveSelf() || hud->mStartCurrentSpeakTime);
    EXPECT_FALSE(Part(hud, "Frame/chase")->ActiveSelf());
    EXPECT_TRUE(Part(hud, "Frame/AllowClose")->ActiveSelf());
    EXPECT_FALSE(hud->Leader);
    EXPECT_FALSE(Part(hud, "Frame/AllowClose/Zudu")->ActiveSelf());
    EXPECT_TRUE(hud->mCurRiskName.empty());
}

TEST_F(HudRoleTest, APlayerFromTheLocalServerLosesItsSuffixOnAFightServer) {
    const Ref<HUDRole> hud = Plate(Unit(3));
    struct Case {
        std::string name;
        std::string shown;
    };
    mNet->mbFightServer = true;
    // The suffix has to equal the local player's own, so (S07) stays. A name made of nothing but
    // the suffix stays too, as cutting it would leave an empty name line.
    for (const Case& c :
         {Case{"Ren(S12)", "Ren"}, Case{"Ren(S07)", "Ren(S07)"}, Case{"(S12)", "(S12)"}, Case{"Ren", "Ren"}}) {
        EXPECT_EQ(hud->SetFightServerName(c.name, H::PLAYER), c.shown) << c.name;
    }
    // The kind matters as well: an NPC's name is returned untouched even with the matching suffix.
    EXPECT_EQ(hud->SetFightServerName("Ren(S12)", H::NPC), "Ren(S12)");
    hud->OnChangeNameSuccess("Ren(S12)");
    // OnChangeNameSuccess only stores the full name; the redraw takes the suffix off, so the
    // stored name still holds it.
    hud->UpdateInfomation();
    EXPECT_EQ(NameText(hud), "<color=#90e3e8><size=20>Ren</size></color>");
    mNet->mbFightServer = false;
    EXPECT_EQ(hud->SetFightServerName("Ren(S12)", H::PLAYER), "Ren(S12)");

    // A stand-in local player sees every player under one name.
    TextData::mTextDic.Set("ABook_Client_0009", "Ninja");
    // At 2 on the local player, this replaces the name on the plate by the text set above,
    // whatever the owner is called.
    Set(mRole, "PlayerTemp", 2);
    hud->UpdateInfomation();
    EXPECT_EQ(NameText(hud), "<color=#90e3e8><size=20>Ninja</size></color>");

    // Tries the edges of the ranges that the fixture sets: 0 falls in 0 to 0, 59 is the last value
    // of 1 to 59, and 60 is the first of the third range.
    const auto evil = [&hud](int value) {
        auto object = MakeShared<GameSceneObj>();
        object->UpdateProperty("EvilValue", Var(VarType::Int, value));
        return hud->GetEvilType(object);
    };
    EXPECT_EQ(evil(0), 1);
    EXPECT_EQ(evil(59), 2);
    EXPECT_EQ(evil(60), 3);
}

TEST_F(HudRoleTest, TheRankIconNeedsItsUnlockARankAndNoLeaderFlag) {
    // Row 25 is the unlock that the rank icon depends on. Its level of 20 is inclusive: the player
    // at 20 shows the icon and at 19 does not.
    UnLockData::mUnLockDataDic.Set(25, MakeShared<UnLockItemData>(UnLockItemData{.id = 25, .level = 20}));
    auto rank = MakeShared<AdventureManualNinjaLevelItem>();
    rank->TitleIconName = "rank_3";
    AdventureManualData::mConfigDicAdventureManualNinjaLevel.Set(3, rank);
    const Ref<PlayerObject> player = Player(3);
    // The division is one less than the key of its row, so 2 finds the row stored under 3.
    Set(player, "AdventureBookDivision", 2);
    Set(player, "Level", 20);
    const Ref<HUDRole> hud = Plate(player);
    EXPECT_TRUE(Scaled(hud, "Frame/AllowClose/Name/RiskTitle"));
    EXPECT_EQ(Sprite(hud, "Frame/AllowClose/Name/RiskTitle"), "rank_3");

    Part(hud, "Frame")->SetActive(true);
    // The flag and the rank icon exclude each other. Taking the flag down brings the icon back
    // without a further call.
    hud->IsLeader(true, 2);
    EXPECT_FALSE(Scaled(hud, "Frame/AllowClose/Name/RiskTitle"));
    hud->IsLeader(false, 2);
    EXPECT_TRUE(Scaled(hud, "Frame/AllowClose/Name/RiskTitle"));

    const Ref<LoadingManager> loading = mLaunch->AddComponent<LoadingManager>();
    // In the scene of this name the icon is hidden even though level and rank would allow it.
    loading->CurrentSceneName = "10610000";
    hud->UpdateRiskTitle();
    EXPECT_FALSE(Scaled(hud, "Frame/AllowClose/Name/RiskTitle"));
    // The scene name changes along with the level, so the next check no longer depends on the
    // scene above.
    loading->CurrentSceneName = "10620000";
    Set(player, "Level", 19);
    hud->UpdateRiskTitle();
    EXPECT_FALSE(Scaled(hud, "Frame/AllowClose/Name/RiskTitle"));

    // A unit that is no player shows none.
    const Ref<IUnitObject> npc = Unit(4);
    Set(npc, "AdventureBookDivision", 2);
    Set(npc, "Level", 40);
    EXPECT_FALSE(Scaled(Plate(npc), "Frame/AllowClose/Name/RiskTitle"));
}

TEST_F(HudRoleTest, AHealerSeesAReviveButtonOverAFallenAlly) {
    const Ref<PlayerObject> ally = Player(3);
    // Both in the same camp, with the local player in team status 2, which makes him the healer.
    // While the ally lives, that is still not enough for the button.
    ally->mWorldWarCamp = 1;
    mRole->mWorldWarCamp = 1;
    mRole->mWorldWarTeamStatus = 2;
    const Ref<HUDRole> hud = Plate(ally);
    hud->SetPlayerCureTeamIcon();
    EXPECT_FALSE(Part(hud, "Frame/WarUnit")->ActiveSelf());

    Set(ally, "Dead", 1);
    // Setting the property does not tell the unit in this test, so its change handler is called by
    // hand before the plate is asked to look again.
    ally->OnDeadChange(nullptr);
    hud->SetPlayerCureTeamIcon();
    EXPECT_TRUE(Part(hud, "Frame/WarUnit")->ActiveSelf());
    // The button takes the place of the name and bars, which come back once the ally is alive
    // again.
    EXPECT_FALSE(Part(hud, "Frame/AllowClose")->ActiveSelf());
    const Shared<List<Any>> cures = RecordEvents(ClientEventDefine::QueltoBattleCurePlayer);
    const Ref<SceneObject> button = Part(hud, "Frame/WarUnit/ReviveImage");
    // Calls the handler that the plate put on the button. The event has to carry the fallen unit
    // itself, since its receiver learns from it whom to revive.
    GUIEventListener::Get(button)->onClick(button);
    ASSERT_EQ(cures->Count(), 1);
    EXPECT_EQ((*cures)[0].As<Ref<IUnitObject>>(), Ref<IUnitObject>(ally));

    Set(ally, "Dead", 0);
    ally->OnDeadChange(nullptr);
    hud->SetPlayerCureTeamIcon();
    EXPECT_FALSE(Part(hud, "Frame/WarUnit")->ActiveSelf());
    EXPECT_TRUE(Part(hud, "Frame/AllowClose")->ActiveSelf());
}

TEST_F(HudRoleTest, MarksFollowTheLocalPlayersEnemiesAndTheOwnersSquad) {
    // One row with an ID and a name. It goes into the local player's data before the plates are
    // bound, because InitHUD decides whether the mark shows.
    auto enemies = MakeShared<GameRecord>(2);
    enemies->SetColType(0, static_cast<int>(VarType::Int64));
    enemies->SetColType(1, static_cast<int>(VarType::String));
    enemies->InsertRow(0);
    enemies->SetValue(0, 0, Var(VarType::Int64, int64_t{7}));
    enemies->SetValue(0, 1, Var(VarType::String, std::string("Ren")));
    mRole->DataObject->AddRecord2Set("EnemyRecord", enemies);
    const Ref<HUDRole> ren = Plate(Unit(3), H::PLAYER, "Ren");
    const Ref<HUDRole> aki = Plate(Unit(4), H::PLAYER, "Aki");
    EXPECT_TRUE(Scaled(ren, "Frame/AllowClose/Name/AdversaryIma"));
    EXPECT_FALSE(Scaled(aki, "Frame/AllowClose/Name/AdversaryIma"));
    // Takes the mark off this one plate; the record still holds the name.
    ren->RemoveAdversaryIma();
    EXPECT_FALSE(Scaled(ren, "Frame/AllowClose/Name/AdversaryIma"));

    // Types 1 and 4 each have a sprite. An empty sprite in the table stands for a type that hides
    // the icon, as 5 and 0 do.
    for (const auto& [type, sprite] :
         {std::pair<int, std::string_view>{1, "xiaodui_ganzhi"}, {4, "xiaodui_qixi"}, {5, ""}, {0, ""}}) {
        ren->OnQueltoWarTeamChange(type);
        EXPECT_EQ(Scaled(ren, "Frame/AllowClose/Name/WarTeamIcon"), !sprite.empty()) << type;
        if (!sprite.empty()) {
            EXPECT_EQ(Sprite(ren, "Frame/AllowClose/Name/WarTeamIcon"), sprite);
        }
    }
}

TEST_F(HudRoleTest, TheNameSettingHidesPlayersNamesButNotTeamMates) {
    mPrefs->SetGameOptions_RoleNameDisplay(false);
    const Ref<HUDRole> player = Plate(Unit(3));
    // The setting is already off when both plates are bound, so it is InitHUD that leaves out the
    // player's name and spares the team mate's.
    const Ref<HUDRole> mate = Plate(Unit(4), H::TEAM_PLAYER);
    EXPECT_FALSE(Part(player, "Frame/AllowClose")->ActiveSelf());
    EXPECT_TRUE(Part(mate, "Frame/AllowClose")->ActiveSelf());
    mPrefs->SetGameOptions_RoleNameDisplay(true);
    // A plate already in use does not watch the setting; this event is what makes it look again.
    mEvents->DispatchEvent(ClientEventDefine::RoleHudVisbleChange, {});
    EXPECT_TRUE(Part(player, "Frame/AllowClose")->ActiveSelf());
}

TEST_F(HudRoleTest, AnEmojiPlaysOverItsSenderAndARepeatTipsOncePerEvent) {
    const Ref<InlineManager> atlases =
        mRoot->Transform()->Find("CanvasExtend")->Object()->AddComponent<InlineManager>();
    auto wave = MakeShared<SpriteInforGroup>();
    wave->tag = "wave";
    for (int i = 0; i < 3; ++i) wave->listSpriteInfor.Add(SpriteInfor{.ID = i, .sprite = MakeShared<kage::Sprite>()});
    Map<std::string, Shared<SpriteInforGroup>> groups;
    groups.Set("wave", wave);
    // Filed under atlas 1, the number that the messages below carry. A message naming another
    // atlas would not find the group.
    atlases->_IndexSpriteInfo.Set(1, groups);

    // The message names its sender by this number, which is how a plate knows the emoji as its
    // owner's.
    mRole->RGuid = 42;
    // In view, so that the plate shows and its animation runs.
    mRole->Transform()->SetPosition({0, 0, 2});
    const Ref<HUDRole> own = Plate(mRole, H::ROLE);
    List<Ref<HUDRole>> others;
    for (int i = 0; i < 2; ++i) others.Add(Plate(Unit(3 + i)));
    const Shared<List<Any>> tips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    const auto send = [&](std::string face, bool repeat) {
        mEvents->DispatchEvent(ClientEventDefine::SendMiniEmoji,
                               InlineManager::MakeEmojiData(42, 1, std::move(face), repeat));
    };

    // An emoji that the atlas lacks shows nothing and opens no window on the sender's plate.
    send("nod", true);
    EXPECT_FALSE(own->mEmojiShow);
    // The plates of the others do open their window for the same message, though they draw
    // nothing.
    EXPECT_TRUE(others[1]->mEmojiShow);
    // Runs to the timeout, which closes those windows, so the next message starts from a clean
    // state on each plate.
    StepToMultiple(HUDRole::kEmojiFrames);

    send("wave", true);
    EXPECT_TRUE(Part(own, "Frame/Emoji")->ActiveSelf());
    const Ref<GUISpriteAnimation> animation = Part(own, "Frame/Emoji/pic")->GetComponent<GUISpriteAnimation>();
    EXPECT_EQ(animation->FrameCount(), 3);
    EXPECT_FALSE(Part(others[0], "Frame/Emoji")->ActiveSelf());
    // It runs through its pictures and starts again from the first.
    const Ref<Image> picture = Part(own, "Frame/Emoji/pic")->GetComponent<Image>();
    std::vector<int> shown;
    for (int frame = 0; frame < 45; ++frame) {
        Step();
        const int index = wave->listSpriteInfor.FindIndex(
            [&](const SpriteInfor& info) { return picture->Sprite() && info.sprite == picture->Sprite(); });
        // Notes a picture when it differs from the last one, so that the list does not depend on
        // how many frames each picture stays. A frame without a picture would enter the list as -1
        // and fail the match.
        if (shown.empty() || shown.back() != index) shown.push_back(index);
    }
    // Cuts the list to two rounds of three pictures. The smaller of the two sizes is used because
    // resizing a short list to 6 would pad it with zeros, which read as the first picture.
    shown.resize(std::min<size_t>(shown.size(), 6));
    EXPECT_THAT(shown, testing::ElementsAre(0, 1, 2, 0, 1, 2));
    // Plays the end of a run with the frame list emptied. The plate's handler fills the list
    // again, which is what lets the emoji start over.
    animation->SpriteFrames.Clear();
    animation->VoidOverDelegate();
    EXPECT_EQ(animation->FrameCount(), 3);

    Step();
    // With repeat off, a message that arrives while the sender's emoji still plays gives a tip
    // instead of a new emoji.
    send("wave", false);
    EXPECT_EQ(tips->Count(), 1);
    // Each event tips once however many plates hear it, two in one frame included.
    send("wave", false);
    EXPECT_EQ(tips->Count(), 2);
    StepToMultiple(HUDRole::kEmojiFrames);
    EXPECT_FALSE(Part(own, "Frame/Emoji")->ActiveSelf());
    send("wave", false);
    // The window closed at the timeout, so the same message now plays the emoji and adds no tip.
    EXPECT_TRUE(tips->Count() == 2 && own->mEmojiShow);

    // A payload of other types is ignored.
    mEvents->DispatchEvent(ClientEventDefine::SendMiniEmoji, Any("wave"));
    mEvents->DispatchEvent(ClientEventDefine::SendMiniEmoji,
                           MakeShared<List<Any>>(List<Any>{Any("42"), Any(1), Any("wave"), Any(false)}));
    EXPECT_EQ(tips->Count(), 2);
}

// An emoji and a nearby line's bubble come with the server's messages, which the client reads before the plates do
// their frame's work. One that comes in the frame of its timeout is drawn in that frame and stays until the next.
TEST_F(HudRoleTest, AnEmojiOrBubbleThatComesInTheFrameOfItsTimeoutStaysForAWholeSpell) {
    const Ref<InlineManager> atlases =
        mRoot->Transform()->Find("CanvasExtend")->Object()->AddComponent<InlineManager>();
    // One still picture is enough, as this test asks how long the emoji stays and not how it
    // moves.
    auto smile = MakeShared<SpriteInforGroup>();
    smile->tag = "smile";
    smile->listSpriteInfor.Add(SpriteInfor{.ID = 0, .sprite = MakeShared<kage::Sprite>()});
    Map<std::string, Shared<SpriteInforGroup>> groups;
    groups.Set("smile", smile);
    atlases->_IndexSpriteInfo.Set(1, groups);
    const Ref<IUnitObject> writer = Unit(3);
    writer->RGuid = 7;
    const Ref<HUDRole> plate = Plate(writer);

    struct Shown {
        std::string_view part;
        int period;
        std::function<void()> show;
    };
    // Both parts go through the same steps, each with its own period. A part's spell ends on
    // frames that are a multiple of that period, wherever in the period it began.
    for (const Shown& shown : {
             Shown{"Frame/Emoji", HUDRole::kEmojiFrames,
                   [&] {
                       mEvents->DispatchEvent(ClientEventDefine::SendMiniEmoji,
                                              InlineManager::MakeEmojiData(7, 1, "smile", true));
                   }},
             Shown{"Frame/speak", HUDRole::kSpeechFrames, [&] { plate->CurrentSpeakUI("Over here"); }},
         }) {
        while ((Time::FrameCount() + 1) % shown.period != 0) Step();
        // Posted work runs inside the coming step, before the plates do theirs, as the server's
        // messages do. A direct call here would come one frame early and miss the case.
        Engine::Post(shown.show);
        Step();
        ASSERT_EQ(Time::FrameCount() % shown.period, 0);
        EXPECT_TRUE(Part(plate, shown.part)->ActiveSelf()) << shown.part;
        // Ends one frame short of the next multiple. With a period of 10 and a start in frame 20,
        // the part still shows in frame 29 and is gone in frame 30.
        Step(shown.period - 1);
        EXPECT_TRUE(Part(plate, shown.part)->ActiveSelf()) << shown.part;
        Step();
        EXPECT_FALSE(Part(plate, shown.part)->ActiveSelf()) << shown.part;
    }
}

TEST_F(HudRoleTest, ABubblesEmojiStaysInItsTextAsTheSpeakerWalks) {
    // Three atlases, each with a still "smile", drawn under the interface root beside the plates.
    const Ref<SceneObject> extend = mRoot->Transform()->Find("CanvasExtend")->Object();
    const Ref<SpriteGraphic> faces = Child("Emoji", extend)->AddComponent<SpriteGraphic>();
    for (const char* name : {"EmojiMini", "System"}) Child(name, extend)->AddComponent<SpriteGraphic>();
    extend->AddComponent<InlineManager>();
    // The atlas paths contain the language, with zh where none is selected, and a delivery has to
    // use the path that was asked for.
    const std::string language = mPrefs->SelectLanguage().empty() ? "zh" : mPrefs->SelectLanguage();
    // In the bubble's text, [0#smile] means the group smile of atlas 0, so it is drawn by the
    // graphic called Emoji.
    for (const auto& [id, name] : {std::pair{0, "emoji"}, {1, "EmojiMini"}, {2, "System"}}) {
        auto atlas = MakeShared<SpriteAsset>();
        atlas->ID = id;
        atlas->listSpriteGroup.Add({.tag = "smile", .listSpriteInfor = {SpriteInfor{.name = "smile"}}});
        mLoads->Deliver(ResourcesDefine::mDynamicAtlasPath + language + "/" + name, atlas);
    }

    const Ref<IUnitObject> speaker = Unit(5);
    const Ref<HUDRole> hud = Plate(speaker);
    hud->ShowSpeakUI(true, "Hi [0#smile]");
    // The bubble shows with the plate, and then builds its text in its first frame.
    StepToMultiple(HUD::kViewTestFrames);
    Step(2);
    const Ref<InlineText> text = Part(hud, "Frame/speak/speakContent")->GetComponent<InlineText>();
    // How far the smile is drawn from the gap that the bubble's layout left for it.
    const auto offItsGap = [&] {
        // The first vertex of the emoji mesh lies in the graphic's own space. It goes through
        // world space into the text's space, where the layout keeps the corner of the gap, so the
        // two can be compared wherever the plate stands.
        const Vector3 drawn = faces->Transform()->TransformPoint(faces->Geometry().vertices[0].position);
        return Vector3::Distance(text->Transform()->InverseTransformPoint(drawn),
                                 text->DrawSpriteInfos().At(0)[0]._Pos[0]);
    };
    EXPECT_LT(offItsGap(), 0.01f);
    const Vector3 before = text->Transform()->Position();
    speaker->Transform()->SetPosition({1.5f, 0, 5});
    Step();
    // Makes sure that the text really moved. Without it the next check would pass on a plate that
    // stood still.
    EXPECT_GT(Vector3::Distance(text->Transform()->Position(), before), 10);
    EXPECT_LT(offItsGap(), 0.01f);

    hud->ShowSpeakUI(false, "");
    Step();
    // The atlas graphic is shared and is not part of the bubble, so hiding the bubble does not
    // hide the picture; its mesh has to be emptied.
    EXPECT_EQ(faces->Geometry().vertices.Count(), 0);
}

TEST_F(HudRoleTest, EmoticonsShowOneAtATime) {
    const Ref<HUDRole> hud = Plate(Unit(3));
    hud->ShowEmoji(true, "smile");
    // Showing the second face puts the first away, so no call is needed to hide the smile. Hiding
    // the face that shows also closes the emoticon part around it.
    hud->ShowEmoji(true, "cry");
    EXPECT_TRUE(Part(hud, "Frame/AllowClose/emoticon")->ActiveSelf());
    EXPECT_FALSE(Part(hud, "Frame/AllowClose/emoticon/smile")->ActiveSelf());
    EXPECT_TRUE(Part(hud, "Frame/AllowClose/emoticon/cry")->ActiveSelf());
    hud->ShowEmoji(false, "cry");
    EXPECT_FALSE(Part(hud, "Frame/AllowClose/emoticon")->ActiveSelf());
    EXPECT_FALSE(hud->mEmoticonShow);
}

TEST_F(HudRoleTest, BubblesTakeTheirSizeFromTheirText) {
    const Ref<HUDRole> hud = Plate(Unit(3));
    const Ref<RectTransform> speak = RectTransform::Of(hud->Transform()->Find("Frame/speak"));
    hud->ShowSpeakUI(true, "Hi");
    // The short line gives a width of 200, the long one further down gives 260, and an empty one
    // gives 20 by 90.
    EXPECT_EQ(speak->SizeDelta().x, 200);
    // A chat bubble waits for the plate to show, and hides with it; an emoticon shows only once asked for.
    EXPECT_FALSE(speak->Object()->ActiveSelf());
    hud->ShowChildrenStatus(true);
    EXPECT_TRUE(speak->Object()->ActiveSelf());
    EXPECT_FALSE(Part(hud, "Frame/AllowClose/emoticon")->ActiveSelf());
    hud->ShowChildrenStatus(false);
    EXPECT_FALSE(speak->Object()->ActiveSelf() || Part(hud, "Frame")->ActiveSelf());
    hud->ShowChildrenStatus(true);
    hud->ShowSpeakUI(false, "");
    EXPECT_FALSE(speak->Object()->ActiveSelf());
    // A nearby line shows at once, unlike the chat bubble above, and takes itself down on the next
    // multiple of its period.
    hud->CurrentSpeakUI("Meet me by the old well at dusk, and bring the scroll");
    EXPECT_EQ(speak->SizeDelta().x, 260);
    hud->CurrentSpeakUI("");
    EXPECT_EQ(speak->SizeDelta(), (Vector2{20, 90}));
    // An empty line still opens the bubble; the timeout takes it down, not the missing text.
    EXPECT_TRUE(speak->Object()->ActiveSelf());
    StepToMultiple(HUDRole::kSpeechFrames);
    EXPECT_FALSE(speak->Object()->ActiveSelf());
}

// A nearby line's bubble hides with its plate, as when its speaker passes behind a house, and comes back with it
// while its spell lasts; once the spell is over, or the bubble was taken down, the plate comes back without it.
TEST_F(HudRoleTest, ANearbyLinesBubbleComesBackWithItsPlateWhileItsSpellLasts) {
    const Ref<HUDRole> hud = Plate(Unit(3));
    const Ref<SceneObject> speak = Part(hud, "Frame/speak");
    // Both flags are read because a bubble that is active inside a hidden frame is not seen.
    const auto shown = [&] { return speak->ActiveSelf() && Part(hud, "Frame")->ActiveSelf(); };
    const auto blink = [&] {
        hud->ShowChildrenStatus(false);
        EXPECT_FALSE(shown());
        hud->ShowChildrenStatus(true);
    };
    // Starts just past a timeout, so that nearly a whole period lies ahead and the spell cannot
    // run out between the checks.
    StepToMultiple(HUDRole::kSpeechFrames);
    Step();
    hud->ShowChildrenStatus(true);
    hud->CurrentSpeakUI("Over here");
    ASSERT_TRUE(shown());
    blink();
    EXPECT_TRUE(shown());
    EXPECT_EQ(speak->GetComponentInChildren<InlineText>()->Text(), "Over here");

    // Takes the nearby line down before its time. The blink that follows proves that the plate has
    // also forgotten it and does not bring it back.
    hud->ShowSpeakUI(false, "");
    blink();
    EXPECT_FALSE(shown());

    hud->CurrentSpeakUI("Over here again");
    // The spell runs out while the plate is hidden, so there is no visible bubble to take down at
    // the timeout; the end has to be remembered until the plate returns.
    hud->ShowChildrenStatus(false);
    StepToMultiple(HUDRole::kSpeechFrames);
    hud->ShowChildrenStatus(true);
    EXPECT_FALSE(shown());
}

TEST_F(HudRoleTest, ATitleNamesItsStudentAndANumberOutsideTheNamesNamesNobody) {
    auto row = MakeShared<TitleItem>();
    row->ID = 9;
    row->Name = "title_master";
    row->Subtype = 1;
    row->Color = 2;
    // Counts from 1 into the comma-separated StudentName, so 2 picks Mio out of Aki,Mio. Both 5
    // and 0 lie outside the two names and leave the place empty, and the title itself still shows.
    row->HaveStudents = 2;
    AchievementData::TitleDic.Set(9, row);
    TextData::mCharacterDic.Set("title_master", "Master of {0}");
    // The {0} takes the colour found under Title_color_ and the row's colour number, and the {1}
    // takes the title inside its brackets.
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

    // No row has this ID, so the whole title part is hidden instead of keeping the text of title
    // 9.
    unit->DataObject->UpdateProperty("DisplayRoleTitle", Var(VarType::Int64, int64_t{10}));
    hud->ChangeTitle();
    EXPECT_FALSE(Part(hud, "Frame/AllowClose/TitleObj")->ActiveSelf());
}

TEST_F(HudRoleTest, AComradeTitleNamesItsTeamBySize) {
    auto row = MakeShared<TitleItem>();
    row->ID = 11;
    // This subtype builds its text from the owner's comrade properties, so the row needs no name
    // of its own.
    row->Subtype = 5;
    AchievementData::TitleDic.Set(11, row);
    TextData::mTextDic.Set("UI_Title_007", "<color=#{0}>{1}</color>");
    TextData::mTextDic.Set("Title_color_3", "00ff00");
    TextData::mTextDic.Set("TeammateTitle", "Band of ");
    // The team's size is appended to the key: with 4 members this entry is taken and not the
    // general one above it.
    TextData::mTextDic.Set("TeammateTitle4", "Four Blades");

    const Ref<IUnitObject> unit = Unit(3);
    // Split at the commas into Leaf, 's and x. The first two stand before the text for the team's
    // size, which gives Leaf's Four Blades, and the third is not shown.
    unit->DataObject->UpdateProperty("ComradeTitle", Var(VarType::String, std::string("Leaf,'s ,x")));
    unit->DataObject->UpdateProperty("ComradeTeamMemberCount", Var(VarType::Int, 4));
    // One less than the number in the colour's key, so 2 reads Title_color_3.
    unit->DataObject->UpdateProperty("ComradeTitleColor", Var(VarType::Int, 2));
    unit->DataObject->UpdateProperty("DisplayRoleTitle", Var(VarType::Int64, int64_t{11}));
    const Ref<HUDRole> hud = Plate(unit);
    EXPECT_EQ(Part(hud, "Frame/AllowClose/TitleObj/TitleText")->GetComponent<TextLabel>()->Text(),
              "<color=#00ff00>【 Leaf's Four Blades 】</color>");
}

// With the scene's managers, so that the plates see the mode of the scene entered, and with units that the registry
// makes from server objects, so that plates can find them by their ident.
class HudRoleSceneTest : public HudRoleTest {
protected:
    static constexpr ObjID kOwn{1, 1};

    HudRoleSceneTest() {
        AddSceneManagers(*mLaunch);
        mLaunch->AddComponent<VisualObjectManager>();
        // The unit that later arrives under this ident is taken for the local player.
        mNet->GameClient->SetPlayerIdent(kOwn);
        // The holder pool is made on its first frame.
        Step();
    }

    // What the scene manager does once the scene of that mode has loaded.
    void EnterMode(SceneMode mode) {
        const Shared<GameScene> scene = mNet->GameClient->CreateScene();
        // Not the attack scene's ID, so what the sides show comes from the mode and not from the
        // attack scene rule.
        scene->UpdateProperty("ID", Var(VarType::Int, 1));
        scene->UpdateProperty("SceneType", Var(VarType::Int, static_cast<int>(mode)));
        GameSceneManager::Instance()->Init();
        ASSERT_EQ(GameSceneManager::Instance()->SceneModel(), mode);
    }

    // The registered unit of a new server object.
    Ref<IUnitObject> Arrive(ObjID id, int type, std::string_view script = "") {
        // The object gets its type, script and resource before AddObj, because the registry makes
        // the unit from these properties.
        const Shared<GameSceneObj> object = mNet->GameClient->GetCurrentScene()->AddSceneObj(id);
        object->SetObjId(id);
        object->UpdateProperty("Type", Var(VarType::Int, type));
        object->UpdateProperty("Script", Var(VarType::String, std::string(script)));
        object->UpdateProperty("Resource", Var(VarType::String, std::string("10010001")));
        mUnits->AddObj(id);
        return mUnits->FindUnitObjectByIdent(id);
    }

    // How the plate of a player of `guild` shows it, the local player being of guild 77: its name, whether its bar
    // shows and with which sprite, and whether its PK badge shows.
    struct Side {
        int64_t guild;
        std::string name;
        bool bar;
        std::string sprite;
        bool badge;
    };

    // Each plate starts with the plain bar sprite and the badge shown, so that a rule that leaves them finds them as
    // they were.
    void ExpectSides(std::initializer_list<Side> sides) {
        mRole->GuildGuid = 77;
        float ahead = 3;
        for (const Side& side : sides) {
            SCOPED_TRACE("guild " + std::to_string(side.guild));
            // Each unit stands one further ahead than the last. The plates are not freed in
            // between, so no side gets a plate that another has used.
            const Ref<IUnitObject> unit = Unit(ahead++);
            unit->GuildGuid = side.guild;
            const Ref<HUDRole> hud = Take(H::PLAYER).As<HUDRole>();
            Part(hud, "Frame/AllowClose/HPbg/Hp")->GetOrAddComponent<GUISpriteName>()->SetSpriteName("xuetiao_zhu");
            Part(hud, "Frame/AllowClose/Name/PKDi")->SetActive(true);
            hud->InitHUD(unit->Transform(), "Ren", 100, 100, H::PLAYER);
            EXPECT_EQ(NameText(hud), side.name);
            EXPECT_EQ(Part(hud, "Frame/AllowClose/HPbg")->ActiveSelf(), side.bar);
            EXPECT_EQ(Sprite(hud, "Frame/AllowClose/HPbg/Hp"), side.sprite);
            EXPECT_EQ(Part(hud, "Frame/AllowClose/Name/PKDi")->ActiveSelf(), side.badge);
        }
    }

    // The main screen's panels that entering opens are not in this test's panel table.
    LogCapture mLog;
};

// A scene is entered once in a process, so each mode has its own test.
TEST_F(HudRoleSceneTest, InTheTeamCompetitionOnlyGuildMatesShowFriendly) {
    // Guild 77 is the local player's own. Guild 78 shows red, loses its bar and its badge, and
    // keeps the bar sprite that it started with.
    EnterMode(SceneMode::TeamCompetition);
    ExpectSides({{77, "<color=#90e3e8><size=20>Ren</size></color>", true, "xuetiao_zhu02", true},
                 {78, "<color=#FF0000><size=20>Ren</size></color>", false, "xuetiao_zhu", false}});
}

TEST_F(HudRoleSceneTest, InANinjaDuelEveryoneElseIsAFoe) {
    EnterMode(SceneMode::NinJaPVP);
    // The one side tried is of the local player's own guild, which earns it nothing in this mode:
    // red name, enemy bar and no badge.
    ExpectSides({{77, "<color=#FF0000><size=20>Ren</size></color>", true, "xuetiao_zhu01", false}});
}

TEST_F(HudRoleSceneTest, CarriedResourcesShowInTheFactionBattleOverTheTitle) {
    const Ref<IUnitObject> unit = Unit(3);
    // The two counts are added for the text, 2 + 3 = 5.
    Set(unit, "WorldWarMedicineCount", 2);
    Set(unit, "WorldWarWoodCount", 3);
    const Ref<HUDRole> hud = Plate(unit);
    const Ref<SceneObject> gather = Part(hud, "Frame/AllowClose/GatherObj");
    // Outside the faction battle, what a player carries does not show.
    EXPECT_FALSE(gather->ActiveSelf());
    EnterMode(SceneMode::QueltoBattleScene);
    // Entering the scene does not refresh the plate in this test, so it is asked to look again.
    hud->ShowQueltoBattleGather();
    EXPECT_TRUE(gather->ActiveSelf());
    EXPECT_EQ(Part(hud, "Frame/AllowClose/GatherObj/GatherText")->GetComponent<TextLabel>()->Text(), "【5】");
    // Without a title the count sits low; over a title picture it clears the picture.
    EXPECT_FALSE(Part(hud, "Frame/AllowClose/TitleObj")->ActiveSelf());
    // The low place is a height of 4. With the picture 30 tall the count goes to 38, which is the
    // picture's height and 8 more.
    EXPECT_EQ(gather->Transform()->LocalPosition(), (Vector3{0, 4, 0}));
    auto row = MakeShared<TitleItem>();
    row->ID = 9;
    row->PhotoPath = "hero";
    AchievementData::TitleDic.Set(9, row);
    unit->DataObject->UpdateProperty("DisplayRoleTitle", Var(VarType::Int64, int64_t{9}));
    // Sized before ChangeTitle, since that call reads the picture's height to place the count.
    RectTransform::Of(Part(hud, "Frame/AllowClose/TitleObj/TitleImage")->Transform())->SetSizeDelta({80, 30});
    hud->ChangeTitle();
    EXPECT_TRUE(mLoads->Requested("Textures/Title/lan/en/hero"));
    EXPECT_EQ(gather->Transform()->LocalPosition(), (Vector3{0, 38, 0}));

    Set(unit, "WorldWarMedicineCount", 0);
    Set(unit, "WorldWarWoodCount", 0);
    hud->ShowQueltoBattleGather();
    EXPECT_FALSE(gather->ActiveSelf());
}

TEST_F(HudRoleSceneTest, ASummonOfTheLocalPlayerIsFriendlyAndOneOfAnotherIsJudgedByItsMaster) {
    // Replaces the fixture's local player by one that the registry knows, because a summon finds
    // its master by ident.
    mRole = Arrive(kOwn, UnitObjectManager::UnitObjectType_Player).As<RoleObject>();
    ASSERT_TRUE(mRole && mRole == mUnits->mRoleObject);
    const Ref<IUnitObject> master = Arrive({2, 7}, UnitObjectManager::UnitObjectType_Player);
    ASSERT_TRUE(master);
    // In an attack scene the PK rules show the other's master red, with the full bar and the slaughter badge, and so
    // would they show the local player to itself.
    EnterScene(kAttackScene);
    Display(3, 1, 2);
    // The first entry is for mode 1, the local player's own. Filled like this, a summon judged by
    // its master's PK look would turn red for him as well, so the green name below shows that his
    // summons are exempt.
    PKModeData::mDisplayDic.Get(1)->Get(1)->ModeList[0] = MakeShared<EnemyDisplay>(EnemyDisplay{3, 1, 2});
    Set(mRole, "PKStatus", 1);
    Set(master, "PKStatus", 2);
    // Switches the protection of team mates off. Otherwise the other's summon, which has a team
    // plate, would be spared and stay green.
    mRole->TeamProtect = 1;

    const auto summon = [&](ObjID of) {
        const Ref<IUnitObject> unit = Unit(3);
        Var master;
        master.SetObject(of);
        unit->DataObject->UpdateProperty("MasterID", master);
        Set(unit, "PKStatus", 2);
        const Ref<HUDRole> hud = Take(H::TEAM_PLAYER).As<HUDRole>();
        // Shown beforehand, so that a hidden badge is the work of the rule and not the state that
        // the plate came with.
        Part(hud, "Frame/AllowClose/Name/PKDi")->SetActive(true);
        hud->InitHUD(unit->Transform(), "Oni", 100, 100, H::TEAM_PLAYER);
        return hud;
    };
    const Ref<HUDRole> own = summon(kOwn);
    EXPECT_EQ(NameText(own), "<color=#4bfa6c><size=20>Oni</size></color>");
    EXPECT_EQ(Sprite(own, "Frame/AllowClose/HPbg/Hp"), "xuetiao_zhu02");
    EXPECT_FALSE(Part(own, "Frame/AllowClose/Name/PKDi")->ActiveSelf());

    const Ref<HUDRole> theirs = summon({2, 7});
    EXPECT_EQ(NameText(theirs), "<color=#FF0000><size=20>Oni</size></color>");
    EXPECT_EQ(Sprite(theirs, "Frame/AllowClose/HPbg/Hp"), "xuetiao_zhu01");
    EXPECT_TRUE(Part(theirs, "Frame/AllowClose/HPbg")->ActiveSelf());
    // A summon never shows its master's badge.
    EXPECT_FALSE(Part(theirs, "Frame/AllowClose/Name/PKDi")->ActiveSelf());

    // Without a registered master the summon itself is judged, here as a team mate that protection spares.
    mRole->TeamProtect = 0;
    const Ref<HUDRole> stray = summon({9, 7});
    EXPECT_EQ(NameText(stray), "<color=#4bfa6c><size=20>Oni</size></color>");
    EXPECT_TRUE(Part(stray, "Frame/AllowClose/Name/PKDi")->ActiveSelf());
    EXPECT_EQ(Sprite(stray, "Frame/AllowClose/Name/PKDi/PKStatus"), "moshi_shalu");
}

// Gives the plate real sizes, colours and positions, so that it can be drawn and so that tests can
// measure where it reads on the screen.
class HudRolePixels : public PlatePixels<560, 320> {
protected:
    HudRolePixels() {
        mManager->GetHUD()->mPlayerTemplate = PlateTemplate();
        mRole->DataObject = MakeShared<GameSceneObj>();
        TextData::mTextDic.Set("UI_Title_007", "<color=#{0}>{1}</color>");
        TextData::mTextDic.Set("Title_color_1", "f0c040");
        TextData::mCharacterDic.Set("title_blade", "Shadow Blade");
        auto title = MakeShared<TitleItem>();
        title->ID = 3;
        title->Name = "title_blade";
        title->Color = 1;
        AchievementData::TitleDic.Set(3, title);
    }
    // The title table is static, so its row would otherwise reach the next test.
    ~HudRolePixels() override { AchievementData::TitleDic.Clear(); }

    // The player plate as content lays it out: the bars at the feet of the plate, the name over them and the title
    // over the name; marks beside the name.
    static Ref<SceneObject> PlateTemplate() {
        const Ref<SceneObject> root = SceneObject::CreateDormant("HUDUI");
        const Ref<RectTransform> rect = root->AddComponent<RectTransform>();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0});
        rect->SetSizeDelta({220, 60});
        // Anchored at the parent's bottom centre. With the default pivot `at` places the part's
        // foot, and with a pivot of {0.5, 0.5} it places its middle, which the name and the title
        // use.
        const auto part = [&](std::string name, Ref<SceneObject> parent, Vector2 at, Vector2 size,
                              Vector2 pivot = {0.5f, 0}) {
            const Ref<SceneObject> child = Child(std::move(name), parent);
            const Ref<RectTransform> r = RectTransform::Of(child->Transform());
            r->SetAnchors({0.5f, 0}, {0.5f, 0});
            r->SetPivot(pivot);
            r->SetAnchoredPosition(at);
            r->SetSizeDelta(size);
            return child;
        };
        const auto image = [&](std::string name, Ref<SceneObject> parent, Vector2 at, Vector2 size, Color color,
                               Vector2 pivot = {0.5f, 0}) {
            const Ref<SceneObject> child = part(std::move(name), parent, at, size, pivot);
            child->AddComponent<Image>()->SetColor(color);
            return child;
        };
        // The fill amount cuts the image from one side instead of scaling it: 98 wide at 0.4 draws
        // about 39. The foot at 1 leaves an even rim in the background bar, which is 2 larger each
        // way.
        const auto fill = [&](std::string name, Ref<SceneObject> parent, Vector2 size, Color color) {
            const Ref<Image> bar = image(std::move(name), parent, {0, 1}, size, color)->GetComponent<Image>();
            bar->SetType(ImageType::Filled);
            bar->SetFillMethod(FillMethod::Horizontal);
            return bar->Object();
        };
        const Ref<SceneObject> frame = part("Frame", root, {0, 0}, {220, 60});
        const Ref<SceneObject> allow = part("AllowClose", frame, {0, 0}, {220, 60});
        const Ref<SceneObject> bar = image("HPbg", allow, {0, 0}, {100, 10}, {0.08f, 0.08f, 0.1f, 0.85f});
        // The shield within the maximum shows past the end of the HP, so it lies under the HP fill.
        fill("Shield1", bar, {98, 8}, {0.92f, 0.92f, 0.85f, 1})->SetActive(false);
        fill("Hp", bar, {98, 8}, {0.85f, 0.2f, 0.18f, 1});
        // Comes after the HP among its siblings and so draws over it, partly see-through, because
        // a shield past the maximum has no empty part of the bar left to show in.
        fill("Shield2", bar, {98, 8}, {0.9f, 0.9f, 0.9f, 0.6f})->SetActive(false);
        const Ref<SceneObject> mp = image("mpBg", bar, {0, -6}, {100, 5}, {0.08f, 0.08f, 0.1f, 0.85f});
        fill("mp", mp, {98, 3}, {0.25f, 0.55f, 1, 1});
        // With 5 units of height its top meets the foot of the MP bar at -6, so the bars stack
        // without overlapping.
        const Ref<SceneObject> will = image("willBg", bar, {0, -11}, {100, 5}, {0.08f, 0.08f, 0.1f, 0.85f});
        fill("will", will, {98, 3}, {0.95f, 0.8f, 0.2f, 1});
        const Ref<SceneObject> nameObject = part("Name", allow, {0, 14}, {200, 26}, {0.5f, 0.5f});
        const Ref<TextLabel> name = nameObject->AddComponent<TextLabel>();
        name->SetRichText(true);
        name->SetFontSize(18);
        name->SetAlignment(Alignment::Center);
        nameObject->AddComponent<Outline>();
        image("PKDi", nameObject, {-62, 4}, {16, 16}, {0.75f, 0.1f, 0.1f, 1});
        Child("PKStatus", nameObject->Transform()->Find("PKDi")->Object());
        // The marks start at a scale of zero, which is how they hide. ToKill hangs on AllowClose
        // and the others on the name.
        for (const char* mark : {"RiskTitle", "HostileGuilgSign", "WarTeamIcon", "AdversaryIma", "GuoQiIma", "ToKill"})
            image(mark, mark == std::string_view("ToKill") ? allow : nameObject, {62, 4}, {16, 16}, {1, 1, 1, 1})
                ->Transform()
                ->SetLocalScale(Vector3::Zero());
        const Ref<SceneObject> zudu = image("Zudu", allow, {-58, 14}, {12, 16}, {1, 0.8f, 0.1f, 1}, {0.5f, 0.5f});
        zudu->SetActive(false);
        Child("1", zudu), Child("2", zudu);
        const Ref<SceneObject> title = part("TitleObj", allow, {0, 0}, {200, 22});
        const Ref<TextLabel> titleText =
            part("TitleText", title, {0, 0}, {200, 22}, {0.5f, 0.5f})->AddComponent<TextLabel>();
        titleText->SetRichText(true);
        titleText->SetFontSize(15);
        titleText->SetAlignment(Alignment::Center);
        titleText->Object()->AddComponent<Outline>();
        part("TitleImage", title, {0, 0}, {0, 0})->AddComponent<Image>();
        part("PK", allow, {0, 0}, {0, 0})->SetActive(false);
        const Ref<SceneObject> gather = part("GatherObj", allow, {0, 0}, {0, 0});
        gather->SetActive(false);
        part("GatherText", gather, {0, 0}, {60, 20})->AddComponent<TextLabel>();
        part("emoticon", allow, {0, 0}, {0, 0})->SetActive(false);
        image("chase", frame, {64, 14}, {12, 12}, {1, 0.3f, 0.1f, 1}, {0.5f, 0.5f})->SetActive(false);
        part("yongb", frame, {0, 0}, {0, 0})->SetActive(false);
        part("WarUnit", frame, {0, 0}, {0, 0})->SetActive(false);
        part("Emoji", frame, {0, 0}, {0, 0})->SetActive(false);
        const Ref<SceneObject> speak = image("speak", frame, {0, 76.4f}, {200, 90}, {0.1f, 0.1f, 0.15f, 0.85f});
        speak->SetActive(false);
        part("speakContent", speak, {0, 10}, {180, 70})->AddComponent<InlineText>();
        return root;
    }

    // Puts the unit, its visible body and its bound plate at one place. The HP goes into the
    // unit's data as well as into InitHUD, since later refreshes read the data.
    Ref<HUDRole> Figure(Ref<IUnitObject> unit, Vector3 at, Color color, H::HUDType kind, std::string name, int64_t hp) {
        unit->Transform()->SetPosition(at);
        unit->DataObject->UpdateProperty("Hp", Var(VarType::Int64, hp));
        unit->DataObject->UpdateProperty("MaxHp", Var(VarType::Int64, int64_t{100}));
        // The middle lies at half the height of 1.8, so the body stands on `at`.
        Block(at + Vector3{0, 0.9f, 0}, {0.6f, 1.8f, 0.6f}, color);
        const Ref<HUDRole> hud = Take(kind).As<HUDRole>();
        hud->InitHUD(unit->Transform(), std::move(name), static_cast<int>(hp), 100, kind);
        unit->HudComponent = hud;
        return hud;
    }
};

TEST_F(HudRolePixels, PlayerPlatesStandReadablyOverTheirUnits) {
    const Ref<HUDRole> own = Figure(mRole, {-3, 0, 6}, {0.2f, 0.3f, 0.6f}, H::ROLE, "Kai", 80);
    own->IsLeader(true, 1);
    own->UpdateMp(45, 60);
    const Ref<IUnitObject> mate = Unit(9, -1.2f);
    // Set before the plate is bound, so that the title is there when ChangeTitle asks for it; 3 is
    // the row that the fixture adds.
    mate->DataObject->UpdateProperty("DisplayRoleTitle", Var(VarType::Int64, int64_t{3}));
    const Ref<HUDRole> ally = Figure(mate, {-1.2f, 0, 9}, {0.25f, 0.55f, 0.3f}, H::TEAM_PLAYER, "Ren", 100);
    ally->ChangeTitle();
    const Ref<HUDRole> foe = Figure(Unit(7, 3.6f), {3.6f, 0, 7}, {0.6f, 0.15f, 0.15f}, H::ENEMY_PLAYER, "Oni", 40);
    foe->ShowChase(true);
    // 40 HP and a shield of 30 make 70 of 100, so the shield shows behind the HP and not over it.
    foe->UpdateShield(30);
    const Ref<HUDRole> passer = Figure(Unit(15, 2.2f), {2.2f, 0, 15}, {0.55f, 0.5f, 0.4f}, H::PLAYER, "Aki", 100);
    // The plates first have to pass a view test to be on the shown list, and are then put in order
    // on a sorting frame.
    StepToMultiple(HUD::kViewTestFrames);
    StepToMultiple(H::kSortFrames);

    Shoot();
    for (const Ref<HUDRole>& plate : {own, ally, foe, passer}) {
        EXPECT_TRUE(mManager->SortHUDs().Contains(plate)) << plate->mName;
        // The name stands over the bar, and the title over the name.
        const Ref<RectTransform> name = RectTransform::Of(plate->Transform()->Find("Frame/AllowClose/Name"));
        const Ref<RectTransform> title =
            RectTransform::Of(plate->Transform()->Find("Frame/AllowClose/TitleObj/TitleText"));
        // The HP bar is 10 tall from the plate's foot, so a name at 10 or higher is centred on or
        // over its upper edge.
        EXPECT_GE(name->AnchoredPosition().y, 10) << plate->mName;
        EXPECT_GT(title->AnchoredPosition().y, name->AnchoredPosition().y) << plate->mName;
    }
    // An ordinary player outside an attack scene has no bar, only a name.
    EXPECT_FALSE(passer->Transform()->Find("Frame/AllowClose/HPbg")->Object()->ActiveSelf());
    EXPECT_TRUE(own->Transform()->Find("Frame/AllowClose/Zudu")->Object()->ActiveInHierarchy());
}

// Another player running up the screen under the left panel with the team page open, its tabs and page one block
// that spans far to either side of him: frame by frame the block's lower edge crosses his chest and then his hips. His
// name, bars and marks read whole just under the edge, over his column, while his hips show below it with room for
// the name over them, his chest within a few units under the edge as well as over it; only once the block covers his
// hips too does his plate go with his body.
TEST_F(HudRoleTest, ARunnerUnderTheTeamPageKeepsHisNameOverHisLegs) {
    // Panel blocks are given in the units of this root, so its size has to be fixed before the
    // block is placed.
    mHudRoot->SetSizeDelta({1280, 720});
    const Ref<PlayerObject> bot = Player(4);
    const Ref<HUDRole> hud = Plate(bot, H::PLAYER, "Bot1");
    mManager->AddHud(hud);
    bot->Transform()->SetPosition({0, -1.5f, 4});
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    ASSERT_TRUE(hud->mShow);
    // He moves straight up, so the column measured here holds for the whole run.
    const float column = hud->currPos.x;
    const float edge = 60;
    // Reaches 500 to both sides and 600 up, so there is no place beside or over the block to which
    // the name could move.
    const Rect block = Rect::MinMax({column - 500, edge}, {column + 500, edge + 600});
    mManager->PanelBlocks = List<Rect>{block};
    const Ref<SceneTransform> name = hud->Transform()->Find("Frame/AllowClose/Name");
    bool crossedHisChest = false;
    for (int frame = 0; frame < 200; ++frame) {
        // Climbs a centimetre a frame from -1.5, up to about half a metre, slow enough to see each
        // position of the edge between his chest and hips.
        bot->Transform()->SetPosition({0, -1.5f + 0.01f * frame, 4});
        this->Step();
        const float hips = hud->mHipsOnRoot.y, chest = hud->mChestOnRoot.y;
        // Room under the edge for the name over his hips, with the gap that a dropped name keeps from the edge.
        if (edge - hips <= 7) break;
        // Remembers that the case came up at all. The check after the loop fails if the run ended
        // before the block covered his chest.
        crossedHisChest = crossedHisChest || chest > edge;
        const Ref<CanvasGroup> fade = hud->Object()->GetComponent<CanvasGroup>();
        // A plate can be hidden in two ways, by mShow or by a group faded to 0. Having no group
        // means that it was never faded.
        ASSERT_TRUE(hud->mShow && !(fade && fade->Alpha() == 0))
            << "frame " << frame << ": no name, his chest " << edge - chest << " units under the edge";
        // The box is measured from the plate's own position, so that position is added before it
        // is compared with the block, which is in root units.
        Rect drawn = hud->ReadableBox();
        drawn.x += hud->RTransform()->AnchoredPosition().x;
        drawn.y += hud->RTransform()->AnchoredPosition().y;
        EXPECT_FALSE(drawn.Overlaps(block)) << "frame " << frame << ": it reads cut by the edge";
        EXPECT_TRUE(drawn.x <= column && drawn.XMax() >= column) << "frame " << frame << ": it left him";
        EXPECT_GE(drawn.YMax(), hips - 0.5f) << "frame " << frame << ": it begins under his hips";
        ASSERT_TRUE(name->Object()->ActiveInHierarchy());
    }
    EXPECT_TRUE(crossedHisChest);
    // His hips under the block as well: his plate goes with his body within a view test.
    bot->Transform()->SetPosition({0, 0.5f, 4});
    // One step more than the period, so a view test falls within the loop whatever frame it starts
    // on.
    for (int frame = 0; frame <= HUD::kViewTestFrames; ++frame) this->Step();
    const Ref<CanvasGroup> fade = hud->Object()->GetComponent<CanvasGroup>();
    EXPECT_TRUE(!hud->mShow || (fade && fade->Alpha() == 0)) << "his name stays under the block";
}

// The game's window of 1280 x 720 pixels, the plates' root 1920 x 1080 units over it as the interface's scaler makes
// it.
class RunnerUnderTheTracker : public HudRolePixels {
protected:
    RunnerUnderTheTracker() {
        Screen::SetDisplaySize(1280, 720);
        const Ref<CanvasScaler> scaler = mCanvas->Object()->AddComponent<CanvasScaler>();
        scaler->referenceResolution = {1920, 1080};
        // Matches the height alone: 720 / 1080 gives a scale of 2/3, and 1280 / (2/3) = 1920, so
        // the root keeps the full reference size.
        scaler->matchWidthOrHeight = 1;
    }

    // The quest tracker's block among the main screen's, as it measures them at 1280 x 720 with one quest tracked:
    // the tabs and the tracker, its collapse button, the status block and the mini map.
    static constexpr Rect kTracker{-948, 136, 384, 124};
    // Each block is x, y, width and height in root units. The tracker runs from -948 to -564 with
    // its lower edge at 136, and the collapse button starts 10 units to its right.
    void MainScreenPanels() {
        mManager->PanelBlocks = List<Rect>{kTracker, {-554, 216, 40, 40}, {-946, 404, 340, 124}, {572, 276, 368, 253}};
    }

    // Where `point` draws in the plate root's units.
    Vector2 OnRoot(Vector3 point) const {
        const Vector3 screen = mCamera->WorldToScreenPoint(point);
        Vector2 local;
        mHudRoot->ScreenToLocal({screen.x, screen.y}, mCanvas->EventCamera(), local);
        return local;
    }

    // Stands `unit` at `x`, `ahead` metres before the camera, his feet as high as puts the top of his body, `tall`
    // metres over them, `under` units under the quest tracker's lower edge; where his feet stand.
    Vector3 StandHeadUnderTheTracker(const Ref<IUnitObject>& unit, float x, float ahead, float tall,
                                     float under) const {
        float low = -5, high = 5;
        // Halves the range between -5 and 5 until it is finer than a float can hold. A head over
        // the wanted height lowers the upper bound, otherwise the lower bound rises, which works
        // because a higher foot draws a higher head. The wanted height has to lie within the
        // range.
        for (int halve = 0; halve < 40; ++halve) {
            const float mid = (low + high) / 2;
            (OnRoot({x, mid + tall, ahead}).y > kTracker.y - under ? high : low) = mid;
        }
        // The lower bound is used because its head was never found over the wanted height.
        unit->Transform()->SetPosition({x, low, ahead});
        return {x, low, ahead};
    }
};

// Another player running along the screen's left side with his head top from 0 to 30 units under the quest tracker's
// lower edge, his whole body in sight below it, the tracker, its collapse button, the status block and the mini map
// where the main screen puts them: in every frame his name reads whole, clear of the panels, beside his head and
// never over his face, within a bubble's reach of his column; with room for it between the edge and his head it stands
// over his head.
TEST_F(RunnerUnderTheTracker, ARunnerJustUnderTheTrackerKeepsHisNameOffHisFace) {
    constexpr float kAhead = 13, kTall = 1.7f;
    const Ref<IUnitObject> unit = Unit(kAhead);
    const Ref<HUDRole> hud = Figure(unit, {0, 0, kAhead}, {0.2f, 0.2f, 0.3f}, H::PLAYER, "Bot1", 100);
    GiveABody(unit, {0.6f, kTall, 0.3f});
    MainScreenPanels();
    const Rect tracker = kTracker;
    // Where his body draws, the face the top quarter of it.
    const auto face = [&](Vector3 feet) {
        // Starts as an inverted box, so that the first corner sets both ends.
        Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        // Each bit of the number picks one side of the box: corner 5 is right, low and far, with
        // low at 1.7 * 0.75 = 1.275 over his feet. All eight are needed because perspective can
        // make any of them the outermost.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector2 at = OnRoot(feet + Vector3{corner & 1 ? 0.3f : -0.3f, corner & 2 ? kTall : kTall * 0.75f,
                                                     corner & 4 ? 0.15f : -0.15f});
            low = Vector2::Min(low, at), high = Vector2::Max(high, at);
        }
        return Rect::MinMax(low, high);
    };
    // The gaps go from none to one that may fit the name, so both of its places are tried, beside
    // the head and over it.
    for (const float under : {0.f, 4.f, 10.f, 16.f, 22.f, 28.f, 36.f}) {
        SCOPED_TRACE(testing::Message() << "his head top " << under << " units under the edge");
        // Running right from the screen's side, his feet as high as puts his head top there.
        const auto place = [&](int frame) {
            return StandHeadUnderTheTracker(unit, -14 + frame * 0.08f, kAhead, kTall, under);
        };
        // He stands at his first place before the step to the view test, so that the plate already
        // shows when the frames are counted.
        place(0);
        StepToMultiple(HUD::kViewTestFrames);
        for (int frame = 0; frame < 60; ++frame) {
            const Vector3 feet = place(frame);
            this->Step();
            const Ref<CanvasGroup> fade = hud->Object()->GetComponent<CanvasGroup>();
            ASSERT_TRUE(hud->mShow && !(fade && fade->Alpha() == 0)) << "frame " << frame << ": no name";
            Rect drawn = hud->ReadableBox();
            drawn.x += hud->RTransform()->AnchoredPosition().x;
            drawn.y += hud->RTransform()->AnchoredPosition().y;
            for (const Rect& panel : mManager->PanelBlocks)
                EXPECT_FALSE(drawn.Overlaps(panel)) << "frame " << frame << ": it reads cut by a panel";
            EXPECT_FALSE(drawn.Overlaps(face(feet))) << "frame " << frame << ": it reads over his face";
            const float column = hud->currPos.x;
            // How far his column lies outside the name's box, negative while it is inside. A box
            // from -700 to -600 with the column at -560 gives 40.
            EXPECT_LE(std::max(drawn.x - column, column - drawn.XMax()), 100) << "frame " << frame << ": it left him";
            // Room means the name's height and 10 units more between the edge and his head. With
            // less, either place is accepted as long as it is clear of his face.
            if (tracker.y - face(feet).YMax() > drawn.height + 10) {
                EXPECT_GE(drawn.y, face(feet).YMax()) << "frame " << frame << ": not over his head with room there";
            }
        }
    }
}

// A villager who speaks as she walks beside the player, near the lens, past the screen's left side under the quest
// tracker, her head top from 4 to 36 units under its lower edge and her whole body in sight below it: her words have
// no room over her head there, and hide, but her name reads in every frame, clear of the panels, as a silent unit's
// does.
TEST_F(RunnerUnderTheTracker, ASpeakerJustUnderTheTrackerKeepsHerName) {
    // Much nearer than the runner above, so her body and its steps across the screen are larger.
    constexpr float kAhead = 5, kTall = 1.7f;
    const Ref<IUnitObject> unit = Unit(kAhead);
    const Ref<HUDRole> hud = Figure(unit, {0, 0, kAhead}, {0.3f, 0.2f, 0.3f}, H::PLAYER, "Sen", 100);
    GiveABody(unit, {0.6f, kTall, 0.3f});
    MainScreenPanels();
    const Rect tracker = kTracker;
    const Ref<SceneTransform> name = hud->Transform()->Find("Frame/AllowClose/Name");
    for (const float under : {4.f, 16.f, 36.f}) {
        SCOPED_TRACE(testing::Message() << "her head top " << under << " units under the edge");
        const auto place = [&](int frame) {
            StandHeadUnderTheTracker(unit, -5.4f + frame * 0.02f, kAhead, kTall, under);
        };
        place(0);
        // Right after a timeout the line has a whole period ahead of it, so she still speaks while
        // the frames are checked.
        StepToMultiple(HUDRole::kSpeechFrames);
        hud->CurrentSpeakUI("I am Sen. Thank you! Stay close, the boars may come back.");
        int seen = 0;
        for (int frame = 0; frame < 60; ++frame, ++seen) {
            place(frame);
            this->Step();
            // Ends the run before her column comes within 60 units of the tracker's right end at
            // -564, since past that she is no longer well under it.
            if (hud->currPos.x + 60 > tracker.XMax()) break;
            // The words count as a part of their own beside the name, so fewer than two parts
            // would mean that the test checks a silent unit.
            ASSERT_TRUE(hud->ReadableParts().Count() >= 2) << "frame " << frame << ": she no longer speaks";
            const Ref<CanvasGroup> fade = hud->Object()->GetComponent<CanvasGroup>();
            // The name can fade apart from the plate, so both groups are read; the words may hide,
            // but the name may not.
            const Ref<CanvasGroup> lineFade = name->Object()->GetComponent<CanvasGroup>();
            ASSERT_TRUE(hud->mShow && !(fade && fade->Alpha() == 0) && !(lineFade && lineFade->Alpha() == 0))
                << "frame " << frame << ": no name";
            Rect drawn = hud->ReadableBox();
            drawn.x += hud->RTransform()->AnchoredPosition().x;
            drawn.y += hud->RTransform()->AnchoredPosition().y;
            for (const Rect& panel : mManager->PanelBlocks)
                EXPECT_FALSE(drawn.Overlaps(panel)) << "frame " << frame << ": it reads cut by a panel";
        }
        // The loop can end early, so this makes sure that enough frames were checked for the
        // result to mean something.
        EXPECT_GE(seen, 20) << "she was under the tracker in too few frames";
    }
}

}  // namespace
}  // namespace kage
