// The own status view: the system strip, the status block, the buff strip, the gathering controls and the wedding
// drink, on a real registry with the widgets at the paths the view looks for.
#include "screens/main/main_panel.h"

#include <gmock/gmock.h>

#include "combat/buff.h"
#include "combat/buff_component.h"
#include "common/client_event_define.h"
#include "config/core/create_role_data.h"
#include "config/core/game_data.h"
#include "config/items/fashion_data.h"
#include "config/world/quest_criteria_item.h"
#include "config/world/quest_data.h"
#include "config/world/quest_data_item.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text_label.h"
#include "engine/core/device.h"
#include "engine/render/texture.h"
#include "game_tools/game_tools.h"
#include "quest/quest_manager.h"
#include "screens/combat/panel_fixture.h"
#include "screens/main/portrait_tables.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/recording_sender.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_tweens.h"
#include "unit/registry/bind_prop_manager.h"
#include "unit/registry/field_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = ClientEventDefine;

// Used for the scene row's key, its mMainID, the loaded scene and the SceneID of each criterion
// that Gather makes, so every gather target lies in the scene the player is in.
constexpr int kScene = 5;
constexpr int64_t kQuest = 100;

// Puts the player on a field with one quest and a view opened over a hand-built widget tree.
// mRole, mScenes, mLaunch, mEvents, mTimers and mCanvas come from the base, and the tests act
// through them as well as through mPanel.
class MainPanelTest : public WithCanvas<FieldTest> {
protected:
    // The order matters: the scene and quest rows, the widgets, the cached pictures and the
    // player's level are all in place before Open starts the view, which is therefore the last
    // step.
    MainPanelTest() {
        auto scene = MakeShared<GameDefine::SceneInfo>();
        scene->mId = kScene;
        scene->mMainID = kScene;
        GameData::mSceneInfoDic.Set(kScene, scene);
        mScenes->SceneId = kScene;
        mQuestRow->ID = kQuest;
        QuestData::mQuestDic.Set(kQuest, mQuestRow);

        mRoot = SceneObject::Create("MainPanel", mCanvas->Transform());
        for (const char* path :
             {"LT/System/Poewer", "LT/System/Poewer/PowerFill", "LT/System/Ping/PingCell/PingCellFill",
              "LT/Role/Hp/RoleHpFill", "LT/Role/Mp/RoleMpFill", "LT/Role/Ap/RoleApFill", "LT/Role/Buff",
              "CB/Gather/GatherBtn", "CB/Gather/YaoyiyaoDi", "CB/Gather/GatherBar", "CC/MarryDrinkBtn"})
            Put<Image>(mRoot, std::string("content/") + path);
        for (const char* path :
             {"LT/System/Time", "LT/System/PingTime", "LT/Role/RoleLevel", "LT/Role/Hp/HpText", "LT/Role/Mp/MpText",
              "LT/Role/Fight/FightText", "CB/Gather/GatherBtn/cutTime", "CB/Gather/GatherBar/_Text_PickUp01"})
            Put<TextLabel>(mRoot, std::string("content/") + path);
        Put<GUIImageLoader>(mRoot, "content/LT/Role/Icon");
        Put<GUIImageLoader>(mRoot, "content/CB/Gather/GatherBtn/BtnIcon");
        Put<GUIImageLoader>(mRoot, "content/CB/Gather/GatherBar/GatherIcon/Icon");
        At(mRoot, "content/CB/Gather/GatherBar/GatherProgress");
        At(mRoot, "content/CB/Gather/GatherBtnList");
        Put<GUIImageLoader>(mRoot, "content/CB/Gather/GatherBtnList/TempBtn/Image");
        At(mRoot, "content/CB/MarryDrink/CgBar");
        At(mRoot, "content/LT/RoleBuffDescBg");
        // Each slot is an item with three children. Tests reach the item as the parent of its
        // icon, so _Icon has to stay a direct child of BuffItem.
        for (int slot = 0; slot < MainPanel::kBuffSlots; ++slot) {
            const std::string item = "content/LT/Role/Buff/BuffItem" + std::to_string(slot);
            Put<GUIImageLoader>(mRoot, item + "/_Icon");
            Put<GUITweenFill>(mRoot, item + "/_CD");
            Put<TextLabel>(mRoot, item + "/_Layer");
        }
        // As the template is authored: the controls wait hidden.
        for (const char* path : {"CB/Gather", "CB/MarryDrink", "CC/MarryDrinkBtn", "LT/RoleBuffDescBg"})
            At(mRoot, std::string("content/") + path)->SetActive(false);
        // The names behind the folders are those the tests hand out: "herb", "a", "b" and "c"
        // through btnListStr, "icon" through mIcon. A test with a new icon name needs its picture
        // added to this list.
        for (const char* icon : {"jiaohu/herb", "jiaohu/a", "jiaohu/b", "jiaohu/c", "jiaohu/Hud_PickUp01", "Buff/icon"})
            GUIImageLoader::AddCache(std::string("Textures/") + icon,
                                     Sprite::Create(MakeShared<Texture>(8, 8), {0, 0, 8, 8}));
        // The status block test expects "17" and sets no level of its own.
        Set(*mRole->DataObject, "Level", Var(VarType::Int, 17));
        mPanel = Open<MainPanel>(mRoot);
    }
    // The tables, the picture cache and the battery level are static and outlive the fixture, so
    // whatever a test or the constructor put there has to go before the next test builds its own.
    ~MainPanelTest() override {
        QuestData::mQuestDic.Clear();
        QuestCriteriaData::mQuestCriteriaDic.Clear();
        GameData::mSceneInfoDic.Clear();
        GameData::mGameDataDic.Clear();
        GUIImageLoader::UnLoad();
        CreateRoleData::mConfigDic.Clear();
        FashionData::mFashionDic.Clear();
        Device::EditFacts().batteryLevel = -1;
    }

