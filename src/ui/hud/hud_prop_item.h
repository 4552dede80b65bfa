// The label of an item lying on the ground: its name coloured by its quality, half a metre over the item.
#pragma once

#include <string>

#include "ui/hud/hud.h"

namespace kage {

class TextLabel;

class HUDPropItem : public HUD {
public:
    // The text key of a quality's colour code, followed by the quality number.
    static constexpr std::string_view kQualityColorKey = "Quality_light_RGB_";

    void ShowChildrenStatus(bool val) override;
    void InitHUD(Ref<SceneTransform> owner, std::string name, int quality, HUDManager::HUDType type) override;
    using HUD::InitHUD;
    void Release() override;
    // A label half a metre over its item, at the player's feet or just beyond him, gives way to him.
    bool GivesWayToLocalPlayer() const override { return true; }
    // A coin among the combat buttons keeps its name readable beside them.
    bool StepsAsideFromBlocks() const override { return true; }

    int mQ = 0;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    Ref<TextLabel> NameLine() const override { return mNameText; }

private:
    Ref<TextLabel> mNameText;
};

}  // namespace kage
