// The left panel of the main screen over a template built in code, with a local player whose server object carries
// the records that a test fills, and a connection that keeps what is sent.
#pragma once

#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "net/model/game_record.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var.h"
#include "scene/game_scene_manager.h"
#include "screens/main/main_left_panel.h"
#include "screens/main/quest_main_left_check.h"
#include "social/data_provider_manager.h"
#include "social/team_data_provider.h"
#include "support/engine/canvas_fixture.h"
#include "support/engine/object_path.h"
#include "support/game/app_test.h"
#include "support/game/recording_sender.h"
#include "ui/widgets/custom_list.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

// Builds the object tree that the left panel looks up by path, a role backed by a server object,
// and a sender that records messages. A test first fills records and properties through AddRow,
// AddMember and SetProp, then calls Open, and moves time on with Frames. The role and the helpers
// share mPlayer, so whatever a helper writes is what the panel finds on the local player. The
// destructor resets the static state that would otherwise reach the next test.
class MainLeftTest : public WithCanvas<AppTest> {
protected:
    // Both prefixes end in a slash, so a child's path is made by plain joining.
    static constexpr std::string_view kShortCut = "content/LT/ShortCut/";
    static constexpr std::string_view kTeamPage = "content/LT/ShortCut/SCRight/Team/";

    MainLeftTest() {
        mRoot = SceneObject::Create("MainLeftPanel", mCanvas->Transform());
        mRoot->AddComponent<RectTransform>();
        // The slash at the end is cut off to name the block itself and not a child with an empty
        // name.
        const Ref<SceneObject> block = At(std::string(kShortCut.substr(0, kShortCut.size() - 1)));
        block->AddComponent<Image>();
        block->AddComponent<CanvasGroup>();
        for (const std::string_view image :
             {"SCLeft", "SCLeft/Task", "SCLeft/Task/Select", "SCLeft/Task/RedPoint", "SCLeft/Army",
              "SCLeft/Army/Select", "SCLeft/Army/Img_MsgTips", "SCLeft/CurrentActivity",
              "SCLeft/CurrentActivity/Select", "SCRight", "SCRight/ExcuteTask", "BG"})
            Place<Image>(std::string(kShortCut) + std::string(image));
        for (const std::string_view text : {"SCLeft/Task/TaskText", "SCLeft/Army/ArmyText",
                                            "SCLeft/CurrentActivity/CurrentTex", "SCLeft/Army/Img_MsgTips/Txt_reqNum"})
            Place<TextLabel>(std::string(kShortCut) + std::string(text));
        for (const std::string_view image :
             {"Tab_CreateTeam", "Tab_CreateTeam/Img_Wait", "Tab_CreateTeam/ImgBtn_NewTeam",
              "Tab_CreateTeam/ImgBtn_TeamHall", "Tab_CreateTeam/ImgBtn_NearTeam", "Tab_TeamMember",
              "Tab_TeamMember/Tab_BtnList/ImgBtn_Exit", "Tab_TeamMember/Tab_BtnList/ImgBtn_Array",
              "Tab_TeamMember/Tab_BtnList/ImgBtn_Follow", "Tab_TeamMember/Scrv_Team/Viewport/Img_Wait"})
            Place<Image>(std::string(kTeamPage) + std::string(image));
        Place<TextLabel>(std::string(kTeamPage) + "Tab_TeamMember/Tab_BtnList/ImgBtn_Follow/_STxt_Follow");
        Place<TextLabel>(std::string(kTeamPage) + "Tab_TeamMember/Tab_BtnList/ImgBtn_Follow/Caption");
        Place<TextLabel>(std::string(kTeamPage) + "Tab_TeamMember/Scrv_Team/Viewport/Img_Wait/STxt_Pare");
        Place<RectTransform>(std::string(kTeamPage) + "Tab_TeamMember/Scrv_Team/Viewport/Content");
        Place<Image>("content/LT/Image");
        // The steps between, such as _Viewport, are not placed on their own: At makes what a path
        // lacks. The list needs its cell template before the panel opens and fills it.
        mList = Place<CustomList>(std::string(kShortCut) + "SCRight/Task/TaskView/_Viewport/Content");
        mList->cellTemplate = SceneObject::CreateDormant("QuestCell");
        mList->cellTemplate->AddComponent<RectTransform>()->SetSizeDelta({240, 60});
        mList->cellTemplate->AddComponent<CustomCellRenderer>();
        Place<Image>(std::string(kShortCut) + "SCRight/Task/TaskView/Empty");
        Place<TextLabel>(std::string(kShortCut) + "SCRight/Task/TaskView/Empty/Text");

        mRole = SceneObject::Create("Role")->AddComponent<RoleObject>();
        mRole->SetTransform(mRole->Object()->Transform());
        // The role reads its properties and records from this object, so rows added to mPlayer
        // later are the role's own.
        mRole->DataObject = mPlayer;
        mUnits->mRoleObject = mRole;
        // Gives the local player its id, so a team row added with kSelf is the player's own row.
        SetProp("RGuid", L(kSelf));
    }
    // The team data, the providers and the collapsed flag are static and outlive the fixture. A
    // test that ends with the panel collapsed would otherwise start the next one collapsed.
    ~MainLeftTest() override {
        TeamDataProvider::mPlayerHpList = nullptr;
        TeamDataProvider::Clear();
        DataProviderManager::Reset();
        QuestMainLeftCheck::SetMainLeftHide(false);
    }