    // Runs whole frames in a fixed order: the fixture's step, then the view, then the timers. Work
    // done by a timer is thus seen by the view one frame later. The tests reckon 30 frames to a
    // second.
    void Frames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            mPanel->OnUpdate();
            mTimers->OnUpdate();
        }
    }
    // A position target of the current quest around the player.
    Shared<QuestCriteriaItem> Gather(int64_t id, std::string icons = "", int shake = 0, int time = 3) {
        // Two records are tied together by ids: the criterion row in the static table, and the
        // running subtask, which carries only that row's id and the quest's. The row is stored
        // before the driver hears of the subtask, so the id can be looked up from the start.
        // Defaults give one gather of 3 seconds without shaking; icons is a comma-separated list,
        // one button for each name.
        auto row = MakeShared<QuestCriteriaItem>();
        row->ID = id;
        row->CriteriaType = static_cast<uint8_t>(QUEST_CRITERIA_TYPE_PROGRESS);
        row->SceneID = kScene;
        row->Radius = 10;
        row->btnListStr = std::move(icons);
        row->GatherIsShake = shake;
        row->GatherTime = time;
        QuestCriteriaData::mQuestCriteriaDic.Set(id, row);
        auto data = MakeShared<QuestDataItem>();
        data->taskId = kQuest;
        data->taskState = 1;
        auto sub = MakeShared<SubQuestDataItem>();
        sub->subTaskId = id;
        sub->subTaskState = QUEST_CRITERIA_STATUS_DOING;
        sub->subTaskSuperID = kQuest;
        data->SubQuestList.Add(sub);
        // The lists hold this one subtask only, so a second call in the same test offers the new
        // target instead of the earlier one.
        mDriver->GetQuestAllConditionInfo({data}, data->SubQuestList);
        return row;
    }
    // Empty lists leave the driver without any quest in progress; the view's own mGatherSubTask is
    // a separate matter that a test has to reset itself.
    void NoGather() { mDriver->GetQuestAllConditionInfo({}, {}); }
    // A null component counts as not shown, so a check for false also passes when the view holds
    // no such widget. Only the object's own flag is read, not those of its parents.
    static bool Shown(const Ref<Component>& component) { return component && component->Object()->ActiveSelf(); }

    // Member initialisers run after the base constructor and before the body above, so the driver,
    // the sender and the quest row already exist when the body uses mQuestRow and opens the view.
    Ref<QuestManager> mDriver = mLaunch->AddComponent<QuestManager>();
    // Installed before the view opens, so nothing that the view sends goes past it. TakeCustoms
    // hands over the messages gathered so far and empties the record, which is why some tests call
    // it and drop the result.
    const Shared<RecordingSender> mSent = RecordingSender::Install();
    const Shared<QuestItem> mQuestRow = MakeShared<QuestItem>();
    Ref<SceneObject> mRoot;
    Ref<MainPanel> mPanel;
};

