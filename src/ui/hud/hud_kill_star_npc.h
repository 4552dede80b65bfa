// The plate of the trial NPCs: a name in one fixed colour, and a fight icon while the NPC fights, which shrinks with
// the camera's distance.
#pragma once

#include <string>

#include "ui/hud/hud.h"

namespace kage {

class Image;
class TextLabel;

class HUDKillStarNpc : public HUD {
public:
    // The NpcState of a fighting NPC.
    static constexpr int kFightingState = 2;

    void ShowChildrenStatus(bool val) override;
    void ShowFuncIconStatus(bool val) override;
    void ShowNpcState(int arg) override;
    void InitHUD(Ref<SceneTransform> owner, std::string name, int hp, int maxHp, HUDManager::HUDType type) override;
    void InitHUD(Ref<SceneTransform> owner, std::string sName, int quality, HUDManager::HUDType type) override;
    using HUD::InitHUD;
    void Release() override;
    void UpdateHudName(Ref<SceneTransform> owner, std::string sName) override;
    // Kept, not shown: the plate has no icon for it.
    void UpdateHudTaskFlag(Ref<SceneTransform> owner, std::string taskFlag) override;
    void ScaleIcon(Ref<SceneTransform> tf);

    PROPERTY const std::string& TaskFlag() const { return mTaskFlag; }

    int NpcState = -1;
    Vector3 mIconScale = Vector3::One();

protected:
    void OnCreated() override;
    Ref<TextLabel> NameLine() const override { return mNameText; }
    void OnDestroyed() override;
    void OnLateFrame() override;

private:
    void ReBuildName();
    void WriteName();

    std::string mTaskFlag;
    Ref<Image> mFightIcon;
    Ref<TextLabel> mNameText;
};

}  // namespace kage
