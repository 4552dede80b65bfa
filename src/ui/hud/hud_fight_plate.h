// What the plates of fighting NPCs share, the monster plate and the boss plate alike: a name line coloured by whether
// the local player may attack the owner, a rank icon, an HP bar with a two-part shield overlay, a speech bubble, an
// emoji holder, and the world-war seal and charge buttons placed over the owner's body. The two kinds differ in how
// they tell friend from foe and in their bar sprites; callers pick the kind by its exact class.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/canvas/rect_transform.h"
#include "ui/hud/hud.h"

namespace kage {

class Canvas;
class GUISpriteName;
class Image;
class InlineText;
class RectTransform;
class TextLabel;
struct NpcItem;

class HUDFightPlate : public HUD {
public:
    // The world-war effect shown under a button while others take part in it.
    static constexpr std::string_view kWorldEffectName = "UI_RJDZ_chakelapaoxuli";
    enum WorldEffectKind : int { kSealEffect = 1, kChargeEffect = 2 };

    void ShowChildrenStatus(bool val) override;
    void ChangeNameColorByProperty() override;
    void UpdateShield(int shield) override;
    // `hp`, `maxHp` and `quality` are not used: the bar reads the owner's properties.
    void InitHUD(Ref<SceneTransform> owner, std::string name, int hp, int maxHp, HUDManager::HUDType type) override;
    void InitHUD(Ref<SceneTransform> owner, std::string name, int quality, HUDManager::HUDType type) override;
    using HUD::InitHUD;
    void Release() override;
    // The argument is not used: the fill is the owner's "Hp" over its HP total.
    void UpdateHp(int hpRatio) override;
    void UpdateHudName(Ref<SceneTransform> owner, std::string name) override;
    void ChangeProperty(int val) override;
    // Off keeps the bar hidden through every later visibility pass until it is turned on again.
    void SetBloodBarVisible(bool val) override;

    void ReBuildName();
    // Redraws the name line; the text itself changes at the next UpdateTextColor.
    void SetName();
    std::string SetNamePrefix(std::string nameStr);
    std::string SetCarrierName();
    // Whether the owner is a carrier being ridden; rebuilds the name line.
    void CarrierName(bool status);
    void UpdateIconIndicate();
    void UpdateTextColor();
    void PrivateSetBloodStatus(bool on);
    void SetShield(int shield);
    // The friend-or-foe look forced from the owner's team and the scene; off does nothing.
    virtual void SetHpAndNameTextColorByForce(bool on);
    void ShowSpeakUI(bool show, std::string content);
    void SetWarUnitVisible(bool on);
    void SetWarUnitPosition();
    void SetWarUnitSortOrder();
    bool GetSealStatus();
    void SetSealImageStatus();
    void SetSeal();
    void SetSealRate(int64_t seal, int64_t maxSeal);
    void SetSealEffect();
    bool GetChargeStatus();
    void SetChargeImageStatus();
    void SetCharge();
    void SetChargeRate(int64_t charge, int64_t maxCharge);
    void SetChargeEffect();
    void SetWorldEffect(Ref<SceneObject> effect, bool status, int kind);
    void LoadEffectComplete(const Any& asset, const Any& userData);
    void OnClickSealHandler(Ref<SceneObject> element);
    void OnClickChargeHandler(Ref<SceneObject> element);

    PROPERTY bool ForceHide() const { return mForceHide; }
    PROPERTY bool CarrierStatus() const { return mCarrierStatus; }
    PROPERTY Ref<SceneObject> SealEffect() const { return mSealEffect; }
    PROPERTY Ref<SceneObject> ChargeEffect() const { return mChargeEffect; }

protected:
    void OnCreated() override;
    Ref<TextLabel> NameLine() const override { return mTextMesh; }
    List<Ref<SceneObject>> ReadableBars() const override { return {mHpBgRect ? mHpBgRect->Object() : nullptr}; }
    Ref<SceneObject> SpeechBubble() const override;
    void OnDestroyed() override;
    void OnLateFrame() override;

    // Hostile: the local player may attack the owner and is not on its team.
    bool IsHostile() const;
    // Whether the name line shows the owner as friendly.
    virtual bool IsFriendly() const { return !IsHostile(); }
    virtual std::string_view BarSprite(bool friendly) const;
    // Run by the visibility step after the emoji holder, before the name text refresh.
    virtual void AfterVisibility(bool /*val*/) {}
    // The name line of an owner that is not treated as friendly: its "NameColor", or red or yellow by its
    // aggressiveness; sets the bar's visibility as a side effect.
    std::string ForeignLine(const std::string& base);
    void SetHpSprite(std::string_view sprite);
    float HpFill() const;

    Ref<Image> mHp;
    Ref<GUISpriteName> mHpSpriteName;
    Ref<TextLabel> mTextMesh;
    Ref<RectTransform> mHpBgRect;
    Ref<Image> mShield1;
    Ref<Image> mShield2;
    Ref<Image> mSpeakImage;
    Ref<InlineText> mSpeakContent;
    Shared<NpcItem> npcItem;
    Ref<Image> mHardMosterIcon;
    Ref<GUISpriteName> mSpiteName;
    Ref<RectTransform> mWarUnit;
    Ref<RectTransform> mSealUnit;
    Ref<Canvas> mWarCanvas;
    Ref<Image> mSealImage;
    Ref<Image> mSealRateImage;
    Ref<RectTransform> mChargeUnit;
    Ref<Image> mChargeImage;
    Ref<Image> mChargeRateImage;
    bool mForceHide = false;
    bool mCarrierStatus = false;
    Ref<SceneObject> mSealEffect;
    Ref<SceneObject> mChargeEffect;
    std::string mWorldEffectName{kWorldEffectName};

private:
    // A load of the world-war effect is on its way, per kind; a completion from before the last release is dropped.
    bool mEffectPending[3] = {};
    int mServing = 0;
};

}  // namespace kage