TEST_F(MainPanelTest, TheBatteryAndTheNetworkTakeTheirColoursAtTheirEdges) {
    const Color green{0, 1, 0, 1}, yellow{1, 1, 0, 1}, red{1, 0, 0, 1};
    // An edge belongs to the lower grade: 0.61 is green but 0.6 is already yellow, and 0.2 is red.
    // A level of -1 is drawn as a full green battery.
    const struct {
        float level;
        float fill;
        Color colour;
    } batteries[] = {{0.61f, 0.61f, green}, {0.6f, 0.6f, yellow}, {0.2f, 0.2f, red}, {-1, 1, green}};
    for (const auto& battery : batteries) {
        Device::EditFacts().batteryLevel = battery.level;
        mPanel->CheckSystemState();
        EXPECT_FLOAT_EQ(mPanel->mPowerFillIma->FillAmount(), battery.fill) << battery.level;
        EXPECT_EQ(mPanel->mPoewerIma->Color(), battery.colour) << battery.level;
    }

    const auto warnings = RecordEvents(Events::TipsPanel_ShowTip);
    GameTools::SetPing(600);
    mPanel->CheckSystemState();
    EXPECT_FLOAT_EQ(mPanel->mPingCellFillIma->FillAmount(), 0.3f);
    EXPECT_EQ(mPanel->mPingTimeTex->Color(), red);
    EXPECT_TRUE(warnings->IsEmpty());
    // The first bad check has stayed silent. Two more bring the run to three, and still there is
    // only one warning.
    mPanel->CheckSystemState();
    mPanel->CheckSystemState();
    EXPECT_EQ(warnings->Count(), 1);
    // A medium grade arms the warning again.
    GameTools::SetPing(300);
    mPanel->CheckSystemState();
    EXPECT_FLOAT_EQ(mPanel->mPingCellFillIma->FillAmount(), 0.7f);
    // Two bad checks are enough for the second warning, so the total goes from 1 to 2.
    GameTools::SetPing(900);
    mPanel->CheckSystemState();
    mPanel->CheckSystemState();
    EXPECT_EQ(warnings->Count(), 2);
    GameTools::SetPing(20);
    mPanel->CheckSystemState();
    EXPECT_EQ(mPanel->mPingTimeTex->Text(), "20");
    EXPECT_FLOAT_EQ(mPanel->mPingCellFillIma->FillAmount(), 1);
}

