// The plate over friendly and neutral NPCs: a name coloured by category under an optional function line, a quest or
// function icon that shrinks with the camera's distance, a speech bubble, emoticons, and the capture gauge that
// replaces the name of a faction-battle flag or summoning point.
#pragma once

#include <string>

#include "ui/hud/hud.h"

namespace kage {

class GUISpriteName;
class Image;
class InlineText;
class TextLabel;

class HUDNpc : public HUD {
public:
    // The NPC whose icon shows whatever its task flag.
    static constexpr int64_t kAlwaysIconNpc = 66310002;
    // A camp value of this size fills a capture gauge.
    static constexpr float kCampFill = 0.001f;

    PROPERTY const std::string& TaskFlag() const { return mTaskFlag; }
    void SetTaskFlag(std::string flag) { mTaskFlag = std::move(flag); }

    void ShowChildrenStatus(bool val) override;
    // Ignores the argument: the distance shows the icon by its scale, and the task flag decides its sprite.
    void ShowFuncIconStatus(bool val) override;
    void ChangeNameColor(int colorType) override;
    void InitHUD(Ref<SceneTransform> owner, std::string name, int hp, int maxHp, HUDManager::HUDType type) override;
    // `quality`: 1 ordinary, 2 friendly, 3 hostile; any other shows no name.
    void InitHUD(Ref<SceneTransform> owner, std::string sName, int quality, HUDManager::HUDType type) override;
    using HUD::InitHUD;
    void Release() override;
    void UpdateHudName(Ref<SceneTransform> owner, std::string sName) override;
    void UpdateHudTaskFlag(Ref<SceneTransform> owner, std::string taskFlag) override;

    void ShowSpeakUI(bool show, std::string content);
    void SetWorldImageFill();
    void SetWorldImageStatus(bool status);
    void SetImageFillValue(Ref<Image> sprite, int value);
    void ScaleIcon(Ref<SceneTransform> tf);
    bool GetQueltoFlagStatus() const;

    // The colour category of the name.
    int mQuality = -1;
    Vector3 mIconScale = Vector3::One();

protected:
    void OnCreated() override;
    Ref<TextLabel> NameLine() const override { return mNameText; }
    List<Ref<SceneObject>> ReadableMarks() const override;
    Ref<SceneObject> SpeechBubble() const override;
    void OnDestroyed() override;
    void OnLateFrame() override;

private:
    void ReBuildName();
    void UpdateTextColor();
    void SetWorldWarState();
    void SetNameShown(bool shown);

    std::string mTaskFlag;
    Ref<Image> mTaskIcon;
    Ref<GUISpriteName> mTaskSprite;
    Ref<TextLabel> mNameText;
    Ref<Image> mSpeak;
    Ref<InlineText> mSpeakContent;
    Ref<SceneObject> mWarUnit;
    Ref<SceneObject> mFlag;
    Ref<Image> mFlagSprite;
    Ref<SceneObject> mSummon;
    Ref<Image> mSummonSprite;
};

}  // namespace kage
