// Interface effects that play by themselves: ids, delays, durations, removal, flights and the scene-entry clear.
#include "fx/ui_effect_play_manager.h"

#include "common/client_event_define.h"
#include "engine/canvas/image.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "fx/components/effect_markers.h"
#include "fx/tween_manager.h"
#include "game_tools/sorting_layer.h"
#include "support/base/log_capture.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui_effect_fixture.h"

namespace kage {
namespace {

// Has to equal the folder plus the name that AddTemplate registers, since the shelf looks
// templates up by the whole path. Instances also carry this path as their name.
constexpr std::string_view kStar = "Prefab/EffectUI/Star";
// As a duration this sets no end: the effect plays on until something removes it or its element
// goes.
constexpr float kUntilRemoved = -1;

class UIEffectPlayTest : public UIEffectTest {
protected:
    UIEffectPlayTest() {
        AddTemplate("Star");
        // Flights are tweens, so the tween manager is added ahead of the player.
        mLaunch->AddComponent<TweenManager>();
        mPlayer = mLaunch->AddComponent<UIEffectPlayManager>();
    }

    // Returns the id of the request. Without an element of its own the effect goes below mSlot,
    // and the final 1 is the order it adds to that of the panel.
    uint64_t Play(float delay, float duration, bool switchScene = false, Ref<Image> under = nullptr) {
        return mPlayer->PlayUIEffect(std::string(kStar), (under ? under : mSlot)->Transform(), delay, duration, "",
                                     switchScene, 1);
    }
    // The instance that an id plays on, found as a child of the slot.
    Ref<SceneObject> PlayingUnderSlot() const {
        for (const Ref<SceneTransform> child : mSlot->Transform()->Children()) {
            // Inactive children are passed over. With several instances shown, the first in child
            // order is returned.
            if (child->Object()->Name() == kStar && child->Object()->ActiveSelf()) return child->Object();
        }
        return nullptr;
    }

