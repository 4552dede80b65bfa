// Plates that crowd: the bars under the fighters' names, and the lock-on mark over the local player's target.
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "net/model/game_scene_obj.h"
#include "ui/hud/body_sight.h"
#include "ui/hud/hud_fixture.h"
#include "ui/hud/hud_monster.h"
#include "ui/hud/hud_npc.h"
#include "ui/hud/lock_mark_size.h"
#include "ui/widgets/inline_text.h"
#include "unit/npc/event_npc_object.h"
#include "unit/npc/npc_object.h"
#include "unit/registry/link_npc_manager.h"

namespace kage {
namespace {

using H = HUDManager;

// The mark is a box of this size, hung over its unit as the sample's NPC table hangs it.
constexpr float kMarkSize = 0.3f;

class PlateCrowding : public HudTest {
protected:
    PlateCrowding() {
        mManager->GetHUD()->mMonsterTemplate = MonsterTemplate();
        mManager->GetHUD()->mNpcTemplate = NpcPlateTemplate();
    }

    // A window of the game's shape, where a plate or a bubble is a small share of its width; the root spans it. With
    // `lookingDown`, the lens stands 4 m up, turned 25 degrees down, as it follows a player.
    void GameWindow(bool lookingDown) {
        Screen::SetDisplaySize(1280, 720);
        mHudRoot->SetSizeDelta({1280, 720});
        if (!lookingDown) return;
        mCamera->Transform()->SetPosition({0, 4, 0});
        mCamera->Transform()->SetRotation(Quaternion::Euler(25, 0, 0));
    }

    // Villagers' plates whose bubble stands on its lower edge `over` root units above the name's middle, as the
    // sample's does.
    void VillagersSpeakOver(float over) {
        const Ref<SceneObject> npcTemplate = NpcPlateTemplate();
        const Ref<RectTransform> speak = RectTransform::Of(npcTemplate->Transform()->Find("speak"));
        speak->SetPivot({0.5f, 0});
        speak->SetAnchoredPosition({0, over});
        mManager->GetHUD()->mNpcTemplate = npcTemplate;
    }

    // The NPC plate as the sample lays it out: the name, and the quest mark over it.
    static Ref<SceneObject> NpcPlateTemplate() {
        const Ref<SceneObject> root = NpcTemplate();
        const Ref<RectTransform> name = RectTransform::Of(root->Transform()->Find("Name"));
        name->SetSizeDelta({260, 28});
        root->Transform()->Find("Name")->Object()->GetComponent<TextLabel>()->SetFontSize(20);
        const Ref<RectTransform> mark = RectTransform::Of(root->Transform()->Find("taskIcon"));
        mark->SetSizeDelta({40, 46});
        mark->SetPivot({0.5f, 0});
        mark->SetAnchoredPosition({0, 16});
        return root;
    }

    // The monster plate as the sample lays it out: the name, and the bar under it.
    static Ref<SceneObject> MonsterTemplate() {
        const Ref<SceneObject> root = SceneObject::CreateDormant("HUDMOUI");
        root->AddComponent<RectTransform>();
        const Ref<SceneObject> name = Child("Name", root);
        name->AddComponent<TextLabel>()->SetRichText(true);
        RectTransform::Of(name->Transform())->SetSizeDelta({260, 28});
        RectTransform::Of(name->Transform())->SetAnchoredPosition({0, 12});
        const Ref<SceneObject> bar = Child("HpBg", root);
        bar->AddComponent<Image>();
        RectTransform::Of(bar->Transform())->SetSizeDelta({96, 6});
        RectTransform::Of(bar->Transform())->SetAnchoredPosition({0, -8});
        Child("Hp", bar)->AddComponent<Image>()->SetType(ImageType::Filled);
        // The bubble stands on its lower edge over the name.
        const Ref<SceneObject> speak = Child("speak", root);
        speak->AddComponent<Image>();
        RectTransform::Of(speak->Transform())->SetPivot({0.5f, 0});
        RectTransform::Of(speak->Transform())->SetSizeDelta({240, 44});
        RectTransform::Of(speak->Transform())->SetAnchoredPosition({0, 38});
        Child("speakContent", speak)->AddComponent<InlineText>();
        speak->SetActive(false);
        return root;
    }

    // Where a part of a plate shows, in the plate root's units.
    static Rect Drawn(const Ref<RectTransform>& root, const Ref<HUD>& hud, std::string_view path) {
        const Ref<RectTransform> part = RectTransform::Of(hud->Transform()->Find(path));
        const Rect own = part->LocalRect();
        const Vector3 low = root->InverseTransformPoint(part->TransformPoint({own.x, own.y, 0}));
        const Vector3 high = root->InverseTransformPoint(part->TransformPoint({own.XMax(), own.YMax(), 0}));
        return Rect::MinMax({low.x, low.y}, {high.x, high.y});
    }

    // A boar `ahead` metres in front of the camera, its mark `high` over its feet, shown as the lock shows it.
    Ref<NpcObject> LockedBoar(float ahead, float high) {
        const Ref<SceneObject> holder = SceneObject::Create("Boar");
        holder->Transform()->SetPosition({0, 0, ahead});
        const Ref<NpcObject> boar = holder->AddComponent<NpcObject>();
        boar->SetTransform(holder->Transform());
        const Ref<MeshRenderer> mark = SceneObject::Create("target", holder->Transform())->AddComponent<MeshRenderer>();
        mark->mesh = Mesh::Cube();
        mark->Transform()->SetLocalPosition({0, high, 0});
        mark->Transform()->SetLocalScale(Vector3::One() * kMarkSize);
        boar->mTargetEffect = mark->Object();
        boar->mTargetScale = kMarkSize;
        mRole->mLockTarget = boar;
        return boar;
    }

    // Where a point of the world shows, in the plate root's units.
    Vector2 OnScreen(Vector3 point) const {
        const Vector3 screen = mCamera->WorldToScreenPoint(point);
        Vector2 local;
        mHudRoot->ScreenToLocal({screen.x, screen.y}, mCanvas->EventCamera(), local);
        return local;
    }

    // Whether the part of the plate at `path` ("" for the plate) is faded out, by itself or with the plate.
    static bool Faded(const Ref<HUD>& hud, std::string_view path) {
        Ref<SceneTransform> at = path.empty() ? hud->Transform() : hud->Transform()->Find(path);
        for (; at; at = at == hud->Transform() ? nullptr : at->Parent()) {
            const Ref<CanvasGroup> group = at->Object()->GetComponent<CanvasGroup>();
            if (group && group->Alpha() == 0) return true;
        }
        return false;
    }

    // The label of a coin lying at `at`, in the manager's care as a ground item registers it.
    Ref<HUD> Coin(Vector3 at) {
        if (!mManager->GetHUD()->mItemTemplate) {
            const Ref<SceneObject> root = SceneObject::CreateDormant("HUDITEMUI");
            root->AddComponent<RectTransform>();
            const Ref<SceneObject> line = Child("Name", root);
            line->AddComponent<TextLabel>()->SetRichText(true);
            RectTransform::Of(line->Transform())->SetSizeDelta({260, 28});
            mManager->GetHUD()->mItemTemplate = root;
        }
        const Ref<SceneTransform> coin = Owner(0);
        coin->SetPosition(at);
        const Ref<HUD> hud = Take(H::ITEM);
        hud->InitHUD(coin, "Copper Coins X 10", 1, H::ITEM);
        hud->ShowChildrenStatus(true);
        mManager->AddHud(hud);
        return hud;
    }

    // The NPC plate of a unit of the kind `Kind` standing at `at`, in the manager's care as an NPC registers it.
    template <class Kind>
    Ref<HUD> NpcPlate(Vector3 at, std::string name) {
        const Ref<SceneObject> holder = SceneObject::Create(name);
        holder->Transform()->SetPosition(at);
        const Ref<Kind> unit = holder->AddComponent<Kind>();
        unit->SetTransform(holder->Transform());
        unit->DataObject = MakeShared<GameSceneObj>();
        const Ref<HUD> hud = Take(H::NPC);
        hud->InitHUD(holder->Transform(), std::move(name), 1, H::NPC);
        mManager->AddHud(hud);
        return hud;
    }