TEST_F(MainPanelTest, TheStatusBlockShowsHpAndMpAndAFixedCapacityForATemporaryPlayer) {
    // With MaxHp and MaxHpAdd both 0 the maximum is taken as 1, which gives "25/1" and a bar that
    // stops at 1 rather than 25. MP adds its two parts: 40 + 20 = 60, and 30 of 60 fills half.
    Set(*mRole->DataObject, "Hp", Var(VarType::Int64, int64_t{25}));
    Set(*mRole->DataObject, "MaxHp", Var(VarType::Int64, int64_t{0}));
    Set(*mRole->DataObject, "MaxHpAdd", Var(VarType::Int64, int64_t{0}));
    Set(*mRole->DataObject, "Mp", Var(VarType::Int64, int64_t{30}));
    Set(*mRole->DataObject, "MaxMp", Var(VarType::Int64, int64_t{40}));
    Set(*mRole->DataObject, "MaxMpAdd", Var(VarType::Int64, int64_t{20}));
    Set(*mRole->DataObject, "FightingCapacity", Var(VarType::Int, 1234));
    // While this flag is set, the block shows 99999 in place of the stored 1234; the second half
    // clears it and expects the real number.
    Set(*mRole->DataObject, "PlayerTemp", Var(VarType::Int, 1));
    mPanel->SetRoleInfo();
    EXPECT_EQ(mPanel->mHpTextTex->Text(), "25/1");
    EXPECT_FLOAT_EQ(mPanel->mRoleHpFillIma->FillAmount(), 1);
    EXPECT_EQ(mPanel->mMpTextTex->Text(), "30/60");
    EXPECT_FLOAT_EQ(mPanel->mRoleMpFillIma->FillAmount(), 0.5f);
    EXPECT_EQ(mPanel->mFightTextTex->Text(), "99999");
    EXPECT_EQ(mPanel->mRoleLevelTex->Text(), "17");
    EXPECT_TRUE(mPanel->mRoleInfoInited);

    Set(*mRole->DataObject, "PlayerTemp", Var(VarType::Int, 0));
    Set(*mRole->DataObject, "MaxHp", Var(VarType::Int64, int64_t{100}));
    // Hp still holds 25 in the data, so the "0/100" below comes from the death alone. Storing the
    // property is followed by the role's own handler, and the assertion makes sure that the role
    // counts as dead before the view is filled.
    Set(*mRole->DataObject, "Dead", Var(VarType::Int, 1));
    mRole->OnDeadChange(nullptr);
    ASSERT_TRUE(mRole->IsDead());
    mPanel->SetRoleInfo();
    EXPECT_EQ(mPanel->mHpTextTex->Text(), "0/100");
    EXPECT_FLOAT_EQ(mPanel->mRoleHpFillIma->FillAmount(), 0);
    EXPECT_EQ(mPanel->mFightTextTex->Text(), "1234");
    // A dead player is filled again on every frame until alive.
    EXPECT_FALSE(mPanel->mRoleInfoInited);

    // On a carrier the block keeps still, and the carrier's event hides level, capacity and MP.
    Set(*mRole->DataObject, "Dead", Var(VarType::Int, 0));
    mRole->OnDeadChange(nullptr);
    mRole->mIsCarrier = true;
    // The new value 50 is there to be ignored: the text has to keep the "0/100" left from the
    // death.
    Set(*mRole->DataObject, "Hp", Var(VarType::Int64, int64_t{50}));
    mPanel->SetRoleInfo();
    EXPECT_EQ(mPanel->mHpTextTex->Text(), "0/100");
    mRole->mIsCarrier = false;
    // With the carrier flag off, the same event fills the block from the data again, and the MP
    // text has its full scale, which is how it is shown.
    mEvents->DispatchEvent(Events::CarrierMainHpAndMpEvent);
    EXPECT_EQ(mPanel->mHpTextTex->Text(), "50/100");
    EXPECT_EQ(mPanel->mMpTextTex->Object()->Transform()->LocalScale(), Vector3::One());
}

// Two ninjas of one job in different garbs: each one's portrait is the head of the garb he wears, and it follows a
// change of garb as the garb's record arrives; a garb without a head of its own, or none, shows the job's.
TEST_F(MainPanelTest, ThePortraitShowsTheGarbThePlayerWears) {
    // Caches a fresh sprite under the path and returns that same object, so the expectations
    // compare identity. The pictures are equal in size and could not be told apart otherwise.
    const auto picture = [](std::string path) {
        const Shared<Sprite> sprite = Sprite::Create(MakeShared<Texture>(8, 8), {0, 0, 8, 8});
        GUIImageLoader::AddCache(path, sprite);
        return sprite;
    };
    const Shared<Sprite> job = picture("Textures/Role/JobHead");
    const Shared<Sprite> leaf = picture("Textures/Role/LeafHead");
    const Shared<Sprite> dusk = picture("Textures/Role/DuskHead");
    StockPortraitTables();
    Set(*mRole->DataObject, "Job", Var(VarType::Int, 1));
    // The lambda below reads the shown picture from an Image on the loader's object.
    mPanel->mIconIma->Object()->AddComponent<Image>();
    const auto wear = [&](int garb) {
        Set(*mRole->DataObject, "clothing", Var(VarType::Int, garb));
        // The view is not called directly: the portrait has to follow through the binding of
        // "clothing". The value is stored first, because the callback is handed the same
        // DataObject.
        BindPropManager::CallBackProp(mRole->Ident, "clothing", mRole->DataObject);
        return mPanel->mIconIma->GetImage()->OverrideSprite();
    };
    EXPECT_EQ(wear(102), dusk);
    EXPECT_EQ(wear(101), leaf);
    // The leaf head is showing at this point, so the job's head must actually replace it; a
    // portrait that was merely left alone would fail.
    EXPECT_EQ(wear(103), job) << "a garb without a head of its own";
    EXPECT_EQ(wear(0), job) << "no garb";
}

