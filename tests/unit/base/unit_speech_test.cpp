/*
 * Tests speech bubbles and emoticons on name plates: what makes them appear, which plates refuse
 * them and when they close. Two things are kept apart throughout: IsShowSpeakUI reports what the
 * unit was last asked to show, while mSpeakShow on the plate says whether the bubble is really up.
 * ShowSpeakUI starts a count-down and OnShowSpeakUITimer runs it, so a test must call both the
 * frame step and that timer, as Tick does.
 */
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "ui/hud/hud_boss.h"
#include "ui/hud/hud_monster.h"
#include "ui/hud/hud_npc.h"
#include "ui/widgets/inline_text.h"
#include "unit/base/unit_fixture.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/npc_rules.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

class UnitSpeechTest : public UnitTest {
protected:
    // An NPC plate with a hidden bubble and an emoticon group holding one face.
    static Ref<HUDNpc> NpcPlate() {
        const Ref<SceneObject> root = SceneObject::Create("Plate");
        const Ref<SceneObject> speak = SceneObject::Create("speak", root->Transform());
        speak->AddComponent<Image>();
        SceneObject::Create("speakContent", speak->Transform())->AddComponent<InlineText>();
        speak->SetActive(false);
        const Ref<SceneObject> faces = SceneObject::Create("emoticon", root->Transform());
        SceneObject::Create("smile", faces->Transform());
        faces->SetActive(false);
        // The plate component is added last, when the named children already exist.
        return root->AddComponent<HUDNpc>();
    }

    // A plate of `Plate`'s kind whose bubble is hidden.
    template <class Plate>
    static Ref<HUD> PlateWithBubble() {
        const Ref<SceneObject> root = SceneObject::Create("Plate");
        const Ref<SceneObject> speak = SceneObject::Create("speak", root->Transform());
        speak->AddComponent<Image>();
        SceneObject::Create("speakContent", speak->Transform())->AddComponent<InlineText>();
        speak->SetActive(false);
        return root->AddComponent<Plate>();
    }

    Ref<NpcObject> Npc(bool withServerObject = true) {
        const Ref<NpcObject> npc = MakeUnit<NpcObject>(withServerObject ? ServerObject() : nullptr);
        npc->HudComponent = NpcPlate();
        return npc;
    }

    // Quarter-second frames (a frame's time is capped below a second), each with the unit's count-down.
    void Tick(const Ref<IUnitObject>& unit, int quarters) {
        for (int i = 0; i < quarters; ++i) {
            // The frame advances first, so that the count-down below takes off this frame's
            // quarter second.
            Step(1, 0.25);
            unit->OnShowSpeakUITimer();
        }
    }
};

TEST_F(UnitSpeechTest, ATimedBubbleClosesOnTheFirstFrameBelowZero) {
    const auto npc = Npc();
    npc->ShowSpeakUI(true, "Hello", 3);
    EXPECT_TRUE(npc->IsShowSpeakUI());
    EXPECT_TRUE(npc->HudComponent->mSpeakShow);
    // Twelve quarters use up the 3 seconds exactly, and 0 is not yet below zero; the thirteenth
    // brings the rest to -0.25 and closes the bubble.
    Tick(npc, 12);
    // Exactly nothing is left: still shown.
    EXPECT_TRUE(npc->IsShowSpeakUI());
    Tick(npc, 1);
    EXPECT_FALSE(npc->IsShowSpeakUI());
    EXPECT_FALSE(npc->HudComponent->mSpeakShow);
}

TEST_F(UnitSpeechTest, AnUntimedLineKeepsTheRunningCountDownWhichThenHidesIt) {
    const auto npc = Npc();
    npc->ShowSpeakUI(true, "first", 5);
    Tick(npc, 4);
    // A time of -1 replaces the text but not the count-down. Four quarters have left 4 of the 5
    // seconds, so sixteen more reach exactly 0 and the next one hides the second line.
    npc->ShowSpeakUI(true, "second", -1);
    Tick(npc, 16);
    EXPECT_TRUE(npc->IsShowSpeakUI());
    Tick(npc, 1);
    EXPECT_FALSE(npc->IsShowSpeakUI());
}