    static Rect NameLine(const Ref<RectTransform>& root, const Ref<HUD>& hud) {
        const Ref<TextLabel> line = hud->Transform()->Find("Name")->Object()->GetComponent<TextLabel>();
        const Vector3 centre = root->InverseTransformPoint(line->Transform()->Position());
        const Vector2 size{line->PreferredSize(0), line->PreferredSize(1)};
        return Rect{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }

    // The plate of a boar `ahead` metres in front of the camera, `aside` to its right, in the manager's care.
    Ref<HUDMonster> Boar(float ahead, float aside = 0, std::string name = "Meadow Boar") {
        const Ref<HUDMonster> hud = Take(H::MONSTER).As<HUDMonster>();
        hud->InitHUD(Unit(ahead, aside)->Transform(), std::move(name), 100, 100, H::MONSTER);
        mManager->AddHud(hud);
        return hud;
    }

    // A boar five metres ahead that speaks, with where its bubble and its name show once its plate has settled.
    struct Speaking {
        Ref<HUDMonster> hud;
        Rect words, name;
    };
    Speaking SpeakingBoar() {
        const Ref<HUDMonster> hud = Boar(5);
        hud->ShowSpeakUI(true, "Grr!");
        StepToMultiple(HUD::kViewTestFrames);
        this->Step();
        return {hud, Drawn(mHudRoot, hud, "speak"), NameLine(mHudRoot, hud)};
    }

    // A boar or, with `villager`, a villager that speaks, and the plate of a boar a little beyond it, the player's own
    // with `own`.
    void FarPlateBehindABubble(bool own, bool villager);

    // The plate of a boar `ahead` metres in front of the camera whose model draws a body of `size` (1.7 m tall and
    // 0.6 m wide and deep), turned `turn` degrees from facing the camera, its head point 0.15 m over its top; with a
    // `hat` that wide on its top.
    Ref<HUDMonster> BodiedBoar(float ahead, float aside, Vector3 size = {0.6f, 1.7f, 0.6f}, float turn = 0,
                               float hat = 0) {
        const Ref<HUDMonster> hud = Boar(ahead, aside);
        GiveABody(hud->ownerUnit, size, turn, hat);
        return hud;
    }

    // How far left and right the body of a boar of BodiedBoar draws, in the plate root's units.
    std::pair<float, float> DrawnSides(const Ref<HUD>& hud) const {
        const Ref<SceneTransform> body = hud->ownerUnit->ModelObject->Transform()->Find("Body");
        float left = 1e9f, right = -1e9f;
        for (int corner = 0; corner < 8; ++corner) {
            const float x =
                OnScreen(body->LocalToWorld().MultiplyPoint(
                             {corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f}))
                    .x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        return {left, right};
    }

    // How strongly the name of a plate is drawn, its groups' alphas taken together.
    static float NameStrength(const Ref<HUD>& hud) {
        float alpha = 1;
        for (Ref<SceneTransform> at = hud->Transform()->Find("Name"); at;
             at = at == hud->Transform() ? nullptr : at->Parent())
            if (const Ref<CanvasGroup> group = at->Object()->GetComponent<CanvasGroup>()) alpha *= group->Alpha();
        return alpha;
    }

    // The frames of one of the plates' view tests.
    void StepAViewTest() {
        for (int frame = 0; frame < HUD::kViewTestFrames; ++frame) this->Step();
    }

    // Takes the panels away, and checks that the name of `hud` then stands over his head again, as high as `y`,
    // where it first showed.
    // Steps `frames` frames under the panels set, the plate shown in every one or in none as `shows` says; where it
    // shows, its name reads clear of every panel, spans his `column`, and stands `high` enough over him, as its
    // message `low` tells.
    void ExpectNameClearOfThePanels(const Ref<HUD>& hud, int frames, bool shows, float column,
                                    const std::function<bool(const Rect&)>& high, std::string_view low) {
        for (int frame = 0; frame < frames; ++frame) {
            this->Step();
            const bool shown = hud->mShow && !Faded(hud, "");
            ASSERT_EQ(shown, shows) << "frame " << frame;
            if (!shown) continue;
            const Rect drawn = NameLine(mHudRoot, hud);
            for (const Rect& panel : mManager->PanelBlocks)
                EXPECT_FALSE(drawn.Overlaps(panel)) << "frame " << frame << ": it reads under a panel";
            EXPECT_TRUE(drawn.x <= column && drawn.XMax() >= column) << "frame " << frame << ": it left him";
            EXPECT_TRUE(high(drawn)) << "frame " << frame << ": it stands under " << low;
        }
    }

    void ExpectOverHisHeadOnceThePanelsGo(const Ref<HUD>& hud, float y) {
        mManager->PanelBlocks.Clear();
        StepAViewTest();
        EXPECT_NEAR(NameLine(mHudRoot, hud).y, y, 0.5f) << "not back over his head";
    }

    // Takes the plate away, and its unit.
    void Remove(const Ref<HUD>& hud) {
        SceneObject::Destroy(hud->Owner()->Object());
        Free(hud);
    }

    // The speaking boar's bubble and name stand where they first showed, over the boar; `why` says what it means if
    // not.
    void ExpectAsFirstShown(const Speaking& boar, std::string_view why) {
        EXPECT_NEAR(Drawn(mHudRoot, boar.hud, "speak").x, boar.words.x, 0.5f) << "the bubble " << why;
        EXPECT_NEAR(NameLine(mHudRoot, boar.hud).x, boar.name.x, 0.5f) << "the name " << why;
    }
};

// A boar two metres beyond another as the camera looks, its mark hung just where the nearer one's plate reads: the
// plate, its name and its bar, steps up clear of the mark while the mark shows, and stands over its unit again once
// the mark is gone.
TEST_F(PlateCrowding, APlateStepsClearOfTheMarkOverTheLockedTarget) {
    const Ref<HUD> plate = Boar(5);
    // A plate hangs 1.85 m over a unit without a head point; the mark, two metres farther, on the same line of sight.
    const float high = 1.85f * 7 / 5;
    const Ref<NpcObject> boar = LockedBoar(7, high);
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();

    const Vector2 top = OnScreen({0, high + kMarkSize / 2, 7});
    const Vector2 bottom = OnScreen({0, high - kMarkSize / 2, 7});
    const Rect name = NameLine(mHudRoot, plate);
    const Rect bar = Drawn(mHudRoot, plate, "HpBg");
    ASSERT_GT(name.width, 0);
    EXPECT_GT(top.y - bottom.y, 10) << "the mark is too small to tell";
    EXPECT_GE(bar.y, top.y) << "the bar still lies over the mark";
    EXPECT_GT(name.y, bar.YMax()) << "the name left its bar";
    EXPECT_LT(bar.y - top.y, H::kPlateGap + 6) << "the plate stepped further than just clear of the mark";

    for (const char* gone : {"hidden", "not the target"}) {
        if (std::string_view(gone) == "hidden") {
            boar->mTargetEffect->SetActive(false);
        } else {
            boar->mTargetEffect->SetActive(true);
            mRole->mLockTarget = nullptr;
        }
        this->Step();
        EXPECT_EQ(plate->RTransform()->AnchoredPosition(), plate->currPos) << gone;
    }
}

// A boar locked just before the lens, as one between the camera and the player stands: its mark shows no taller on the
// screen than from the depth at which it keeps its own size, where it would fill the picture at that size; beyond that
// depth it hangs at its own size again.
TEST_F(PlateCrowding, TheMarkOverATargetBeforeTheLensShowsNoLargerThanFromItsFullSizeDepth) {
    const Ref<NpcObject> boar = LockedBoar(kLockMarkFullSizeDepth, 0);
    const Ref<SceneTransform> mark = boar->mTargetEffect->Transform();
    const auto tall = [&] {
        const Bounds bounds = mark->Object()->GetComponent<Renderer>()->WorldBounds();
        float low = 1e9f, high = -1e9f;
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 at = bounds.center + Vector3{corner & 1 ? bounds.extents.x : -bounds.extents.x,
                                                       corner & 2 ? bounds.extents.y : -bounds.extents.y,
                                                       corner & 4 ? bounds.extents.z : -bounds.extents.z};
            const float y = OnScreen(at).y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        return high - low;
    };
    this->Step();
    const float full = tall();
    ASSERT_GT(full, 10);
    EXPECT_FLOAT_EQ(mark->LocalScale().x, kMarkSize) << "at its full-size depth";

    for (const float ahead : {1.5f, 0.6f}) {
        boar->Transform()->SetPosition({0, 0, ahead});
        this->Step();
        EXPECT_LE(tall(), full * 1.02f) << ahead << " m before the lens";
        EXPECT_GT(tall(), full * 0.5f) << ahead << " m before the lens: too small to tell";
    }
    boar->Transform()->SetPosition({0, 0, 7});
    this->Step();
    EXPECT_FLOAT_EQ(mark->LocalScale().x, kMarkSize) << "beyond its full-size depth again";
}

// The Old Tusker, locked and faded between the lens and the player, hung its mark whole over her chest, a red shape on
// her: the mark is drawn no stronger than its body's share, as its plate is, and whole over a whole body. A mark left
// faded is whole again once it no longer marks that body: hidden, another unit locked, or the lock let go.
TEST_F(PlateCrowding, TheMarkOverAFadedTargetIsDrawnAsFadedAsItsBody) {
    const auto drawnAt = [](const Ref<SceneObject>& mark) {
        const ShaderValues& block = mark->GetComponent<Renderer>()->GetPropertyBlock();
        const float fade = block.HasProperty("_Fade") ? block.GetFloat("_Fade") : 1;
        EXPECT_EQ(block.IsKeywordEnabled("FADE"), fade < 1);
        return fade;
    };
    const Ref<NpcObject> boar = LockedBoar(5, 1);
    this->Step();
    for (const float body : {0.3f, 0.0625f, 1.0f, 0.5f}) {
        mManager->FadeLockMark(body);
        EXPECT_FLOAT_EQ(drawnAt(boar->mTargetEffect), body) << "over a body drawn at " << body;
    }
    const struct {
        const char* what;
        std::function<void()> leave;
    } leaves[] = {
        {"hidden", [&] { boar->mTargetEffect->SetActive(false); }},
        {"another locked", [&] { LockedBoar(6, 1); }},
        {"the lock let go", [&] { mRole->mLockTarget = nullptr; }},
    };
    for (const auto& leave : leaves) {
        SCOPED_TRACE(leave.what);
        boar->mTargetEffect->SetActive(true);
        mRole->mLockTarget = boar;
        mManager->FadeLockMark(0.3f);
        ASSERT_FLOAT_EQ(drawnAt(boar->mTargetEffect), 0.3f);
        leave.leave();
        mManager->FadeLockMark(0.3f);
        EXPECT_FLOAT_EQ(drawnAt(boar->mTargetEffect), 1.0f);
    }
}

// Two boars one behind the other as the camera looks: the farther plate steps up clear of the nearer one's name and
// of its bar, and its own bar, under its name, does not lie over the nearer name.
TEST_F(PlateCrowding, AFartherFightersBarDoesNotCoverANearerPlate) {
    const List<Ref<HUDMonster>> plates{Boar(5), Boar(5.6f)};
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    const Rect nearName = NameLine(mHudRoot, plates[0]);
    const Rect nearBar = Drawn(mHudRoot, plates[0], "HpBg");
    const Rect farName = NameLine(mHudRoot, plates[1]);
    const Rect farBar = Drawn(mHudRoot, plates[1], "HpBg");
    ASSERT_GT(nearName.width, 0);
    for (const Rect& far : {farName, farBar}) {
        EXPECT_FALSE(far.Overlaps(nearName)) << "over the nearer name";
        EXPECT_FALSE(far.Overlaps(nearBar)) << "over the nearer bar";
    }
}

// As above, with the bars hung well under the names, as a player's plate hangs its bar (a lifter and the player he
// holds, one plate over the other): the farther plate's bar stands nearer its own name than the nearer name under
// it, so that the column reads as two plates, each with its bar, not as two names about one bar.
TEST_F(PlateCrowding, AFartherPlatesLowBarReadsAsItsOwn) {
    const List<Ref<HUDMonster>> plates{Boar(5), Boar(5.2f)};
    for (const Ref<HUDMonster>& plate : plates)
        RectTransform::Of(plate->Transform()->Find("HpBg"))->SetAnchoredPosition({0, -30});
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    const Rect nearName = NameLine(mHudRoot, plates[0]);
    const Rect farName = NameLine(mHudRoot, plates[1]);
    const Rect farBar = Drawn(mHudRoot, plates[1], "HpBg");
    ASSERT_GT(nearName.width, 0);
    ASSERT_GT(farName.y, nearName.YMax()) << "the farther plate did not step up";
    const float toOwnName = farName.y - farBar.YMax();
    const float toNearName = farBar.y - nearName.YMax();
    EXPECT_GT(toOwnName, 20) << "the bar no longer hangs low";
    EXPECT_GE(toNearName, toOwnName + H::kPlateGap / 2) << "the bar reads as the nearer name's";
}

// A unit that speaks, and the plate of a second a little beyond it, right over it on the screen: over the words the
// farther plate would stand far from its unit, as the name of nobody there, so a boar's hides while the words show
// and stands just over the nearer name once they are down. The player's own never hides so: it stays over his head,
// and the speaker's plate, a boar's or a villager's (an escort at her door), stands clear of his name, her words
// read whole.
TEST_F(PlateCrowding, AFartherPlateHidesRatherThanStandOverTheBubbleOfANearerSpeakerButThePlayersOwn) {
    VillagersSpeakOver(38);
    const struct {
        const char* what;
        bool own;
        bool villager;
    } cases[] = {
        {"a boar's behind a boar's words", false, false},
        {"the player's own behind a boar's words", true, false},
        {"the player's own behind a villager's words", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FarPlateBehindABubble(c.own, c.villager);
    }
}

void PlateCrowding::FarPlateBehindABubble(bool own, bool villager) {
    const Ref<HUD> nearer = villager ? NpcPlate<NpcObject>({0, 0, 5}, "Villager Sen") : Ref<HUD>(Boar(5));
    const Ref<HUDMonster> farther = Boar(5.6f);
    if (own) farther->SetType(H::ROLE);
    const auto speak = [&](bool up) {
        if (villager)
            nearer.As<HUDNpc>()->ShowSpeakUI(up, up ? "Home at last!" : "");
        else
            nearer.As<HUDMonster>()->ShowSpeakUI(up, up ? "Grr!" : "");
    };
    speak(true);
    StepToMultiple(HUD::kViewTestFrames);
    for (int frame = 0; frame < HUD::kViewTestFrames; ++frame) {
        this->Step();
        ASSERT_TRUE(nearer->Transform()->Find("speak")->Object()->ActiveInHierarchy());
        ASSERT_GT(NameLine(mHudRoot, farther).width, 0);
        EXPECT_FALSE(Faded(nearer, "speak")) << "frame " << frame << ": the words do not show";
        EXPECT_EQ(Faded(farther, ""), !own) << "frame " << frame;
        if (!own) continue;
        EXPECT_EQ(farther->RTransform()->AnchoredPosition(), farther->currPos) << "frame " << frame << ": he lost it";
        const Rect his = NameLine(mHudRoot, farther);
        EXPECT_FALSE(Drawn(mHudRoot, nearer, "speak").Overlaps(his)) << "frame " << frame << ": words on his name";
        if (!Faded(nearer, "Name")) {
            EXPECT_FALSE(NameLine(mHudRoot, nearer).Overlaps(his)) << "frame " << frame << ": a name on his";
        }
    }

    speak(false);
    this->Step();
    EXPECT_FALSE(Faded(farther, "")) << "back once the bubble is down";
    const Rect farName = NameLine(mHudRoot, farther);
    const Rect nearName = NameLine(mHudRoot, nearer);
    EXPECT_FALSE(farName.Overlaps(nearName));
    EXPECT_LT(farName.y - nearName.YMax(), H::kPlateReach) << "the farther plate left its boar";
    Remove(nearer);
    Remove(farther);
    this->Step();
}

// A boar that speaks and, half a metre beyond it and a little aside, a boar in sight whose plate steps up over the
// words, far over its own head (the game's camera above them): where it would come to stand there on the head of a
// third boar farther off and aside, it would read as his name (Villager Sen's over a teammate's head at her door), so
// it hides; with that head lower on the screen, under where it stands, it shows there, clear of the words. Where the
// boar beyond speaks too, only its name hides: its words still show, over its own head, clear of the nearer words. The
// player's own plate, lifted over a nearer name onto a head, stays: he never loses his name to the crowd.
TEST_F(PlateCrowding, APlateThatWouldStepOntoAnotherUnitsHeadHides) {
    GameWindow(true);
    mRole->Transform()->SetPosition({0, 0, 8});
    const struct {
        const char* what;
        float third;
        float thirdAside;
        bool nearerSpeaks;
        bool farSpeaks;
        bool own;
        bool nameHides;
        float liftedAside = 0.45f;
    } cases[] = {
        {"a head where her name would stand", 15, 2, true, false, false, true},
        {"a head under where her name stands", 10, 1.5f, true, false, false, false, 0.9f},
        {"a head where a speaker's name would stand: her name hides, her words stay", 15, 2, true, true, false, true},
        {"the player's own, lifted onto a head over a silent boar's name", 8, 0, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<HUDMonster> speaker = BodiedBoar(5, 0);
        const Ref<HUDMonster> lifted = BodiedBoar(5.6f, c.liftedAside);
        const Ref<HUDMonster> third = BodiedBoar(c.third, c.thirdAside);
        if (c.own) lifted->SetType(H::ROLE);
        if (c.nearerSpeaks) speaker->ShowSpeakUI(true, "Grr! Grr! Grr!");
        if (c.farSpeaks) lifted->ShowSpeakUI(true, "Hm.");
        StepToMultiple(HUD::kViewTestFrames);
        for (int frame = 0; frame < HUD::kViewTestFrames; ++frame) {
            this->Step();
            ASSERT_TRUE(third->mBodyOnRoot && third->mShow && lifted->mShow);
            const Rect body = *third->mBodyOnRoot;
            const Rect head = Rect::MinMax({body.x, body.YMax() - body.height * kHeadShare}, body.Max());
            const Rect name = NameLine(mHudRoot, lifted);
            EXPECT_EQ(Faded(lifted, "Name"), c.nameHides) << "frame " << frame;
            EXPECT_EQ(Faded(lifted, ""), c.nameHides && !c.farSpeaks) << "frame " << frame;
            if (c.own) {
                EXPECT_GT(lifted->RTransform()->AnchoredPosition().y, lifted->currPos.y) << "frame " << frame;
            } else if (!Faded(lifted, "Name")) {
                EXPECT_FALSE(name.Overlaps(head)) << "frame " << frame << ": on the third boar's head";
            }
            if (c.nearerSpeaks && !Faded(lifted, "Name")) {
                EXPECT_FALSE(name.Overlaps(Drawn(mHudRoot, speaker, "speak"))) << "frame " << frame << ": on the words";
            }
            if (c.farSpeaks) {
                const Rect words = Drawn(mHudRoot, lifted, "speak");
                EXPECT_FALSE(Faded(lifted, "speak")) << "frame " << frame << ": her words hide";
                EXPECT_TRUE(words.x <= lifted->currPos.x && lifted->currPos.x <= words.XMax())
                    << "frame " << frame << ": her words left her head";
                EXPECT_FALSE(words.Overlaps(Drawn(mHudRoot, speaker, "speak"))) << "frame " << frame;
                EXPECT_FALSE(words.Overlaps(NameLine(mHudRoot, speaker))) << "frame " << frame;
            }
            EXPECT_FALSE(Faded(third, "")) << "frame " << frame;
            if (c.nearerSpeaks) {
                EXPECT_FALSE(Faded(speaker, "speak")) << "frame " << frame;
            }
        }
        // As a unit's tear-down does, the words go down with it.
        for (const Ref<HUDMonster>& plate : {speaker, lifted, third}) {
            plate->ShowSpeakUI(false, "");
            Remove(plate);
        }
        this->Step();
    }
}

// The elder beside the player, his head a little over hers on the screen, steps his name a little aside from hers, no
// higher: his "!" lies on the head of a villager behind him, but the name still stands over his own head and reads as
// his, so it shows.
TEST_F(PlateCrowding, APlateMovedOnlyALittleReadsAsItsOwnThoughItsMarkLiesOnAnotherHead) {
    GameWindow(true);
    // His head point and his feet show at (724 456) and (714 293), hers at (640 442) and (640 250).
    mCamera->Transform()->SetPosition({0, 3.366f, 0});
    const Vector3 player{0, 0, 4.807f};
    mRole->Transform()->SetPosition(player);
    const Ref<HUDMonster> own = Boar(player.z, player.x, "Kaede");
    own->SetType(H::ROLE);
    mManager->RoleHUD = own;
    GiveABody(own->ownerUnit);
    const Ref<HUD> elder = NpcPlate<NpcObject>({0.78f, 0, 5.59f}, "Elder Haru");
    GiveABody(elder->ownerUnit, {0.6f, 1.6f, 0.6f}, 0, 0, 1.74f);
    elder->UpdateHudTaskFlag(elder->Owner(), "quest_accept");
    const Ref<HUD> villager = NpcPlate<NpcObject>({1.4f, 0, 8}, "Villager Ren");
    GiveABody(villager->ownerUnit);
    StepToMultiple(HUD::kViewTestFrames);
    for (int frame = 0; frame < HUD::kViewTestFrames; ++frame) {
        this->Step();
        ASSERT_TRUE(villager->mBodyOnRoot && villager->mShow && elder->mShow);
        const Rect body = *villager->mBodyOnRoot;
        const Rect head = Rect::MinMax({body.x, body.YMax() - body.height * kHeadShare}, body.Max());
        EXPECT_FALSE(Faded(elder, "")) << "frame " << frame;
        EXPECT_FALSE(Faded(villager, "")) << "frame " << frame;
        if (Faded(elder, "")) continue;
        // What the case is for: his name or his mark does lie on the villager's head.
        const Ref<SceneTransform> mark = elder->Transform()->Find("taskIcon");
        const bool marked = mark && mark->Object()->ActiveInHierarchy();
        EXPECT_TRUE(NameLine(mHudRoot, elder).Overlaps(head) ||
                    (marked && Drawn(mHudRoot, elder, "taskIcon").Overlaps(head)))
            << "frame " << frame << ": nothing of his on the villager's head";
    }
    mManager->RoleHUD = nullptr;
    for (const Ref<HUD>& plate : {elder, villager, Ref<HUD>(own)}) Remove(plate);
    this->Step();
}

// A boar that stands right behind another as the camera looks, its head and chest behind the nearer body: its plate
// would sit on the nearer boar's head or just over his name, and read as his, so it hides as behind a wall, and the
// nearer plate stands over its boar. So it does with the camera above them, as the game's stands, where the farther
// boar's head point and the top of his head show over the nearer head and the rest of him behind it (the elder behind
// a player, his hat's brim over the player's head, his name and his "!" over the player's name). A boar a metre aside,
// whose head shows, keeps its plate, and so does one four metres behind whose face shows over the nearer head; so
// does the player's own behind a body, and a boar that speaks, whose words must be read.
TEST_F(PlateCrowding, APlateOfAUnitHiddenBehindANearerBodyHides) {
    const struct {
        const char* what;
        float behind;
        float aside;
        bool above;
        bool own;
        bool speaks;
        bool hides;
    } cases[] = {
        {"right behind", 1, 0, false, false, false, true},
        {"a metre aside", 1, 1, false, false, false, false},
        {"right behind, the camera above", 1, 0, true, false, false, true},
        {"a metre aside, the camera above", 1, 1, true, false, false, false},
        {"a third of a metre aside, the camera above", 1, 0.33f, true, false, false, false},
        {"a tenth of a metre aside, the camera above", 1, 0.1f, true, false, false, true},
        {"four metres behind, the camera above", 4, 0, true, false, false, false},
        {"the player's own", 1, 0, false, true, false, false},
        {"one that speaks", 1, 0, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // As the game's camera follows the player: 2.4 m over his feet, looking 15 degrees down.
        mCamera->Transform()->SetPosition({0, c.above ? 2.4f : 0, 0});
        mCamera->Transform()->SetEulerAngles({c.above ? 15.0f : 0, 0, 0});
        const Ref<HUDMonster> nearer = BodiedBoar(5, 0);
        const Ref<HUDMonster> farther = BodiedBoar(5 + c.behind, c.aside);
        if (c.own) farther->SetType(H::ROLE);
        if (c.speaks) farther->ShowSpeakUI(true, "Grr!");
        StepToMultiple(HUD::kViewTestFrames);
        this->Step();
        ASSERT_TRUE(farther->mShow && nearer->mShow);
        EXPECT_EQ(Faded(farther, ""), c.hides);
        EXPECT_FALSE(Faded(nearer, ""));
        EXPECT_EQ(nearer->RTransform()->AnchoredPosition(), nearer->currPos) << "the nearer plate left its boar";
        for (const Ref<HUDMonster>& plate : {nearer, farther}) Remove(plate);
        this->Step();
    }
}

// A player held in another's arms, as the camera follows the held one: seen from behind the one held, the held body is
// drawn over the holder's chest, and over his head where it draws as tall as it stands (its bounds as it stands,
// raised to his arms); seen from behind the holder, the held one's head shows over the holder's. The two are one
// body: neither hides nor dims the other's plate, and on the held one's screen the two names read stacked over the
// pair, the farther one's over the nearer one's, as they read on the holder's. A teammate's plate shows his bars under
// his name; a player of no team shows his name alone, which at his own head lay on the held one's head a few pixels
// under the held one's name, where nothing lifted it, and hid as a name on the player's head.
TEST_F(PlateCrowding, APlayerHeldInAnothersArmsSeesTheHoldersPlateOverHisOwn) {
    const struct {
        const char* what;
        Vector3 held;
        float raised;
        bool bars;
        bool heldNearer;
    } cases[] = {
        {"held drawn as tall as he stands, a teammate", {0.56f, 1.8f, 0.3f}, 0.5f, true, true},
        {"held folded in the arms, a teammate", {0.6f, 1.0f, 0.4f}, 0.8f, true, true},
        {"held drawn as tall as he stands, by a player of no team", {0.56f, 1.8f, 0.3f}, 0.5f, false, true},
        {"held folded in the arms, by a player of no team", {0.6f, 1.0f, 0.4f}, 0.8f, false, true},
        {"seen from behind the holder, a teammate", {0.56f, 1.8f, 0.3f}, 0.5f, true, false},
        {"seen from behind the holder, a player of no team", {0.56f, 1.8f, 0.3f}, 0.5f, false, false},
    };
    mCamera->Transform()->SetPosition({0, 2.4f, 0});
    mCamera->Transform()->SetEulerAngles({15, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<HUDMonster> holder = BodiedBoar(c.heldNearer ? 5.3f : 5, 0, {0.56f, 1.8f, 0.3f});
        const Ref<HUDMonster> held = BodiedBoar(c.heldNearer ? 5 : 5.3f, 0, c.held);
        held->ownerUnit->ModelObject->Transform()->SetLocalPosition({0, c.raised, 0});
        held->SetType(H::ROLE);
        holder->SetBloodBarVisible(c.bars);
        holder->ownerUnit->SetmIsEmbrace(true);
        held->ownerUnit->SetmIsBeEmbrace(true);
        held->ownerUnit->linkObj = MakeShared<LinkNpcManager>();
        held->ownerUnit->linkObj->Settarget(holder->ownerUnit);
        held->ownerUnit->linkObj->Setself(held->ownerUnit);
        StepToMultiple(HUD::kViewTestFrames);
        for (int frame = 0; frame < HUD::kViewTestFrames; ++frame) {
            this->Step();
            ASSERT_TRUE(holder->mShow && held->mShow);
            EXPECT_FALSE(Faded(held, "")) << "frame " << frame << ": the player's own name is gone";
            if (Faded(holder, "")) {
                ADD_FAILURE() << "frame " << frame << ": the holder's name is gone";
                break;
            }
            const Rect own = NameLine(mHudRoot, held), his = NameLine(mHudRoot, holder);
            EXPECT_FALSE(own.Overlaps(his)) << "frame " << frame << ": the two names read as one";
            EXPECT_EQ(his.y > own.y, c.heldNearer) << "frame " << frame << ": the nearer one's name stands over";
            EXPECT_EQ(NameStrength(holder), 1) << "frame " << frame << ": the holder's name is dimmed";
        }
        held->ownerUnit->linkObj = nullptr;
        for (const Ref<HUDMonster>& plate : {holder, held}) Remove(plate);
        this->Step();
    }
}

// The elder a metre behind a player as the camera above them looks, a share of his width in sight beside the player's
// drawn body. The player's body hides him only where it holds all of him but his head and hat to within 15 % of his
// width on each side, as wide as it draws, not a fixed share of its height: side on, his shoulder towards the camera,
// a player draws a fifth of his height, and the elder a quarter or a third beside him, his hat, face, shoulder, arm
// and leg in sight, kept his plate and his quest mark no more. His hat, wider than her shoulders, is his head's, and
// shows over her as his head does.
TEST_F(PlateCrowding, AUnitWithASideOfHisBodyInSightBesideANearerOneKeepsHisPlate) {
    // A player 1.8 m tall, 0.56 m from shoulder to shoulder and 0.3 m from chest to back; the elder 1.9 m tall and
    // as wide, under a hat 0.8 m wide.
    constexpr Vector3 kPlayer{0.56f, 1.8f, 0.3f}, kElder{0.6f, 1.9f, 0.3f};
    constexpr float kHat = 0.8f;
    const struct {
        const char* what;
        float turn;
        // Metres to the elder's right, and the share of his width that then shows beside the player.
        float aside;
        float beside;
        bool hides;
    } cases[] = {
        {"her back to the camera, the elder right behind her", 0, 0, 0, true},
        {"her back to the camera, a tenth of him beside her", 0, -0.1f, 0.1f, true},
        {"her back to the camera, a quarter of him beside her", 0, -0.19f, 0.25f, false},
        {"turned half away, the elder right behind her", 45, 0, 0, true},
        {"side on, the elder right behind him, a fifth of him on each side", 90, 0, 0.2f, false},
        {"side on, a quarter of him beside him", 90, -0.04f, 0.25f, false},
        {"side on, a third of him beside him", 90, -0.09f, 0.33f, false},
    };
    mCamera->Transform()->SetPosition({0, 2.4f, 0});
    mCamera->Transform()->SetEulerAngles({15, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<HUDMonster> nearer = BodiedBoar(5, 0, kPlayer, c.turn);
        const Ref<HUDMonster> elder = BodiedBoar(6, c.aside, kElder, 0, kHat);
        StepToMultiple(HUD::kViewTestFrames);
        this->Step();
        ASSERT_TRUE(elder->mShow && nearer->mShow);
        const auto [left, right] = DrawnSides(nearer);
        const auto [elderLeft, elderRight] = DrawnSides(elder);
        const float beside = std::max({0.0f, left - elderLeft, elderRight - right}) / (elderRight - elderLeft);
        ASSERT_NEAR(beside, c.beside, 0.04f) << "the fixture does not stand as the case says";
        EXPECT_EQ(Faded(elder, ""), c.hides);
        EXPECT_FALSE(Faded(nearer, ""));
        for (const Ref<HUDMonster>& plate : {nearer, elder}) Remove(plate);
        this->Step();
    }
}

// The elder some metres behind a player as the camera above them looks: he draws over her head, his hat and face
// between his plate and hers, so his plate keeps to his own head, where it stood just over her name and read as her
// title with his "!". It is drawn dimmed there, behind hers, as what stands farther off; so is one that the spread
// lifts over her name, a share of him in sight beside her. A step aside out of her column or words
// of his own keep it at full strength, and hers keeps full strength throughout.
TEST_F(PlateCrowding, AFartherPlateOverANearerUnitsNameIsDimmed) {
    constexpr Vector3 kPlayer{0.56f, 1.8f, 0.3f}, kElder{0.6f, 1.9f, 0.3f};
    const struct {
        const char* what;
        float behind;
        float aside;
        bool speaks;
        bool dimmed;
    } cases[] = {
        {"nine metres right behind her", 9, 0, false, true},
        {"eight metres behind, half a metre aside", 8, 0.5f, false, true},
        {"a metre behind, a quarter of a metre aside", 1, -0.25f, false, true},
        {"eight metres behind, five metres aside", 8, 5, false, false},
        {"nine metres behind her, speaking", 9, 0, true, false},
    };
    mCamera->Transform()->SetPosition({0, 2.4f, 0});
    mCamera->Transform()->SetEulerAngles({15, 0, 0});
    // The names show within ten metres of the local player, who stands where the nearer unit does.
    mRole->Transform()->SetPosition({0, 0, 5});
    const auto strength = NameStrength;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<HUDMonster> nearer = BodiedBoar(5, 0, kPlayer);
        const Ref<HUDMonster> elder = BodiedBoar(5 + c.behind, c.aside, kElder);
        if (c.speaks) elder->ShowSpeakUI(true, "Hear me!");
        // A frame of a view test that sorts the plates by their depth too.
        StepToMultiple(H::kSortFrames);
        this->Step();
        ASSERT_TRUE(elder->mShow && nearer->mShow);
        ASSERT_FALSE(Faded(elder, "")) << "his body shows, and his plate with it";
        const Rect his = NameLine(mHudRoot, elder), hers = NameLine(mHudRoot, nearer);
        if (c.dimmed) {
            ASSERT_TRUE(his.x < hers.XMax() && his.XMax() > hers.x && his.y > hers.YMax())
                << "the fixture does not put his name over hers";
        }
        EXPECT_FLOAT_EQ(strength(elder), c.dimmed ? HUD::kDimmedAlpha : 1.0f);
        EXPECT_FLOAT_EQ(strength(nearer), 1.0f);
        EXPECT_LT(elder->RTransform()->SiblingIndex(), nearer->RTransform()->SiblingIndex())
            << "his plate is drawn over hers";
        if (c.speaks) elder->ShowSpeakUI(false, "");
        for (const Ref<HUDMonster>& plate : {nearer, elder}) Remove(plate);
        this->Step();
    }
    // A plate dimmed once reads at full strength again as soon as nothing nearer stands under it.
    const Ref<HUDMonster> nearer = BodiedBoar(5, 0, kPlayer);
    const Ref<HUDMonster> elder = BodiedBoar(14, 0, kElder);
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    ASSERT_FLOAT_EQ(strength(elder), HUD::kDimmedAlpha);
    Remove(nearer);
    StepAViewTest();
    EXPECT_FLOAT_EQ(strength(elder), 1.0f);
    Remove(elder);
}

// A unit whose body the camera draws faded, in the way or near the lens, has his name and marks drawn as faded as his
// body: the elder's name and "!" hung whole at the picture's foot over a few dots of his hat. A speaker's plate keeps
// its strength for his words; over a nearer unit's name the weaker share holds; and the plate is whole again with
// his body. A plate cut where it stands hides whatever its body's share, and comes back at that share.
TEST_F(PlateCrowding, APlateIsDrawnAsFadedAsItsUnitsBody) {
    const struct {
        const char* what;
        float body;
        bool speaks;
        bool dimmed;
        float strength;
    } cases[] = {
        {"in the way", 0.3f, false, false, 0.3f},
        {"at the lens", 0.0625f, false, false, 0.0625f},
        {"whole", 1, false, false, 1},
        {"in the way, over a nearer name", 0.3f, false, true, 0.3f},
        {"a little faded, over a nearer name", 0.8f, false, true, HUD::kDimmedAlpha},
        {"in the way, speaking", 0.3f, true, false, 1},
    };
    const Ref<HUDMonster> boar = BodiedBoar(5, 0);
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    ASSERT_TRUE(boar->mShow);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.speaks) {
            boar->ShowSpeakUI(true, "Grr!");
            StepToMultiple(HUD::kViewTestFrames);
            this->Step();
            ASSERT_TRUE(boar->Transform()->Find("speak")->Object()->ActiveInHierarchy());
        }
        boar->FadeCut(false, false, c.dimmed, c.body);
        EXPECT_FLOAT_EQ(NameStrength(boar), c.strength);
        boar->FadeCut(false);
        EXPECT_FLOAT_EQ(NameStrength(boar), 1.0f) << "whole again with his body";
        if (c.speaks) boar->ShowSpeakUI(false, "");
    }
    boar->FadeCut(true, false, false, 0.3f);
    EXPECT_FLOAT_EQ(NameStrength(boar), 0.0f);
    boar->FadeCut(false, false, false, 0.3f);
    EXPECT_FLOAT_EQ(NameStrength(boar), 0.3f);
    Remove(boar);
}

// A boar that speaks, and another, both drawn, a little beyond it and half a metre aside, its head in plain view as a
// player's beside the elder: over the nearer one's bubble its plate would stand far above it, but its unit is in sight,
// so it shows, clear of the bubble and the name, rather than lose its name to the nearer one's. Right behind the
// speaker, its head behind his body, it hides as behind a wall.
TEST_F(PlateCrowding, APlateOfAUnitInSightBesideASpeakerShows) {
    for (const float aside : {0.5f, 0.0f}) {
        SCOPED_TRACE(aside);
        const List<Ref<HUDMonster>> plates{BodiedBoar(5, 0), BodiedBoar(5.6f, aside)};
        plates[0]->ShowSpeakUI(true, "Grr!");
        StepToMultiple(HUD::kViewTestFrames);
        this->Step();
        ASSERT_TRUE(plates[0]->Transform()->Find("speak")->Object()->ActiveInHierarchy());
        ASSERT_TRUE(plates[1]->mShow);
        EXPECT_EQ(Faded(plates[1], ""), aside == 0);
        if (aside != 0) {
            const Rect far = NameLine(mHudRoot, plates[1]);
            EXPECT_FALSE(far.Overlaps(Drawn(mHudRoot, plates[0], "speak"))) << "on the words";
            EXPECT_FALSE(far.Overlaps(NameLine(mHudRoot, plates[0]))) << "on the nearer name";
        }
        for (const Ref<HUDMonster>& plate : plates) Remove(plate);
        this->Step();
    }
}

// The camera stands above the player, so a unit who speaks between the lens and him stands lower on the screen than
// he does, her plate at his chest and her words over his head and his name, where they read as his. Her bubble steps
// aside, off his head and his plate, and stays beside her own head, drawn whole; with her bubble down, her plate
// stands over her as before. Each row a place of hers before him, as an escort walking with him stands.
TEST_F(PlateCrowding, ABubbleBeforeThePlayerKeepsOffHisHeadAndHisPlate) {
    GameWindow(true);
    const Vector3 player{0.4f, 0, 6};
    mRole->Transform()->SetPosition(player);
    const Ref<HUDMonster> own = Boar(player.z, player.x, "Mio");
    own->SetType(H::ROLE);
    mManager->RoleHUD = own;
    const struct {
        const char* what;
        Vector3 at;
        bool heSpeaks;
    } cases[] = {
        {"a step and a half before him, on his line to the lens", {0.35f, 0, 4.5f}, false},
        {"two steps before him, a little aside", {-0.2f, 0, 4}, false},
        {"a step before him, at his shoulder", {0.9f, 0, 4.8f}, false},
        {"a step and a half before him as he speaks too", {0.35f, 0, 4.5f}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<HUDMonster> sen = Boar(c.at.z, c.at.x, "Villager Sen");
        sen->ShowSpeakUI(true, "I am Sen. Thank you!");
        if (c.heSpeaks) own->ShowSpeakUI(true, "Sen has fallen behind.");
        StepToMultiple(HUD::kViewTestFrames);
        // His head, from the middle of his body up to his head point, and the place of his name over it.
        const Vector2 feet = OnScreen(player), crown = OnScreen(player + HUD::kDefaultOffset);
        const float half = (OnScreen(player + Vector3{0.3f, 0, 0}).x - feet.x);
        const Rect head = Rect::MinMax({feet.x - half, (feet.y + crown.y) / 2},
                                       {feet.x + half, crown.y + NameLine(mHudRoot, own).height});
        const Vector2 her = OnScreen(c.at + HUD::kDefaultOffset);
        ASSERT_LT(her.y, crown.y) << "she does not stand lower on the screen than he does";
        for (int frame = 0; frame < 2 * HUD::kViewTestFrames; ++frame) {
            this->Step();
            const Rect words = Drawn(mHudRoot, sen, "speak");
            EXPECT_FALSE(words.Overlaps(head)) << "frame " << frame << ": her words lie over his head";
            EXPECT_FALSE(Faded(own, "")) << "frame " << frame << ": his plate hides";
            if (!Faded(own, "")) {
                EXPECT_FALSE(words.Overlaps(NameLine(mHudRoot, own))) << "frame " << frame << ": over his name";
                if (c.heSpeaks && !Faded(own, "speak")) {
                    EXPECT_FALSE(words.Overlaps(Drawn(mHudRoot, own, "speak")))
                        << "frame " << frame << ": over his words";
                }
            }
            EXPECT_FALSE(Faded(sen, "speak")) << "frame " << frame;
            EXPECT_LE(std::max({words.x - her.x, her.x - words.XMax(), 0.f}), 100.5f)
                << "frame " << frame << ": her words left her";
        }
        sen->ShowSpeakUI(false, "");
        own->ShowSpeakUI(false, "");
        this->Step();
        EXPECT_NEAR(NameLine(mHudRoot, sen).Center().x, her.x, 1) << "her name is not back over her";
        Free(sen);
        this->Step();
    }
    mManager->RoleHUD = nullptr;
    Free(own);
}

// An escort who speaks right behind the player as the lens sees him, her head point nearly where his is on the
// screen and farther off: her plate and her words stand over his plate, clear of it, and his name reads where it
// stands, in every frame, the one her words come up in too. Each row a place of hers behind him, with bodies drawn or
// not, he silent or speaking too.
TEST_F(PlateCrowding, AnEscortWhoSpeaksRightBehindThePlayerStandsClearOfHisPlate) {
    GameWindow(false);
    VillagersSpeakOver(38);
    const Vector3 player{0.4f, 0, 6};
    mRole->Transform()->SetPosition(player);
    const struct {
        const char* what;
        Vector3 at;
        bool bodies;
        bool heSpeaks;
        bool villager;
        float lens;
    } cases[] = {
        {"a step behind him, on his line from the lens", {0.4f, 0, 7}, false, false, false, 0},
        {"a step behind him, his body before hers", {0.4f, 0, 7}, true, false, false, 0},
        {"two steps behind him, a hand aside", {0.5f, 0, 8}, true, false, false, 0},
        {"half a step behind him", {0.38f, 0, 6.5f}, true, false, false, 0},
        {"a step behind him as he speaks too", {0.4f, 0, 7}, true, true, false, 0},
        {"a villager's plate a step behind him", {0.4f, 0, 7}, true, false, true, 0},
        {"a villager's plate a step behind him as he speaks too", {0.4f, 0, 7}, true, true, true, 0},
        {"a villager's plate, the lens 2 m behind him", {0.4f, 0, 7}, true, false, true, 4},
        {"a villager's plate, the lens 2 m behind him as he speaks", {0.4f, 0, 7}, true, true, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mCamera->Transform()->SetPosition({player.x, c.lens > 0 ? 2.8f : 4, c.lens});
        mCamera->Transform()->SetRotation(Quaternion::Euler(25, 0, 0));
        const Ref<HUDMonster> own = Boar(player.z, player.x, "Mio");
        own->SetType(H::ROLE);
        mManager->RoleHUD = own;
        const Ref<HUD> sen =
            c.villager ? NpcPlate<NpcObject>(c.at, "Villager Sen") : Ref<HUD>(Boar(c.at.z, c.at.x, "Villager Sen"));
        if (c.bodies) {
            GiveABody(own->ownerUnit);
            GiveABody(sen->ownerUnit);
        }
        StepToMultiple(HUD::kViewTestFrames);
        this->Step();
        ASSERT_FALSE(Faded(own, "")) << "his plate does not show";
        if (c.villager)
            sen.As<HUDNpc>()->ShowSpeakUI(true, "I have fallen behind!");
        else
            sen.As<HUDMonster>()->ShowSpeakUI(true, "I have fallen behind!");
        if (c.heSpeaks) own->ShowSpeakUI(true, "Come along, Sen.");
        int spoken = 0;
        for (int frame = 0; frame < 2 * HUD::kViewTestFrames; ++frame) {
            this->Step();
            // Her words come up with her plate's next pass; from then on they show.
            if (!sen->Transform()->Find("speak")->Object()->ActiveInHierarchy()) continue;
            ++spoken;
            ASSERT_FALSE(Faded(sen, "speak")) << "frame " << frame << ": her words do not show";
            List<std::pair<const char*, Rect>> hers{{"her words", Drawn(mHudRoot, sen, "speak")}};
            if (!Faded(sen, "Name")) hers.Add({"her name", NameLine(mHudRoot, sen)});
            List<std::pair<const char*, Rect>> his;
            if (!Faded(own, "")) {
                his.Add({"his name", NameLine(mHudRoot, own)});
                his.Add({"his bar", Drawn(mHudRoot, own, "HpBg")});
                if (c.heSpeaks && !Faded(own, "speak")) his.Add({"his words", Drawn(mHudRoot, own, "speak")});
            }
            for (const auto& [herWhat, herPart] : hers)
                for (const auto& [hisWhat, hisPart] : his)
                    EXPECT_FALSE(herPart.Overlaps(hisPart))
                        << "frame " << frame << ": " << herWhat << " over " << hisWhat;
        }
        EXPECT_GT(spoken, 0) << "her words never came up";
        mManager->RoleHUD = nullptr;
        Remove(sen);
        Remove(own);
        this->Step();
    }
}

// A villager who speaks, her bubble standing well over her name as the sample's does, and another unit whose name would
// fit in the room between the two: a teammate just behind her, whose name steps up just over hers, or one before her
// standing on a step, his name just over hers. The words would read as his; his name stands under her name or over
// her words, or hides, and never between them, in every frame.
TEST_F(PlateCrowding, NoPlateStandsBetweenASpeakersNameAndHerWords) {
    GameWindow(true);
    VillagersSpeakOver(80);
    const Vector3 sen{0, 0, 7};
    const struct {
        const char* what;
        Vector3 at;
    } cases[] = {
        {"a teammate just behind her", {0.05f, 0, 7.4f}},
        {"a teammate a step behind her, a little aside", {0.3f, 0, 8}},
        {"one before her up the steps of a porch", {0, 1.1f, 6.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<HUD> her = NpcPlate<NpcObject>(sen, "Villager Sen");
        const Ref<HUD> him = NpcPlate<NpcObject>(c.at, "Kai");
        StepToMultiple(HUD::kViewTestFrames);
        her.As<HUDNpc>()->ShowSpeakUI(true, "Home at last! Thank you.");
        int spoken = 0;
        for (int frame = 0; frame < 2 * HUD::kViewTestFrames; ++frame) {
            this->Step();
            if (!her->Transform()->Find("speak")->Object()->ActiveInHierarchy()) continue;
            ++spoken;
            const Rect words = Drawn(mHudRoot, her, "speak");
            const Rect name = NameLine(mHudRoot, her);
            ASSERT_GT(words.y, name.YMax()) << "the test's bubble does not stand over her name";
            if (Faded(him, "") || !him->mShow) continue;
            const Rect his = NameLine(mHudRoot, him);
            const Rect between = Rect::MinMax({words.x, name.YMax()}, {words.XMax(), words.y});
            EXPECT_FALSE(his.Overlaps(between))
                << "frame " << frame << ": his name stands between her name and her words";
            EXPECT_FALSE(his.Overlaps(words)) << "frame " << frame << ": his name lies on her words";
            EXPECT_FALSE(his.Overlaps(name)) << "frame " << frame << ": his name lies on hers";
        }
        EXPECT_GT(spoken, 0) << "her words never came up";
        Remove(her);
        Remove(him);
        this->Step();
    }
}

// A villager who speaks and, right behind her as the camera above them looks, a teammate whose drawn head lies where
// her name stands over her own head: her name keeps its place, and his, which would have had to rise over her words,
// far from him, while his head wore her name, hides for the frame, as behind her. One farther back, his head clear
// over her name, keeps his plate. The player's own never hides so: standing there, he keeps his plate over his head,
// and hers rises over it with her words. In every frame no name that shows lies on another shown unit's head.
TEST_F(PlateCrowding, ASpeakersNameOnTheHeadOfAUnitBehindHerKeepsItsPlaceAndHisHides) {
    GameWindow(true);
    VillagersSpeakOver(38);
    const struct {
        const char* what;
        Vector3 at;
        bool own;
        bool hisHides;
    } cases[] = {
        {"a step behind her, a little aside", {0.3f, 0, 8}, false, true},
        {"half a step behind her, a little aside", {0.3f, 0, 7.6f}, false, true},
        {"a step and a half behind her, to her left", {-0.4f, 0, 8.5f}, false, true},
        {"a step behind her, half a metre aside", {0.5f, 0, 8}, false, true},
        {"two steps behind her, his head over her name", {0.2f, 0, 9}, false, false},
        {"the player's own, a step behind her", {0.3f, 0, 8}, true, false},
    };
    const auto headOf = [](const Ref<HUD>& hud) {
        const Rect body = *hud->mBodyOnRoot;
        return Rect::MinMax({body.x, body.YMax() - body.height * kHeadShare}, body.Max());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<HUD> her = NpcPlate<NpcObject>({0, 0, 7}, "Villager Sen");
        GiveABody(her->ownerUnit, {0.5f, 1.6f, 0.4f});
        const Ref<HUDMonster> him = Boar(c.at.z, c.at.x, "Kai");
        GiveABody(him->ownerUnit);
        if (c.own) {
            him->SetType(H::ROLE);
            mManager->RoleHUD = him;
            mRole->Transform()->SetPosition(c.at);
        }
        StepToMultiple(HUD::kViewTestFrames);
        her.As<HUDNpc>()->ShowSpeakUI(true, "Home at last! Thank you.");
        int spoken = 0;
        for (int frame = 0; frame < 2 * HUD::kViewTestFrames; ++frame) {
            this->Step();
            if (!her->Transform()->Find("speak")->Object()->ActiveInHierarchy()) continue;
            ++spoken;
            ASSERT_TRUE(her->mBodyOnRoot && him->mBodyOnRoot);
            EXPECT_FALSE(Faded(her, "speak")) << "frame " << frame << ": her words do not show";
            EXPECT_EQ(Faded(him, ""), c.hisHides) << "frame " << frame;
            const Rect hers = NameLine(mHudRoot, her), his = NameLine(mHudRoot, him);
            const Rect words = Drawn(mHudRoot, her, "speak");
            if (!Faded(him, "")) {
                EXPECT_FALSE(!Faded(her, "Name") && hers.Overlaps(headOf(him))) << "frame " << frame << ": on his head";
                EXPECT_FALSE(his.Overlaps(headOf(her))) << "frame " << frame << ": his name on her head";
                EXPECT_FALSE(his.Overlaps(words)) << "frame " << frame << ": his name on her words";
                EXPECT_FALSE(words.Overlaps(his)) << "frame " << frame << ": her words on his name";
            }
        }
        EXPECT_GT(spoken, 0) << "her words never came up";
        her.As<HUDNpc>()->ShowSpeakUI(false, "");
        mManager->RoleHUD = nullptr;
        Remove(her);
        Remove(him);
        this->Step();
    }
}

// Villager Sen speaking at the screen's left edge, her head at it or past it, and the elder beside her with his "?":
// her plate moves in from the edge to show whole, and is spread where it then stands, so that her words keep off his
// name and his mark, and her name off his, in every frame; his plate shows throughout. Where her name, moved in off
// her own head, would lie on his head, it is hers that hides, her words staying.
TEST_F(PlateCrowding, APlateMovedInFromTheScreensSideKeepsOffThePlatesBesideIt) {
    GameWindow(true);
    VillagersSpeakOver(38);
    const struct {
        const char* what;
        Vector3 sen;
        float elder;
    } cases[] = {
        {"her head just past the edge, the elder a metre and a half beside her", {-6, 0, 5}, 1.3f},
        {"her head past the edge, the elder two metres beside her", {-6, 0, 5}, 2},
        {"her head at the edge, the elder a step beside her", {-5, 0, 5}, 0.8f},
        {"farther off, her head past the edge", {-7, 0, 6}, 1.3f},
        {"farther off, her head at the edge, the elder a step beside her", {-6.5f, 0, 6}, 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<HUD> her = NpcPlate<NpcObject>(c.sen, "Villager Sen");
        GiveABody(her->ownerUnit, {0.5f, 1.6f, 0.4f});
        const Ref<HUD> elder = NpcPlate<NpcObject>(c.sen + Vector3{c.elder, 0, 0.8f}, "Elder Haru");
        GiveABody(elder->ownerUnit, {0.6f, 1.6f, 0.6f}, 0, 0, 1.74f);
        elder->UpdateHudTaskFlag(elder->Owner(), "quest_submit");
        StepToMultiple(HUD::kViewTestFrames);
        const std::optional<std::pair<float, float>> sides = mManager->PlateSides();
        ASSERT_TRUE(sides);
        const float left = sides->first;
        her.As<HUDNpc>()->ShowSpeakUI(true, "I have fallen behind!");
        int spoken = 0;
        for (int frame = 0; frame < 2 * HUD::kViewTestFrames; ++frame) {
            this->Step();
            if (!her->Transform()->Find("speak")->Object()->ActiveInHierarchy()) continue;
            ++spoken;
            ASSERT_FALSE(Faded(her, "speak")) << "frame " << frame << ": her words do not show";
            ASSERT_FALSE(Faded(elder, "")) << "frame " << frame << ": his plate does not show";
            const Ref<SceneTransform> mark = elder->Transform()->Find("taskIcon");
            ASSERT_TRUE(mark->Object()->ActiveInHierarchy() && !Faded(elder, "taskIcon")) << "frame " << frame;
            const Rect words = Drawn(mHudRoot, her, "speak");
            EXPECT_GE(words.x, left - 0.5f) << "frame " << frame << ": her words run off the screen";
            EXPECT_FALSE(words.Overlaps(NameLine(mHudRoot, elder))) << "frame " << frame << ": her words on his name";
            EXPECT_FALSE(words.Overlaps(Drawn(mHudRoot, elder, "taskIcon"))) << "frame " << frame << ": on his mark";
            if (!Faded(her, "Name")) {
                EXPECT_FALSE(NameLine(mHudRoot, her).Overlaps(NameLine(mHudRoot, elder))) << "frame " << frame;
            }
        }
        EXPECT_GT(spoken, 0) << "her words never came up";
        her.As<HUDNpc>()->ShowSpeakUI(false, "");
        Remove(her);
        Remove(elder);
        this->Step();
    }
}

// A boar that speaks where a block of the main screen lies over its bubble: its plate steps sideways, name and all, as
// far as the name still spans the boar's head, and the bubble on alone until it is clear of the block; both stand
// over the boar again once the screen shows nothing there.
TEST_F(PlateCrowding, APlateWhoseBubbleLiesUnderAScreenBlockStepsAside) {
    // The root spans the screen, as the sample's does.
    mHudRoot->SetSizeDelta({400, 300});
    const Speaking boar = SpeakingBoar();
    const auto& [hud, words, name] = boar;
    ASSERT_GT(words.width, 0);
    // A block over the bubble's right quarter and on to the screen's edge, as the mini map's buttons stand.
    const Rect block{words.x + words.width * 3 / 4, words.y - 10, 200, words.height + 20};
    mManager->ScreenBlocks = List<Rect>{block};
    this->Step();
    const Rect moved = Drawn(mHudRoot, hud, "speak");
    EXPECT_FALSE(moved.Overlaps(block)) << "the bubble still lies under the block";
    EXPECT_LT(moved.x, words.x) << "it steps the short way, away from the block";
    EXPECT_NEAR(moved.y, words.y, 0.5f) << "sideways only";
    const Rect movedName = NameLine(mHudRoot, hud);
    const float head = name.Center().x;
    EXPECT_LT(movedName.x, name.x) << "the name goes with its bubble";
    EXPECT_TRUE(movedName.x <= head && movedName.XMax() >= head - 0.5f) << "the name left the boar's head";
    EXPECT_LE(moved.x - words.x, movedName.x - name.x) << "the bubble goes as far as its name, or farther";

    mManager->ScreenBlocks.Clear();
    this->Step();
    ExpectAsFirstShown(boar, "not back over its unit");
}

// A boar that speaks under a block over its bubble's left quarter, as in the test above, with a villager nearer on its
// right whose short name stands clear of the bubble, at its height, just where the step to the right would take it:
// the bubble keeps off that name as off the block, and with no clear place within its reach stays over its own boar,
// drawn over the block, rather than lie on the villager's name and read as his.
TEST_F(PlateCrowding, ABubbleThatStepsAsideKeepsOffAnotherUnitsName) {
    mHudRoot->SetSizeDelta({400, 300});
    const Speaking boar = SpeakingBoar();
    const auto& [hud, words, name] = boar;
    ASSERT_GT(words.width, 0);
    const Rect block{words.x - 200 + words.width / 4, words.y - 10, 200, words.height + 20};
    mManager->ScreenBlocks = List<Rect>{block};
    mManager->ScreenBlocksOrder = 40;
    constexpr float kAhead = 3;
    const float perMetre = OnScreen({1, 0, kAhead}).x - OnScreen({0, 0, kAhead}).x;
    const Ref<HUD> other = NpcPlate<NpcObject>({(words.XMax() + 40) / perMetre, 0, kAhead}, "Ox");
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    const Rect otherName = NameLine(mHudRoot, other);
    ASSERT_GT(otherName.width, 0);
    ASSERT_FALSE(otherName.Overlaps(words)) << "the test's plates crowd already";
    ASSERT_TRUE(otherName.Overlaps(Rect{words.x + 70, words.y, words.width, words.height}))
        << "the villager's name is not where the bubble would step";
    EXPECT_FALSE(Drawn(mHudRoot, hud, "speak").Overlaps(otherName)) << "the bubble lies on the villager's name";
    ExpectAsFirstShown(boar, "left its unit");
    mManager->ScreenBlocks.Clear();
}

// A boar whose head stands behind a narrow column of buttons, a wide map beyond them, as the mini map's stand: no step
// that keeps the bubble over the head clears both, so the bubble stands just beside the head, on the column's free
// side, and is not drawn over the buttons; the name stays over the boar.
TEST_F(PlateCrowding, ABubbleBehindAColumnOfButtonsStandsBesideItsUnitsHead) {
    mHudRoot->SetSizeDelta({1200, 300});
    const Speaking boar = SpeakingBoar();
    const auto& [hud, words, name] = boar;
    ASSERT_GT(words.width, 0);
    const float head = name.Center().x;
    const Rect buttons{head - 15, words.y - 10, 30, words.height + 20};
    const Rect map{head + 25, words.y - 10, 300, words.height + 20};
    mManager->ScreenBlocks = List<Rect>{buttons, map};
    mManager->ScreenBlocksOrder = 40;
    this->Step();
    const Rect moved = Drawn(mHudRoot, hud, "speak");
    EXPECT_FALSE(moved.Overlaps(buttons)) << "the bubble lies under the buttons";
    EXPECT_FALSE(moved.Overlaps(map)) << "the bubble lies under the map";
    EXPECT_GT(moved.XMax(), head - 30) << "the bubble stands far off its unit's head";
    const Rect movedName = NameLine(mHudRoot, hud);
    EXPECT_TRUE(movedName.x <= head && movedName.XMax() >= head - 0.5f) << "the name left the boar's head";
    const Ref<Canvas> raised = hud->Transform()->Find("speak")->Object()->GetComponent<Canvas>();
    EXPECT_FALSE(raised && raised->overrideSorting) << "a bubble that found room is drawn over the buttons";

    mManager->ScreenBlocks.Clear();
    this->Step();
    ExpectAsFirstShown(boar, "not back over its unit");
}

// A boar that speaks under a block that covers its bubble and more, as the wide left panel does: the least clear
// step would take the plate beside the boar, so it stays over the boar. Under a cluster of buttons its bubble is drawn
// over them; under a panel, whose heading and rows it would cover, or whose edge would cut it, it hides until it
// stands clear, the name that the panel leaves whole staying.
TEST_F(PlateCrowding, APlateStaysOverItsUnitWhenItsBubbleWouldHaveToGoFar) {
    // Wide enough that the clear places beside the block lie on the screen.
    mHudRoot->SetSizeDelta({1200, 300});
    const Speaking boar = SpeakingBoar();
    const auto& [hud, words, name] = boar;
    ASSERT_GT(words.width, 0);
    const Ref<SceneObject> speak = hud->Transform()->Find("speak")->Object();
    const auto raised = [&] {
        const Ref<Canvas> canvas = speak->GetComponent<Canvas>();
        return canvas && canvas->overrideSorting && canvas->SortingOrder() > mManager->ScreenBlocksOrder;
    };
    const Rect over{words.x - 10, words.y - 10, words.width + 20, words.height + 20};
    mManager->ScreenBlocks = List<Rect>{over};
    mManager->ScreenBlocksOrder = 40;
    StepAViewTest();
    ExpectAsFirstShown(boar, "left its unit");
    // The buttons under it would hide the words; they are drawn over them instead, and let taps through to them.
    EXPECT_TRUE(raised()) << "the bubble is drawn under the buttons";
    EXPECT_FALSE(speak->GetComponent<Image>()->hitTarget) << "the raised bubble takes the buttons' taps";
    EXPECT_FALSE(Faded(hud, "speak"));

    // The same block a panel; and a panel whose edge cuts the bubble's left half and the boar's head, a second one
    // just over its right end leaving no step short enough.
    struct Case {
        const char* what;
        List<Rect> panels;
        bool nameWhole;
    };
    const Case cases[] = {
        {"under a panel", {over}, true},
        {"half under a panel",
         {{over.x - 300, over.y, 300 + words.width / 2, over.height}, {words.XMax() - 20, over.y, 300, over.height}},
         false},
    };
    for (const Case& c : cases) {
        mManager->ScreenBlocks = c.panels;
        mManager->PanelBlocks = c.panels;
        StepAViewTest();
        ExpectAsFirstShown(boar, "left its unit");
        EXPECT_FALSE(raised()) << c.what << ": the bubble is drawn over the panel";
        EXPECT_TRUE(Faded(hud, "speak")) << c.what << ": the bubble reads under the panel";
        if (c.nameWhole) {
            EXPECT_FALSE(Faded(hud, "Name")) << c.what << ": the name that the panel leaves whole hid";
        }
    }

    mManager->ScreenBlocks.Clear();
    mManager->PanelBlocks.Clear();
    this->Step();
    EXPECT_FALSE(raised()) << "a bubble clear of the blocks stays over the panels";
    EXPECT_FALSE(Faded(hud, "speak")) << "the bubble clear of the panel stays hidden";
}

// A boar deep under a block, its head and name hidden there: its bubble, which no step clears, stays under the block
// with them rather than be drawn over the block's buttons.
TEST_F(PlateCrowding, ABubbleWhoseUnitsHeadLiesUnderABlockStaysUnderIt) {
    mHudRoot->SetSizeDelta({1200, 300});
    const Ref<HUDMonster> hud = Take(H::MONSTER).As<HUDMonster>();
    hud->InitHUD(Unit(5)->Transform(), "Meadow Boar", 100, 100, H::MONSTER);
    mManager->AddHud(hud);
    hud->ShowSpeakUI(true, "Grr!");
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    const Rect words = Drawn(mHudRoot, hud, "speak");
    const Rect name = NameLine(mHudRoot, hud);
    ASSERT_GT(words.width, 0);
    mManager->ScreenBlocks = List<Rect>{{words.x - 150, name.y - 150, words.width + 300, words.YMax() - name.y + 300}};
    mManager->ScreenBlocksOrder = 40;
    StepAViewTest();
    EXPECT_NEAR(Drawn(mHudRoot, hud, "speak").x, words.x, 0.5f) << "the bubble left its unit";
    const Ref<Canvas> raised = hud->Transform()->Find("speak")->Object()->GetComponent<Canvas>();
    EXPECT_FALSE(raised && raised->overrideSorting) << "the bubble of a hidden boar is drawn over the block";
    mManager->ScreenBlocks.Clear();
}

// A bench's label that would stand among the combat buttons, whose gaps show the scene, hides there, and stays hidden
// while it would, at every view test, rather than show its name cut; clear of them it shows again. Half under a panel
// while the bench itself stands clear of it, as a villager's head just below the left panel, it steps aside clear of
// the panel's edge, still over its unit, and reads whole, or beside the unit's column, as a bubble would, where the
// panel lies over that column; a panel over the unit too covers its plate with it. The local
// player's own plate keeps its name.
TEST_F(PlateCrowding, ALabelOverTheCombatButtonsHidesAndOneHalfUnderAPanelStepsClear) {
    // The root spans the screen, as the sample's does.
    mHudRoot->SetSizeDelta({400, 300});
    const Ref<HUDNpc> bench = Take(H::NPC).As<HUDNpc>();
    bench->InitHUD(Unit(5, 1)->Transform(), "Bench", 1, H::NPC);
    mManager->AddHud(bench);
    // The player's own plate, of the NPC plate's layout, which is all that the rule looks at.
    const Ref<HUD> own = Take(H::NPC);
    own->InitHUD(Unit(5, -1)->Transform(), "Fumio", 1, H::NPC);
    own->SetType(H::ROLE);
    mManager->AddHud(own);
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    ASSERT_TRUE(bench->mShow);
    ASSERT_TRUE(own->mShow);
    const Rect name = NameLine(mHudRoot, bench);
    const Rect ownName = NameLine(mHudRoot, own);
    const float column = bench->currPos.x;
    ASSERT_GT(name.width, 0);
    struct Case {
        const char* what;
        List<Rect> controls, panels;
        bool hides;
        bool spans = true;
    };
    // The roll button over the end of the bench's name, and another over the player's; the team panel's edge over
    // the name's first letters, and over the player's; a panel over the name's first half and the bench's column.
    const Case cases[] = {
        {"among the buttons", {{name.XMax() - 10, name.y - 40, 60, 60}, {ownName.x, ownName.y, 20, 20}}, {}, true},
        {"half under the panel", {}, {{name.x - 300, name.y - 100, 310, 300}, {ownName.x, ownName.y, 20, 20}}, false},
        {"the panel over the bench too", {}, {{name.x - 300, name.y - 300, 320 + name.width / 2, 600}}, true},
        {"the panel's edge over the bench's column, the bench below it",
         {},
         {{name.x - 300, name.y - 2, 310 + name.width / 2, 100}},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mManager->ControlBlocks = c.controls;
        mManager->PanelBlocks = c.panels;
        for (int test = 0; test < 3; ++test) {
            StepAViewTest();
            EXPECT_TRUE(own->mShow) << "view test " << test << ": the player's own plate hid";
            if (c.hides) {
                EXPECT_TRUE(!bench->mShow || Faded(bench, "")) << "view test " << test << ": the label shows cut";
                continue;
            }
            const Rect drawn = NameLine(mHudRoot, bench);
            EXPECT_TRUE(bench->mShow && !Faded(bench, "")) << "view test " << test << ": the label hid";
            for (const Rect& panel : c.panels) {
                if (panel.width > 20) {
                    EXPECT_FALSE(drawn.Overlaps(panel)) << "the label lies under the panel";
                }
            }
            if (c.spans) {
                EXPECT_TRUE(drawn.x <= column && drawn.XMax() >= column) << "the label left its bench";
            } else {
                EXPECT_LE(drawn.x - column, 100) << "the name stands beside the bench farther than a bubble would";
            }
        }
        mManager->ControlBlocks.Clear();
        mManager->PanelBlocks.Clear();
        StepAViewTest();
        EXPECT_TRUE(bench->mShow && !Faded(bench, "")) << "the label stays hidden clear of the blocks";
        EXPECT_NEAR(NameLine(mHudRoot, bench).x, name.x, 0.5f);
    }
}

// A boar that speaks, its head between the combat buttons, which leave the scene to show between them: its plate
// stays for its words to be read, at every view test, and its bubble, which no short step takes clear of the
// buttons' cluster, is drawn over the buttons rather than read cut under them.
TEST_F(PlateCrowding, ABubbleAmongTheCombatButtonsReadsWhole) {
    mHudRoot->SetSizeDelta({1200, 300});
    const Speaking boar = SpeakingBoar();
    const auto& [hud, words, name] = boar;
    ASSERT_GT(words.width, 0);
    const Vector2 head = hud->currPos;
    // A button over the bubble's middle and one over the name's end, and the cluster that holds them, reaching well
    // past both sides of the words.
    const List<Rect> buttons{{words.Center().x - 20, words.y + 5, 40, 40}, {name.XMax() - 10, name.y - 10, 40, 40}};
    mManager->ControlBlocks = buttons;
    mManager->ScreenBlocks = List<Rect>{{words.x - 300, name.y - 60, words.width + 600, words.YMax() - name.y + 120}};
    mManager->ScreenBlocksOrder = 40;
    ASSERT_TRUE(mManager->ScreenBlocks[0].Contains(head));
    const Ref<SceneObject> speak = hud->Transform()->Find("speak")->Object();
    for (int test = 0; test < 3; ++test) {
        StepAViewTest();
        ASSERT_TRUE(hud->mShow) << "view test " << test << ": the speaking boar's plate hid among the buttons";
        ASSERT_TRUE(speak->ActiveInHierarchy()) << "view test " << test;
        const Ref<Canvas> raised = speak->GetComponent<Canvas>();
        ASSERT_TRUE(raised) << "view test " << test << ": the bubble is drawn under the buttons";
        EXPECT_TRUE(raised->overrideSorting) << "view test " << test;
        EXPECT_GT(raised->SortingOrder(), mManager->ScreenBlocksOrder);
        // Its name, which the button over its end would cut, gives way to the words.
        EXPECT_TRUE(Faded(hud, "Name")) << "view test " << test << ": the name reads cut by the button";
        EXPECT_TRUE(Faded(hud, "HpBg")) << "view test " << test;
        EXPECT_FALSE(Faded(hud, "speak")) << "view test " << test;
    }
    ExpectAsFirstShown(boar, "left its unit");
    mManager->ControlBlocks = List<Rect>{buttons[0]};
    this->Step();
    EXPECT_FALSE(Faded(hud, "Name")) << "the name clear of the buttons stays faded";

    // Its head under a button itself, it is hidden there, and its words with it.
    mManager->ControlBlocks = List<Rect>{{head.x - 20, head.y - 20, 40, 40}};
    StepAViewTest();
    const Ref<Canvas> raised = speak->GetComponent<Canvas>();
    EXPECT_FALSE(raised && raised->overrideSorting) << "words over the buttons from a head hidden under one";
    mManager->ControlBlocks.Clear();
    mManager->ScreenBlocks.Clear();
}

// Two coins lying on one spot: the farther's label steps up clear of the nearer's, and there meets a combat button
// over its coin's column that the label over the coin itself would not. No step aside clears it while it still
// stands over its coin, so it is faded out in every frame while it would stand so, and reads again once the buttons
// leave it clear; the nearer one reads throughout.
TEST_F(PlateCrowding, ALabelLiftedOntoTheCombatButtonsHidesThere) {
    const Ref<HUD> near = Coin({0, 0, 6});
    const Ref<HUD> far = Coin({0, 0, 6.02f});
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    ASSERT_TRUE(near->mShow);
    ASSERT_TRUE(far->mShow);
    const Rect below = NameLine(mHudRoot, near);
    const Rect lifted = NameLine(mHudRoot, far);
    ASSERT_GT(lifted.y, below.YMax()) << "the farther label did not step up";
    mManager->ControlBlocks = List<Rect>{{lifted.Center().x - 20, below.YMax() + 4, 40, 40}};
    for (int frame = 0; frame < 3 * HUD::kViewTestFrames; ++frame) {
        this->Step();
        EXPECT_TRUE(Faded(far, "")) << "frame " << frame << ": the lifted label reads cut by the button";
        EXPECT_FALSE(Faded(near, "")) << "frame " << frame;
    }
    mManager->ControlBlocks.Clear();
    this->Step();
    EXPECT_FALSE(Faded(far, "")) << "the label clear of the buttons stays faded";
}

// A boar's plate that the spread lifts over a nearer one's, with a panel or a button just beside where the lift puts
// it: lifted there it reads as the panel's, and it hides for the frame; a block farther off leaves it shown, and so
// does the nearer plate, not lifted, beside the same block.
TEST_F(PlateCrowding, APlateLiftedBesideAPanelOrAButtonHides) {
    const struct {
        const char* what;
        bool panel;
        // The block's right side, this far left of the lifted name; its foot at the name's foot.
        float leftOf;
        bool hides;
    } cases[] = {
        {"a panel just beside it", true, 6, true},
        {"a button just beside it", false, 6, true},
        {"a panel three names' heights off", true, 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<HUD> near = Boar(6);
        const Ref<HUD> far = Boar(6.05f, 0, "Grey Boar");
        StepToMultiple(HUD::kViewTestFrames);
        this->Step();
        ASSERT_TRUE(near->mShow && far->mShow);
        const Rect below = NameLine(mHudRoot, near);
        const Rect lifted = NameLine(mHudRoot, far);
        ASSERT_GT(lifted.y, below.YMax()) << "the farther plate did not rise";
        List<Rect>& blocks = c.panel ? mManager->PanelBlocks : mManager->ControlBlocks;
        blocks = List<Rect>{{lifted.x - c.leftOf - 60, lifted.y, 60, 40}};
        for (int frame = 0; frame < 2 * HUD::kViewTestFrames; ++frame) {
            this->Step();
            EXPECT_EQ(Faded(far, ""), c.hides) << "frame " << frame;
            EXPECT_FALSE(Faded(near, "")) << "frame " << frame;
        }
        blocks.Clear();
        this->Step();
        EXPECT_FALSE(Faded(far, "")) << "the plate clear of the blocks stays hidden";
        for (const Ref<HUD>& plate : {near, far}) Remove(plate);
        this->Step();
    }
}

// A locked boar before a teammate as the camera above them looks, the teammate a metre to three behind it and a
// little aside: the boar's plate steps up clear of the mark over its head, its name then on the teammate's head. With
// the mark under it, over the boar's column, it reads as the boar's, and shows.
TEST_F(PlateCrowding, TheLockedTargetsPlateOverItsMarkShowsThoughATeammatesHeadIsBehindIt) {
    mCamera->Transform()->SetPosition({0, 2.4f, 0});
    mCamera->Transform()->SetEulerAngles({15, 0, 0});
    constexpr float kMarkHigh = 1.2f;
    for (const Vector2 behind : {Vector2{1, 0}, Vector2{1.5f, 0.3f}, Vector2{2, 0.6f}, Vector2{3, 0}}) {
        SCOPED_TRACE(testing::Message() << behind.x << " m behind, " << behind.y << " aside");
        const Ref<NpcObject> boar = LockedBoar(5, kMarkHigh);
        GiveABody(boar, {0.5f, 0.9f, 1.0f});
        const Ref<HUDMonster> plate = Take(H::MONSTER).As<HUDMonster>();
        plate->InitHUD(boar->Transform(), "Grey Boar", 100, 100, H::MONSTER);
        mManager->AddHud(plate);
        const Ref<HUDMonster> mate = BodiedBoar(5 + behind.x, behind.y, {0.56f, 1.8f, 0.3f});
        StepToMultiple(HUD::kViewTestFrames);
        for (int frame = 0; frame < HUD::kViewTestFrames; ++frame) {
            this->Step();
            ASSERT_TRUE(plate->mShow);
            EXPECT_FALSE(Faded(plate, "")) << "frame " << frame << ": the target has no plate";
            EXPECT_GE(Drawn(mHudRoot, plate, "HpBg").y, OnScreen({0, kMarkHigh + kMarkSize / 2, 5}).y)
                << "frame " << frame << ": its bar lies on the mark";
        }
        mRole->mLockTarget = nullptr;
        Remove(plate);
        Remove(mate);
        this->Step();
    }
}

// Villagers, short names and long, and a boss with his bar under his name, walking with their heads under the quest
// tracker and their bodies below it, the tracker's collapse button just beside its edge: each keeps his name wherever
// he walks, beside the tracker's corner while that is near, and else just under its lower edge, over his body; never
// under the tracker, and always over him.
TEST_F(PlateCrowding, AVillagerWithHisHeadUnderAPanelKeepsHisNameBesideItOrUnderItsEdge) {
    mHudRoot->SetSizeDelta({1200, 700});
    for (const char* who : {"Ren", "Apprentice Kenta", "Boar Chief"}) {
        SCOPED_TRACE(who);
        const bool fighter = who == std::string_view("Boar Chief");
        const Ref<HUD> hud = fighter ? Ref<HUD>(Boar(5, 0, who)) : NpcPlate<NpcObject>({0, 0, 5}, who);
        StepToMultiple(HUD::kViewTestFrames);
        this->Step();
        const Rect name = NameLine(mHudRoot, hud);
        const Vector2 chest = hud->mChestOnRoot;
        ASSERT_GT(name.y, chest.y + 20);
        // Over his head and not his chest, its right edge at the middle of the screen, and the button beside it.
        const Rect tracker{-600, (chest.y + name.y) / 2, 600, 300};
        const Rect button{10, name.y - 8, 40, 40};
        mManager->PanelBlocks = List<Rect>{tracker, button};
        // What of his plate reads: the name, and a fighter's bar under it.
        const Ref<SceneTransform> bar = hud->Transform()->Find("HpBg");
        const auto readable = [&] {
            const Rect line = NameLine(mHudRoot, hud);
            if (!bar || !bar->Object()->ActiveInHierarchy()) return line;
            const Rect under = Drawn(mHudRoot, hud, "HpBg");
            return Rect::MinMax(Vector2::Min(line.Min(), under.Min()), Vector2::Max(line.Max(), under.Max()));
        };
        for (int step = -30; step <= 10; ++step) {
            hud->Owner()->SetPosition({step * 0.08f, 0, 5});
            StepAViewTest();
            const float column = hud->currPos.x;
            const Rect drawn = readable();
            ASSERT_TRUE(hud->mShow && !Faded(hud, "")) << "his name hid at " << column;
            EXPECT_FALSE(drawn.Overlaps(tracker) || drawn.Overlaps(button)) << "it reads under the panel at " << column;
            EXPECT_LE(std::max(drawn.x - column, column - drawn.XMax()), 100) << "it left him at " << column;
            EXPECT_GE(drawn.YMax(), hud->mChestOnRoot.y) << "it stands under his chest at " << column;
        }
        ExpectOverHisHeadOnceThePanelsGo(hud, name.y);
        Remove(hud);
        this->Step();
    }
}

// The elder and a player standing under the team panel's lower edge, as a player at the square's crossing sees them:
// the panel covers their heads and chests, their legs show below it. Each keeps his name just under the panel's edge,
// over his legs and over his column, in every frame; only one whose body the panel covers down past his hips hides
// with it, and each stands over his head again once the panel is gone.
TEST_F(PlateCrowding, AUnitWhoseChestAPanelCoversKeepsHisNameUnderItsEdgeOverHisLegs) {
    mHudRoot->SetSizeDelta({1200, 700});
    for (const char* who : {"Elder Haru", "Hana"}) {
        SCOPED_TRACE(who);
        const Ref<HUD> hud = NpcPlate<NpcObject>({0, 0, 4}, who);
        StepToMultiple(HUD::kViewTestFrames);
        this->Step();
        const Rect name = NameLine(mHudRoot, hud);
        const float column = hud->currPos.x;
        const Vector2 chest = hud->mChestOnRoot;
        const float feet = OnScreen(hud->Owner()->Position()).y;
        const float legs = chest.y - feet;
        ASSERT_GT(legs, 60);
        struct Case {
            const char* what;
            float edge;  // the panel's lower edge, as a share of the way from his feet up to his chest
            bool shows;
        };
        const Case cases[] = {
            {"his legs from the knees down below the panel", 0.8f, true},
            {"his legs from the thighs down", 0.95f, true},
            {"his feet alone below it", 0.2f, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // The panel spans far to either side of him: no step beside it keeps his name over him.
            const Rect panel{column - 500, feet + c.edge * legs, 1000, 600};
            mManager->PanelBlocks = List<Rect>{panel};
            ExpectNameClearOfThePanels(
                hud, 2 * HUD::kViewTestFrames, c.shows, column, [&](const Rect& drawn) { return drawn.y >= feet; },
                "his feet");
            ExpectOverHisHeadOnceThePanelsGo(hud, name.y);
        }
        Remove(hud);
        this->Step();
    }
}

// A runner at the screen's side, his head under the status block and his hips and legs under the quest tracker below
// it, shows his chest between the two: he keeps his name in every frame, just under the upper panel's edge over his
// chest; only where the lower panel reaches up over his chest too does his plate go with his body.
TEST_F(PlateCrowding, AUnitWhoseChestShowsBetweenTwoPanelsKeepsHisNameThere) {
    mHudRoot->SetSizeDelta({1200, 700});
    const Ref<HUD> hud = NpcPlate<NpcObject>({0, 0, 2.5f}, "Bot1");
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    const Rect name = NameLine(mHudRoot, hud);
    const float column = hud->currPos.x;
    const Vector2 chest = hud->mChestOnRoot, hips = hud->mHipsOnRoot;
    ASSERT_GT(name.y - chest.y, 2 * name.height);
    // Over the upper half of his name and far to either side of him: no step beside it keeps his name over him.
    const Rect upper = Rect::MinMax({column - 500, name.y + name.height / 2}, {column + 500, name.y + 600});
    struct Case {
        const char* what;
        float lowerTop;  // the lower panel's upper edge
        bool shows;
    };
    const Case cases[] = {
        {"his chest between the two", (chest.y + hips.y) / 2, true},
        {"the lower one over his chest too", (chest.y + upper.y) / 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rect lower = Rect::MinMax({column - 500, hips.y - 600}, {column + 500, c.lowerTop});
        mManager->PanelBlocks = List<Rect>{upper, lower};
        ExpectNameClearOfThePanels(
            hud, 3 * HUD::kViewTestFrames, c.shows, column, [&](const Rect& drawn) { return drawn.YMax() >= chest.y; },
            "his chest");
        ExpectOverHisHeadOnceThePanelsGo(hud, name.y);
    }
    Remove(hud);
}

// The elder with a quest for the player, his head under the quest tracker, the tip of his hat over it and his body
// below it, the status block over the tracker: his plate's own place, over his hat, lies in the band between the two,
// the tracker between his name and his body, where the name and its mark read as a plate of no one. In every frame
// they stand just under the tracker's lower edge instead, the mark over the name, over his body, as long as the plate
// begins over his hips; with his body under the tracker down past his hips his plate goes with it; and clear of the
// panels it stands over his head again.
TEST_F(PlateCrowding, AUnitWhoseHeadAPanelCoversTakesHisNameAndMarkUnderItsEdge) {
    mHudRoot->SetSizeDelta({1200, 700});
    const Ref<HUD> hud = NpcPlate<NpcObject>({0, 0, 5}, "Elder Haru");
    GiveABody(hud->ownerUnit);
    hud->UpdateHudTaskFlag(hud->Owner(), "quest_accept");
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    const Rect name = NameLine(mHudRoot, hud);
    const Rect mark = Drawn(mHudRoot, hud, "taskIcon");
    ASSERT_TRUE(hud->mBodyOnRoot);
    const float crown = hud->mBodyOnRoot->YMax(), column = hud->currPos.x;
    const float chest = hud->mChestOnRoot.y, hips = hud->mHipsOnRoot.y, feet = OnScreen(hud->Owner()->Position()).y;
    // The tracker's upper edge under the tip of his hat and under his name.
    const float top = std::min(crown, name.y) - (crown - feet) / 20;
    ASSERT_GE(mark.y, name.YMax() - 0.5f);
    struct Case {
        const char* what;
        float edge;  // the tracker's lower edge
        bool shows;
    };
    const Case cases[] = {
        {"his head under it, his chest below", (crown + chest) / 2, true},
        {"his chest under it too, his hips below", (chest + hips) / 2, true},
        {"his body under it down past his hips", (hips + feet) / 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Far to either side of him: no step beside it.
        const Rect tracker = Rect::MinMax({column - 500, c.edge}, {column + 500, top});
        ASSERT_TRUE(hud->mBodyOnRoot->YMax() - hud->mBodyOnRoot->height / 8 > c.edge);
        const Rect status = Rect::MinMax({column - 500, mark.YMax() + 40}, {column + 500, mark.YMax() + 300});
        mManager->PanelBlocks = List<Rect>{tracker, status};
        for (int frame = 0; frame < 2 * HUD::kViewTestFrames; ++frame) {
            this->Step();
            const bool shown = hud->mShow && !Faded(hud, "");
            ASSERT_EQ(shown, c.shows) << "frame " << frame;
            if (!shown) continue;
            const Rect drawnName = NameLine(mHudRoot, hud);
            const Rect drawnMark = Drawn(mHudRoot, hud, "taskIcon");
            ASSERT_FALSE(Faded(hud, "taskIcon")) << "frame " << frame << ": the mark hid";
            for (const Rect& part : {drawnName, drawnMark}) {
                EXPECT_FALSE(part.Overlaps(tracker) || part.Overlaps(status)) << "frame " << frame << ": cut";
                EXPECT_LE(part.YMax(), tracker.y) << "frame " << frame << ": the tracker lies between it and him";
                EXPECT_TRUE(part.x <= column && part.XMax() >= column) << "frame " << frame << ": it left him";
            }
            const Vector2 at = hud->RTransform()->AnchoredPosition();
            EXPECT_GE(hud->ReadableBox().YMax() + at.y, hips - 0.5f)
                << "frame " << frame << ": it begins under his hips";
            EXPECT_GE(drawnMark.y, drawnName.YMax() - 0.5f) << "frame " << frame << ": the mark left his name";
        }
        ExpectOverHisHeadOnceThePanelsGo(hud, name.y);
    }
    Remove(hud);
}

// A coin's label that a combat button or a panel's edge would cut steps sideways, the least way that takes it clear,
// and reads there in every frame, still over its coin; one whose coin's column the button covers has no such place.
// It hides there while its coin shows beside the button, and rises over the button while the button covers the coin
// itself, as the one sign of what lies there, if that takes no more than a plate's reach. Clear of them it stands
// centred over its coin again.
TEST_F(PlateCrowding, ACoinsLabelStepsAsideFromTheButtonsAndPanels) {
    mHudRoot->SetSizeDelta({400, 300});
    const Ref<HUD> coin = Coin({0, 0, 6});
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    ASSERT_TRUE(coin->mShow);
    const Rect name = NameLine(mHudRoot, coin);
    const float column = OnScreen(coin->Owner()->Position() + coin->offset).x;
    const Vector2 thing = coin->mChestOnRoot;
    ASSERT_GT(name.width, 100);
    ASSERT_LT(thing.y, name.y);
    struct Case {
        const char* what;
        List<Rect> controls, panels;
        bool readable;
    };
    const Case cases[] = {
        {"a button over its end", {{name.XMax() - 20, name.y - 30, 60, 60}}, {}, true},
        {"a panel's edge over its first letters", {}, {{name.x - 300, name.y - 100, 320, 300}}, true},
        {"a button over its coin's column, the coin below it",
         {{column - 10, thing.y + 4, 20, name.YMax() + 30 - thing.y}},
         {},
         false},
        {"a button over the coin itself", {{column - 10, thing.y - 10, 20, name.YMax() + 20 - thing.y}}, {}, true},
        {"a panel over the coin itself", {}, {{column - 10, thing.y - 10, 20, name.YMax() + 20 - thing.y}}, true},
        {"a button over the coin too tall to rise over", {{column - 10, thing.y - 10, 20, 400}}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mManager->ControlBlocks = c.controls;
        mManager->PanelBlocks = c.panels;
        for (int frame = 0; frame < 2 * HUD::kViewTestFrames; ++frame) {
            this->Step();
            ASSERT_EQ(Faded(coin, ""), !c.readable) << "frame " << frame;
            if (!c.readable) continue;
            const Rect stepped = NameLine(mHudRoot, coin);
            for (const List<Rect>* blocks : {&c.controls, &c.panels})
                for (const Rect& block : *blocks)
                    EXPECT_FALSE(stepped.Overlaps(block)) << "frame " << frame << ": the label reads cut";
            EXPECT_TRUE(stepped.x <= column && stepped.XMax() >= column) << "frame " << frame << ": it left its coin";
        }
        mManager->ControlBlocks.Clear();
        mManager->PanelBlocks.Clear();
        this->Step();
        EXPECT_FALSE(Faded(coin, ""));
        EXPECT_NEAR(NameLine(mHudRoot, coin).x, name.x, 0.5f) << "not back over its coin";
    }
}

// The local player stands on a coin: its label, which would lie over his body, gives way to him. A coin that lies
// beside him, its label clear of his body, keeps its label, and so does the first once he steps off it.
// What stands on the player's spot or just beyond him as the camera looks: a coin's label and a prop's give way to
// him while they would lie over his body, and come back as he steps off; one beside him stays, and so does a
// villager's plate, whose unit stands as tall as he does and whose name the crowding rule keeps clear of his.
TEST_F(PlateCrowding, ALowLabelGivesWayToThePlayerWhoStandsByIt) {
    struct Case {
        const char* what;
        std::function<Ref<HUD>(Vector3)> make;
        bool givesWay;
    };
    const Case cases[] = {
        {"a coin's label", [&](Vector3 at) { return Coin(at); }, true},
        {"a bench's label", [&](Vector3 at) { return NpcPlate<EventNpcObject>(at, "Bench"); }, true},
        {"a villager's plate", [&](Vector3 at) { return NpcPlate<NpcObject>(at, "Farmer Jiro"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mRole->Transform()->SetPosition({0, 0, 5});
        const Ref<HUD> under = c.make({0.1f, 0, 5.2f});
        const float perMetre = OnScreen({1, 0, 5}).x - OnScreen({0, 0, 5}).x;
        const float tall = OnScreen(HUD::kDefaultOffset + Vector3{0, 0, 5}).y - OnScreen({0, 0, 5}).y;
        ASSERT_GT(perMetre, 0);
        ASSERT_GT(tall, 0);
        StepToMultiple(HUD::kViewTestFrames);
        this->Step();
        const float width = NameLine(mHudRoot, under).width;
        ASSERT_GT(width, 0);
        // Its label's near side a word's gap beyond the body's side, a fifth of his height from his middle, and so
        // more than the room that plates keep beside one another from the first label.
        const Ref<HUD> beside = c.make({(width / 2 + tall / 5 + 20 + 2 * H::kPlateBeside) / perMetre, 0, 5});
        for (int frame = 0; frame < 2 * HUD::kViewTestFrames; ++frame) {
            this->Step();
            EXPECT_EQ(Faded(under, ""), c.givesWay) << "frame " << frame << ": over the player";
            EXPECT_FALSE(Faded(beside, "")) << "frame " << frame << ": beside him";
        }
        mRole->Transform()->SetPosition({-3, 0, 5});
        this->Step();
        EXPECT_FALSE(Faded(under, "")) << "once he has stepped off";
        for (const Ref<HUD>& hud : {under, beside}) Remove(hud);
        this->Step();
    }
}

// Boars at the screen's sides, in view, whose names would reach past it: each plate moves in until its name shows
// whole, as far in as the main screen's blocks stand from the sides, and stands centred over its boar again once that
// fits. A boar out of view shows no plate.
TEST_F(PlateCrowding, APlateAtTheScreensSideShowsWhole) {
    const float halfWidth = 200;
    // The status block and the left panel's tabs stand 12 units in from the screen's left side.
    const float inset = 12;
    List<Ref<HUDMonster>> plates;
    for (const float aside : {-3.6f, 3.6f, 6.f}) plates.Add(Boar(5, aside, "Meadow Boar of the Far Hills"));
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(plates[i]->mShow) << i;
        const Rect name = NameLine(mHudRoot, plates[i]);
        ASSERT_GT(name.width, 0);
        EXPECT_GE(name.x, -halfWidth + inset - 0.5f) << i << ": cut at the left side, or pressed against it";
        EXPECT_LE(name.XMax(), halfWidth - inset + 0.5f) << i << ": cut at the right side, or pressed against it";
        const float head = OnScreen(plates[i]->Owner()->Position() + plates[i]->offset).x;
        EXPECT_TRUE(name.x <= head && name.XMax() >= head) << i << ": the name left its boar";
    }
    EXPECT_FALSE(plates[2]->mShow) << "a boar out of view shows a plate";

    plates[1]->Owner()->SetPosition({1, 0, 5});
    this->Step();
    const Rect back = NameLine(mHudRoot, plates[1]);
    EXPECT_NEAR(back.Center().x, OnScreen(plates[1]->Owner()->Position() + plates[1]->offset).x, 0.5f)
        << "not back over its boar";
}

// An elder with a quest for the player, and a farmer a little beyond him as the camera looks: the farmer's plate steps
// up clear of the elder's mark as of his name, and further, so that the mark stands nearer the elder's name under it
// than the farmer's over it, and reads as the elder's. Without a mark, the farmer's plate stands just over the elder's
// name, with room between the two names for them to read as two plates, more than lies between two lines of one.
TEST_F(PlateCrowding, AFartherPlateStandsAboveTheQuestMarkOfANearerOne) {
    List<Ref<HUDNpc>> plates;
    for (const float ahead : {5.f, 5.6f}) {
        const Ref<HUDNpc> hud = Take(H::NPC).As<HUDNpc>();
        hud->InitHUD(Unit(ahead)->Transform(), ahead < 5.5f ? "Elder Haru" : "Farmer Jiro", 1, H::NPC);
        mManager->AddHud(hud);
        plates.Add(hud);
    }
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "with a mark" : "without");
        plates[0]->UpdateHudTaskFlag(plates[0]->Owner(), marked ? "quest_accept" : "");
        StepToMultiple(HUD::kViewTestFrames);
        this->Step();
        const Rect nearName = NameLine(mHudRoot, plates[0]);
        const Rect farName = NameLine(mHudRoot, plates[1]);
        ASSERT_GT(nearName.width, 0);
        EXPECT_FALSE(farName.Overlaps(nearName));
        const Ref<SceneObject> mark = plates[0]->Transform()->Find("taskIcon")->Object();
        ASSERT_EQ(mark->ActiveInHierarchy(), marked);
        if (marked) {
            const Rect drawn = Drawn(mHudRoot, plates[0], "taskIcon");
            EXPECT_FALSE(farName.Overlaps(drawn)) << "the farther name lies on the nearer one's mark";
            EXPECT_GT(drawn.y, nearName.y) << "the mark left its own name";
            EXPECT_LT(drawn.y - nearName.YMax(), farName.y - drawn.YMax()) << "the mark reads as the farther unit's";
            EXPECT_LT(farName.y - drawn.YMax(), H::kPlateGap + HUD::kMarkHeadroom + 6)
                << "the farther plate stepped further than clear of the mark";
        } else {
            // Half a line or more: closer, the farther name reads as a line of the nearer plate (a title, a guild).
            const float room = farName.y - nearName.YMax();
            EXPECT_GE(room, nearName.height / 2) << "the two names read as one plate of two lines";
            EXPECT_LT(room, H::kPlateGap + 6) << "the farther plate stepped over a mark that is not there";
        }
    }
}

// The coins of a fight lying near one another and near a boar, as a tester met them in the meadow: no label lies on
// another's name or on the boar's name or bar, whichever of them is nearer, and the farther steps up clear of the
// nearer rather than hide.
TEST_F(PlateCrowding, CoinLabelsKeepClearOfOneAnotherAndOfPlates) {
    struct Case {
        const char* what;
        std::vector<Vector3> coins;
        std::optional<Vector3> boar;
    };
    const Case cases[] = {
        {"two coins one behind the other", {{0, 0, 5}, {0.3f, 0, 5.6f}}, std::nullopt},
        {"three coins a step apart", {{-0.3f, 0, 5}, {0, 0, 5.2f}, {0.3f, 0, 5.4f}}, std::nullopt},
        // A coin's label stands half a metre over it, a boar's plate 1.85 m over his feet: these coins lie up a
        // step, where the label meets the boar's plate on the screen.
        {"a coin before a boar", {{0.1f, 1.4f, 5}}, Vector3{0, 0, 5.4f}},
        {"a boar before a coin", {{0.1f, 1.4f, 5.5f}}, Vector3{0, 0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        struct Shown {
            Ref<HUD> hud;
            List<Rect> parts;
        };
        List<Ref<HUD>> plates;
        for (const Vector3 at : c.coins) plates.Add(Coin(at));
        if (c.boar) {
            const Ref<HUDMonster> boar = Boar(c.boar->z, c.boar->x, "Grey Boar");
            plates.Add(boar);
        }
        StepToMultiple(HUD::kViewTestFrames);
        this->Step();
        List<Shown> shown;
        for (const Ref<HUD>& hud : plates) {
            ASSERT_TRUE(hud->mShow && !hud->mCrowdedOut) << "a plate hides";
            List<Rect> parts = {NameLine(mHudRoot, hud)};
            if (hud->Type() == H::MONSTER) parts.Add(Drawn(mHudRoot, hud, "HpBg"));
            shown.Add({hud, parts});
        }
        for (int i = 0; i < shown.Count(); ++i) {
            for (int j = i + 1; j < shown.Count(); ++j) {
                for (const Rect& a : shown[i].parts)
                    for (const Rect& b : shown[j].parts) EXPECT_FALSE(a.Overlaps(b)) << "plates " << i << " and " << j;
            }
        }
        for (const Ref<HUD>& hud : plates) {
            const Ref<SceneObject> owner = hud->Owner()->Object();
            Free(hud);
            SceneObject::Destroy(owner);
        }
        this->Step();
    }
}

// Two coins of a fight lying side by side as the camera looks, their labels at about one height and a few pixels
// apart: they read as one line ("Copper Coins X 10Copper Coins X 10"). The farther keeps a word's room beside the
// nearer or stands over it, still over its own coin, and shows, also where the lock-on mark over the boar just above
// leaves no room to rise within reach (as a tester met them in the meadow).
TEST_F(PlateCrowding, CoinLabelsSideBySideReadAsTwo) {
    struct Case {
        const char* what;
        // How far under the nearer label the farther one's middle stands where its coin puts it, in root units.
        float lower;
        bool marked;
    };
    const Case cases[] = {
        {"side by side", 0, false},
        {"side by side under the mark", 0, true},
        {"a little lower, under the mark", 5, true},
        {"a little higher, under the mark", -5, true},
    };
    constexpr float kApart = 9;
    constexpr float kNear = 6, kFar = 6.2f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float perMetre = OnScreen({1, 0, kFar}).x - OnScreen({0, 0, kFar}).x;
        const Ref<HUD> nearer = Coin({0, 0, kNear});
        const float width = NameLine(mHudRoot, nearer).width;
        ASSERT_GT(width, 0);
        // The pair about the middle of the screen, the farther coin to the left, its label's right side `kApart` from
        // the nearer's left side.
        const float right = (width + kApart) / 2 / perMetre * kNear / kFar;
        nearer->Owner()->SetPosition({right, 0, kNear});
        const float left = right * kFar / kNear - (width + kApart) / perMetre;
        const float rise = (OnScreen({0, 0.5f, kNear}).y - c.lower - OnScreen({0, 0.5f, kFar}).y) / perMetre;
        const Ref<HUD> farther = Coin({left, rise, kFar});
        Ref<NpcObject> boar;
        if (c.marked) {
            // The mark of the boar beyond them, large on the screen, its foot just over the farther label.
            constexpr float kBig = 1.5f, kBoar = kFar + 0.3f;
            boar = LockedBoar(kBoar, 0);
            boar->Transform()->SetPosition({left * kBoar / kFar, 0, kBoar});
            boar->mTargetScale = kBig;
            const float foot = (rise + 0.5f) * kBoar / kFar + 20 / perMetre * kBoar / kFar;
            boar->mTargetEffect->Transform()->SetLocalPosition({0, foot + kBig / 2, 0});
        }
        StepToMultiple(HUD::kViewTestFrames);
        this->Step();
        ASSERT_TRUE(nearer->mShow && farther->mShow);
        EXPECT_FALSE(nearer->mCrowdedOut || farther->mCrowdedOut) << "a label hides";
        const Rect near = NameLine(mHudRoot, nearer);
        const Rect far = NameLine(mHudRoot, farther);
        const float across = std::max(near.x - far.XMax(), far.x - near.XMax());
        const float over = std::max(near.y - far.YMax(), far.y - near.YMax());
        EXPECT_TRUE(across >= H::kPlateBeside - 0.5f || over >= H::kPlateGap - 0.5f)
            << "the labels stand " << across << " apart across and " << over << " up";
        for (const auto& [label, x] :
             {std::pair{far, OnScreen({left, rise, kFar}).x}, std::pair{near, OnScreen({right, 0, kNear}).x}})
            EXPECT_TRUE(label.x <= x && label.XMax() >= x) << "a label left its coin";
        mRole->mLockTarget = nullptr;
        for (const Ref<HUD>& hud : {nearer, farther}) Remove(hud);
        if (boar) SceneObject::Destroy(boar->Object());
        this->Step();
    }
}

// A player and the elder a little beyond him, side by side as the camera looks, their names at one height and 12
// pixels apart, in the same green for a teammate: they read as one line ("Mika Elder Haru"), so the farther name steps
// aside to a word's room from the nearer one, still over its unit. Farther apart, both stay over their units.
TEST_F(PlateCrowding, NamesSideBySideReadAsTwo) {
    const Ref<HUD> nearer = NpcPlate<NpcObject>({0, 0, 5}, "Mika");
    const Ref<HUD> farther = NpcPlate<NpcObject>({0, 0, 5.4f}, "Elder Haru");
    const float perMetre = OnScreen({1, 0, 5.4f}).x - OnScreen({0, 0, 5.4f}).x;
    StepToMultiple(HUD::kViewTestFrames);
    this->Step();
    const Rect near = NameLine(mHudRoot, nearer);
    const float halfWidth = NameLine(mHudRoot, farther).width / 2;
    ASSERT_GT(near.width, 0);
    for (const float apart : {18.f, 40.f}) {
        SCOPED_TRACE(apart);
        farther->Owner()->SetPosition({(near.XMax() + apart + halfWidth) / perMetre, 0, 5.4f});
        StepToMultiple(HUD::kViewTestFrames);
        this->Step();
        const Rect far = NameLine(mHudRoot, farther);
        const Vector2 moved = farther->RTransform()->AnchoredPosition() - farther->currPos;
        ASSERT_NEAR(far.x - moved.x - near.XMax(), apart, 1);
        if (apart < 20)
            EXPECT_GE(far.x - near.XMax(), H::kPlateBeside - 0.5f) << "the two names read as one line";
        else
            EXPECT_EQ(farther->RTransform()->AnchoredPosition(), farther->currPos) << "a name clear of the other moved";
    }
}

}  // namespace
}  // namespace kage
