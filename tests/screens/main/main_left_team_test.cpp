// The team tab: the member list and its order, the tab label, the ninja-train slots, the members' HP, and following
// the captain and answering a call to gather.
#include "common/client_event_define.h"
#include "config/core/game_data.h"
#include "config/core/text_data.h"
#include "engine/core/time.h"
#include "net/model/custom_system.h"
#include "net/model/game_client.h"
#include "net/model/game_scene.h"
#include "net/session/net_manager.h"
#include "net/transport/var_list.h"
#include "scene/scene_mode.h"
#include "screens/main/main_left_fixture.h"
#include "social/team_pos_sync_provider.h"
#include "ui/hud/hud.h"
#include "ui/widgets/gui_event_listener.h"
#include "ui/widgets/gui_sprite_name.h"
#include "unit/base/visual_object_manager.h"
#include "unit/move/find_path_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int64_t kFriend = 2002;
constexpr int64_t kCaptain = 2003;

class MainLeftTeam : public MainLeftTest {
protected:
    MainLeftTeam() { SetProp("TeamID", I(7)); }

    List<int64_t> Listed() const {
        List<int64_t> ids;
        for (const Shared<TeamDataInfo>& entry : mPanel->teamList) ids.Add(entry->rguid);
        return ids;
    }

    // A slot template with the children that the panel reads.
    Ref<SceneObject> SlotTemplate() {
        const Ref<SceneObject> slot = SceneObject::CreateDormant("NinjaTrainItem");
        slot->AddComponent<RectTransform>();
        const auto child = [&](std::string_view path) { return kage::At(slot, path); };
        child("AddBtn")->AddComponent<Image>();
        child("ShowUnit");
        child("ShowUnit/JobImage")->AddComponent<GUISpriteName>();
        child("ShowUnit/NameText")->AddComponent<TextLabel>();
        child("ShowUnit/LevelText")->AddComponent<TextLabel>();
        child("ShowUnit/SignImage")->AddComponent<Image>();
        child("ShowUnit/BloodImage")->AddComponent<Image>();
        return slot;
    }

    // The panel open on the ninja-train slots of a team of two that the player leads, with `other` of that job.
    const List<Shared<NinjaTrainItem>>& OpenOnTrainSlots(std::string other = "friend", int job = 3) {
        AddMember(kSelf, "me");
        AddMember(kFriend, std::move(other), job);
        SetProp("LeaderID", L(kSelf));
        SetProp("TeamTarget", L(28));
        Open();
        mPanel->mSceneType = 1;
        mPanel->mNinjaTrainGrid = Place<RectTransform>(std::string(kTeamPage) + "Tab_TeamMember/NinjaTeam/Grid");
        mPanel->mNinjaTrainItem = SlotTemplate();
        mPanel->updateTeamData();
        return mPanel->NinjaTrainList();
    }
};

TEST_F(MainLeftTeam, TheListShowsTheOthersWithTheCaptainFirst) {
    AddMember(kFriend, "friend");
    AddMember(kSelf, "me");
    AddMember(kCaptain, "captain");
    SetProp("LeaderID", L(kCaptain));
    Open();
    mPanel->updateTeamData();
    EXPECT_THAT(Listed(), ElementsAre(kCaptain, kFriend));
    EXPECT_TRUE(mPanel->teamList[0]->isLeader);
    EXPECT_EQ(mPanel->standIndex, 1);
    EXPECT_TRUE(mPanel->hasTeam);
    // A member follows; only the captain gathers.
    EXPECT_TRUE(mPanel->mFollowIma->Object()->ActiveSelf());
    EXPECT_FALSE(mPanel->mArrayImg->Object()->ActiveSelf());
    EXPECT_THAT(mPanel->mArmyTextTex->Text(), HasSubstr(" 3/5</color>"));
}