TEST_F(MainPanelTest, TheBuffStripShowsTwelveInterfaceBuffsWithStacksAndSweeps) {
    mRole->BuffComponent = mRole->Object()->GetOrAddComponent<BuffComponent>();
    mRole->BuffComponent->UnitObject = mRole;
    mRole->BuffComponent->Init();
    // Thirteen buffs are one more than the strip has slots, so the last one finds no place.
    for (int id = 1; id <= 13; ++id) {
        const auto buff = MakeShared<IBuff>();
        buff->mUnitId = id;
        buff->mShowUI = true;
        buff->mHead = true;
        buff->mIcon = "icon";
        // Only buff 1 shows its time and only buff 2 has more than one layer, so slot 0 is the one
        // to check for a sweep and slot 1 for a number.
        buff->ShowTime = id == 1;
        buff->ContinueTime = 10;
        buff->ExcuteTime = 4;
        buff->SetLay(id == 2 ? 3 : 1);
        mRole->BuffComponent->AddBuff(buff);
    }
    mEvents->DispatchEvent(Events::MainPanel_RoleBuffChange);
    for (int slot = 0; slot < MainPanel::kBuffSlots; ++slot) {
        const Ref<SceneTransform> item = mPanel->mRoleBuffArr.Get(slot)->Transform()->Parent();
        EXPECT_TRUE(item->Object()->ActiveSelf()) << slot;
        // The view renames each item after its buff's mUnitId: slot 0 holds buff 1, slot 11 holds
        // buff 12, in the order they were added.
        EXPECT_EQ(item->Object()->Name(), std::to_string(slot + 1));
    }
    // A single layer is left blank; a number appears for the three layers of buff 2.
    EXPECT_EQ(mPanel->mRoleBuffLayerArr.Get(0)->Text(), "");
    EXPECT_EQ(mPanel->mRoleBuffLayerArr.Get(1)->Text(), "3");
    EXPECT_TRUE(Shown(mPanel->mRoleBuffCDArr.Get(0)));

    mRole->BuffComponent->GetAllBuffList()->Clear();
    mEvents->DispatchEvent(Events::MainPanel_RoleBuffChange);
    EXPECT_FALSE(mPanel->mRoleBuffArr.Get(0)->Transform()->Parent()->Object()->ActiveSelf());
    // A pressed slot whose buff has gone shows no description.
    mPanel->OnPressRoleBuff(mPanel->mRoleBuffArr.Get(0)->Object(), true);
    EXPECT_FALSE(mPanel->mRoleBuffDesc->Object()->ActiveSelf());
}

TEST_F(MainPanelTest, ASingleButtonGatherStartsItselfAfterThreeIdleSecondsAndFinishesOnTheHundredAndFirstFrame) {
    const Shared<QuestCriteriaItem> herbs = Gather(61, "herb");
    // A little more than one second, enough for the view to find the target and show the button
    // while the countdown still reads 3.
    Frames(35);
    ASSERT_TRUE(Shown(mPanel->mGather));
    EXPECT_TRUE(Shown(mPanel->mGatherBtn));
    EXPECT_FALSE(Shown(mPanel->mGatherBtnList));
    EXPECT_TRUE(mDriver->isGathering);
    EXPECT_EQ(mPanel->mGatherCutTimeText->Text(), "3");
    mSent->TakeCustoms();

    // The countdown ticks once a second and clicks by itself after its third tick.
    Frames(3 * 30 + 2);
    // The same two messages as a click by hand sends in the row button test.
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("553 0 5", "881 1"));

    // The server says gathering; the progress counts 0.03 a frame and completes on the 101st frame.
    mRole->ClientGathering = 1;
    mRole->IsGathering = true;
    // 100 frames add up to about 3.00, which does not yet pass the gather time of 3; the next
    // frame makes 3.03 and finishes. In the final message 61 is the criterion's id and the closing
    // 0 the button's index.
    Frames(100);
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());
    Frames(1);
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("553 0 0", "881 2 11 61L 0"));
    EXPECT_EQ(mPanel->mGatherProgressTime, 0);
    EXPECT_EQ(mPanel->mGatherCutTime, 3);
}

