// From a panel's name to its first show.
#include "base/errors.h"
#include "base/log.h"
#include "base/text.h"
#include "common/client_event_define.h"
#include "common/player_prefs_manager.h"
#include "config/core/text_data.h"
#include "config/world/un_lock_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "lua_host/lua_manager.h"
#include "net/model/game_scene_obj.h"
#include "platform/plugins_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/loading_manager.h"
#include "ui/view/async_operator.h"
#include "ui/view/gui_manager.h"
#include "ui/view/ui_panel_data.h"
#include "unit/registry/local_player.h"

namespace kage {

namespace {

// IsBoundForLogin compares this with NextSceneName as text.
constexpr std::string_view kLoginScene = "10630006";
// Neighbouring indices of one layer lie ten sort orders apart, so nine values stay free between
// them.
constexpr int kOrderPerDepthIndex = 10;

// These are full chunk names, suffix included, because CreateLuaFunction adds nothing to them.
// OnPreView builds its chunk name from the panel object's name and the suffix.
constexpr std::array kPreloadedChunks{"RolePackagePanelCtrl",      "TitlePanelCtrl",          "AchievementPanelCtrl",
                                      "PartnerPanelCtrl",          "PartnerBasePanelCtrl",    "PartnerGrowPanelCtrl",
                                      "PartnerMapPanelCtrl",       "SmokeTenPanelCtrl",       "EquipmentGrowPanelCtrl",
                                      "EquipmentGrowSubPanelCtrl", "EquipmentSmeltPanelCtrl", "MagatamaPanelCtrl",
                                      "SkillViewPanelCtrl",        "SkillPanelCtrl",          "ShizhuangPanelCtrl"};

// False when there is no loading manager, so the caller then treats the game as not heading for
// login.
bool IsBoundForLogin() {
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    return loading && loading->NextSceneName == kLoginScene;
}

// The iPhone X test comes first and settles the matter: on such a device a row without suitpx gets
// the common folder, and the iPad flag isn't looked at. Without a plugins manager the common
// folder is used.
std::string TemplateFolder(const PanelData& row) {
    const Ref<PluginsManager> device = PluginsManager::Instance();
    if (device && device->IsSuitIphoneX()) return row.suitpx ? ResourcesDefine::mPXUIPath : ResourcesDefine::mUIPath;
    return device && device->IsSuitIpad() && row.suitipad ? ResourcesDefine::mIPADUIPath : ResourcesDefine::mUIPath;
}

// For a row with IsLan and the language "en", TalkDialogPanel becomes the folder plus
// "lan/en/TalkDialogPanel". With no language chosen, or without IsLan, the "lan" part drops out
// altogether.
std::string TemplatePath(const std::string& name, const PanelData& row) {
    const std::string language = row.IsLan ? PlayerPrefsManager::Instance()->SelectLanguage() : "";
    return TemplateFolder(row) + (language.empty() ? "" : "lan/" + language + "/") + name;
}

// Only useLua 1 gives a plain IView. Any other value looks up a compiled class by the object's
// name, so the object must be renamed before this call. A value such as 2 yields a compiled panel
// that also runs a script, since SetPanelConfig turns the script on for anything but 0. The result
// is empty if no IView of that name could be added.
Ref<IView> AddPanelComponent(SceneObject& object, const PanelData& row) {
    if (row.useLua == 1) return object.AddComponent<IView>();
    Ref<IView> view;
    Guarded(typeid(GUIManager), object.Name(),
            [&] { view = dynamic_cast<IView*>(object.AddComponent(object.Name()).Get()); });
    return view;
}

// A chunk without source is passed over silently, and nothing is stored for it.
void CreateLuaFunction(std::string_view chunk) {
    const Ref<LuaManager> host = LuaManager::Instance();
    if (const auto source = host->GetSource(chunk)) host->AddLuaFunction(chunk, host->Lua()->Compile(*source, chunk));
}

}  // namespace

// Checks run before anything is loaded, and a refusal ends the call. The load finishes in
// LoadUIComplete, which gets the name back as its second argument. The flag is unnamed and has no
// effect.
void GUIManager::CreateView(std::string_view uiName, bool) {
    const std::string name(uiName);
    if (name.empty() || (name == "SerialCGPanel" && IsBoundForLogin())) return;
    if (!UnLockData::GetFunctionSwitch(name))
        return Raise(ClientEventDefine::TipsPanel_ShowTip, TextData::GetText("UI_FunctionSwitch_01"));

    const Shared<PanelData> row = UIPanelData::GetUIPanel(name);
    if (!row) {
        Log::Error("uipanel config error: {}", name);
        return SetUIBGVisible(false);
    }
    // A panel that already exists is never loaded again. It is reopened only if it is listed in
    // mShowingView but not in show, and then it goes through all the opening steps once more.
    if (const Ref<IView> view = GetView(name)) {
        if (!view->InShow() && mShowingView.Contains(view)) ShowUIView(Any::Of(UIShowParam{view, row, nullptr}));
        return;
    }
    // With limitLevel 30 a player of level 29 gets the tip and one of level 30 passes. Before
    // there is a local player, the limit isn't applied.
    if (const Shared<GameObj> player = LocalPlayerData(); player && player->QueryPropInt("Level") < row->limitLevel)
        return Raise(ClientEventDefine::TipsPanel_ShowTip,
                     Format(TextData::GetNativeText("UI_Shop_17"), row->limitLevel));

    // The name must be set before the load, because a panel takes the backdrop down only when it
    // finds its own name here.
    CurrLoadUIName = name;
    SetUIBGVisible(true);
    const LoadComplete complete{this, &GUIManager::LoadUIComplete};
    if (row->Cache) {
        IResManager::Instance()->LoadUIAsset(TemplatePath(name, *row), complete, name, IResExtend::Prefab, false);
    } else {
        IResManager::Instance()->LoadAsset(TemplatePath(name, *row), complete, name, IResExtend::Prefab, false, false);
    }
}

// Each way out before the panel is registered takes the backdrop down, as no OnShow will follow to
// do it. The row is looked up again because the callback carries just the asset and the name.
void GUIManager::LoadUIComplete(const Any& asset, const Any& uiName) {
    const std::string name = uiName.Text();
    const Shared<PanelData> row = UIPanelData::GetUIPanel(name);
    const Ref<SceneObject> original = asset.TryAs<Ref<SceneObject>>().value_or(nullptr);
    if (!original) Log::Error("{}: there is no template for this panel", name);
    // The dressing room would be seen through a dialogue. And of two loads that overlap, the first makes the panel.
    const bool isUnwanted = (name == "TalkDialogPanel" && HasView("ShizhuangPanel")) || HasView(name);
    if (!original || !row || isUnwanted) return SetUIBGVisible(false);

    const Ref<SceneObject> object = SceneObject::Instantiate(original, Vector3{}, Quaternion{});
    // Both AddPanelComponent and the chunk name in OnPreView go by the object's name, so it has to
    // be the panel's name before either runs.
    object->SetName(name);
    const Ref<Canvas> canvas = object->GetOrAddComponent<Canvas>();
    canvas->pixelPerfect = false;
    // Until it is under the panel root it would be a screen of its own.
    canvas->SetEnabled(false);
    object->GetOrAddComponent<PointerHitTester>();

    const Ref<IView> view = AddPanelComponent(*object, *row);
    if (!view) {
        Log::Error("{}: there is no panel class of this name", name);
        SceneObject::Destroy(object);
        return SetUIBGVisible(false);
    }
    view->ViewName = name;
    view->SetPanelConfig(row);
    view->SelfCanvas = canvas;
    view->ViewObject = object;
    view->ViewRectTransform = canvas->Rectangle();
    view->ViewTransform = object->Transform();

    // Fixed and ShowClear come from the row, so this has to follow SetPanelConfig. The name is
    // also kept for DelayInvoke, which raises the same event later.
    if (view->Fixed != 1 && view->ShowClear == 1) {
        mTempViewName = name;
        Raise(ClientEventDefine::ClearScreenPanel, name);
    }
    // Registered before the show, so the panel is already listed under its name while a delayed
    // show is pending and while its own opening steps run.
    mViewNameDic.Set(name, view);

    // With AsyncLoad 1 the show waits a frame. The operator travels inside its own parameter, so
    // that ShowUIView can release it.
    if (row->AsyncLoad != 1) return ShowUIView(Any::Of(UIShowParam{view, row, nullptr}));
    const Shared<AsyncOperator> delay = AsyncOperator::Retrieve();
    delay->Push({this, &GUIManager::ShowUIView}, Any::Of(UIShowParam{view, row, delay}));
    delay->WaitFrame = 1;
    delay->Play();
}

// Opens a panel for the first time or again. The operator is released before the check on the
// panel, so it is given back even if the panel was destroyed during the wait.
void GUIManager::ShowUIView(const Any& showParam) {
    const auto [view, row, delay] = showParam.As<UIShowParam>();
    if (delay) delay->Release();
    if (!Exists(view)) return;

    view->ViewTransform->SetParent(mParent, false);
    view->SelfCanvas->overrideSorting = true;
    view->SelfCanvas->SetEnabled(true);
    view->ViewTransform->SetLocalScale({1, 1, 1});
    // Index 3 adds 30 to the start of its layer. On a first show the script's hooks aren't loaded
    // yet, so its "sortorder" doesn't run for this call.
    view->SetSortOrder(defaultSortIndex + row->layer * kOrderStep + row->index * kOrderPerDepthIndex);

    // A panel may close itself in any of these.
    if (Exists(view)) view->OnPreView();
    if (Exists(view)) view->OnStart({showParam});
    if (Exists(view)) view->RegisterEvent();
    if (Exists(view)) AddShowView(view);
}

// The flag is set before the work, so a repeated call does nothing, even one made while the chunks
// are compiling. Each chunk is guarded on its own to keep one bad script from stopping the rest.
void GUIManager::PreloadUIView() {
    if (std::exchange(bPreloaded, true)) return;
    for (const char* chunk : kPreloadedChunks)
        Guarded(typeid(GUIManager), chunk, [chunk] { CreateLuaFunction(chunk); });
}

}  // namespace kage