TEST_F(MainLeftTeam, ALeaderOfTwoSeesTheOtherUnmarkedAndGathers) {
    AddMember(kSelf, "me");
    AddMember(kFriend, "friend");
    SetProp("LeaderID", L(kSelf));
    Open();
    mPanel->updateTeamData();
    EXPECT_THAT(Listed(), ElementsAre(kFriend));
    EXPECT_FALSE(mPanel->teamList[0]->isLeader);
    EXPECT_TRUE(mPanel->mArrayImg->Object()->ActiveSelf());
    EXPECT_FALSE(mPanel->mFollowIma->Object()->ActiveSelf());
    EXPECT_THAT(mPanel->mArmyTextTex->Text(), HasSubstr(" 2/5</color>"));

    mPanel->onClickArrayHandler(nullptr);
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("400 23"));
}

TEST_F(MainLeftTeam, NinjaTrainSlotsShowEverybodyAndKeepAJobWithoutASprite) {
    const List<Shared<NinjaTrainItem>>& slots = OpenOnTrainSlots("somebody long", 7);
    ASSERT_EQ(slots.Count(), 8);
    EXPECT_EQ(slots[0]->guid, kSelf);
    EXPECT_EQ(slots[0]->signImage->Transform()->LocalScale(), Vector3::One());
    EXPECT_EQ(slots[1]->guid, kFriend);
    EXPECT_EQ(slots[1]->nameText->Text(), "somebo...");
    EXPECT_EQ(slots[1]->signImage->Transform()->LocalScale(), Vector3::Zero());
    // Job 7 has no sprite: the slot keeps what it showed.
    EXPECT_EQ(slots[1]->jobImage->SpriteName(), "");
    EXPECT_EQ(slots[0]->jobImage->SpriteName(), "zhiye_3");
    for (int i = 2; i < 8; ++i) EXPECT_TRUE(slots[i]->addBtn->Object()->ActiveSelf()) << i;
    EXPECT_THAT(mPanel->mArmyTextTex->Text(), HasSubstr(" 2/8</color>"));

    // The members' HP: a column of the slot, as high as the share left; short messages change nothing.
    const Ref<RectTransform> blood = slots[1]->bloodImage->Object()->GetComponent<RectTransform>();
    mPanel->OnTeamMemberPropChange(VarList::Of(7, 109, kFriend, std::string("Hp"), int64_t{300}, int64_t{1200}));
    EXPECT_FLOAT_EQ(blood->SizeDelta().y, 25);
    mPanel->OnTeamMemberPropChange(VarList::Of(7, 109, kFriend, std::string("Hp"), int64_t{900}));
    EXPECT_FLOAT_EQ(blood->SizeDelta().y, 25);
    mPanel->OnTeamMemberPropChange(VarList::Of(7, 109, kFriend, std::string("Hp"), int64_t{900}, int64_t{0}));
    EXPECT_FLOAT_EQ(blood->SizeDelta().y, 0);
}

TEST_F(MainLeftTeam, OnlyAShownPanelHearsTheMembersHp) {
    const Ref<RectTransform> blood = OpenOnTrainSlots()[1]->bloodImage->Object()->GetComponent<RectTransform>();
    const auto hp = [](int64_t now) { return VarList::Of(7, 109, kFriend, std::string("Hp"), now, int64_t{1200}); };
    CustomSystem::on_custom(hp(300));
    EXPECT_FLOAT_EQ(blood->SizeDelta().y, 25);
    mPanel->OnHide();
    CustomSystem::on_custom(hp(600));
    EXPECT_FLOAT_EQ(blood->SizeDelta().y, 25);
    mPanel->OnShow();
    CustomSystem::on_custom(hp(600));
    EXPECT_FLOAT_EQ(blood->SizeDelta().y, 50);
}

