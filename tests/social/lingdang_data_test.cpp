// The bell contest's cache and events from the server's small-fight messages, its requests and the ready-panel text.
#include "common/client_event_define.h"
#include "lua_host/lua_manager.h"
#include "net/model/custom_system.h"
#include "net/model/game_client.h"
#include "net/model/game_scene.h"
#include "net/session/net_manager.h"
#include "net/session/sync_records.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/var_list.h"
#include "resources/none_display_updater_manager.h"
#include "resources/res_manager.h"
#include "social/lingdang_data_provider.h"
#include "social/social_fixture.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/table_files.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "ui/view/ui_panel_data.h"

namespace kage {
namespace {

using testing::ElementsAre;
using Bells = LingdangDataProvider;
using Cache = LingdangCacheData;

// The server time that the fixture gives the clock; deadlines in the tests are set around it. It
// is 64 bits wide because the fixture also sends it times 1000, which no longer fits 32 bits.
constexpr int64_t kNowSeconds = 1'800'000'000;

// Lets the GUI manager open panels without files: UI assets all get the same bare template, and
// scripts are empty text.
class Panels : public IResManager {
public:
    void LoadUIAsset(std::string_view, LoadComplete done, Any user, std::string_view, bool) override {
        // Calls back before returning, so a load is finished within the call. The user value must
        // go back unchanged, as the caller gets nothing else to tell its loads apart.
        done(Any(mTemplate), user);
    }
    // The text can be followed without a check because LoadLuaText below returns a value for every
    // key.
    std::optional<Bytes> LoadLua(std::string_view key) override { return ToBytes(*LoadLuaText(key)); }
    std::optional<std::string> LoadLuaText(std::string_view) override { return std::string(); }

    Ref<SceneObject> mTemplate = SceneObject::CreateDormant("Template");
};

// The tests feed messages straight to the data provider and then look at its static cache, at the
// recorded events and at the panels that the GUI manager holds.
class BellContest : public WithCanvas<SocialTest> {
protected:
    BellContest() {
        // The rows must be added before UIPanelData::Init, which reads the table. Both panels that
        // the tests look for need one.
        TableFiles().AddRows("uipanel", "UIPanel/UI",
                             {"Name='LingdangPanel' UseLua='1'", "Name='TeamPVPReadyPanel' UseLua='1'"});
        UIPanelData::Init();
        // Has to be in place before a view is created, since panels load their template through
        // it.
        IResManager::SetInstance(Spawn<Panels>());
        const Ref<SceneObject> root = SceneObject::Create("UIRoot");
        mCanvas->Object()->SetName("CanvasUI");
        mCanvas->Transform()->SetParent(root->Transform());
        mGui->SetParent(root->Transform());
        mClock->Init();
        // Sets the clock to kNowSeconds, given in seconds and in milliseconds, after Init has made
        // it ready. Without it the deadlines below would be compared with an unknown time.
        CustomSystem::on_custom(VarList::Of(5, 355, kNowSeconds, kNowSeconds * 1000, 8, 0));
        mNet->GameClient = MakeShared<GameClient>();
        // InScene writes to the current scene, so there must be one.
        mNet->GameClient->CreateScene();
        // The camp is found by comparing member names with this one.
        mRole->Name = "Me";
        // Throws away what the setup itself sent, so the request test sees its own requests alone.
        mSender->TakeCustoms();
    }
    // The cache is static. The list goes back to null and the camp to -1, the state in which the
    // first test asks for a camp; the waiting updates are cleared in place because their list is
    // followed without a null check.
    ~BellContest() override {
        UIPanelData::Clear();
        Cache::initData = nullptr;
        Cache::updateData->Clear();
        Cache::myCamp = -1;
    }

    void InScene(int type) { mNet->GameClient->GetCurrentScene()->UpdateProperty("SceneType", I(type)); }
    // The view counts as loaded only after the manager's update has run, and events that depend on
    // the panel are held back until then.
    void OpenBellPanel() {
        mGui->CreateView("LingdangPanel");
        mGui->OnUpdate();
        ASSERT_TRUE(mGui->HasView("LingdangPanel"));
    }
    // Members as (guid, name, camp); the count that the message claims may differ.
    static VarList Members(std::initializer_list<std::tuple<int64_t, std::string, int>> members,
                           std::optional<int> claimed = std::nullopt) {
        // The claimed count is the real one unless the caller gives another, which lets a test
        // send a count that does not match the members.
        VarList args = VarList::Of(0, 500, 0, claimed.value_or(static_cast<int>(members.size())));
        // Ten arguments make one member. Apart from guid, name and camp they are fixed, and some
        // of them come back in the ready text.
        for (const auto& [guid, name, camp] : members) args.Add(guid, name, 10, camp, 3, 1, 40, 25000, 2, 0);
        // Filled in last, when the number of arguments is known: with one member there are 4 + 10
        // of them, which gives 12.
        args.SetInt(0, args.GetCount() - 2);
        return args;
    }

