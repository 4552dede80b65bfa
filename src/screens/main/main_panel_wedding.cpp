/*
 * Handles drinking in the wedding scene: a button near the drink spots, the player's timed drink,
 * and NPCs that drink at intervals. OnSwitchScene sets mIsMarryScene, and both checks do nothing
 * without it. marryDrinkState lasts from an accepted click to OnDrinkComplete and keeps the button
 * hidden meanwhile. Scripts get the MarryDrinkToLua event when a drink ends and when a click comes
 * too soon or over the count.
 */
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/core/game_data.h"
#include "config/social/relationship_data.h"
#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "game_tools/game_tools.h"
#include "net/session/time_sync_manager.h"
#include "screens/main/internal/main_panel_units.h"
#include "screens/main/main_panel.h"
#include "social/social_action_data_provider.h"
#include "ui/widgets/progress_widgets.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/npc/npc_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

using Events = ClientEventDefine;
using namespace main_panel;

namespace {

constexpr int kMarrySceneMode = 15;
constexpr int kDrinkAction = 4;
constexpr std::string_view kNpcDrinkState = "drink";

// A missing key reads as 0. Without WeddingDrinkingMaxCount, for one, every click is turned down,
// since a count of 0 already reaches it.
double Constant(std::string_view key) {
    const std::optional<std::string> text = GameData::GetGameData(key);
    return text ? GameTools::DoubleParse(*text) : 0;
}

void TellScripts() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(Events::MarryDrinkToLua);
}

}  // namespace

void MainPanel::OnSwitchScene(const Any& mode) {
    // Each scene entry decides afresh, so that the button and the drinking NPCs stay in the wedding scene.
    mIsMarryScene = mode.TryAs<int>().value_or(0) == kMarrySceneMode;
}

// True within the Range of at least one spot, the edge included. The list's address is kept from
// the first call on, so the list must stay in place.
bool MainPanel::MarryDrinkBtnIsShow(Vector3 position) {
    if (!marryDrinkList) marryDrinkList = &MarryData::GetMarryDrinkList();
    for (const Shared<MarryDrink>& spot : *marryDrinkList)
        if (spot && spot->Range >= Vector3::Distance(position, spot->Address)) return true;
    return false;
}

void MainPanel::CheckMarryDrink() {
    if (!mIsMarryScene) return;
    const Ref<IUnitObject> player = Player();
    const bool near = player && MarryDrinkBtnIsShow(player->Position());
    if (near && !marryDrinkState) {
        if (mMarryDrinkBtn) SetShown(mMarryDrinkBtn->Object(), true);
    } else if (mMarryDrinkBtn && IsShown(mMarryDrinkBtn->Object())) {
        SetShown(mMarryDrinkBtn->Object(), false);
    }
}

void MainPanel::OnClickMarryDrinkBtn(Ref<SceneObject> /*clicked*/) {
    const Ref<IUnitObject> player = Player();
    if (!player) return;
    const double last = static_cast<double>(Property(*player, "WeddingLastDrinkingTime"));
    const double count = static_cast<double>(Property(*player, "WeddingDrinkingCount"));
    const double mostCount = Constant("WeddingDrinkingMaxCount");
    const double leastInterval = Constant("WeddingDrinkingMinInterval");
    const double drinkingTime = Constant("WeddingDrinkingTime");
    const Ref<TimeSyncManager> clock = TimeSyncManager::Instance();
    const double now = clock ? static_cast<double>(clock->ServerNowSecond()) : 0;
    bool refused = false;
    // The interval is shortened by the drink's own length: with an interval of 30 and a drink of
    // 5, a click is refused until 25 seconds after the last one.
    if (now - last < leastInterval - drinkingTime) {
        TellScripts();
        refused = true;
    }
    if (count >= mostCount) return TellScripts();
    if (refused || marryDrinkState) return;
    marryDrinkState = true;
    SocialActionDataProvider::SendPlayAction(kDrinkAction);
    SetShown(mMarryDrink, true);
    if (mMarryDrinkBtn) SetShown(mMarryDrinkBtn->Object(), false);
    // Without the progress widget nothing would call back, and marryDrinkState would stay set and
    // block further drinks, so the drink ends at once.
    if (mDrinkProgress)
        mDrinkProgress->SetCD(0, static_cast<float>(drinkingTime), Action{this, &MainPanel::OnDrinkComplete});
    else
        OnDrinkComplete();
}

void MainPanel::OnDrinkComplete() {
    TellScripts();
    SetShown(mMarryDrink, false);
    // From here on CheckMarryDrink may show the button again if the player is still near a spot.
    marryDrinkState = false;
    if (const Ref<IUnitObject> player = Player(); player && player->AnimatorComponent)
        player->AnimatorComponent->OnSocialActionEnd();
}

void MainPanel::CheckMarryNpcDrink() {
    // The interval is counted in frames: 300 acts on frames 300, 600 and so on. The test for 0
    // also guards the modulo below.
    if (!mIsMarryScene || mWeddingNPCDrinkingTime <= 0) return;
    if (Time::FrameCount() % mWeddingNPCDrinkingTime != 0) return;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const Shared<List<Ref<IUnitObject>>> speakers = units ? units->FindMarrySpeakUnitObject() : nullptr;
    if (!speakers) return;
    // A copy: playing an animation may reach code that walks the registry's list again.
    const List<Ref<IUnitObject>> snapshot = *speakers;
    for (const Ref<IUnitObject>& unit : snapshot) {
        if (!unit || !MarryDrinkBtnIsShow(unit->Position())) continue;
        // Units that are not NPCs fail the cast and are passed over.
        if (const Ref<NpcObject> npc = unit.As<NpcObject>()) npc->PlayAction(std::string(kNpcDrinkState));
    }
}

}  // namespace kage