TEST_F(MainLeftTeam, LeavingTheTeamEmptiesTheListAndTheLabel) {
    AddMember(kSelf, "me");
    AddMember(kFriend, "friend");
    SetProp("LeaderID", L(kSelf));
    Open();
    mPanel->updateTeamData();
    mPlayer->GetGameRecordByName("team_rec")->ClearRow();
    mPanel->updateTeamData();
    EXPECT_TRUE(Listed().IsEmpty());
    EXPECT_FALSE(mPanel->hasTeam);
    EXPECT_EQ(mPanel->mArmyTextTex->Text(), "<color=#FFF0B6FF>UI_MainLeft_02</color>");
}

// The member who stays when the other leaves keeps a way out on the page: the row goes, as a team of one has nobody to
// gather, and a Leave of its own takes its place, which asks before it leaves; the captain's word on how a team grows
// stands over it at the top of a page no taller than the two, not at the foot of a tall empty one. A second member
// brings the row and the whole page back.
TEST_F(MainLeftTeam, ATeamLeftToOneKeepsItsLeave) {
    const std::string page = std::string(kTeamPage) + "Tab_TeamMember/";
    const Ref<RectTransform> row = Place<RectTransform>(page + "Tab_BtnList");
    const Ref<RectTransform> alone = Place<RectTransform>(page + "Tab_LeaveAlone");
    const Ref<Image> leave = Place<Image>(page + "Tab_LeaveAlone/ImgBtn_Exit");
    const Ref<RectTransform> ground = Place<RectTransform>(page + "Ground");
    const Ref<RectTransform> word = Place<RectTransform>(page + "TeamBtnCtrl");
    ground->SetSizeDelta({284, 400});
    alone->SetAnchoredPosition({8, -60});
    word->SetAnchoredPosition({8, -300});
    AddMember(kSelf, "me");
    AddMember(kFriend, "friend");
    SetProp("LeaderID", L(kSelf));
    Open();
    mPanel->updateTeamData();
    const Vector3 wordAtTheFoot = word->LocalPosition();
    const auto shown = [&] {
        return std::vector<bool>{row->LocalScale() == Vector3::One(), alone->LocalScale() == Vector3::One()};
    };
    EXPECT_THAT(shown(), ElementsAre(true, false)) << "row, lone Leave";
    EXPECT_EQ(ground->SizeDelta().y, 400);

    mPlayer->GetGameRecordByName("team_rec")->DeleteRow(1);
    mPanel->updateTeamData();
    EXPECT_THAT(shown(), ElementsAre(false, true));
    EXPECT_EQ(ground->SizeDelta().y, 120) << "the page of a team of one ends under its Leave";
    EXPECT_GT(word->LocalPosition().y, alone->LocalPosition().y) << "the captain's word stands over the Leave";
    GUIEventListener::Get(leave->Object())->onClick(leave->Object());
    const auto box = IView::GetUIData("MessageBoxPanel").As<Shared<ClientConstDefine::MessageBoxPanelData>>();
    ASSERT_TRUE(box);
    EXPECT_THAT(mSender->TakeCustoms(), IsEmpty());
    box->msg_ok_call(Any());
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("400 3"));
    IView::ClearUIData("MessageBoxPanel");

    AddMember(kCaptain, "another");
    mPanel->updateTeamData();
    EXPECT_THAT(shown(), ElementsAre(true, false));
    EXPECT_EQ(ground->SizeDelta().y, 400);
    EXPECT_EQ(word->LocalPosition(), wordAtTheFoot);
    mPlayer->GetGameRecordByName("team_rec")->ClearRow();
    mPanel->updateTeamData();
    EXPECT_THAT(shown(), ElementsAre(false, false));
}

// A player in no team comes into a team of two that the server tells of, as a join does.
class MainLeftJoin : public MainLeftTest {
protected:
    static constexpr std::string_view kTeamsWindow = "JoinGroupPanel";

    ~MainLeftJoin() override { IView::ClearUIData(kTeamsWindow); }

    void JoinATeamOfTwo() {
        AddMember(kCaptain, "captain");
        AddMember(kSelf, "me");
        SetProp("LeaderID", L(kCaptain));
        SetProp("TeamID", I(7));
        mPanel->onTeamChanged(nullptr);
    }
    static bool TeamsWindowAskedFor() { return !IView::GetUIData(kTeamsWindow).IsNull(); }
};

