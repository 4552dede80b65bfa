/*
 * Drives the combat screen's overlay: the combo counter, the warning lines, the skill warnings and
 * the buff progress bar. The fixture builds the widget tree and a role with a buff component,
 * fills in the view fields and calls OnPreView itself; its Frames then steps the clock and calls
 * OnUpdate. Tests reach the panel by its own handlers, by events or by the role's buffs, and read
 * the widgets back. Frames of 0.1 s are counted out to land before or after a wait ends.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "combat/buff.h"
#include "combat/buff_component.h"
#include "config/combat/skill_data.h"
#include "config/core/text_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text_label.h"
#include "net/model/game_scene_obj.h"
#include "screens/combat/joy_stick_other_panel.h"
#include "support/engine/canvas_fixture.h"
#include "support/engine/object_path.h"
#include "support/game/app_test.h"
#include "support/game/model_shelf.h"
#include "ui/widgets/custom_image_number.h"
#include "ui/widgets/gui_image_loader.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

class Overlay : public WithCanvas<AppTest> {
protected:
    static constexpr int64_t kSkill = 3001;

    Overlay() {
        // mShelf and mUnits are ready here, since members with initializers are built before the
        // constructor's body runs. The shelf has to be the resource manager before the panel is
        // made.
        IResManager::SetInstance(mShelf);
        mRoot = SceneObject::Create("JoyStickOtherPanel", mCanvas->Transform());
        mRoot->AddComponent<RectTransform>();
        Place<Image>("LT/EnemySkillName/SmallSkill")->Object()->AddComponent<GUIImageLoader>();
        Place<Image>("LT/EnemySkillName/UI_boss_skilltext/st/text")->Object()->AddComponent<GUIImageLoader>();
        Place<Image>("LT/EnemySkillName/UI_boss_skilltext/st/t")->Object()->AddComponent<GUIImageLoader>();
        Place<Image>("CC/DBM/Bg");
        mLine = Place<TextLabel>("CC/DBM/Text");
        mBar = Place<RectTransform>("RT/BuffProgress/Bar/Progress");
        Place<Image>("RT/BuffProgress/tiaoyuetou")->Object()->AddComponent<GUIImageLoader>();
        Place<RectTransform>("RT/Combo/Combo/ComboImg")->SetAnchoredPosition({4, 5});
        mCount = Place<CustomImageNumber>("RT/Combo/Combo/ComboNum");
        Place<RectTransform>("RT/Combo")->SetAnchoredPosition({30, 40});

        mRole = Spawn<RoleObject>("Role");
        mRole->DataObject = MakeShared<GameSceneObj>();
        mBuffs = mRole->Object()->AddComponent<BuffComponent>();
        mBuffs->UnitObject = mRole;
        mBuffs->Init();
        mRole->BuffComponent = mBuffs;
        mUnits->mRoleObject = mRole;

        mPanel = mRoot->AddComponent<JoyStickOtherPanel>();
        mPanel->ViewName = "JoyStickOtherPanel";
        mPanel->ViewObject = mRoot;
        mPanel->ViewTransform = mRoot->Transform();
        mPanel->OnPreView();
    }
    // The tables, the picture cache and the resource manager are static, so each is emptied or
    // unset for the next test.
    ~Overlay() override {
        SkillData::mSkillInfoDic.Clear();
        TextData::mTextDic.Clear();
        IResManager::SetInstance(nullptr);
        GUIImageLoader::UnLoad();
    }

    template <class T>
    Ref<T> Place(std::string_view path) {
        return kage::Put<T>(mRoot, path);
    }

    // Frames of the overlay, each `seconds` long.
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            Step(1, seconds);
            mPanel->OnUpdate();
        }
    }
    void Hits(int count) {
        for (int i = 0; i < count; ++i) mPanel->AddCombo({});
    }
    bool LineShown() const { return mPanel->mDBM->Object()->ActiveSelf(); }
    // The row holds only the key dbm; the words themselves come from the text table. A second call
    // overwrites both, which lets one test try several texts.
    void Warning(std::string text, float seconds) {
        const Shared<SkillInfo> row = MakeShared<SkillInfo>();
        row->DBM = "dbm";
        row->DBMTime = seconds;
        SkillData::mSkillInfoDic[kSkill] = row;
        TextData::mTextDic.Set("dbm", std::move(text));
    }
    static Any Dbm(int64_t skill, std::string parameter) {
        return Any::Of(List<Any>{Any(skill), Any(std::move(parameter))});
    }

    Ref<HeldShelf> mShelf = Spawn<HeldShelf>("Shelf");
    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
    Ref<SceneObject> mRoot;
    Ref<TextLabel> mLine;
    Ref<RectTransform> mBar;
    Ref<CustomImageNumber> mCount;
    Ref<RoleObject> mRole;
    Ref<BuffComponent> mBuffs;
    Ref<JoyStickOtherPanel> mPanel;
};

TEST_F(Overlay, TheComboShowsFromTheThirdHitChangesStyleByTensAndEndsFourSecondsAfterTheLast) {
    Frames(1, 0.1);
    Hits(2);
    EXPECT_FALSE(mPanel->mComboVisable);
    Hits(1);
    EXPECT_TRUE(mPanel->mComboIma->ActiveSelf());
    EXPECT_EQ(mCount->StyleIndex, 0);
    EXPECT_FLOAT_EQ(mPanel->mScale, 3);
    // The pop shrinks back to its size within a tenth of a second.
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(mPanel->mScale, 1);
    // 3 + 8 = 11 hits bring style 1, and ten more, 21, bring style 2.
    Hits(8);
    EXPECT_EQ(mCount->StyleIndex, 1);
    Hits(10);
    EXPECT_EQ(mCount->StyleIndex, 2);
    // 39 frames are 3.9 s, still inside the four seconds; two more make 4.1 s and reset the count,
    // so the next hit is number 1.
    Frames(39, 0.1);
    EXPECT_EQ(mPanel->mComboNum, 21);
    Frames(2, 0.1);
    EXPECT_EQ(mPanel->mComboNum, 0);
    EXPECT_FALSE(mPanel->mComboIma->ActiveSelf());
    Hits(1);
    EXPECT_EQ(mPanel->mComboNum, 1);
}

// The first event goes out before any frame and must not count; the same event after one frame
// does. The counter's place off the screen is 999, 999, and it returns to the 30, 40 the fixture
// gave it.
TEST_F(Overlay, ListensOnlyFromItsFirstFrameSoTheEventThatCreatedItCountsOnce) {
    mEvents->DispatchEvent(ClientEventDefine::MainPanel_ComboMsg, {});
    EXPECT_EQ(mPanel->mComboNum, 0);
    Frames(1, 0.1);
    mEvents->DispatchEvent(ClientEventDefine::MainPanel_ComboMsg, {});
    EXPECT_EQ(mPanel->mComboNum, 1);
    // The fashion panel takes the counter off the screen and gives it back.
    mEvents->DispatchEvent(ClientEventDefine::ShiZhuangPanelOpenFlag, true);
    EXPECT_EQ(mPanel->mRT->AnchoredPosition(), Vector2(999, 999));
    mEvents->DispatchEvent(ClientEventDefine::ShiZhuangPanelOpenFlag, false);
    EXPECT_EQ(mPanel->mRT->AnchoredPosition(), Vector2(30, 40));
}

TEST_F(Overlay, AWarningLineFillsItsPlaceholderLiterallyAndNeedsAParameterForIt) {
    Warning("Beware {0}!", 3);
    // Hidden by hand first, so that a line left showing cannot be mistaken for one the empty
    // parameter let through.
    mPanel->mDBM->Object()->SetActive(false);
    mPanel->OnEnemyDBM(Dbm(kSkill, ""));
    EXPECT_FALSE(LineShown());
    // The parameter itself looks like a placeholder; it must come through as it is, not be filled
    // in again.
    mPanel->OnEnemyDBM(Dbm(kSkill, "{1} the boss"));
    EXPECT_TRUE(LineShown());
    EXPECT_EQ(mLine->Text(), "Beware {1} the boss!");
    Warning("Run", 3);
    mPanel->OnEnemyDBM(Dbm(kSkill, ""));
    EXPECT_EQ(mLine->Text(), "Run");
    // An unknown skill shows nothing.
    mPanel->OnEnemyDBM(Dbm(kSkill + 1, "x"));
    EXPECT_EQ(mLine->Text(), "Run");
}

// An entry is the words, a comma and the seconds. The first line ends at 3 s and the second starts
// at 1 s for 10 s, so at 3.5 s the second must still show. The entry without a comma changes
// nothing, and at 11.5 s, past 1 + 10, the line is gone.
TEST_F(Overlay, ANewerLineIsNotHiddenByAnOlderLinesWait) {
    TextData::mTextDic.Set("77", "Watch out,3");
    TextData::mTextDic.Set("78", "Longer warning,10");
    TextData::mTextDic.Set("79", "no comma");
    mPanel->OnServerDBM(Any(int64_t{77}));
    EXPECT_EQ(mLine->Text(), "Watch out");
    Frames(10, 0.1);
    mPanel->OnServerDBM(Any(int64_t{78}));
    Frames(25, 0.1);
    EXPECT_TRUE(LineShown());
    EXPECT_EQ(mLine->Text(), "Longer warning");
    mPanel->OnServerDBM(Any(int64_t{79}));
    EXPECT_EQ(mLine->Text(), "Longer warning");
    Frames(80, 0.1);
    EXPECT_FALSE(LineShown());
}

TEST_F(Overlay, TheBigWarningShowsOnceBothPicturesAreInAndAgainForTheSameSkill) {
    const Shared<SkillInfo> row = MakeShared<SkillInfo>();
    row->mNameIconPath = "Names/a";
    row->mNameIconPath2 = "Names/b";
    SkillData::mSkillInfoDic[kSkill] = row;
    // With both pictures in the cache the banner can show within the call. The 26 frames after it
    // are 2.6 s, just past its 2.5 s.
    GUIImageLoader::AddCache("Names/a", MakeShared<Sprite>());
    GUIImageLoader::AddCache("Names/b", MakeShared<Sprite>());
    const Ref<SceneObject> banner = mRoot->Transform()->Find("LT/EnemySkillName/UI_boss_skilltext")->Object();
    banner->SetActive(false);
    mPanel->OnEnemyBigSkill(Any(kSkill));
    EXPECT_TRUE(banner->ActiveSelf());
    Frames(26, 0.1);
    EXPECT_FALSE(banner->ActiveSelf());
    // The loaders report nothing for pictures they show already; the banner comes all the same.
    mPanel->OnEnemyBigSkill(Any(kSkill));
    EXPECT_TRUE(banner->ActiveSelf());
    EXPECT_FALSE(mPanel->mLoad1Complete);
    EXPECT_FALSE(mPanel->mLoad2Complete);
}

TEST_F(Overlay, AWarningOutlivesTheWaitOfTheOneBeforeIt) {
    const Shared<SkillInfo> row = MakeShared<SkillInfo>();
    row->mNameIconPath = "Names/a";
    row->mNameIconPath2 = "Names/b";
    SkillData::mSkillInfoDic[kSkill] = row;
    GUIImageLoader::AddCache("Names/a", MakeShared<Sprite>());
    GUIImageLoader::AddCache("Names/b", MakeShared<Sprite>());
    const Ref<SceneObject> small = mPanel->mSmallSkill->Object();
    const Ref<SceneObject> banner = mRoot->Transform()->Find("LT/EnemySkillName/UI_boss_skilltext")->Object();

    // A small warning lasts 4 s and a big one 2.5 s, each from its own showing.
    mPanel->OnEnemySmallSkill(Any(kSkill));
    mPanel->OnEnemyBigSkill(Any(kSkill));
    // The second pair starts at 2 s, so its banner runs to 4.5 s and its small warning to 6 s. The
    // checks fall at 3.5 s, 4.5 s and 6.5 s: the first two after a first wait ended, the last
    // after both second ones.
    Frames(20, 0.1);
    mPanel->OnEnemySmallSkill(Any(kSkill));
    mPanel->OnEnemyBigSkill(Any(kSkill));
    Frames(15, 0.1);
    EXPECT_TRUE(banner->ActiveSelf()) << "the first banner's wait ended at 2.5 s";
    Frames(10, 0.1);
    EXPECT_TRUE(small->ActiveSelf()) << "the first small warning's wait ended at 4 s";
    Frames(20, 0.1);
    EXPECT_FALSE(small->ActiveSelf());
    EXPECT_FALSE(banner->ActiveSelf());
}

TEST_F(Overlay, AWideLineShiftsLeftByHalfItsExcess) {
    mPanel->ShowDBM(std::string(40, 'W'), 1);
    const float width = mPanel->mDBM->Find("Bg")->Object()->GetComponent<RectTransform>()->SizeDelta().x;
    // Makes sure the text is wide enough to shift at all. A width of 365, for instance, is 100
    // over 265 and moves the line to x = -50.
    ASSERT_GT(width, 265);
    const RectTransform& line = *mPanel->mDBM->Object()->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(line.AnchoredPosition().x, (265 - width) * 0.5f);
    EXPECT_FLOAT_EQ(line.AnchoredPosition().y, 135);
}

// 3 of 12 is a quarter, which gives 25 of a full width of 100; the height stays 11. With
// ContinueTime 0 there is nothing to divide by, and the width must be 0.
TEST_F(Overlay, TheProgressBarShrinksWithTheBuffsTimeAndIsEmptyForABuffWithoutLength) {
    const Shared<IBuff> buff = MakeShared<IBuff>();
    buff->mUnitId = 5;
    buff->mBuffInfo = MakeShared<BuffInfo>();
    buff->mBuffInfo->mProgressIcon = "bar";
    buff->ContinueTime = 12;
    buff->ExcuteTime = 3;
    mBuffs->AddBuff(buff);
    ASSERT_EQ(mBuffs->GetProgressBuff(), buff);
    Frames(1, 0.1);
    EXPECT_EQ(mBar->SizeDelta(), Vector2(25, 11));
    EXPECT_EQ(mPanel->mProgressBuffId, 5);
    buff->ContinueTime = 0;
    Frames(1, 0.1);
    EXPECT_EQ(mBar->SizeDelta(), Vector2(0, 11));
}

}  // namespace
}  // namespace kage
