// A fixture's panel tree opened by the view manager as the game opens it: its row in the panel table, its template
// handed out by a resource manager that answers at once, and the roots the view manager hangs panels under.
#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/canvas.h"
#include "lua_host/lua_manager.h"
#include "resources/none_display_updater_manager.h"
#include "resources/res_manager.h"
#include "support/game/table_files.h"
#include "ui/view/gui_manager.h"
#include "ui/view/ui_panel_data.h"

namespace kage {

// Hands out the fixture's panel tree as every panel's template; other assets get it too when mAssetsToo is set,
// else nothing.
class PanelTemplates : public IResManager {
public:
    void LoadUIAsset(std::string_view, LoadComplete done, Any user, std::string_view, bool) override {
        done(Any(mTemplate), user);
    }
    void LoadAsset(std::string_view, LoadComplete done, Any user, std::string_view, bool, bool) override {
        done(mAssetsToo ? Any(mTemplate) : Any(), user);
    }
    Ref<SceneObject> mTemplate;
    bool mAssetsToo = false;
};

// Adds the view manager and what it calls to a canvas fixture whose panel tree is mRoot.
template <class Base>
class WithViewManager : public Base {
protected:
    ~WithViewManager() override {
        IResManager::SetInstance(nullptr);
        UIPanelData::Clear();
    }

    // Makes mRoot the template of panel `name` and puts the canvas where the view manager looks for it; the panel
    // opens at the next CreateView.
    void StagePanel(std::string_view name) {
        TableFiles().AddRows("uipanel", "UIPanel/UI",
                             {"Name='" + std::string(name) + "' Layer='0' CloseWhenSwitchScene='0'"});
        // A table that an earlier fixture loaded would be kept, without this panel's row.
        UIPanelData::Clear();
        UIPanelData::Init();
        this->mRoot->SetActive(false);
        this->mRoot->Transform()->SetParent(nullptr);
        mTemplates->mTemplate = this->mRoot;
        IResManager::SetInstance(mTemplates);
        const Ref<SceneObject> ui = SceneObject::Create("UIRoot");
        this->mCanvas->Object()->SetName("CanvasUI");
        this->mCanvas->Transform()->SetParent(ui->Transform());
        SceneObject::Create("UIBackground", SceneObject::Create("CanvasExtend", ui->Transform())->Transform());
        mGui->SetParent(ui->Transform());
    }

    Ref<LuaManager> mLua = this->template Spawn<LuaManager>();
    Ref<NoneDisplayUpdaterManager> mUpdater = this->template Spawn<NoneDisplayUpdaterManager>();
    Ref<GUIManager> mGui = this->template Spawn<GUIManager>();
    Ref<PanelTemplates> mTemplates = this->template Spawn<PanelTemplates>();
};

}  // namespace kage