// The Army tab's tap opens the teams window, the player joins from it, and the join closes it: coming into the team
// does not ask for it again, while the tab's own second tap still does.
TEST_F(MainLeftJoin, AJoinFromTheTeamsWindowLeavesItClosed) {
    Open();
    mPanel->onClickTeamButtonHandler(nullptr);
    ASSERT_EQ(mPanel->tabIndex, 2);
    EXPECT_TRUE(TeamsWindowAskedFor());
    IView::ClearUIData(kTeamsWindow);

    JoinATeamOfTwo();
    EXPECT_EQ(mPanel->tabIndex, 2);
    EXPECT_FALSE(TeamsWindowAskedFor());

    mPanel->onClickTeamButtonHandler(nullptr);
    EXPECT_TRUE(TeamsWindowAskedFor());
}

// A player on the task tab who comes into a team is switched to the team page, without the teams window.
TEST_F(MainLeftJoin, AJoinSwitchesFromTheTaskTabToTheTeamPage) {
    Open();
    ASSERT_EQ(mPanel->tabIndex, 1);
    JoinATeamOfTwo();
    EXPECT_EQ(mPanel->tabIndex, 2);
    EXPECT_FALSE(mPanel->needSwitchArmyTab);
    EXPECT_FALSE(TeamsWindowAskedFor());
}

// The panel shows again as a talk or the dressing room ends: the tab that the player chose in his team comes back,
// and only a team that came while the panel was hidden turns it to the team page.
TEST_F(MainLeftJoin, AShowKeepsTheChosenTabUnlessTheTeamChanged) {
    Open();
    JoinATeamOfTwo();
    ASSERT_EQ(mPanel->tabIndex, 2);
    mPanel->onClickTaskButtonHandler(nullptr);
    ASSERT_EQ(mPanel->tabIndex, 1);
    mPanel->OnHide();
    mPanel->OnShow();
    EXPECT_EQ(mPanel->tabIndex, 1) << "the quests the player chose";
    mPanel->updateTeamData();
    EXPECT_EQ(mPanel->tabIndex, 1) << "the team's refresh after the show";

    mPanel->OnHide();
    SetProp("TeamID", I(8));
    mPanel->OnShow();
    EXPECT_EQ(mPanel->tabIndex, 2) << "a new team, come while the panel was hidden";
    EXPECT_FALSE(TeamsWindowAskedFor());
}

// "Form a team" on the Army tab makes a team of one, whose page has its hint and its own Leave: the tracker stays on
// the team page, and a second member who joins fills it.
TEST_F(MainLeftJoin, ATeamOfOneFormedOnTheArmyTabStaysOnTheTeamPage) {
    Place<RectTransform>(std::string(kShortCut) + "SCRight/Task");
    Open();
    const auto shown = [&](std::string_view path) { return At(std::string(path))->ActiveInHierarchy(); };
    const auto page = [&] {
        return std::vector<bool>{
            shown(std::string(kShortCut) + "SCLeft/Task/Select"), shown(std::string(kShortCut) + "SCLeft/Army/Select"),
            shown(std::string(kShortCut) + "SCRight/Task"), shown(std::string(kTeamPage) + "Tab_TeamMember"),
            shown(std::string(kTeamPage) + "Tab_CreateTeam")};
    };
    mPanel->onClickTeamButtonHandler(nullptr);
    mPanel->onCreateNewTeam(nullptr);
    SetProp("TeamID", I(7));
    mPanel->onTeamChanged(nullptr);
    AddMember(kSelf, "me");
    SetProp("LeaderID", L(kSelf));
    mPanel->updateTeamData();
    EXPECT_EQ(mPanel->tabIndex, 2);
    EXPECT_THAT(page(), ElementsAre(false, true, false, true, false))
        << "task mark, army mark, quests, members, create";
    AddMember(kFriend, "friend");
    mPanel->updateTeamData();
    EXPECT_EQ(mPanel->tabIndex, 2);
    EXPECT_THAT(page(), ElementsAre(false, true, false, true, false));
}

