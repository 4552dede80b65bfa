// The plate of a guild-world statue: a light-blue name, the guild's name and the title of the player it stands for,
// as coloured text or as a picture.
#pragma once

#include <string>

#include "base/shared.h"
#include "ui/hud/hud.h"

namespace kage {

class GUIImageLoader;
class Image;
class TextLabel;
struct TitleItem;

class HUDGuildWorldNpc : public HUD {
public:
    void ShowChildrenStatus(bool val) override;
    // `title` is not used: the title is the owner's "DisplayRoleTitle".
    void InitHUD(Ref<SceneTransform> owner, std::string guildName, int64_t title, std::string name,
                 HUDManager::HUDType type) override;
    using HUD::InitHUD;
    void Release() override;
    void UpdateHudName(Ref<SceneTransform> owner, std::string name) override;
    void UpdateHudTaskFlag(Ref<SceneTransform> owner, std::string flag) override;

    void ReBuildName();
    void UpdateTextColor();
    void SetTtiltData(Shared<TitleItem> titleData);
    void ScaleIcon(Ref<SceneTransform> node);

    Ref<TextLabel> mGuildNameTex;
    Ref<TextLabel> mTitleText;
    Ref<TextLabel> mNameTex;
    Vector3 mIconScale = Vector3::One();
    std::string mGuildName;
    Ref<SceneObject> mTitleObj;
    Ref<GUIImageLoader> mTtilteImaLoder;
    Ref<Image> mTitleIma;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    Ref<TextLabel> NameLine() const override { return mNameTex; }
    List<Ref<TextLabel>> ReadableLines() const override { return {mNameTex, mGuildNameTex, mTitleText}; }

private:
    // The title's inner text by its kind.
    std::string TitleInnerText(const TitleItem& title, const std::string& format) const;
};

}  // namespace kage