TEST_F(UnitSpeechTest, AnNpcSpeaksOnAFightPlateOnlyForTheScriptsThatHaveOne) {
    enum Kind { kMonster, kBoss, kNpc };
    struct Case {
        std::string script;
        int npcType;
        Kind plate;
        bool shown;
    };
    // The answer depends on script, NPC type and plate together: the vision type is refused on a
    // monster plate but speaks on an NPC plate.
    const Case cases[] = {
        {"NormalNpc", 1, kMonster, true},
        {"NormalNpc", NORMAL_NPC_TYPE::NPC_TYPE_VISION, kMonster, false},
        {"NormalNpc", NORMAL_NPC_TYPE::NPC_TYPE_VISION, kNpc, true},
        {"SkillNpc", 0, kBoss, true},
        {"BonfireAffectNpc", 0, kMonster, true},
        {"ShadowNpc", 0, kBoss, true},
        {"SpecialNpc", 0, kMonster, true},
        {"TaskNpc", 0, kMonster, false},
        {"GuideNpc", 0, kMonster, false},
    };
    for (const Case& c : cases) {
        const auto npc = MakeUnit<NpcObject>(ServerObject());
        npc->SetScript(c.script);
        npc->NpcType = c.npcType;
        npc->HudComponent = c.plate == kMonster ? PlateWithBubble<HUDMonster>()
                            : c.plate == kBoss  ? PlateWithBubble<HUDBoss>()
                                                : PlateWithBubble<HUDNpc>();
        npc->ShowSpeakUI(true, "Grr", 2);
        EXPECT_EQ(npc->HudComponent->mSpeakShow, c.shown) << c.script << " " << c.npcType;
        // The unit's flag follows the request even in the rows where the plate refuses to show the
        // bubble.
        EXPECT_TRUE(npc->IsShowSpeakUI());
    }
}

TEST_F(UnitSpeechTest, AnNpcWithoutAServerObjectStartsNoCountDown) {
    const auto npc = Npc(false);
    npc->ShowSpeakUI(true, "Hello", 1);
    EXPECT_FALSE(npc->HudComponent->mSpeakShow);
    Tick(npc, 8);
    // Nothing counted down, so the flag of the last request stays.
    EXPECT_TRUE(npc->IsShowSpeakUI());
}

TEST_F(UnitSpeechTest, AMissingTalkRowOrPlateShowsNothing) {
    const auto npc = Npc();
    // No talk row has this id, so no speech is requested and the flag stays false.
    npc->SetSpeak(424242);
    EXPECT_FALSE(npc->IsShowSpeakUI());
    const auto bare = MakeUnit<NpcObject>(ServerObject());
    // Here the text is given but there is no plate. The three calls must get by without one, and
    // the flag is still set by the request.
    bare->ShowSpeakUI(true, "x", 1);
    bare->ShowEmoji(true, "smile");
    bare->CurrentSpeakUI("x");
    EXPECT_TRUE(bare->IsShowSpeakUI());
}

TEST_F(UnitSpeechTest, EmojiReachTheNpcPlateButNeverAnotherPlayers) {
    const auto npc = Npc();
    // TaskNpc gets no bubble on a monster plate in the table above, but its emoticons do show on
    // an NPC plate.
    npc->SetScript("TaskNpc");
    npc->ShowEmoji(true, "smile");
    EXPECT_TRUE(npc->HudComponent->mEmoticonShow);
    npc->ShowEmoji(false, "");
    EXPECT_FALSE(npc->HudComponent->mEmoticonShow);

    const auto player = MakeUnit<PlayerObject>(ServerObject());
    // The player gets the very plate that worked for the NPC, so the refusal comes from the unit
    // and not from a missing emoticon group.
    player->HudComponent = NpcPlate();
    player->ShowEmoji(true, "smile");
    EXPECT_FALSE(player->HudComponent->mEmoticonShow);
}

}  // namespace
}  // namespace kage
