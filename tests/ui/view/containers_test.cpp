/*
 * Drives a container's item records by hand: objects are written into a GameView, and the
 * container's data takes them from there when a view event names their slot. The manager is then
 * asked for counts, records and the stack to use first. Writing and announcing are separate steps,
 * so a changed property needs the matching on_view call after it.
 */
#include <gmock/gmock.h>

#include "net/model/game_view.h"
#include "support/game/app_test.h"
#include "ui/view/view_port_manager.h"

namespace kage {

namespace {

class Containers : public AppTest {
protected:
    Containers() { mBag->mPackView = mView; }

    void Put(const std::string& slot, std::string script, int amount, int bound = 0) {
        Shared<GameViewObj> object = mView->GetViewObjByIdent(slot);
        if (!object) object = mView->AddViewObj(slot);
        object->UpdateProperty("Script", Var(VarType::String, script));
        object->UpdateProperty("ConfigID", Var(VarType::Int64, int64_t{5}));
        object->UpdateProperty("Amount", Var(VarType::Int, amount));
        object->UpdateProperty("BindStatus", Var(VarType::Int, bound));
    }
    void Add(const std::string& slot, int amount, int bound = 0) {
        Put(slot, "Item", amount, bound), mBag->on_view_add("2", slot);
    }

    Ref<ViewPortManager> mManager = Spawn<ViewPortManager>();
    Shared<ViewPortData> mBag = mManager->GetViewPortData("2");
    Shared<GameView> mView = MakeShared<GameView>();
};

TEST_F(Containers, SubscribersSeeTheCountBeforeAndAfterEachChange) {
    std::string seen;
    mManager->AddViewCallBack("2", [&](int event, auto&&...) {
        seen += fmt::format("{}:{} ", event, mManager->GetItemCountByItemId("2", 5));
    });
    Add("3", 4);
    // Turns the stack of 4 into one piece of equipment without announcing it. The change announced
    // next names Amount alone, yet the record must also become an EquipmentInfo.
    Put("3", "Equipment", 1);
    mBag->on_view_object_property_change("2", "3", "Amount");
    EXPECT_TRUE(mManager->GetViewItemData("2", 3).As<EquipmentInfo>());
    mBag->on_view_remove("2", "3");
    mManager->ClearData();
    // This brings in 4 items again, but the expected string ends at a count of 0: clearing drops
    // the subscribers too.
    Add("3", 4);
    EXPECT_EQ(seen, "2:4 7:4 8:1 6:1 4:1 3:0 ");
}

TEST_F(Containers, TheSmallestBoundStackIsUsedFirst) {
    // A bound stack of 99999 gives way to a single unbound item, while bound stacks of 5 and 3
    // come before it, the smaller first.
    Add("1", 99999, 1);
    Add("2", 1);
    EXPECT_EQ(mManager->GetItemByLeastPriorityBind("2", 5)->index, 2);
    Add("3", 5, 1);
    Add("4", 3, 1);
    EXPECT_EQ(mManager->GetItemByLeastPriorityBind("2", 5)->index, 4);
    EXPECT_EQ(mBag->mFreeBoxNum(), 4);
}

TEST_F(Containers, AFurtherViewKeepsPlainRecordsAndIsAddedOnce) {
    mManager->RegistContinerCallback("9");
    const Shared<ViewPortData> copy = mManager->GetViewPortData("9");
    copy->mPackView = mView;
    Put("1", "Item", 6);
    copy->on_view_add("9", "1");
    // Registering the view again must keep the container filled above; a fresh one would count 0.
    mManager->RegistContinerCallback("9");
    EXPECT_EQ(mManager->GetItemCountByItemId("9", 5), 6);
}

}  // namespace

}  // namespace kage
