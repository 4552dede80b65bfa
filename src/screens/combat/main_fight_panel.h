// The combat screen's target frames in the top-left corner: another player's frame, an enemy's frame and a boss's
// frame (with the threat ball), at most one shown at a time, over a row of up to 12 buffs of the target with a tip.
// The view never closes itself; the lock and selection events, and the target's changes, show and fill the frames.
#pragma once

#include <array>
#include <cstdint>

#include "base/any.h"
#include "base/map.h"
#include "base/ref.h"
#include "net/transport/obj_id.h"
#include "ui/view/i_view.h"

namespace kage {

class GUIImageLoader;
class GUITweenFill;
class IUnitObject;
class Image;
class RectTransform;
class TextLabel;

class MainFightPanel : public IView {
public:
    static constexpr int kBuffSlots = 12;

    void OnPreView() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // ---- The lock and the selection; each takes a boxed id (main_fight_panel.cpp)
    void OnLockTarget(const Any& data);
    void OnSelectPlayer(const Any& data);
    void OnOtherPlayerDestroy(const Any& data);

    // ---- Filling the frames (main_fight_panel_frames.cpp)
    void OnOtherPlayerInfoChange(const Any& data);
    // Its payload is not read: the shown player is refreshed.
    void OnOtherPlayerPKInfoChange(const Any& data);
    void OnNpcHpChange(const Any& data);
    void SetShield(const Any& data);
    // A boxed float: the player's share of the locked boss's threat, 0 to 1, or -1 for none.
    void OnHateChange(const Any& data);
    void SetOtherPlayerInfo(ObjID id);
    void SetTargetInfo(ObjID id);
    void setLockedUnitName(Ref<IUnitObject> unit);
    void OnNpcWillChange();
    void OnPlayerWillChange();
    void OnClickOtherPlayerIma(Ref<SceneObject> element);

    // ---- Buffs and will locks (main_fight_panel_buffs.cpp)
    void OnEnemyBuffChange(const Any& data);
    void OnOtherPlayerBuffChange(const Any& data);
    void OnBuffWillLockAdd(const Any& data);
    void OnBuffWillLockDel(const Any& data);
    void OnPressBuff(Ref<SceneObject> element, bool pressed);

    Ref<Image> mOtherPlayerIma;
    Ref<Image> mOtherPlayerIconIma;
    Ref<TextLabel> mOtherPlayerNameTex;
    Ref<Image> mOtherPlayerHpFillIma;
    Ref<TextLabel> mOtherPlayerHpTextTex;
    Ref<Image> mOtherPlayerMpFillIma;
    Ref<TextLabel> mOtherPlayerMpTextTex;
    Ref<TextLabel> mOtherPlayerLevelTex;
    Ref<Image> mPlayerWillFillIma;
    Ref<Image> mOtherPlayerShield1FillIma;
    Ref<Image> mOtherPlayerShield2FillIma;
    Ref<RectTransform> mBuffDesc;
    Ref<Image> mEnemyBuffIma;
    Ref<SceneObject> mEnemyIma;
    Ref<SceneObject> mHudBossIma;
    Ref<TextLabel> mEnemyNameTex;
    Ref<Image> mEnemyHpFillIma;
    Ref<Image> mEnemyShield1FillIma;
    Ref<Image> mEnemyShield2FillIma;
    Ref<TextLabel> mEnemyHpTextTex;
    Ref<TextLabel> mEnemyLevelTex;
    Ref<Image> mEnemyWillFillIma;
    Ref<Image> mEnemyWillFillLockIma;
    Ref<TextLabel> mEnemyWillTextTex;
    Ref<Image> mEnemyIconIma;
    Ref<TextLabel> mHudBossNameTex;
    Ref<Image> mHudBossHpFillIma;
    Ref<Image> mHudBossShield1FillIma;
    Ref<Image> mHudBossShield2FillIma;
    Ref<TextLabel> mHudBossHpTextTex;
    Ref<TextLabel> mHudBossLevelTex;
    Ref<Image> mHudBossWillFillIma;
    Ref<Image> mHudBossWillFillLockIma;
    Ref<TextLabel> mHudBossWillTextTex;
    Ref<Image> mHudBossIconIma;
    Ref<Image> mBossHatebackma;
    Ref<Image> mBossHateballma;
    Ref<TextLabel> mBossHateTex;
    // By slot, 0 to 11: the icon's loader, the remaining-time sweep and the stack count.
    Map<int, Ref<GUIImageLoader>> mOtherBuffArr;
    Map<int, Ref<GUITweenFill>> mOtherBuffCDArr;
    Map<int, Ref<TextLabel>> mOtherBufflayerArr;
    // The unit the frames show, and the unit last found under it.
    ObjID mLockIdent;
    Ref<IUnitObject> mLockUnit;

    // The widgets that the enemy and boss frames both have, and the other player's where it has them.
    struct FrameWidgets {
        Ref<SceneObject> root;
        Ref<TextLabel> name, level, hpText, willText;
        Ref<Image> hpFill, shield1, shield2, willFill, willLock, icon;
    };
    FrameWidgets EnemyWidgets() const;
    FrameWidgets BossWidgets() const;
    FrameWidgets OtherPlayerWidgets() const;

private:
    using Handler = void (MainFightPanel::*)(const Any&);
    struct Listening {
        uint16_t event;
        Handler handler;
    };
    static const std::array<Listening, 12> kListening;

    // The boss's widgets when the lock target is a boss, the enemy's for any other lock target; none without one.
    const FrameWidgets* WidgetsByLockTarget(FrameWidgets& enemy, FrameWidgets& boss) const;
    void HideOtherPlayer();
    void HideAll();
    void HideBuffs();
    void FillBuffs(const Ref<IUnitObject>& unit);
};

}  // namespace kage