    Ref<UIEffectPlayManager> mPlayer;
};

TEST_F(UIEffectPlayTest, IdsCountFromOneAndAnEffectForAHiddenPanelIsDroppedWithItsInstancePooled) {
    // A request without a parent returns 0 and uses up no id, as the next one still gets 1.
    EXPECT_EQ(mPlayer->PlayUIEffect(std::string(kStar), nullptr, 0, 1, "", false, 0), 0u);
    const uint64_t shown = Play(0, 1);
    EXPECT_EQ(shown, 1u);
    EXPECT_TRUE(mPlayer->HasPlayingEffectByID(shown));
    EXPECT_TRUE(mPlayer->HasWaitEffectByIDBoth(shown)) << "true for a playing one too";

    mPanel->SetInShow(false);
    const int loads = mShelf->loads;
    const uint64_t dropped = Play(0, 1);
    // Unlike the request without a parent, a dropped one does use up an id.
    EXPECT_EQ(dropped, 2u);
    EXPECT_FALSE(mPlayer->HasPlayingEffectByID(dropped));
    // Nobody would ever have given that instance back; the pool has it.
    const Ref<LayerSortingOrder> pooled = mPlayer->GetFromPool(kStar);
    ASSERT_TRUE(pooled);
    // The dropped request accounts for the one extra load. Had its instance been lost, GetFromPool
    // would have needed another.
    EXPECT_EQ(mShelf->loads, loads + 1);
    // Instances in the pool hang below the manager itself, away from the element they were meant
    // for.
    EXPECT_EQ(pooled->Transform()->Parent(), mPlayer->Transform());

    // A manager made again counts from 1 again.
    SceneObject::DestroyImmediate(mPlayer);
    mPlayer = mLaunch->AddComponent<UIEffectPlayManager>();
    mPanel->SetInShow(true);
    EXPECT_EQ(Play(0, 1), 1u);
}

TEST_F(UIEffectPlayTest, AMissingTemplateIsLoggedOnceAndItsEffectsAreDroppedWithTheirIds) {
    const LogCapture log;
    const uint64_t first = mPlayer->PlayUIEffect("Prefab/EffectUI/Lost", mSlot->Transform(), 0, 1, "", false, 0);
    // The delay makes this request come due after the first has already failed, which must not log
    // a second error.
    const uint64_t later = mPlayer->PlayUIEffect("Prefab/EffectUI/Lost", mSlot->Transform(), 0.1f, 1, "", false, 0);
    StepSeconds(0.5);
    EXPECT_EQ(later, first + 1);
    EXPECT_FALSE(mPlayer->HasWaitEffectByIDBoth(first));
    EXPECT_FALSE(mPlayer->HasWaitEffectByIDBoth(later));
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(mSlot->Transform()->ChildCount(), 0);
}

TEST_F(UIEffectPlayTest, ADelayedEffectEndsAtRequestPlusDelayPlusDurationAndMinusOnePlaysOn) {
    const double start = Time::Now();
    const uint64_t delayed = Play(0.3f, 1);
    const uint64_t lasting = Play(0, kUntilRemoved);
    EXPECT_TRUE(mPlayer->HasWaitEffectByID(delayed));
    ASSERT_TRUE(StepUntil([&] { return mPlayer->HasPlayingEffectByID(delayed); }));
    // The tolerance of five frames covers the start and end being noticed on a frame and not at
    // the exact moment.
    EXPECT_NEAR(Time::Now() - start, 0.3, 5 * kFrameSeconds);
    ASSERT_TRUE(StepUntil([&] { return !mPlayer->HasPlayingEffectByID(delayed); }));
    // Counted from the request: 0.3 of delay plus 1 of playing.
    EXPECT_NEAR(Time::Now() - start, 1.3, 5 * kFrameSeconds + 0.01);

    StepSeconds(30);
    EXPECT_TRUE(mPlayer->HasPlayingEffectByID(lasting));
}

TEST_F(UIEffectPlayTest, RemovalByPathTakesTheLatestMatchOrEveryOneInABatch) {
    const uint64_t first = Play(0, kUntilRemoved);
    const uint64_t second = Play(0, kUntilRemoved);
    const uint64_t waiting = Play(5, 1);
    // The first flag extends the removal to waiting effects, the second to every match. So this
    // call drops the waiting effect but, of the two that play, just the later one.
    mPlayer->DestroyUIEffect(kStar, mSlot->Transform(), true, false);
    EXPECT_TRUE(mPlayer->HasPlayingEffectByID(first));
    EXPECT_FALSE(mPlayer->HasPlayingEffectByID(second));
    EXPECT_FALSE(mPlayer->HasWaitEffectByID(waiting));

    // Brings the number of playing effects back to two, so the batch removal has more than one to
    // take.
    Play(0, kUntilRemoved);
    mPlayer->DestroyUIEffect(kStar, mSlot->Transform(), false, true);
    EXPECT_FALSE(mPlayer->HasPlayingEffectByPath(kStar, mSlot->Transform()));
    EXPECT_EQ(PlayingUnderSlot(), nullptr);
}

TEST_F(UIEffectPlayTest, AnEffectWhoseInstanceWentWithItsElementLeavesTheList) {
    const Ref<Image> cell = Add(Rect{0, 0, 20, 20});
    const uint64_t id = Play(0, kUntilRemoved, false, cell);
    // The instance is a child of the cell and is destroyed with it, without the manager being
    // told. The steps after it give the manager time to notice.
    SceneObject::Destroy(cell->Object());
    Step(5);
    EXPECT_FALSE(mPlayer->HasPlayingEffectByID(id));

    // An instance given back by hand and taken by the next effect in the same frame is that effect's alone: the
    // first one's end must not pool it under the second.
    const uint64_t first = Play(0, 0.1f);
    const Ref<SceneObject> instance = PlayingUnderSlot();
    // The first effect is still on the playing list while its instance is already back in the
    // pool.
    mPlayer->PutInPool(kStar, instance->GetComponent<LayerSortingOrder>());
    const uint64_t second = Play(0, kUntilRemoved);
    // The case exists only if both effects share one instance, so this is asserted before going
    // on.
    ASSERT_EQ(PlayingUnderSlot(), instance);
    StepSeconds(0.5);
    EXPECT_FALSE(mPlayer->HasPlayingEffectByID(first));
    EXPECT_TRUE(mPlayer->HasPlayingEffectByID(second));
    EXPECT_TRUE(instance->ActiveSelf());
    // Pooling would have moved the instance below the manager, so its parent shows whether the
    // first effect's end touched it.
    EXPECT_EQ(instance->Transform()->Parent(), mSlot->Transform());
}

TEST_F(UIEffectPlayTest, AFlightStopsWhenItsInstanceIsGivenBackAndTakenAgainInOneFrame) {
    const uint64_t flying =
        mPlayer->PlayUIMoveEffect(std::string(kStar), mSlot->Transform(), 0, 1, {0, 0, 0}, {100, 0, 0}, "", false, 1);
    const Ref<SceneObject> instance = PlayingUnderSlot();
    ASSERT_TRUE(instance);
    const Ref<RectTransform> rect = RectTransform::Of(instance->Transform());
    StepSeconds(0.5);
    // Half of the one-second flight covers about half of the way to 100.
    EXPECT_NEAR(rect->AnchoredPosition().x, 50, 5);

    mPlayer->DestroyEffectsByID(flying, false);
    const uint64_t still = Play(0, kUntilRemoved);
    ASSERT_EQ(PlayingUnderSlot(), instance) << "the same instance, from the pool";
    // Read after the second effect has taken the instance, so that any placing done on reuse is
    // already included.
    const Vector2 rest = rect->AnchoredPosition();
    StepSeconds(1);
    // The old flight had half its way still to go, so a surviving tween would show here.
    EXPECT_EQ(rect->AnchoredPosition(), rest) << "the old flight no longer moves it";
    EXPECT_TRUE(mPlayer->HasPlayingEffectByID(still));

    // A flight that runs its course ends at its goal.
    mPlayer->DestroyEffectsByID(still, false);
    mPlayer->PlayUIMoveEffect(std::string(kStar), mSlot->Transform(), 0, 1, {10, 0, 0}, {30, 40, 0}, "", false, 1);
    // It gets there just as its time is up, and goes back to the pool soon after.
    EXPECT_TRUE(StepUntil([&] { return rect->AnchoredPosition() == Vector2{30, 40}; }, 40));
}

// Takes what a script hands to the effect.
class KeepsUserData : public UIEffUserDataBase {
public:
    void SetUserData(const Any& userData) override { received = userData; }
    Any received;
};

TEST_F(UIEffectPlayTest, AnInstanceShowsItsIconTakesItsDataAndStartsItsTrailsAfresh) {
    // The children are added before the first play because the instances are made from this
    // template.
    const Ref<SceneObject> gift = AddTemplate("Gift");
    const Ref<SceneObject> icon = SceneObject::Create("Icon", gift->Transform());
    icon->AddComponent<RectTransform>();
    icon->AddComponent<Image>();
    icon->AddComponent<GUIImageLoader>();
    SceneObject::Create("Trail", gift->Transform())->AddComponent<TrailRenderer>();
    const Shared<Sprite> picture = Sprite::Create(MakeShared<Texture>(8, 8), {0, 0, 8, 8});
    // With the picture already cached, the icon can be checked right after the play call. The
    // cache is static, so it is emptied at the end of the test.
    GUIImageLoader::AddCache("Icon/Gift", picture);
    const std::string path = std::string(ResourcesDefine::mUIEffectPath) + "Gift";
    const Ref<SceneTransform> slot = mSlot->Transform();

    mPlayer->PlayUIMoveEffect(path, slot, 0, 1, {0, 0, 0}, {300, 0, 0}, "Icon/Gift", false, 1);
    ASSERT_EQ(slot->Children().Count(), 1);
    const Ref<SceneObject> shown = slot->Children()[0]->Object();
    EXPECT_EQ(shown->Transform()->Find("Icon")->GetComponent<Image>()->OverrideSprite(), picture);
    StepSeconds(0.5);
    const Ref<TrailRenderer> trail = shown->Transform()->Find("Trail")->GetComponent<TrailRenderer>();
    // The later check for an empty trail means something only if the trail had points first.
    ASSERT_GT(trail->PointCount(), 0) << "it drew behind the flight";
    mPlayer->DestroyUIEffect(path, slot, false, true);

    // The same instance from the pool: its next flight starts without the old trail, and its component gets the data.
    const Ref<KeepsUserData> receiver = shown->AddComponent<KeepsUserData>();
    mPlayer->PlayUIMoveEffect(path, slot, 0, 1, {0, 0, 0}, {-300, 0, 0}, "", false, 1);
    EXPECT_EQ(trail->PointCount(), 0);
    mPlayer->DestroyUIEffect(path, slot, false, true);
    const auto data = MakeShared<UIEffUserData>(UIEffUserData{.mUserType = 3});
    mPlayer->PlayUIEffectWithUserData(path, slot, 0, kUntilRemoved, data, false, 1);
    // Compares the shared pointers, so the receiver must hold the same object and not an equal
    // one.
    EXPECT_EQ(receiver->received.As<Shared<UIEffUserData>>(), data);
    GUIImageLoader::UnLoad();
}

TEST_F(UIEffectPlayTest, EachInstanceDrawsAtItsPanelOrderPlusItsOwnAndFollowsThePanel) {
    Play(0, kUntilRemoved);
    const Ref<SceneObject> instance = PlayingUnderSlot();
    Step();
    // The parts are 5 from the template, 200 from the panel and 1 from the request, 206 in all.
    EXPECT_EQ(SparksOf(instance)->sortingOrder, kAuthoredOrder + kPanelOrder + 1);
    mPanel->SetSortOrder(300);
    // The event makes the instances take up the new panel order, with no frame in between. The
    // result is 5 + 300 + 1, so the sum starts again from the authored order and does not build on
    // the earlier 206.
    mEvents->DispatchEvent(ClientEventDefine::SwitchScene, {});
    EXPECT_EQ(SparksOf(instance)->sortingOrder, kAuthoredOrder + 300 + 1);
}

TEST_F(UIEffectPlayTest, TheSceneEntryClearEndsFlaggedEffectsAndEmptiesThePool) {
    const uint64_t flagged = Play(0, kUntilRemoved, true);
    // Fetched while it is the only instance shown, so it surely belongs to the flagged effect.
    const Ref<SceneObject> flaggedInstance = PlayingUnderSlot();
    const uint64_t kept = Play(0, kUntilRemoved);
    const uint64_t waitingFlagged = Play(5, 1, true);
    const uint64_t waitingKept = Play(5, 1);
    const uint64_t pooled = Play(0, kUntilRemoved);
    mPlayer->DestroyEffectsByID(pooled, false);
    // Taken out and put straight back, just to hold a reference that tells whether the pooled
    // instance survives.
    const Ref<LayerSortingOrder> inPool = mPlayer->GetFromPool(kStar);
    mPlayer->PutInPool(kStar, inPool);

    // With the first argument true, just the effects played with switchScene end, waiting ones
    // included; the others go on.
    mPlayer->ClearEffect(true, true);
    Step();
    EXPECT_FALSE(mPlayer->HasPlayingEffectByID(flagged));
    // The instance is destroyed and not pooled, so the reference turns false.
    EXPECT_FALSE(flaggedInstance);
    EXPECT_FALSE(inPool);
    EXPECT_TRUE(mPlayer->HasPlayingEffectByID(kept));
    EXPECT_FALSE(mPlayer->HasWaitEffectByID(waitingFlagged));
    EXPECT_TRUE(mPlayer->HasWaitEffectByID(waitingKept));

    // With the first argument false the flag no longer matters, and the remaining effects go too.
    // Their ids are gone at once, without a frame.
    mPlayer->ClearEffect(false, true);
    EXPECT_FALSE(mPlayer->HasWaitEffectByIDBoth(kept));
    EXPECT_FALSE(mPlayer->HasWaitEffectByIDBoth(waitingKept));
}

// Thousands of effects, waiting, playing and flying, while elements close and scripts remove effects at random: once
// they have ended, no instance is shown, none is moved by a flight, and each one pooled is pooled once.
TEST_F(UIEffectPlayTest, ChurnWithElementsClosingAtRandomLeavesEveryInstanceHiddenStillAndPooledOnce) {
    // The fixed seed makes a failing run repeatable.
    Random::Seed(11);
    List<Ref<Image>> cells;
    List<uint64_t> ids;
    for (int i = 0; i < 3000; ++i) {
        while (cells.Count() < 6) cells.Add(Add(Rect{10.0f * cells.Count(), 0, 10, 10}));
        const Ref<Image> cell = cells[Random::Range(0, cells.Count())];
        const float delay = Random::Value() < 0.3f ? 0.1f : 0;
        // One effect in ten has no end of its own and depends on a removal or on its element
        // closing.
        const float duration = Random::Value() < 0.1f ? kUntilRemoved : Random::Range(0.05f, 0.4f);
        ids.Add(Random::Value() < 0.5f ? Play(delay, duration, false, cell)
                                       : mPlayer->PlayUIMoveEffect(std::string(kStar), cell->Transform(), delay,
                                                                   duration, {0, 0, 0}, {40, 40, 0}, "", false, 1));
        switch (Random::Range(0, 12)) {
            case 0:
                // May hit the very cell used a moment ago, so an element can close in the frame in
                // which its effect was requested.
                SceneObject::Destroy(cells.RemoveAt(Random::Range(0, cells.Count()))->Object());
                break;
            case 1:
                // Any id handed out so far can be drawn, including one that ended long ago, so
                // removing a finished effect has to do nothing.
                mPlayer->DestroyEffectsByID(ids[Random::Range(0, ids.Count())], true);
                break;
            case 2:
                mPlayer->DestroyUIEffect(kStar, cell->Transform(), true, Random::Value() < 0.5f);
                break;
            case 3:
                // A script gives an instance back by hand.
                if (const Ref<LayerSortingOrder> shown = cell->Object()->GetComponentInChildren<LayerSortingOrder>())
                    mPlayer->PutInPool(kStar, shown);
                break;
            default:
                break;
        }
        // Stepping once in seven rounds packs several plays and removals into one frame, so
        // instances are given back and taken again before any update sees it.
        if (i % 7 == 0) Step();
    }
    // The longest delay and duration add up to 0.5 seconds, so a second outlasts every effect that
    // has an end.
    StepSeconds(1);
    // Ends the effects without a duration on the cells still open; those on closed cells went with
    // them.
    for (const Ref<Image> cell : cells) mPlayer->DestroyUIEffect(kStar, cell->Transform(), true, true);
    Step(5);

    for (const uint64_t id : ids) ASSERT_FALSE(mPlayer->HasWaitEffectByIDBoth(id)) << id;
    EXPECT_TRUE(SceneObject::FindComponents<LayerSortingOrder>().IsEmpty()) << "none is shown";
    const List<Ref<LayerSortingOrder>> instances = mPlayer->Object()->GetComponentsInChildren<LayerSortingOrder>(true);
    // Guards against the checks below passing on an empty or trivial pool.
    ASSERT_GT(instances.Count(), 1);
    List<Ref<LayerSortingOrder>> taken;
    for (const Ref<LayerSortingOrder> instance : instances) {
        EXPECT_EQ(Tween::CountOn(instance->Transform()), 0);
        // Takes out as many instances as hang below the manager. AddUnique refuses a repeat, which
        // would mean that one instance was pooled twice.
        EXPECT_TRUE(taken.AddUnique(mPlayer->GetFromPool(kStar))) << "an instance came out of the pool twice";
    }
    const int loads = mShelf->loads;
    // With all known instances taken out, one more request must find the pool empty and load. A
    // count unchanged here would reveal a surplus entry.
    EXPECT_TRUE(mPlayer->GetFromPool(kStar));
    EXPECT_EQ(mShelf->loads, loads + 1) << "the pool held each instance once, and nothing else";
}

}  // namespace
}  // namespace kage