    Ref<LuaManager> mLua = Spawn<LuaManager>();
    Ref<NoneDisplayUpdaterManager> mUpdater = Spawn<NoneDisplayUpdaterManager>();
    Ref<GUIManager> mGui = Spawn<GUIManager>();
    Ref<TimeSyncManager> mClock = Spawn<TimeSyncManager>();
    Ref<NetManager> mNet = Spawn<NetManager>();
};

TEST_F(BellContest, TheLocalPlayersCampIsFoundByNameInTheMemberList) {
    // No list has arrived yet, so this also covers asking while the list is null.
    EXPECT_FALSE(Bells::isMyCamp(1));
    // "Me" is in camp 2, so Ann with guid 1 is a mate and Bo with guid 3 is not. Guid 4 is not in
    // the list and belongs to no camp of the player's.
    Bells::OnSmallFightData(Members({{1, "Ann", 2}, {2, "Me", 2}, {3, "Bo", 1}}));
    EXPECT_EQ(Cache::myCamp, 2);
    EXPECT_TRUE(Bells::isMyCamp(1));
    EXPECT_FALSE(Bells::isMyCamp(3));
    EXPECT_FALSE(Bells::isMyCamp(4));
    ASSERT_EQ(Cache::initData->Count(), 3);
    EXPECT_EQ((*Cache::initData)[2]->memName, "Bo");
    EXPECT_TRUE(Bells::isRole("Me"));
    EXPECT_FALSE(Bells::isRole("Ann"));

    // A list without the player keeps the camp it had.
    Bells::OnSmallFightData(Members({{1, "Ann", 1}}));
    // The camp stays 2 while Ann has moved to camp 1, so she is no longer a mate.
    EXPECT_EQ(Cache::myCamp, 2);
    EXPECT_FALSE(Bells::isMyCamp(1));
    mUnits->mRoleObject = nullptr;
    EXPECT_FALSE(Bells::isRole("Me"));
}

TEST_F(BellContest, AClaimedCountNeverReadsPastTheMembersSent) {
    // The largest int would overflow if it were multiplied by the ten arguments of a member, so
    // the reader has to be bound by what was sent. A negative count gives an empty list.
    for (const int claimed : {1000, 2147483647, -3}) {
        Bells::OnSmallFightData(Members({{1, "Ann", 1}, {2, "Bo", 2}}, claimed));
        EXPECT_EQ(Cache::initData->Count(), claimed < 0 ? 0 : 2) << claimed;
    }
    // A block cut short is not a member.
    VarList cut = Members({{1, "Ann", 1}}, 2);
    // The message claims two members but the second has three of its ten arguments, so one member
    // remains.
    cut.Add(int64_t{2}, std::string("Bo"), 10);
    Bells::OnSmallFightData(cut);
    EXPECT_EQ(Cache::initData->Count(), 1);
    // Without a count there are no members, and the list is empty rather than null.
    Bells::OnSmallFightData(VarList::Of(1, 500, 0));
    EXPECT_TRUE(Cache::initData->IsEmpty());
}

TEST_F(BellContest, UpdatesWaitForThePanelAndANewMemberListDropsThem) {
    const auto updates = RecordEvents(ClientEventDefine::UpdateLingdangMember);
    const auto lists = RecordEvents(ClientEventDefine::InitLingdangMemberData);
    const auto gone = RecordEvents(ClientEventDefine::DeleteLingdangMember);
    // Sub-messages 1 and 2 both carry a guid and a value and both wait in the cache, in order.
    // Sub-message 5 reports a member gone: its event goes out at once, panel or not, and the
    // updates already waiting for guid 7 stay.
    Bells::OnSmallFightData(VarList::Of(4, 500, 1, int64_t{7}, 30));
    Bells::OnSmallFightData(VarList::Of(4, 500, 2, int64_t{8}, 1));
    Bells::OnSmallFightData(VarList::Of(3, 500, 5, int64_t{7}));
    ASSERT_EQ(Cache::updateData->Count(), 2);
    EXPECT_EQ(std::tuple((*Cache::updateData)[1]->rguid, (*Cache::updateData)[1]->score), std::tuple(8, 1));
    EXPECT_TRUE(updates->IsEmpty());
    EXPECT_EQ(gone->Count(), 1);
    EXPECT_EQ(gone->Last().As<int64_t>(), 7);
    // Older updates would be replayed over the newer list.
    Bells::OnSmallFightData(Members({{1, "Ann", 1}}));
    EXPECT_TRUE(Cache::updateData->IsEmpty());
    EXPECT_TRUE(lists->IsEmpty());

    OpenBellPanel();
    // With the panel loaded the update goes out as an event and is not kept, so nothing is
    // replayed later.
    Bells::OnSmallFightData(VarList::Of(4, 500, 1, int64_t{7}, 31));
    Bells::OnSmallFightData(Members({{1, "Ann", 1}}));
    EXPECT_TRUE(Cache::updateData->IsEmpty());
    ASSERT_EQ(updates->Count(), 1);
    EXPECT_EQ(updates->Last().As<Shared<UpdateLingdangData>>()->score, 31);
    ASSERT_EQ(lists->Count(), 1);
    // The event carries the cache's own list, not a copy, so a listener sees the same objects as
    // the provider.
    EXPECT_EQ(lists->Last().As<Shared<List<Shared<LingdangTeamData>>>>(), Cache::initData);
}

TEST_F(BellContest, TimesAreCachedAndTheReadyPanelOpensOnlyInTheFightBeforeItsDeadline) {
    const auto ends = RecordEvents(ClientEventDefine::ShowLingdangeEndTime);
    const auto waits = RecordEvents(ClientEventDefine::ShowLingdangMatchTime);
    // The ready text is made from the member list, so the list must come before the message that
    // opens the panel.
    Bells::OnSmallFightData(Members({{5, "Me", 1}, {6, "Bo", 2}}));
    const struct {
        int scene;
        int64_t deadline;
        bool opens;
    } cases[] = {{25, kNowSeconds - 1, false}, {24, kNowSeconds + 30, false}, {25, kNowSeconds + 30, true}};
    for (const auto& c : cases) {
        InScene(c.scene);
        Bells::OnSmallFightData(VarList::Of(4, 500, 3, int64_t{kNowSeconds + 60}, c.deadline));
        mGui->OnUpdate();
        EXPECT_EQ(Cache::pTime, c.deadline);
        EXPECT_EQ(mGui->HasView("TeamPVPReadyPanel"), c.opens) << c.scene << " " << c.deadline;
    }
    ASSERT_EQ(ends->Count(), 3);
    const SendTimeInfo& end = ends->Last().As<SendTimeInfo>();
    // The third time is still 0, since no waiting time has been sent yet.
    EXPECT_EQ(std::tuple(end.eTime, end.pTime, end.sTime), std::tuple(kNowSeconds + 60, kNowSeconds + 30, 0));
    // The two camps are parted by "#", and each member ends with a comma, the last one included.
    EXPECT_EQ(IView::GetUIData("TeamPVPReadyPanel").Text(), "5:Me:1:3:40:25000:2,#6:Bo:1:3:40:25000:2,");

    // Waiting times reach the panel only while it is loaded; the cache takes them either way.
    Bells::OnSmallFightData(VarList::Of(4, 500, 6, int64_t{111}, 22));
    EXPECT_EQ(std::tuple(Cache::sTime, Cache::aTime), std::tuple(111, 22));
    EXPECT_TRUE(waits->IsEmpty());
    OpenBellPanel();
    Bells::OnSmallFightData(VarList::Of(4, 500, 6, int64_t{112}, 23));
    ASSERT_EQ(waits->Count(), 1);
    EXPECT_EQ(waits->Last().As<SendTimeInfo>().aTime, 23);
    // Unknown and finishing sub-messages change nothing.
    Bells::OnSmallFightData(VarList::Of(2, 500, 4));
    Bells::OnSmallFightData(VarList::Of(2, 500, 99));
    // The value from the message before is still there, so neither sub-message 4 nor 99 touched
    // the times.
    EXPECT_EQ(Cache::sTime, 112);
}

TEST_F(BellContest, TheReadyTextListsEachCampsMembersInOrder) {
    // Only guid, name and camp vary, as in Members, so the texts below differ in those alone.
    const auto member = [](int64_t guid, std::string name, int camp) {
        return MakeShared<LingdangTeamData>(guid, std::move(name), 0, camp, 3, 1, 40, 25000, 2, 0, "");
    };
    // The 1 after the name is not the camp: R1 below is in camp 2 and shows a 1 as well. The camp
    // decides only on which side of the "#" a member stands.
    EXPECT_EQ(Bells::ParseString({member(1001, "A", 1)}), "1001:A:1:3:40:25000:2,");
    // L2 is given last but joins L1 before the "#", as both are in camp 1. X is in camp 3 and
    // appears on neither side.
    EXPECT_EQ(Bells::GetStringData({member(1, "L1", 1), member(2, "R1", 2), member(3, "X", 3), member(4, "L2", 1)}),
              "1:L1:1:3:40:25000:2,4:L2:1:3:40:25000:2,#2:R1:1:3:40:25000:2,");
    // The separator is written even when both camps are empty, so a reader that splits the text
    // gets two halves.
    EXPECT_EQ(Bells::GetStringData({}), "#");
    // Names are copied as they are, braces and all.
    EXPECT_EQ(Bells::ParseString({member(9, "{0}", 1)}), "9:{0}:1:3:40:25000:2,");
}

TEST_F(BellContest, RequestsGoOutAsTheServerReadsThem) {
    Bells::SignUp();
    Bells::ExitScene();
    Bells::UseSkillInLingdang(3);
    Bells::Ready(Bells::PREPARE_PANEL_AGREE);
    Bells::Ready(Bells::PREPARE_PANEL_REFUSE);
    // Signing up, leaving and using a skill share message 487 and differ in the number after it,
    // with the skill's id following the 2. The answer to the ready panel goes out as 488, with 1
    // to agree and 0 to refuse.
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("487 0", "487 1", "487 2 3", "488 1", "488 0"));
}

}  // namespace
}  // namespace kage
