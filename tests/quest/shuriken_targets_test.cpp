// The throwing-star practice: the board of targets, their looks and hit effects, and the tap event.
#include "common/client_event_define.h"
#include "config/activity/activity_data.h"
#include "config/core/game_data.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "quest/balloon_main.h"
#include "quest/balloon_oper.h"
#include "resources/res_manager.h"
#include "support/game/app_test.h"
#include "ui/widgets/gui_event_listener.h"

namespace kage {
namespace {

// The constructor copies this into the static scarecrowNum, which makes the board build six
// targets. The spot list holds eight places, so there are more spots than targets.
constexpr int kTargets = 6;

// The target template, and every effect, delivered when the test says.
class HeldTemplates : public IResManager {
public:
    HeldTemplates() {
        target->AddComponent<RectTransform>();
        for (const char* part : {"Img_bazi_2_25", "Img_bazi_1_24", "Img_zhuanpan_zhuangshi_23"})
            SceneObject::Create(part, target->Transform())->AddComponent<RectTransform>();
        target->AddComponent<BalloonOper>();
    }
    void LoadUIAsset(std::string_view path, LoadComplete done, Any user, std::string_view, bool) override {
        paths.push_back(std::string(path));
        // The answer is settled when the request is made: a path that contains "Shuriken" will get
        // the target template, and any other path the hit effect.
        pending.push_back({std::move(done), std::move(user), path.find("Shuriken") != std::string_view::npos});
    }
    void DeliverAll() {
        // Swapping the list out first lets a callback ask for more. Its request lands in the fresh
        // list and waits for the next delivery, instead of growing the vector under the loop.
        for (auto& [done, user, isTarget] : std::exchange(pending, {})) done(Any(isTarget ? target : effect), user);
    }

    std::vector<std::string> paths;
    std::vector<std::tuple<LoadComplete, Any, bool>> pending;
    Ref<SceneObject> target = SceneObject::CreateDormant("Shuriken");
    Ref<SceneObject> effect = SceneObject::CreateDormant("Hit");
};

class ShurikenTargetsTest : public AppTest {
protected:
    // The count, the spots and the resource manager are set before BalloonMain is added, since the
    // board asks for its template while it is being added. DeliverAll then answers that request,
    // and the paths are cleared so that a test counts just the loads it causes itself.
    ShurikenTargetsTest() {
        ActivityScarecrowData::scarecrowNum = kTargets;
        std::string spots;
        // Builds one flat list of pairs, 0,0,10,-10,20,-20 up to 70,-70, so spot i lies at (10i,
        // -10i).
        for (int i = 0; i < 8; ++i) spots += (i ? "," : "") + std::to_string(i * 10) + "," + std::to_string(-i * 10);
        GameData::mGameDataDic.Set("ShurikenPracticeLocation", spots);
        IResManager::SetInstance(mResources);
        const Ref<SceneObject> board = SceneObject::Create("Board");
        board->AddComponent<RectTransform>()->SetSizeDelta({800, 400});
        mBoard = board->AddComponent<BalloonMain>();
        mResources->DeliverAll();
        mResources->paths.clear();
    }
    ~ShurikenTargetsTest() override { ActivityScarecrowData::scarecrowNum = 0; }
    // A null part counts as hidden, so the checks below need no null test of their own.
    static bool Shown(const Ref<SceneTransform>& part) { return part && part->Object()->ActiveSelf(); }

    const Ref<HeldTemplates> mResources = Spawn<HeldTemplates>("Resources");
    Ref<BalloonMain> mBoard;
};

TEST_F(ShurikenTargetsTest, TheBoardParksItsTargetsAndPlacesThemOnTheirSpots) {
    ASSERT_TRUE(mBoard->m_Inited);
    ASSERT_EQ(mBoard->m_BalloonContainer.Count(), kTargets);
    for (int i = 0; i < kTargets; ++i) {
        EXPECT_EQ(mBoard->m_BalloonContainer[i]->index(), i);
        EXPECT_EQ(mBoard->m_BalloonRect[i]->AnchoredPosition(), Vector2(9999, 9999));
    }
    mBoard->RandomIndex();
    EXPECT_EQ(mBoard->m_RandomIndex, List<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    mBoard->RandomPosition(2, 1, false);
    // Target 2 takes entry 2 of the index list, which is spot 2, and so lands at (20, -20).
    EXPECT_EQ(mBoard->m_BalloonRect[2]->AnchoredPosition(), Vector2(20, -20));
    // Valid targets are 0 to 5. Index 6 here and -1 below must be ignored, and the test shows it
    // by both calls returning without a throw.
    mBoard->RandomPosition(kTargets, 1, false);
    mBoard->SetBalloonStatusByIndex(-1, true);
}

TEST_F(ShurikenTargetsTest, TheLooksFollowTheScoreAndASecondHitReusesItsEffect) {
    const Ref<BalloonOper> target = mBoard->m_BalloonContainer[0];
    const struct {
        int score;
        bool get;
        // Score and flag work together: 6 with the flag gives the hard look, while 9 without it
        // stays normal. The marker goes with the normal look at 3 with the flag, but not at 9.
        bool hard, normal, marker;
    } cases[] = {{3, true, false, true, true}, {6, true, true, false, false}, {9, false, false, true, false}};
    for (const auto& [score, get, hard, normal, marker] : cases) {
        target->UpdateData(0, score, get);
        EXPECT_EQ(target->m_bHard, hard) << score;
        EXPECT_EQ(Shown(target->m_Normal), normal) << score;
        EXPECT_EQ(Shown(target->m_Shuriken), marker) << score;
        EXPECT_FALSE(Shown(target->m_Break));
    }
    target->Setscore(2);
    target->SetHitStatus(true);
    // The first request is still pending here, so the second hit has to notice a load under way
    // and not just a missing effect.
    target->SetHitStatus(true);
    ASSERT_EQ(mResources->paths.size(), 1u) << "a hit while the effect loads loads no second copy";
    EXPECT_NE(mResources->paths[0].find("UI_feibiao_002"), std::string::npos);
    mResources->DeliverAll();
    ASSERT_TRUE(target->m_NormalEffect);
    target->SetHitStatus(true);
    EXPECT_EQ(mResources->paths.size(), 1u);
    EXPECT_TRUE(Shown(target->m_NormalEffect));
    target->SetHitStatus(false);
    EXPECT_FALSE(Shown(target->m_NormalEffect));
}

TEST_F(ShurikenTargetsTest, ATapOnTheNormalLookRaisesTheTargetsIndex) {
    const Shared<List<Any>> taps = RecordEvents(ClientEventDefine::ShurikenIndexSelected);
    const Ref<BalloonOper> target = mBoard->m_BalloonContainer[4];
    // The delegate is called directly, with no pointer input. Target 4 is used because an index
    // that was left at zero would then fail the check.
    const ElementDelegate click = GUIEventListener::Get(target->m_Normal->Object())->onClick;
    click(target->m_Normal->Object());
    ASSERT_EQ(taps->Count(), 1);
    EXPECT_EQ((*taps)[0].As<int32_t>(), 4);
}

}  // namespace
}  // namespace kage
