// Panels opened from a folder of authored files through the real resource manager and Lua host, with the canvas
// hung where the view manager looks for it.
#pragma once

#include "engine/canvas/canvas.h"
#include "lua_host/lua_manager.h"
#include "support/base/folders.h"
#include "support/game/resource_files.h"
#include "ui/view/gui_manager.h"
#include "ui/view/ui_panel_data.h"

namespace kage {

template <class Base>
class WithPanelFiles : public Base {
protected:
    explicit WithPanelFiles(auto... arguments) : Base(arguments...) {}
    ~WithPanelFiles() override { UIPanelData::Clear(); }

    // Serves the files added to mFiles so far, then starts the Lua host and reads the panel table; the panels open at
    // CreateView.
    void StartPanels() {
        mFiles.Start(this->mEngine);
        mLua = this->template Spawn<LuaManager>();
        UIPanelData::Init();
        const Ref<SceneObject> root = SceneObject::Create("UIRoot");
        this->mCanvas->Object()->SetName("CanvasUI");
        this->mCanvas->Transform()->SetParent(root->Transform());
        mGui->SetParent(root->Transform());
    }

    TemporaryFolder mFolder;
    ResourceFiles mFiles{mFolder.Path()};
    Ref<GUIManager> mGui = this->template Spawn<GUIManager>();
    Ref<LuaManager> mLua;
};

}  // namespace kage
