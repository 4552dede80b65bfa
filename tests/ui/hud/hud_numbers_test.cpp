// Floating combat numbers: their digits, their animations, their stacking groups and the caps.
#include <functional>

#include "common/game_define.h"
#include "engine/canvas/sprite.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "game_tools/game_tools.h"
#include "resources/async_load_sprite_manager.h"
#include "resources/atlas_manager.h"
#include "resources/none_display_updater_manager.h"
#include "ui/hud/hud_anim_base.h"
#include "ui/hud/hud_anim_manager.h"
#include "ui/hud/hud_fixture.h"
#include "ui/hud/hud_image_number.h"
#include "ui/hud/hud_num_pool.h"

namespace kage {
namespace {

using G = GameDefine;
using H = HUDManager;
using Anim = HUDImageNumber::HUD_ANIMATION_TYPE;
// Every digit has this size in the tests without an atlas, so expected widths are image counts
// times 10 and stacking steps are multiples of 20.
constexpr float kDigitWidth = 10;
constexpr float kDigitHeight = 20;

class HudNumbersTest : public HudTest {
protected:
    HudNumbersTest() {
        // The tag makes this camera one that Camera::Main() can return.
        mCamera->Object()->SetTag("MainCamera");
        mManager->GetHudNum()->Init(DigitTemplate());
        mHead = Owner(5);
        // This index is static and runs on from one test to the next. Starting at 5 fixes the
        // first enemy damage number at the top height, 75.
        HUDImageNumber::m_MoveIndex = 5;
    }
    // The grouping flag is static too. Resetting it here rather than in the test covers a test
    // that stops early at a failed assertion.
    ~HudNumbersTest() override { GameTools::sbNeedK = false; }

    // No atlas: every digit keeps the template's size.
    static Ref<SceneObject> DigitTemplate() {
        const Ref<SceneObject> digit = SceneObject::CreateDormant("ImageNum");
        digit->AddComponent<RectTransform>()->SetSizeDelta({kDigitWidth, kDigitHeight});
        digit->AddComponent<Image>();
        digit->AddComponent<GUISpriteName>();
        return digit;
    }

    // The numbers shown since the test began, newest last.
    List<Ref<HUDImageNumber>> Shown() const {
        List<Ref<HUDImageNumber>> shown;
        for (const Ref<SceneTransform>& child : mNumRoot->Children()) {
            const Ref<HUDImageNumber> number = child->Object()->GetComponent<HUDImageNumber>();
            // Released numbers stay in the pool as children of the same root, so the ones still
            // running have to be picked out.
            if (number && number->Running()) shown.Add(number);
        }
        return shown;
    }

    Ref<HUDImageNumber> Show(bool isRole, int64_t num, int type) {
        // Newest() returns whatever is last under the root, so this holds only for calls that do
        // show a number.
        mManager->ShowBloodNumber(isRole, mHead, num, type);
        return Newest();
    }

    Ref<HUDImageNumber> Newest() const {
        // Relies on the number shown last being the root's last child, also when it was reused
        // from the pool. There must be at least one child.
        const Ref<SceneTransform> last = mNumRoot->GetChild(mNumRoot->ChildCount() - 1);
        return last->Object()->GetComponent<HUDImageNumber>();
    }

    static List<std::string> Sprites(Ref<HUDImageNumber> number) {
        List<std::string> sprites;
        // Only the images in use are read; a reused number can keep more of them than it shows.
        for (int i = 0; i < number->ShownImageCount(); ++i) sprites.Add(number->ImageAt(i).sprite->SpriteName());
        return sprites;
    }

    template <class T>
    static Shared<T> AnimOf(Ref<HUDImageNumber> number, HUDAnimType type) {
        // Returns the first animation of that type and null where there is none; the callers below
        // use the result without a check, so they ask only for types the number has.
        for (const Shared<HUDAnimBase>& anim : number->Animations()) {
            if (anim->Type() == type) return anim.As<T>();
        }
        return nullptr;
    }

