#include "net/model/game_client.h"

namespace kage {

Shared<GameScene> GameClient::CreateScene() {
    if (mScene) mScene->Clear();
    return mScene = MakeShared<GameScene>();
}

bool GameClient::DeleteScene() {
    mScene = nullptr;
    return true;
}

Shared<GameSceneObj> GameClient::GetSceneObj(ObjID id) const { return mScene ? mScene->GetSceneObj(id) : nullptr; }

Shared<GameView> GameClient::CreateView(std::string_view ident, int capacity) {
    const Shared<GameView> view = MakeShared<GameView>();
    view->SetCapaticty(capacity);
    mViews.Add(ident, view);
    return view;
}

Shared<GameView> GameClient::GetView(std::string_view ident) const {
    return mViews.GetObjectByIdent(ident).As<GameView>();
}

Shared<GameViewObj> GameClient::GetViewObj(std::string_view view, std::string_view item) const {
    const Shared<GameView> found = GetView(view);
    return found ? found->GetViewObjByIdent(item) : nullptr;
}

bool GameClient::ClearAll() {
    mViews.Clear();
    return true;
}

}  // namespace kage