// Members in sight wear the team's plate, and lose it when they leave, whether or not the team goes on.
TEST_F(MainLeftTeam, OnlyMembersInTheTeamWearItsPlate) {
    const Ref<NetManager> net = Spawn<NetManager>();
    mLaunch->AddComponent<VisualObjectManager>();
    net->GameClient = MakeShared<GameClient>();
    net->GameClient->CreateScene();
    Step();
    const auto arrive = [&](uint32_t n, int64_t guid) {
        const ObjID id(n, 1);
        const Shared<GameSceneObj> object = net->GameClient->GetCurrentScene()->AddSceneObj(id);
        object->SetObjId(id);
        object->UpdateProperty("Type", I(UnitObjectManager::UnitObjectType_Player));
        object->UpdateProperty("RGuid", L(guid));
        object->UpdateProperty("Resource", S("10010001"));
        mUnits->AddObj(id);
        const Ref<IUnitObject> unit = mUnits->FindUnitObject(id);
        unit->RGuid = guid;
        unit->HudComponent = SceneObject::Create("Plate")->AddComponent<HUD>();
        unit->HudComponent->SetType(HUDManager::PLAYER);
        return unit->HudComponent;
    };
    const Ref<HUD> friendPlate = arrive(7, kFriend);
    const Ref<HUD> captainPlate = arrive(8, kCaptain);
    AddMember(kSelf, "me");
    AddMember(kFriend, "friend");
    AddMember(kCaptain, "captain");
    SetProp("LeaderID", L(kCaptain));
    Open();
    mPanel->updateTeamData();
    EXPECT_EQ(friendPlate->Type(), HUDManager::TEAM_PLAYER);
    EXPECT_EQ(captainPlate->Type(), HUDManager::TEAM_PLAYER);

    // The friend leaves; the captain and the player stay a team.
    mPlayer->GetGameRecordByName("team_rec")->DeleteRow(1);
    mPanel->updateTeamData();
    EXPECT_EQ(friendPlate->Type(), HUDManager::PLAYER);
    EXPECT_EQ(captainPlate->Type(), HUDManager::TEAM_PLAYER);
}

class MainLeftFollow : public MainLeftTeam {
protected:
    MainLeftFollow() {
        AddMember(kSelf, "me");
        AddMember(kCaptain, "captain");
        SetProp("LeaderID", L(kCaptain));
    }
    void Follow(int64_t captain) {
        SetProp("TeamFollowRGUID", L(captain));
        mPanel->onFollowChanged(mPlayer);
    }
    int Count(const std::vector<std::string>& sent, std::string_view message) {
        return static_cast<int>(std::count(sent.begin(), sent.end(), message));
    }
};

TEST_F(MainLeftFollow, TheStickStopsFollowingWithOneRequest) {
    Open();
    Follow(kCaptain);
    mControl->mIsMoving = true;
    Frames(4);
    EXPECT_EQ(Count(mSender->TakeCustoms(), "400 25"), 1);

    // The server has answered; a new follow may be stopped again.
    Follow(0);
    Follow(kCaptain);
    Frames(1);
    EXPECT_EQ(Count(mSender->TakeCustoms(), "400 25"), 1);
}

// The stick ends the scripts' walk while the player walks one, whether or not a walk was asked for last.
TEST_F(MainLeftFollow, TheStickStopsTheWalkThePlayerIsOn) {
    const Ref<FindPathManager> paths = mLaunch->AddComponent<FindPathManager>();
    Open();
    const auto stops = RecordEvents(ClientEventDefine::LuaStopAutoMove);
    mControl->mIsMoving = true;
    mRole->SetIsFindingPath(true);
    Frames(1);
    EXPECT_EQ(stops->Count(), 1);

    mRole->SetIsFindingPath(false);
    paths->FindPathByLua(5, 0, {1, 0, 1}, 0, Any(), Any(), "", false, ObjID(), true);
    Frames(1);
    EXPECT_EQ(stops->Count(), 1);
}

