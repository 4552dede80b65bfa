// The sample's settings window opened from its own files: a row switched off shows no volume and takes no turn of it,
// and its volume, kept meanwhile, comes back with the switch.
#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "support/base/log_capture.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/app_test.h"
#include "ui/view/i_view.h"
#include "ui/view/panel_files_fixture.h"

namespace kage {
namespace {

class SettingsPanel : public WithPanelFiles<WithCanvas<AppTest>> {
protected:
    SettingsPanel() {
        for (const std::string path :
             {"lib/widgets.lua", "lib/sound.lua", "assets/Sound/ui/Click.wav.lua",
              "assets/Prefab/UI/SettingPanel.prefab.lua", "scripts/world/SettingPanelCtrl.lua"})
            EXPECT_TRUE(mFiles.AddFromSample(path)) << path;
        mFiles.Add("tables/uipanel.xml", "<UIPanel><UI Name='SettingPanel' Layer='1' UseLua='1'/></UIPanel>");
        StartPanels();
    }

    Ref<SceneObject> Part(const std::string& path) const {
        return mGui->GetView("SettingPanel")->GetChildGameObject("Window/Sounds/" + path);
    }
    void TapOn(const std::string& path) {
        const std::array<Vector3, 4> corners = Part(path)->GetComponent<RectTransform>()->WorldCorners();
        const Vector3 middle = (corners[0] + corners[2]) / 2.f;
        Tap({middle.x, middle.y});
    }
    // The switch's word, the volume's text, and whether the minus, the volume and the plus show.
    std::vector<std::string> Row() const {
        std::vector<std::string> row{Part("Switch/Text")->GetComponent<TextLabel>()->Text(),
                                     Part("Volume")->GetComponent<TextLabel>()->Text()};
        for (const char* part : {"Down", "Volume", "Up"})
            row.push_back(Part(part)->ActiveInHierarchy() ? "shown" : "hidden");
        return row;
    }

    Ref<AudioEventManager> mAudio = Spawn<AudioEventManager>();
    // It keeps the switch of the game's sounds.
    Ref<GameSoundManager> mSounds = Spawn<GameSoundManager>();
};

TEST_F(SettingsPanel, SoundsSwitchedOffShowNoVolumeUntilTheyAreOnAgain) {
    LogCapture log;
    mAudio->SetAudioVolume(0.8f);
    mGui->CreateView("SettingPanel");
    ASSERT_TRUE(mGui->HasView("SettingPanel")) << testing::PrintToString(log.Lines());
    Step(2);
    EXPECT_THAT(Row(), testing::ElementsAre("On", "80%", "shown", "shown", "shown"));

    TapOn("Switch");
    EXPECT_TRUE(mAudio->MuteAudio());
    EXPECT_THAT(Row(), testing::ElementsAre("Off", "80%", "hidden", "hidden", "hidden"));

    // Past the button's cool-down after a click, which would take the second tap for a bounce of the first.
    Step(30);
    TapOn("Switch");
    EXPECT_FALSE(mAudio->MuteAudio());
    EXPECT_THAT(Row(), testing::ElementsAre("On", "80%", "shown", "shown", "shown"));
    EXPECT_NEAR(mAudio->AudioVolume(), 0.8f, 1e-4f);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace kage
