/*
 * Writes a minimal set of content, packs it and starts the client's own code on it. The content
 * goes into mFiles at construction, a test may then add or replace files, and either boot packs
 * what is there at that moment. One boot begins at the splash scene; the other does the start-up
 * steps itself, in order, up to the hand-over to Main. The tables that Main reads are static and
 * outlast a client, so the destructor resets them for the next test.
 */
#include "support/game/client_fixture.h"

#include "app/splash.h"
#include "config/core/create_role_data.h"
#include "config/items/fashion_data.h"
#include "config/items/fashion_jewelry_part_data.h"
#include "config/items/fashion_jewelrys_data.h"
#include "config/items/fashion_part_data.h"
#include "config/items/item_data.h"
#include "config/items/weapon_fashion_data.h"
#include "engine/assets/built_in_assets.h"
#include "patch/connect_res_server_manager.h"
#include "patch/init_strings.h"
#include "patch/updater.h"
#include "resources/res_manager.h"
#include "ui/view/ui_capital_data.h"
#include "ui/view/ui_panel_data.h"
#include "ui/widgets/gui_event_listener.h"

namespace kage {
namespace {

// The interface as a Lua description that the scenes below require. A dialog passes false as
// `active`, so the three boxes under CC start hidden, as does the Loading group; a group that
// passes nothing leaves `active` unset. The object names are the paths that lookups go by, so
// renaming one here breaks whatever finds it by path.
constexpr std::string_view kInterface = R"lua(
local function group(name, children, active) return Object(name) { active = active, RectTransform {}, children } end
local function label(name, text, children) return group(name, { TextLabel { text = text or "" }, children or {} }) end
local function button(name) return group(name, { Image {}, label "Text" }) end
local function dialog(name, more) return group(name, { label "Title", label "Text1", button "OK", more }, false) end

local screen = group("ResConnectInfo", group("content", {
    group("CC", {
        dialog("NetError", { label "Text2", button "Cancel" }),
        dialog("ResLoad", { label "Text2", label "Text3", label("SizeText", "{0} MB"), button "Cancel" }),
        dialog("LowQuality", {}),
    }),
    group("CB", {
        group("Loading", {
            label "Text1", label("Text", "{0} of {1}"),
            group("Slider", { Slider {}, group("Handle Slide Area", group("Handle", {})) }),
        }, false),
        group("ConnectingText", { label "Text", group("Handle", {}) }),
    }),
    group("LB", { label("GameVersion", "", label "Text"), label("ResVersion", "", label "Text") }),
}))

return Object "UIRoot" {
    layer = "UI",
    group("CanvasUI", { Canvas {}, PointerHitTester {} }),
    group("CanvasExtend", {
        Canvas {}, PointerHitTester {}, group("ExtendEffect", {}), group("UIBackground", {}), screen,
        label("Status", "", Status {}),
    }),
}
)lua";

// Defines the five entry points as empty functions, so that a call to one of them finds a function
// instead of nil.
constexpr std::string_view kEntryScript = R"lua(
for _, name in ipairs { "main", "init_managers", "uninit_managers", "register_callback", "unregister_callback" } do
    _G[name] = function() end
end
)lua";

}  // namespace

void AddStartUpContent(const ResourceFiles& files) {
    files.Add("lib/interface.lua", kInterface);
    files.Add("scenes/Splash.scene.lua", R"(return Scene { Object "Splash" { Splash {} } })");
    files.Add("scenes/Updater.scene.lua", R"(return Scene { (require "interface"), Object "Starter" { Launch {} } })");
    // The interface alone, without the Starter object and its Launch component that the Updater
    // scene adds, so that BootToMain can go through the start-up steps by itself.
    files.Add("scenes/Interface.scene.lua", R"(return Scene { (require "interface") })");
    files.Add("scenes/Empty.scene", "{}");
    files.Add("scenes/Start.scene", "{}");
    files.Add("builtin/DefaultLanguage/DefaultLanguageConf.xml",
              "<DefaultLanguageConfs><l Value='en'/></DefaultLanguageConfs>");
    files.Add("builtin/Local/en/InitString.xml", "<InitStrings><s ID='UI_Error_Text2' Value='Error '/></InitStrings>");
    files.Add("builtin/Lua/main.lua", kEntryScript);
    files.Add("scripts/CommonCustomProvider.lua", "");
    for (const char* table :
         {"uipanel", "uicapital", "item", "equipment", "medicine_item", "equip_star", "fashion", "fashion_part",
          "fashion_jewelry", "fashion_jewelry_part", "fashion_weapon", "create_role", "configurl"}) {
        // Each table exists but has no rows, so reading it succeeds and yields nothing.
        files.Add(fmt::format("tables/{}.xml", table), "<rows/>");
    }
}

// Runs before the body of the test, which is why a file that the test adds under the same name
// wins.
ClientTest::ClientTest() { AddStartUpContent(mFiles); }

// Main reads a start-up table only while it is not marked loaded, and a client never takes the marks down: the next
// test's client would find this one's tables, even where its own files lack them.
ClientTest::~ClientTest() {
    // The marks are static, so they are reset here whether or not this test ever booted.
    UIPanelData::Clear();
    WeaponFashionData::Clear();
    for (bool* loaded : {&UICapitalData::uiDatarLoaded, &ItemData::itemLoaded, &ItemData::equipmentLoaded,
                         &ItemData::medicineLoaded, &ItemData::equipStar, &FashionData::fashionDataLoaded,
                         &FashionJewelrysData::fashionJewelryDataLoaded, &FashionPartData::fashionJewelryDataLoaded,
                         &FashionJewelryPartData::fashionJewelryDataLoaded, &CreateRoleData::createRoleDataLoaded}) {
        *loaded = false;
    }
}

void ClientTest::BootFromSplash() {
    // Comes first, because it packs the content and points the engine at the result; a file added
    // after this is not in the pack that the scene loads from.
    mFiles.Install();
    BuiltInAssets::LoadScene(std::string(Splash::kSceneName));
    Step();
}

void ClientTest::BootToMain() {
    mFiles.Install();
    BuiltInAssets::LoadScene("Interface");
    Step();
    const Ref<SceneObject> launch = Splash::CreateLaunchObject();
    Updater::AddEarlyManagers(*launch);
    LoadInitStrings();

    // Shared with the callback instead of captured by reference, so the flag still exists if the
    // answer arrives after this function has thrown.
    const auto prepared = MakeShared<bool>(false);
    IResManager::Instance()->Prepare([prepared] { *prepared = true; }, nullptr);
    // Ten frames at most, far below the usual limit, so that content which cannot be prepared
    // fails the test quickly.
    if (!StepUntil([&] { return *prepared; }, 10)) throw Error("the resources could not be prepared");
    // Only after the resources are prepared, since Main's start-up reads its tables through them.
    Updater::HandOverToMain(*launch);
}

Ref<SceneObject> ClientTest::ScreenPart(std::string_view path) {
    // The interface scene must be loaded by now, because UIRoot comes from it.
    return SceneObject::Find("UIRoot")->Transform()->Find(ConnectResServerManager::kRootPath)->Find(path)->Object();
}

// Goes straight to the handler, so no pointer position or hit test plays a part.
void ClientTest::Click(Ref<SceneObject> element) { GUIEventListener::Get(element)->onClick(element); }

}  // namespace kage