TEST_F(MainLeftFollow, ACaptainOutOfReachIsAskedForAtMostTwiceASecond) {
    Open();
    Follow(kCaptain);
    // Three checks in half a second, the captain found by none of them.
    Frames(30, 1.0 / 60);
    EXPECT_EQ(Count(mSender->TakeCustoms(), "400 28"), 1);
    Frames(30, 1.0 / 60);
    EXPECT_EQ(Count(mSender->TakeCustoms(), "400 28"), 1);
}

// While following, the follow button's label counts up from one dot to six every fifth frame and round again; the
// follow's end clears it.
TEST_F(MainLeftFollow, TheFollowLabelCountsItsDotsWhileFollowing) {
    Open();
    mPanel->updateTeamData();
    Follow(kCaptain);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1, 1.0 / 60);
        const std::string text = mPanel->mFollowTex->Text();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    EXPECT_THAT(shown, testing::IsSupersetOf({".", "..", "...", "....", ".....", "......"}));
    const auto six = std::ranges::find(shown, "......");
    ASSERT_NE(six, shown.end());
    ASSERT_NE(six + 1, shown.end());
    EXPECT_EQ(*(six + 1), ".") << "round again after six";
    Follow(0);
    EXPECT_EQ(mPanel->mFollowTex->Text(), "");
}

// The follow button says what a tap on it does: while the player follows, it stops following, and says so.
TEST_F(MainLeftFollow, TheFollowButtonReadsStopWhileFollowingAndATapStops) {
    TextData::mTextDic.Set("UI_Team_Follow", "Follow");
    TextData::mTextDic.Set("UI_Team_StopFollow", "Stop");
    Open();
    mPanel->updateTeamData();
    const Ref<TextLabel> caption = mPanel->mFollowCaptionTex;
    ASSERT_TRUE(caption);
    Follow(kCaptain);
    EXPECT_EQ(caption->Text(), "Stop");
    mSender->TakeCustoms();
    mPanel->onClickFollowHandler(nullptr);
    EXPECT_EQ(Count(mSender->TakeCustoms(), "400 25"), 1);
    Follow(0);
    EXPECT_EQ(caption->Text(), "Follow");
    TextData::mTextDic.Clear();
}

TEST_F(MainLeftFollow, AQuickSecondClickOnFollowAsksNothingMore) {
    Open();
    mPanel->onClickFollowHandler(nullptr);
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("400 24"));
    Frames(18, 1.0 / 60);
    mPanel->onClickFollowHandler(nullptr);
    EXPECT_THAT(mSender->TakeCustoms(), IsEmpty());

    // Following, the button stops it, by the player's own hand.
    Follow(kCaptain);
    mPanel->onClickFollowHandler(nullptr);
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("400 25"));
    EXPECT_TRUE(TeamDataProvider::LastFollowStatus->Manul);
}