    static constexpr int64_t kSelf = 1001;

    // The member hides the free function of the same name, hence the qualified call.
    Ref<SceneObject> At(const std::string& path) { return kage::At(mRoot, path); }
    template <class T>
    Ref<T> Place(const std::string& path) {
        // Placing a path again returns the component it already has, so a derived fixture can name
        // a path that is already built.
        return At(path)->GetOrAddComponent<T>();
    }

    // Brings the panel up by hand in the order of a real opening: name and view first, because the
    // later calls work on them, then OnPreView, OnStart and OnShow. Pass false to stop before the
    // show.
    void Open(bool show = true) {
        mPanel = mRoot->AddComponent<MainLeftPanel>();
        mPanel->ViewName = "MainLeftPanel";
        mPanel->ViewObject = mRoot;
        mPanel->ViewTransform = mRoot->Transform();
        mPanel->OnPreView();
        mPanel->OnStart({});
        if (show) mPanel->OnShow();
        // Throws away what the opening itself sent, so a test's first look at the sender holds
        // only what the test caused.
        mSender->TakeCustoms();
    }

    // Cells of a new row, each of its own type; the record is made by the first row.
    void AddRow(std::string_view name, std::initializer_list<Var> cells) {
        // The first row fixes the number of columns, so later rows of the same record must not
        // have more cells.
        if (!mPlayer->FindRecord(name)) mPlayer->AddRecord2Set(name, MakeShared<GameRecord>(std::ssize(cells)));
        GameRecord& record = *mPlayer->GetGameRecordByName(name);
        // The row count before the insert is the index of the new row: with two rows present, the
        // new one is row 2.
        const int row = record.GetRowCount();
        record.InsertRow(row);
        int col = 0;
        for (const Var& cell : cells) {
            // The column takes its type from the cell before the value goes in. This is repeated
            // for each row, so rows of one record should agree on the types.
            record.SetColType(col, cell.Type());
            record.SetValue(row, col++, cell);
        }
    }
    // Adds one team member as a row of 18 cells. The cells go by position, with the id first, the
    // name second and the job eighth, so one left out would shift all that follow.
    void AddMember(int64_t guid, std::string name, int job = 3) {
        AddRow("team_rec", {L(guid), S(std::move(name)), I(1), I(40), I(900), I(1), I(70), I(job), I(2), I(5), L(1234),
                            L(0), I(4), S(""), I(6), S(""), I(2), I(0)});
    }
    void SetProp(std::string_view name, const Var& value) { mPlayer->UpdateProperty(name, value); }

    // These name the cell type outright. AddRow copies it to the column, so a 64-bit id has to be
    // made with L even when its value would fit an int.
    static Var I(int value) { return Var(VarType::Int, value); }
    static Var L(int64_t value) { return Var(VarType::Int64, value); }
    static Var S(std::string value) { return Var(VarType::String, std::move(value)); }

    // Frames of the main loop with the panel's own step.
    void Frames(int count, double seconds = kFrameSeconds) {
        for (int i = 0; i < count; ++i) {
            // One frame at a time, so that the timers and the panel are updated on each of them; a
            // single step of the whole count would give them one update. The panel must be open by
            // now.
            Step(1, seconds);
            mTimers->OnUpdate();
            mPanel->OnUpdate();
        }
    }

    // These are built before the constructor body runs, which sets the role on the unit manager
    // and a property on mPlayer.
    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
    Ref<GameSceneManager> mScenes = Spawn<GameSceneManager>();
    Ref<RoleControlManager> mControl = mLaunch->AddComponent<RoleControlManager>();
    const Shared<GameSceneObj> mPlayer = MakeShared<GameSceneObj>();
    const Shared<RecordingSender> mSender = RecordingSender::Install();
    Ref<SceneObject> mRoot;
    Ref<CustomList> mList;
    Ref<RoleObject> mRole;
    // Null until Open is called or a derived fixture sets it.
    Ref<MainLeftPanel> mPanel;
};

}  // namespace kage