    Ref<SceneTransform> mHead;
};

// The same effect can look different for the local player and for others: DecHP on the player
// takes the shanghai digits with a minus sign, on an enemy the pugong digits with none.
TEST_F(HudNumbersTest, EachEffectPicksItsDigitsAndAnimation) {
    struct Case {
        int type;
        bool isRole;
        int64_t num;
        List<std::string> sprites;
        Anim anim;
    };
    const Case cases[] = {
        {G::SkillStageEffectType_DecHP,
         true,
         1234,
         {"shanghai_-", "shanghai_1", "shanghai_2", "shanghai_3", "shanghai_4"},
         Anim::PLAYER_HURT},
        {G::SkillStageEffectType_DecHP, false, 56, {"pugong_5", "pugong_6"}, Anim::ENEMY_HURT},
        {G::SkillStageEffectType_VA, false, 7, {"baoji_7"}, Anim::CRITICAL},
        {G::SkillStageEffectType_VA, true, 7, {"shanghai_-", "shanghai_7"}, Anim::PLAYER_HURT},
        {G::SkillStageEffectType_AddHPVA, false, 3, {"zhiliao_+", "zhiliao_3"}, Anim::RECOVERY},
        {G::SkillStageEffectType_AddHPVA, true, 3, {"combo_shuzi1_3"}, Anim::RECOVERY_CRITICAL},
        {G::SkillStageEffectType_DecMP, false, 4, {"huilan_-", "huilan_4"}, Anim::RECOVERY},
        {G::SkillStageEffectType_AddMP, true, 4, {"huilan_+", "huilan_4"}, Anim::RECOVERY},
        {G::SkillStageEffectType_Dodge, false, 0, {"e_19"}, Anim::ENEMY_INFO},
        {G::SkillStageEffectType_BreakWill, true, 0, {"m_26"}, Anim::PLAYER_INFO},
    };
    for (const Case& c : cases) {
        // Each number is released after its checks, so the next case may get the same object and
        // must replace its digits and its animation type completely.
        const Ref<HUDImageNumber> number = Show(c.isRole, c.num, c.type);
        EXPECT_EQ(Sprites(number), c.sprites) << c.type << " " << c.isRole;
        EXPECT_EQ(number->AnimationType(), c.anim) << c.type << " " << c.isRole;
        number->Release();
    }

    // Digits lie left to right, and the number is as wide as all of them.
    GameTools::sbNeedK = true;
    // With grouping on, 1234 gains a separator image after its first digit. Together with the sign
    // that makes six images, at x = 0 to 50, and a number 60 wide.
    const Ref<HUDImageNumber> grouped = Show(true, 1234, G::SkillStageEffectType_DecHP);
    EXPECT_EQ(Sprites(grouped),
              (List<std::string>{"shanghai_-", "shanghai_1", "shanghai_dh", "shanghai_2", "shanghai_3", "shanghai_4"}));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(grouped->ImageAt(i).rect->AnchoredPosition().x, i * kDigitWidth);
    EXPECT_EQ(grouped->GetSize(), (Vector2{6 * kDigitWidth, kDigitHeight}));

    // The digits are those of the money format, grouped or not.
    for (const bool grouping : {false, true}) {
        GameTools::sbNeedK = grouping;
        // The amounts lie on both sides of the places where a separator appears, such as 999 and
        // 1000, and the last one does not fit in 32 bits.
        for (const int64_t amount : {int64_t{0}, int64_t{7}, int64_t{999}, int64_t{1000}, int64_t{123456},
                                     int64_t{1234567}, int64_t{9876543210}}) {
            // An enemy's critical number has no sign, so its text can be compared with the
            // formatted amount directly.
            const Ref<HUDImageNumber> number = Show(false, amount, G::SkillStageEffectType_VA);
            EXPECT_EQ(number->Text(), GameTools::FormatMoney(amount, false, -1)) << amount << " " << grouping;
            number->Release();
        }
    }
}

// Five digits are shown first and two afterwards. The number keeps all five images and gives the
// three it does not need a zero scale, so reuse creates nothing.
TEST_F(HudNumbersTest, AReleasedNumberReusesItsDigitImages) {
    const Ref<HUDImageNumber> number = Show(false, 12345, G::SkillStageEffectType_VA);
    const Ref<RectTransform> first = number->ImageAt(0).rect;
    number->Release();
    EXPECT_EQ(number->ImageAt(0).rect->LocalScale(), Vector3::Zero()) << "hidden while idle";

    const Ref<HUDImageNumber> again = Show(false, 42, G::SkillStageEffectType_VA);
    ASSERT_EQ(again, number) << "the pool hands the same number out again";
    EXPECT_EQ(again->KeptImageCount(), 5) << "no new images";
    EXPECT_EQ(again->ImageAt(0).rect, first);
    EXPECT_EQ(again->ShownImageCount(), 2);
    EXPECT_EQ(again->ImageAt(1).rect->LocalScale(), Vector3::One());
    EXPECT_EQ(again->ImageAt(2).rect->LocalScale(), Vector3::Zero()) << "the surplus stays hidden";
    // The width counts the two digits shown and not the five images kept.
    EXPECT_EQ(again->GetSize().x, 2 * kDigitWidth);
}

// Sixteen numbers are shown without a frame between them. Their heights fall from 75 to 0 in steps
// of 15 and start over at the seventh.
TEST_F(HudNumbersTest, EnemyDamageIsCappedAndStepsUpThenRepeats) {
    List<Ref<HUDImageNumber>> numbers;
    List<float> heights;
    for (int i = 0; i < 16; ++i) {
        numbers.Add(Show(false, 10 + i, G::SkillStageEffectType_DecHP));
        heights.Add(AnimOf<PinAnim>(numbers.Last(), HUDAnimType::PIN)->screenoffset.y);
    }
    EXPECT_EQ(heights, (List<float>{75, 60, 45, 30, 15, 0, 75, 60, 45, 30, 15, 0, 75, 60, 45, 30}));
    // The sixteenth brings the count over the cap, and the oldest is released during that very
    // call, leaving fifteen running.
    EXPECT_FALSE(numbers[0]->Running()) << "the 16th released the oldest at once";
    EXPECT_TRUE(numbers[1]->Running());
    EXPECT_EQ(mManager->EnemyHurtNumbers().Count(), H::MaxHurtAnimCount);

    // All were built in one frame and share their jitter and distance; later frames draw again.
    const auto jitter = [&](Ref<HUDImageNumber> number) {
        return AnimOf<PinAnim>(number, HUDAnimType::PIN)->screenoffset.x;
    };
    EXPECT_EQ(jitter(numbers[1]), jitter(numbers[15]));
    // The sideways jitter lies in the half-open range from -20 up to, but not including, 20.
    EXPECT_GE(jitter(numbers[1]), -20);
    EXPECT_LT(jitter(numbers[1]), 20);
}

TEST_F(HudNumbersTest, EnemyJitterLeavesTheSharedRandomSequenceAlone) {
    Random::Seed(99);
    const float expected[] = {Random::Value(), Random::Value()};
    // Seeding again with 99 restarts the sequence. If showing the two numbers drew from it, the
    // values read afterwards would no longer be the two noted above.
    Random::Seed(99);
    Show(false, 5, G::SkillStageEffectType_DecHP);
    Show(false, 6, G::SkillStageEffectType_DecHP);
    EXPECT_EQ(Random::Value(), expected[0]);
    EXPECT_EQ(Random::Value(), expected[1]);
}

TEST_F(HudNumbersTest, TheLocalPlayersRepeatedWordShowsOnceWithinHalfASecond) {
    // The very first word shows too, once the game clock has started.
    Step();
    // Counts the words still running, so the totals below also need the earlier words to last
    // through the waits.
    const auto words = [&] { return Shown().Count(); };
    mManager->ShowHUDEffect(true, mHead, "buff_a");
    mManager->ShowHUDEffect(true, mHead, "buff_a");
    EXPECT_EQ(words(), 1);
    EXPECT_EQ(Sprites(Newest()), List<std::string>{"m_buff_a"});
    mManager->ShowHUDEffect(true, mHead, "buff_b");
    EXPECT_EQ(words(), 2) << "a different word shows";
    // At 0.3 s the repeat is refused. After the next wait 0.9 s have passed since the word was
    // shown and 0.6 s since the refusal, so it is due again whichever of the two the limit is
    // measured from.
    StepSeconds(0.3);
    mManager->ShowHUDEffect(true, mHead, "buff_b");
    EXPECT_EQ(words(), 2);
    StepSeconds(0.6);
    mManager->ShowHUDEffect(true, mHead, "buff_b");
    EXPECT_EQ(words(), 3) << "after more than half a second";
    // Three calls in one frame give three words. The sprite prefix differs as well: e_ for other
    // units and m_ for the local player.
    for (int i = 0; i < 3; ++i) mManager->ShowHUDEffect(false, mHead, "buff_b");
    EXPECT_EQ(words(), 6) << "other units' words are never filtered";
    EXPECT_EQ(Sprites(Newest()), List<std::string>{"e_buff_b"});
}

TEST_F(HudNumbersTest, StackingGroupsPushOlderNumbersByWholeHeights) {
    List<Ref<HUDImageNumber>> heals;
    // The group holds five numbers, so the sixth pushes out the first, and heals[1] is the oldest
    // one left.
    for (int i = 0; i < 6; ++i) heals.Add(Show(false, 100 + i, G::SkillStageEffectType_AddHP));
    EXPECT_FALSE(heals[0]->Running()) << "the sixth evicts the first";
    ASSERT_EQ(mManager->QueueAdder->Count(), 5);
    for (int k = 0; k < 5; ++k) {
        // `k` counts back from the newest: heals[5] stays at 0, heals[4] lies 20 lower and
        // heals[1] lies 80 lower.
        EXPECT_EQ(heals[5 - k]->UserOffset(), (Vector3{0, -k * kDigitHeight, 0})) << "downward, " << k;
    }

    List<Ref<HUDImageNumber>> hurts;
    for (int i = 0; i < 3; ++i) hurts.Add(Show(true, 7, G::SkillStageEffectType_DecHP));
    // Two newer numbers of height 20 push the first one up by 40; the player's damage stacks in
    // the opposite direction to healing.
    EXPECT_EQ(hurts[0]->UserOffset(), (Vector3{0, 2 * kDigitHeight, 0})) << "upward";

    // Invisible after 0.8 s, the player's damage numbers still run for five seconds.
    StepSeconds(2);
    EXPECT_TRUE(hurts[0]->Running());
    // This makes 5.2 s in all, just past the five seconds. Numbers that end by themselves must
    // leave their group too, not only those released by a call.
    StepSeconds(3.2);
    EXPECT_FALSE(hurts[0]->Running());
    EXPECT_EQ(mManager->QueueMove->Count(), 0);
}

TEST_F(HudNumbersTest, AReleasedNumberLeavesItsGroupBeforeItIsTakenAgain) {
    const Ref<HUDImageNumber> hurt = Show(true, 7, G::SkillStageEffectType_DecHP);
    ASSERT_EQ(mManager->QueueMove->Count(), 1);
    hurt->Release();
    EXPECT_EQ(mManager->QueueMove->Count(), 0);

    // Taken again at once for a critical hit, it must not be stacked with the player's damage.
    const Ref<HUDImageNumber> critical = Show(false, 9, G::SkillStageEffectType_VA);
    // Unless the pool returns the same object, the check below would say nothing about a leftover
    // group entry.
    ASSERT_EQ(critical, hurt);
    // A second damage number pushes every older member of its group. Had the critical number still
    // been listed there, it would now be 20 higher.
    Show(true, 8, G::SkillStageEffectType_DecHP);
    EXPECT_EQ(critical->UserOffset(), Vector3::Zero());
}

TEST_F(HudNumbersTest, CriticalNumbersStayPinnedWhateverPinTheCacheHandsOut) {
    // An enemy-damage number leaves a 0.2 s pin in the cache.
    Show(false, 5, G::SkillStageEffectType_DecHP)->Release();
    const Ref<HUDImageNumber> critical = Show(false, 9, G::SkillStageEffectType_VA);
    const Shared<PinAnim> pin = AnimOf<PinAnim>(critical, HUDAnimType::PIN);
    // The cached pin still carries the 0.2 s of its last use. A move time of 0 is what keeps the
    // critical number pinned, so it has to be set anew each time a pin is taken from the cache.
    EXPECT_EQ(pin->moveTime, 0);

    // Both scales start at once, so the later one's start size stands until the first frame.
    EXPECT_EQ(critical->GetRect()->LocalScale(), Vector3::One());
    Step();
    EXPECT_GT(critical->GetRect()->LocalScale().x, 1.5f);
    // The unit walks off after the hit; the number keeps to the spawn point.
    StepSeconds(0.4);
    // By now both scales have finished. The position is noted before the unit moves three metres
    // aside, and a pin that followed the head would change it.
    const Vector2 placed = critical->GetOffset();
    mHead->SetPosition({3, 0, 5});
    Step();
    EXPECT_EQ(critical->GetOffset(), placed);
    EXPECT_EQ(critical->GetRect()->LocalScale(), Vector3::One());
    StepSeconds(0.5);
    EXPECT_FALSE(critical->Running());
}

// The two animations are made by hand on the rect of a number that is already showing, outside the
// manager, so the test calls Start and OnUpdate itself.
TEST_F(HudNumbersTest, AnimationsKeepTheirStartValuesAndStopWhereTheyAre) {
    const Ref<HUDImageNumber> number = Show(false, 5, G::SkillStageEffectType_DecHP);
    const Ref<RectTransform> rect = number->GetRect();

    ScaleAnim scale;
    scale.Init(rect, mHead, number->CG(), HUDAnimType::SCALE, number);
    scale.mStartSize = 3;
    scale.mEndSize = 1;
    scale.scaleTime = 0.1f;
    // The delay holds back the scaling but not the start size: Start() applies the threefold scale
    // at once, before any frame has passed.
    scale.SetDelay(0.6f);
    scale.Start();
    EXPECT_EQ(rect->LocalScale(), Vector3::One() * 3) << "the start size shows through the delay";

    MoveAnim move;
    move.Init(rect, mHead, number->CG(), HUDAnimType::MOVE, number);
    move.moveTime = 0.1f;
    // The path runs right by 300 and only then up by 300. With 0.1 s for the move the time ends on
    // the first leg, so x has grown and y is still 0, and the animation stops there without
    // jumping to the last point.
    move.ptList = {move.WorldToSceenPos() + Vector2{300, 0}, move.WorldToSceenPos() + Vector2{300, 300}};
    move.Start();
    // This animation does not belong to the number, so every frame is followed by an update made
    // by hand.
    for (int i = 0; i < 10; ++i) {
        Step();
        move.OnUpdate();
    }
    EXPECT_FALSE(move.Running());
    EXPECT_GT(move.adder.x, 0);
    EXPECT_EQ(move.adder.y, 0) << "its time ran out before the second leg moved it";
}

TEST_F(HudNumbersTest, NumbersForAUnitThatLeftAreDropped) {
    const Ref<SceneTransform> gone = Owner(4);
    SceneObject::Destroy(gone->Object());
    Step();
    // Taken after the step that lets the destruction take effect. An unchanged child count means
    // that no number was added under the root for the missing unit.
    const int before = mNumRoot->ChildCount();
    mManager->ShowBloodNumber(false, gone, 10, G::SkillStageEffectType_DecHP);
    mManager->ShowHUDEffect(false, gone, "buff_a");
    EXPECT_EQ(mNumRoot->ChildCount(), before);
}

TEST_F(HudNumbersTest, NumbersStandOverTheSceneCamerasPictureWhileAPreviewIsOpen) {
    const Ref<HUDImageNumber> alone = Show(false, 9, G::SkillStageEffectType_VA);
    // The reference position, taken while the scene's camera is the only one.
    const Vector2 where = alone->GetOffset();
    alone->Release();

    // A preview's camera, tagged as a main camera too, enabled before the scene's camera came back from a switch.
    const Ref<Camera> preview = SceneObject::Create("ModelViewCamera")->AddComponent<Camera>();
    preview->Object()->SetTag("MainCamera");
    preview->Transform()->SetPosition({40, 0, -40});
    // Switching the scene's camera off and on puts it behind the preview among the main cameras,
    // so Camera::Main() now returns the preview. A number placed through that camera, which stands
    // at (40, 0, -40), would land elsewhere.
    mCamera->SetEnabled(false);
    mCamera->SetEnabled(true);
    ASSERT_EQ(Camera::Main(), preview);

    const Ref<HUDImageNumber> critical = Show(false, 9, G::SkillStageEffectType_VA);
    EXPECT_EQ(critical->GetOffset(), where);
    Step();
    EXPECT_EQ(critical->GetOffset(), where) << "the pin keeps it there";
    const Ref<HUDImageNumber> hurt = Show(false, 9, G::SkillStageEffectType_DecHP);
    Step();
    // The bound is loose because an enemy's damage number is shifted by its jitter and its height
    // step, and has already moved for a frame.
    EXPECT_LT(Vector2::Distance(hurt->GetOffset(), where), 100) << "an enemy's damage starts beside it";
}

TEST_F(HudNumbersTest, TheManagerTicksOnlyTheStackingGroups) {
    for (int i = 0; i < 20; ++i) Show(false, i, G::SkillStageEffectType_VA);
    // Twenty critical numbers are running, yet the count stays at 2, so single numbers do not
    // register with this manager.
    EXPECT_EQ(HUDAnimManager::Instance().Count(), 2);
    StepSeconds(2);
    EXPECT_EQ(Shown().Count(), 0);
    EXPECT_EQ(mManager->GetHudNum()->IdleCount(), 20);
    // Four animations for each of the twenty numbers, all handed back when the numbers ended.
    EXPECT_EQ(mManager->CachedAnimCount(), 80) << "their animations wait in the cache";
}

// A word or a number that floats from a unit over the 3D view and would pass under a panel (a will break's word under
// the mini map's corner, a critical hit's digits by its buttons): it steps sideways clear of the panel, the least way,
// and rises, slides and grows on as its animation has it; where no short step clears it, it shows nothing. Where its
// path is clear it keeps it.
TEST_F(HudNumbersTest, AWordOrANumberThatWouldFloatUnderAPanelStepsClearOfIt) {
    // Both roots get the same known size, so that a panel 1200 wide, from -600 to 600, spans them
    // from edge to edge.
    mHudRoot->SetSizeDelta({1200, 700});
    mNumRoot->SetSizeDelta({1200, 700});
    // Its images as drawn, in the roots' units.
    const auto drawn = [&](const Ref<HUDImageNumber>& number) {
        Vector2 least, most;
        for (int index = 0; index < number->ShownImageCount(); ++index) {
            const Ref<RectTransform> image = number->ImageAt(index).rect;
            const Rect own = image->LocalRect();
            const Vector3 low = mNumRoot->InverseTransformPoint(image->TransformPoint({own.x, own.y, 0}));
            const Vector3 high = mNumRoot->InverseTransformPoint(image->TransformPoint({own.XMax(), own.YMax(), 0}));
            // The first image sets the bounds and the others widen them. Starting from zero
            // vectors instead would stretch the box to the root's origin.
            least = index == 0 ? Vector2{low.x, low.y} : Vector2::Min(least, {low.x, low.y});
            most = index == 0 ? Vector2{high.x, high.y} : Vector2::Max(most, {high.x, high.y});
        }
        return Rect::MinMax(least, most);
    };
    struct Kind {
        const char* what;
        std::function<void()> show;
    };
    const Kind kinds[] = {
        {"a will break", [&] { mManager->ShowHUDEffect(false, mHead, "26"); }},
        {"a critical hit", [&] { mManager->ShowBloodNumber(false, mHead, 1640, G::SkillStageEffectType_VA); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        // Frame by frame, with the same draws of its path's randomness every time.
        const auto fly = [&](const std::function<void(int, const Ref<HUDImageNumber>&)>& each) {
            // The same seed before each flight makes it repeat the same path, so frame n of one
            // flight can be compared with frame n of another.
            Random::Seed(7);
            kind.show();
            const Ref<HUDImageNumber> number = Newest();
            for (int frame = 0; frame < 120; ++frame) {
                Step();
                // Once the number is back in the pool its images no longer belong to this flight,
                // so measuring ends there; 120 frames is the upper limit.
                if (!number->InUse()) break;
                each(frame, number);
            }
        };
        List<Rect> free;
        // The first flight has no panels and records the undisturbed box of each frame, against
        // which the later flights are held.
        fly([&](int, const Ref<HUDImageNumber>& number) { free.Add(drawn(number)); });
        ASSERT_GT(free.Count(), 10);
        const Rect end = free.Last();
        struct Case {
            const char* what;
            Rect panel;
            bool shows;
        };
        // The first panel begins at the middle of the final box, so half a width to the left is
        // enough to clear it: a box from 0 to 60 meets a panel from 30 on and has to move by 30.
        // The second covers the full width of the root, which leaves no way out to either side.
        const Case cases[] = {
            {"a panel's edge over its path's end", {end.Center().x, end.y - 300, 600, 600}, true},
            {"a panel too wide for a short step", {-600, end.y - 300, 1200, 600}, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            mManager->PanelBlocks = List<Rect>{c.panel};
            int under = 0;
            fly([&](int frame, const Ref<HUDImageNumber>& number) {
                // Frames beyond the recorded flight have nothing to be compared with.
                if (!free.HasIndex(frame)) return;
                const Rect at = drawn(number);
                EXPECT_NEAR(at.y, free[frame].y, 0.01f) << "frame " << frame << ": its rise is kept";
                // Whether the number should be moved is decided by where it would have been
                // without the panel and not by where it is now.
                if (!free[frame].Overlaps(c.panel)) {
                    EXPECT_NEAR(at.x, free[frame].x, 0.01f) << "frame " << frame << ": it left its path";
                    EXPECT_FALSE(number->Cut()) << "frame " << frame;
                    return;
                }
                ++under;
                EXPECT_EQ(number->Cut(), !c.shows) << "frame " << frame;
                if (number->Cut()) return;
                EXPECT_FALSE(at.Overlaps(c.panel)) << "frame " << frame << ": it reads under the panel";
                // Measures the gap from the middle of the undisturbed box to the right edge of the
                // moved one, which limits how far to the left it may be put.
                EXPECT_LE(free[frame].Center().x - at.XMax(), 100) << "frame " << frame << ": it went far";
            });
            // Without a frame under the panel the checks above would have passed without testing
            // anything.
            EXPECT_GT(under, 0);
        }
        // The next kind's first flight must again run without panels, since it serves as the
        // reference.
        mManager->PanelBlocks.Clear();
    }
}

// Digits cut from a real sheet: a copy of the template shows the whole sheet until its digit's picture is set.
class HudSheetNumbersTest : public HudTest {
protected:
    HudSheetNumbersTest() {
        mCamera->Object()->SetTag("MainCamera");
        if (!AtlasManager::Instance()) Spawn<AtlasManager>();
        // mUpdater is set only when this fixture had to create the updater, so tests reach it
        // through Instance().
        if (!NoneDisplayUpdaterManager::Instance()) mUpdater = Spawn<NoneDisplayUpdaterManager>();
        // After its name each entry gives the picture's x, y, width and height on the sheet. The
        // digits differ in width (8, 9 and 7), and 3 is 14 tall where the others are 12, so a
        // wrong digit or size shows in the sums.
        mAtlas->UVS = {"pugong_1,0,0,8,12,0,0,0,0", "pugong_2,8,0,9,12,0,0,0,0", "pugong_3,17,0,7,14,0,0,0,0",
                       "e_19,0,12,40,12,0,0,0,0"};
        mHead = Owner(5);
    }
    // The sprite loader keeps static state that would otherwise carry over into the next test.
    ~HudSheetNumbersTest() override { AsyncLoadSpriteManager::ClearAll(); }

    void UseTemplate(std::string group) {
        const Ref<SceneObject> digit = SceneObject::CreateDormant("ImageNum");
        // No picture on the sheet is 17 by 23, so a digit that kept the template's size would give
        // itself away in GetSize().
        digit->AddComponent<RectTransform>()->SetSizeDelta({17, 23});
        digit->AddComponent<Image>()->SetSprite(Sprite::Create(mSheet, {0, 0, 64, 64}));
        const Ref<GUISpriteName> names = digit->AddComponent<GUISpriteName>();
        names->mAtlas = mAtlas;
        names->GroupName = std::move(group);
        mManager->GetHudNum()->Init(digit);
    }

    Ref<HUDImageNumber> Newest() const {
        const Ref<SceneTransform> last = mNumRoot->GetChild(mNumRoot->ChildCount() - 1);
        return last->Object()->GetComponent<HUDImageNumber>();
    }

    // The digits that can be seen, by the width of their pictures; a whole sheet shows as 64.
    static List<float> Seen(Ref<HUDImageNumber> number) {
        List<float> seen;
        for (int i = 0; i < number->ShownImageCount(); ++i) {
            const HUDImageNumber::ImageNumItem& item = number->ImageAt(i);
            // A digit without its picture has a zero scale and is left out. One shown too early
            // would report the full sheet's width, 64.
            if (item.rect->LocalScale() != Vector3::Zero()) seen.Add(item.image->Sprite()->rect.width);
        }
        return seen;
    }

    const Shared<Texture> mSheet = MakeShared<Texture>(64, 64);
    const Shared<UIAtlas> mAtlas = MakeShared<UIAtlas>();
    Ref<NoneDisplayUpdaterManager> mUpdater;
    Ref<SceneTransform> mHead;
};

TEST_F(HudSheetNumbersTest, ADigitMissingFromTheSheetShowsNothingInsteadOfTheSheet) {
    UseTemplate("");
    mManager->ShowBloodNumber(false, mHead, 12, G::SkillStageEffectType_DecHP);
    const Ref<HUDImageNumber> digits = Newest();
    EXPECT_EQ(Seen(digits), (List<float>{8, 9}));
    // The widths add up, 8 + 9 = 17, and the second digit starts where the first one ends, at 8.
    EXPECT_EQ(digits->GetSize(), (Vector2{17, 12}));
    EXPECT_EQ(digits->ImageAt(1).rect->AnchoredPosition().x, 8);
    // The number is as tall as its last digit, even where one before it is taller.
    mManager->ShowBloodNumber(false, mHead, 31, G::SkillStageEffectType_DecHP);
    // 31 is 7 + 8 = 15 wide and takes its height from the 1, which is 12 tall. In 13 the last
    // digit is the 3, so the height becomes 14.
    EXPECT_EQ(Newest()->GetSize(), (Vector2{15, 12}));
    mManager->ShowBloodNumber(false, mHead, 13, G::SkillStageEffectType_DecHP);
    EXPECT_EQ(Newest()->GetSize(), (Vector2{15, 14}));

    // This effect leads to a word that has no entry on the sheet. Its image still counts as shown,
    // but it has a zero scale and adds nothing to the size.
    mManager->ShowBloodNumber(false, mHead, 0, 7777);
    const Ref<HUDImageNumber> word = Newest();
    EXPECT_EQ(word->ShownImageCount(), 1);
    EXPECT_EQ(Seen(word), List<float>{}) << "a word that the sheet lacks";
    EXPECT_EQ(word->GetSize(), Vector2{});
}

TEST_F(HudSheetNumbersTest, ADigitCutOverFramesShowsOnceItsPictureIsIn) {
    // With this group the pictures are not there when the number is built but arrive over later
    // updates.
    UseTemplate("HUDNum");
    mManager->ShowBloodNumber(false, mHead, 21, G::SkillStageEffectType_DecHP);
    const Ref<HUDImageNumber> number = Newest();
    EXPECT_EQ(Seen(number), List<float>{}) << "nothing while the pictures are cut";
    for (int frame = 0; frame < 3; ++frame) {
        // The updater is run by hand before each frame, so that the waiting pictures get cut.
        NoneDisplayUpdaterManager::Instance()->OnUpdate();
        Step();
    }
    EXPECT_EQ(Seen(number), (List<float>{9, 8}));
    // The layout is worked out again once the pictures are in: 9 + 8 = 17 wide and 12 tall, where
    // two digits of the template's size would give 34 by 23.
    EXPECT_EQ(number->GetSize(), (Vector2{17, 12}));
}

}  // namespace
}  // namespace kage