// Join requests are counted on the tab; the last call to gather fills the answer box with the ids of its texts, which
// the box's script looks up, and a captain in another multi-player scene is asked about first.
TEST_F(MainLeftFollow, ACallToGatherFillsTheAnswerBox) {
    TextData::mTextDic.Set("Team_Tips_05", "Gather by the captain?");
    TextData::mTextDic.Set("UI_Team_30", "Gathering");
    const auto request = [&](int64_t guid, std::string name, int type, int64_t time) {
        AddRow("BeRequestRecord", {L(guid), S(std::move(name)), I(1), I(40), I(1), I(0), I(type), L(time), S("")});
    };
    request(kFriend, "friend", 32, 10);
    request(kCaptain, "earlier", 34, 11);
    request(kCaptain, "captain", 34, 12);
    Open();
    mPanel->updateTeamData();
    mPanel->updateTeamRequest();
    EXPECT_TRUE(mPanel->msgTipIma->Object()->ActiveSelf());
    EXPECT_EQ(mPanel->msgTipNum->Text(), "1");
    const auto box = IView::GetUIData("JoinGroupMessagePanel").As<Shared<JoinGroupMessagePanelInfo>>();
    EXPECT_EQ(box->msg_info, "Team_Tips_05");
    EXPECT_EQ(box->msg_title, "UI_Team_30");
    EXPECT_EQ(box->msg_arg.As<std::string>(), "captain");
    EXPECT_EQ(box->msg_time, 12);
    EXPECT_EQ(box->msg_okevent, ClientEventDefine::BeArrayOkEvent);
    EXPECT_EQ(box->msg_cancelevent, ClientEventDefine::BeArrayCancelEvent);
    EXPECT_THAT(mSender->TakeCustoms(), IsEmpty());

    for (const int id : {70, 80}) {
        auto scene = MakeShared<GameDefine::SceneInfo>();
        scene->mId = scene->mMainID = id;
        scene->SceneType = static_cast<int>(SceneMode::MultiScene);
        GameData::mSceneInfoDic.Set(id, scene);
    }
    mScenes->SceneId = 80;
    mPanel->updateTeamRequest();
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("400 32 0"));
    GameData::mSceneInfoDic.Clear();
    TextData::mTextDic.Clear();
}

// Message 110 keeps the members' places; one that lacks the values of its kind, or is not of a teammate, changes
// nothing.
TEST_F(MainLeftFollow, MembersPlacesComeWhole) {
    Open();
    const Shared<TeamPosSyncProvider> places = DataProviderManager::Instance()->teamPosSync;
    const auto where = [&]() -> std::string {
        const Shared<MemberPos> at = places->GetMemberPosition(kCaptain);
        return at ? std::to_string(static_cast<int>(at->x)) + " " + std::to_string(static_cast<int>(at->z)) : "none";
    };
    struct Case {
        VarList message;
        std::string after;
    };
    const Case cases[] = {
        {VarList::Of(9, 110, 1, 1, kCaptain, std::string("captain"), 4.0f, 0.0f, 6.0f), "4 6"},
        {VarList::Of(8, 110, 1, 1, kCaptain, std::string("captain"), 9.0f, 0.0f), "4 6"},
        {VarList::Of(9, 110, 1, 0, kCaptain, std::string("captain"), 9.0f, 0.0f, 9.0f), "4 6"},
        {VarList::Of(4, 110, 2, 1), "4 6"},
        {VarList::Of(5, 110, 2, 1, kCaptain), "none"},
        {VarList::Of(9, 110, 1, 1, kCaptain, std::string("captain"), 1.0f, 0.0f, 2.0f), "1 2"},
        {VarList::Of(3, 110, 3), "1 2"},
        {VarList::Of(4, 110, 3, 1), "none"},
    };
    for (const Case& each : cases) {
        mPanel->OnSyncPosition(each.message);
        EXPECT_EQ(where(), each.after) << each.message.GetCount() << " values of kind " << each.message.GetInt(2);
    }
}

TEST_F(MainLeftFollow, ACallToGatherIsAnsweredOnlyForACaptainWhoCanBeFollowed) {
    Open();
    const auto tips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    mPanel->BeArrayOkEvent(Any(std::string("captain")));
    mPanel->BeArrayCancelEvent(Any(std::string("captain")));
    mPanel->BeArrayOkEvent(Any(std::string()));
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("501 34 'captain' 1", "501 34 'captain' 0"));

    mPlayer->GetGameRecordByName("team_rec")->ClearRow();
    mPanel->BeArrayOkEvent(Any(std::string("captain")));
    EXPECT_THAT(mSender->TakeCustoms(), IsEmpty());
    EXPECT_EQ(tips->Count(), 1);
}

}  // namespace
}  // namespace kage
