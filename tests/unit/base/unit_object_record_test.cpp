#include <gtest/gtest.h>

#include "net/model/record_system.h"
#include "net/model/world_fixture.h"
#include "unit/npc/player_object.h"

namespace kage {
namespace {

// Counts the fight-back rows it hears instead of refreshing a plate.
class EarPlayer : public PlayerObject {
public:
    int heard = 0;
    void on_record_add_row(const std::string& name, int, int) override {
        if (name == "fight_back_rec") ++heard;
    }
};

class UnitRecords : public ReplicatedWorldTest {
protected:
    UnitRecords() {
        // The same two columns as the fixture's bag, so that its row writer fits.
        Receive(ServerMessage(103).I16(1).Name("fight_back_rec").I16(2).U8(7).U8(2));
        RecordSystem::RegistCallback(mReceiver, true);
    }

    Ref<EarPlayer> ModelReadyPlayer() {
        const Ref<EarPlayer> player = Spawn<EarPlayer>("Holder");
        player->SetTransform(player->Object()->Transform());
        player->Ident = kPlayer;
        player->DataObject = mClient->GetCurrentPlayer();
        player->ObjectID = kPlayer.ToString();
        player->IUnitObject::InstantiateComplete(SceneObject::Create("Model"));
        return player;
    }
};

// Without a holder pool the torn-down unit stays alive, so a listener left behind would still be called.
TEST_F(UnitRecords, APlayerHearsItsFightBackRecordUntilItsTeardown) {
    const Ref<EarPlayer> player = ModelReadyPlayer();
    AddRows(0, kPlayer, 0, "a");
    EXPECT_EQ(player->heard, 1);

    player->DestroyObject();
    AddRows(0, kPlayer, 1, "b");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->heard, 1);
}

}  // namespace
}  // namespace kage
