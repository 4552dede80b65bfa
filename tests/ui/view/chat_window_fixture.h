// The sample's chat window opened from its own files: its template, its rows' templates and their scripts, with taps
// on its parts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/canvas/rect_transform.h"
#include "social/chat_dataprovider.h"
#include "support/engine/canvas_fixture.h"
#include "ui/view/i_view.h"
#include "ui/view/panel_files_fixture.h"

namespace kage {

template <class Base>
class WithChatWindow : public WithPanelFiles<WithCanvas<Base>> {
protected:
    // Where the window's parts hang.
    static constexpr std::string_view kRoot = "content/LC/ChatMainLeftPanel/";

    WithChatWindow() {
        for (const std::string path :
             {"lib/widgets.lua", "lib/sound.lua", "assets/Sound/ui/Click.wav.lua",
              "assets/Prefab/UI/ChatMainPanel.prefab.lua", "assets/Prefab/UI/ChatCommonItem.prefab.lua",
              "assets/Prefab/UI/ChatSimpleItem.prefab.lua", "scripts/world/ChatMainPanelCtrl.lua",
              "scripts/world/ChatCommonItemCtrl.lua", "scripts/world/ChatSimpleItemCtrl.lua"})
            EXPECT_TRUE(this->mFiles.AddFromSample(path)) << path;
        this->mFiles.Add("tables/uipanel.xml", "<UIPanel><UI Name='ChatMainPanel' Layer='1' UseLua='2'/></UIPanel>");
        this->StartPanels();
    }
    ~WithChatWindow() override { ChatDataprovider::currentChannel = 0; }

    Ref<IView> Window() const { return this->mGui->GetView("ChatMainPanel"); }

    // A tap in the middle of the window's part at `path` under kRoot.
    void TapOn(const std::string& path) {
        const Ref<RectTransform> box = Window()->GetChildRectTransform(std::string(kRoot) + path);
        ASSERT_TRUE(box) << path;
        const std::array<Vector3, 4> corners = box->WorldCorners();
        const Vector3 middle = (corners[0] + corners[2]) / 2.f;
        this->Tap({middle.x, middle.y});
    }
};

}  // namespace kage