// A gather that takes no time hides its progress strip; the next gather that takes some shows it again.
TEST_F(MainPanelTest, AGatherWithATimeShowsItsProgressAfterOneWithout) {
    // With a time of 0 the first 0.03 already passes the limit, so the finishing message goes out
    // after a single frame.
    Gather(61, "herb", 0, 0);
    Frames(35);
    mRole->ClientGathering = 1;
    mRole->IsGathering = true;
    Frames(1);
    EXPECT_FALSE(Shown(mPanel->mGatherProgress));
    EXPECT_THAT(mSent->TakeCustoms(), testing::Contains("881 2 11 61L 0"));

    mRole->ClientGathering = 0;
    mRole->IsGathering = false;
    Gather(62, "herb");
    // The event makes the view take up the new target at once, without the 35 frames that the
    // first one was given.
    mEvents->DispatchEvent(Events::QuestMainLeftRefresh);
    mRole->ClientGathering = 1;
    mRole->IsGathering = true;
    Frames(1);
    EXPECT_TRUE(Shown(mPanel->mGatherProgress));
}

TEST_F(MainPanelTest, MovingDuringAGatherBreaksItOffAndAForeignGatherIsBrokenOffOnce) {
    Gather(61, "herb");
    // The server's value says gathering while the player's own flag says he is not, which is the
    // state that moving away leaves behind. The view answers with the break-off, but the controls
    // stay because the target is still there.
    mRole->ClientGathering = 1;
    mRole->IsGathering = false;
    Frames(35);
    EXPECT_THAT(mSent->TakeCustoms(), testing::Contains("881 3"));
    EXPECT_TRUE(Shown(mPanel->mGather));

    // Gathering locally with no criteria of ours: one break-off, not one a frame.
    NoGather();
    // The driver's list and the view's remembered criterion both have to be empty, or the gather
    // would still count as ours. ElementsAre then proves that 40 frames send the pair once.
    mPanel->mGatherSubTask = nullptr;
    mRole->IsGathering = true;
    Frames(40);
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("553 0 0", "881 3"));
    // Each change of the server's value sends it once more.
    mRole->ClientGathering = 2;
    Frames(5);
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("553 0 0", "881 3"));
}

TEST_F(MainPanelTest, RowButtonsAreMadeOncePerIndexAndTheSurplusIsHidden) {
    const Shared<QuestCriteriaItem> two = Gather(61, "a,b");
    Frames(35);
    ASSERT_EQ(mPanel->mGatherBtnListArr.Count(), 2);
    EXPECT_TRUE(Shown(mPanel->mGatherBtnList));
    EXPECT_FALSE(Shown(mPanel->mGatherBtn));
    // Made before the ring arrived: no ring, and nothing trips over its absence.
    EXPECT_FALSE(mPanel->mGatherBtnListArr[0]->Transform()->Find("effect"));

    Gather(62, "a");
    mEvents->DispatchEvent(Events::QuestMainLeftRefresh);
    EXPECT_TRUE(Shown(mPanel->mGatherBtn));
    EXPECT_FALSE(Shown(mPanel->mGatherBtnList));

    // Two buttons exist from "a,b". A count of 3 here means that they were used again and one was
    // added; making all three anew would give 5.
    Gather(63, "a,b,c");
    mEvents->DispatchEvent(Events::QuestMainLeftRefresh);
    ASSERT_EQ(mPanel->mGatherBtnListArr.Count(), 3);
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(mPanel->mGatherBtnListArr[index]->ActiveSelf());
        EXPECT_EQ(mPanel->mGatherBtnListArr[index]->Name(), std::to_string(index));
    }
    // A click on the second button begins with its index and finishes with it.
    mSent->TakeCustoms();
    // The index of the clicked button has to survive the whole gather: it returns as the closing 1
    // of the finishing message 101 frames later.
    mPanel->OnClickGather(mPanel->mGatherBtnListArr[1]);
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("553 0 5", "881 1"));
    mRole->ClientGathering = 1;
    mRole->IsGathering = true;
    Frames(101);
    EXPECT_THAT(mSent->TakeCustoms(), testing::Contains("881 2 11 63L 1"));
}

