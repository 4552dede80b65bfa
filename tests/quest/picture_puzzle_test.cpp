// The picture puzzle: snapping a piece home, the placement effects and the end of the game.
#include "common/client_event_define.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "quest/image_clip_oper.h"
#include "quest/picture_puzzle_main.h"
#include "resources/res_manager.h"
#include "support/game/app_test.h"

namespace kage {
namespace {

// Holds the loads until the test delivers them.
class HeldEffects : public IResManager {
public:
    // The path is copied because a string_view may not outlive the call. The callback and its user
    // value are kept as a pair, so that each callback later gets its own value back.
    void LoadUIAsset(std::string_view path, LoadComplete done, Any user, std::string_view, bool) override {
        mPaths.push_back(std::string(path));
        mPending.push_back({std::move(done), std::move(user)});
    }
    void DeliverAll() {
        // The list is swapped for an empty one before the first callback runs. A load requested
        // from inside a callback then waits for the next delivery and does not disturb this loop.
        for (auto& [done, user] : std::exchange(mPending, {})) done(Any(mTemplate), user);
    }

    std::vector<std::string> mPaths;
    std::vector<std::pair<LoadComplete, Any>> mPending;
    Ref<SceneObject> mTemplate = SceneObject::CreateDormant("Effect template");
};

class PicturePuzzleTest : public AppTest {
protected:
    // The board is built dormant and woken at the end, so its component wakes with the pieces
    // already below it and the held loader already in place.
    PicturePuzzleTest() {
        IResManager::SetInstance(mEffects);
        mTemplate = mEffects->mTemplate;
        const Ref<SceneObject> board = SceneObject::CreateDormant("Board");
        board->AddComponent<RectTransform>()->SetSizeDelta({400, 300});
        SceneObject::Create("Effect", board->Transform())->AddComponent<RectTransform>();
        for (const auto& [name, home] : {std::pair{"A", Vector2(50, -50)}, std::pair{"B", Vector2(150, -50)}}) {
            const Ref<SceneObject> piece = SceneObject::Create(name, board->Transform());
            piece->AddComponent<RectTransform>()->SetAnchoredPosition(home);
            piece->AddComponent<Image>();
            mPieces.Add(piece->AddComponent<ImageClipOper>());
        }
        mBoard = board->AddComponent<PicturePuzzleMain>();
        board->Wake();
    }

    const Ref<HeldEffects> mEffects = Spawn<HeldEffects>("Resources");
    Ref<SceneObject> mTemplate;
    Ref<PicturePuzzleMain> mBoard;
    List<Ref<ImageClipOper>> mPieces;
};

TEST_F(PicturePuzzleTest, APieceSnapsHomeOnlyWithinTheThresholdOnBothAxes) {
    // The board has three child objects, but the one named Effect is not counted as a piece.
    ASSERT_EQ(mBoard->m_Children.Count(), 2);
    EXPECT_EQ(mBoard->GetChildPosition("A"), Vector2(50, -50));
    EXPECT_EQ(mBoard->GetChildPosition("Z"), Vector2(0, 0));
    // A's home is (50, -50). An offset of 4.9 on both axes snaps; an offset of exactly 5 on one
    // axis does not, even with the other axis exact.
    const struct {
        Vector2 at;
        bool snaps;
    } cases[] = {{{54.9f, -54.9f}, true}, {{55, -50}, false}, {{50, -45}, false}, {{45.1f, -45.1f}, true}};
    for (const auto& [at, snaps] : cases) EXPECT_EQ(mBoard->ValidatePosition("A", at), snaps) << at.x << "," << at.y;
    // An unknown name reads as home (0, 0), yet a piece of that name is refused even at that very
    // point.
    EXPECT_FALSE(mBoard->ValidatePosition("Z", {0, 0}));
    EXPECT_FALSE(mPieces[0]->m_ImageComp->hitTarget) << "pieces start locked";
    mBoard->UnLockCells();
    EXPECT_TRUE(mPieces[0]->m_ImageComp->hitTarget);
}

TEST_F(PicturePuzzleTest, EachPlacementMovesOneEffectAndTheLastEndsTheGameOnce) {
    const Shared<List<Any>> done = RecordEvents(ClientEventDefine::PingtuGameComplete);
    mBoard->FreezeCells();
    mBoard->ResetPositionFlag("A", true, {50, -50});
    // A second placement while the effect loads moves the coming effect instead of loading another.
    mBoard->ResetPositionFlag("Z", true, {70, -70});
    ASSERT_EQ(mEffects->mPaths.size(), 1u);
    mEffects->DeliverAll();
    ASSERT_TRUE(mBoard->m_OfOneEffect);
    EXPECT_EQ(mBoard->m_OfOneEffect->Object()->GetComponent<RectTransform>(), nullptr);
    // The effect stands where the second placement was, not at A's (50, -50).
    EXPECT_EQ(mBoard->m_OfOneEffect->LocalPosition(), Vector3(70, -70, 0));
    // Two placements were made on a board of two pieces, but Z is none of them, so the game is not
    // over.
    EXPECT_TRUE(done->IsEmpty());

    mBoard->ResetPositionFlag("B", true, {150, -50});
    EXPECT_EQ(done->Count(), 1);
    for (const Ref<ImageClipOper>& piece : mPieces) EXPECT_EQ(piece->m_ImageComp->Color().a, 1);
    // B's placement reuses the effect that is already there; the second load is the one for the
    // finished board.
    ASSERT_EQ(mEffects->mPaths.size(), 2u);
    EXPECT_NE(mEffects->mPaths[1].find("UI_PT_all"), std::string::npos);
    mEffects->DeliverAll();
    EXPECT_EQ(mBoard->m_EffectContainer->ChildCount(), 1);
}

TEST_F(PicturePuzzleTest, TheScatterKeepsASinglePieceFirst) {
    for (int i = 1; i < mPieces.Count(); ++i) SceneObject::DestroyImmediate(mPieces[i]->Object());
    // The destroyed piece has to leave the board's own list too, or the scatter would still reach
    // it.
    mBoard->m_Children.RemoveAt(1);
    mBoard->RandomPosition();
    const Vector2 at = mBoard->m_Children[0]->AnchoredPosition();
    // The Effect object was created before the piece, so index 0 means that the scatter moved the
    // piece in front of it.
    EXPECT_EQ(mBoard->m_Children[0]->SiblingIndex(), 0);
    EXPECT_TRUE(at.x >= 565 && at.x <= 570) << at.x;
    EXPECT_TRUE(at.y >= -350 && at.y <= -150) << at.y;
}

}  // namespace
}  // namespace kage