TEST_F(MainPanelTest, TwoGatheredUnitsBothComeBackAndTheViewLeavesNoTimerOrShakeBehind) {
    const Ref<IUnitObject> first = Npc(2, {1, 0, 0}, "GatherNpc", 700);
    const Ref<IUnitObject> second = Npc(3, {2, 0, 0}, "GatherNpc", 701);
    const Shared<QuestCriteriaItem> row = Gather(61, "herb");
    // Sets the view's gather state by hand at a progress of 3, so that one UpdateGather passes the
    // row's time of 3 and finishes. That hides the unit and starts a timer named after its Ident;
    // with a shared name the second gather would meet the first one's timer.
    for (const Ref<IUnitObject>& unit : {first, second}) {
        mPanel->mGatherSubTask = row;
        mPanel->mGatherUnit = unit;
        mPanel->mGatherProgressTime = 3;
        mPanel->UpdateGather();
    }
    EXPECT_TRUE(mTimers->HasTimer("MainPanel.OnGather" + first->Ident.ToString()));
    EXPECT_TRUE(mTimers->HasTimer("MainPanel.OnGather" + second->Ident.ToString()));
    EXPECT_FALSE(first->SelfVisible);
    // Just over five seconds at 30 frames each. Only the timers run, not the view's update, so the
    // units must come back through their timers alone.
    for (int frame = 0; frame < 5 * 30 + 2; ++frame) {
        Step();
        mTimers->OnUpdate();
    }
    EXPECT_TRUE(first->SelfVisible);
    EXPECT_TRUE(second->SelfVisible);

    Gather(62, "", 1);
    mEvents->DispatchEvent(Events::QuestMainLeftRefresh);
    EXPECT_TRUE(Shown(mPanel->mGatherYaoyiyao));
    EXPECT_TRUE(GameTools::mShakeDeviceDelegate);
    // Added by hand, so the check does not depend on a countdown having started. Like the shake
    // delegate, which is static, this timer lives outside the view and would go on after it unless
    // OnDestroy removes it.
    mTimers->AddRepeatTimer("AutoGatherTimer", 1, TimerManager::kForever, Action([] {}));
    mPanel->OnDestroy();
    EXPECT_FALSE(mTimers->HasTimer("AutoGatherTimer"));
    EXPECT_FALSE(GameTools::mShakeDeviceDelegate);
}

TEST_F(MainPanelTest, TheDrinkButtonStaysInTheWeddingSceneAndARefusalOnlyTellsTheScripts) {
    // The event carries the scene's id: 15 is the wedding scene, 1 is not.
    mEvents->DispatchEvent(Events::SwitchScene, Any(15));
    EXPECT_TRUE(mPanel->mIsMarryScene);
    mEvents->DispatchEvent(Events::SwitchScene, Any(1));
    EXPECT_FALSE(mPanel->mIsMarryScene);

    // The limit is kept as text and the player's count of 3 has reached it, so the click is
    // refused: one event to the scripts, nothing sent, and the drinking state unchanged.
    GameData::mGameDataDic.Set("WeddingDrinkingMaxCount", "3");
    Set(*mRole->DataObject, "WeddingDrinkingCount", Var(VarType::Int, 3));
    const auto told = RecordEvents(Events::MarryDrinkToLua);
    mPanel->OnClickMarryDrinkBtn(nullptr);
    EXPECT_EQ(told->Count(), 1);
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());
    EXPECT_FALSE(mPanel->marryDrinkState);
}

}  // namespace
}  // namespace kage
