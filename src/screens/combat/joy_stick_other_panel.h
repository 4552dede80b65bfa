// The overlay above the combat screen's controls: enemy skill warnings (a small name image, a big banner), the
// warning line, the bar of the player's progress buff and the hit-combo counter. Opened on demand by the combat
// screen, which hands it the event that made it; it listens for itself from its first frame on, so that the event
// that created it inside a dispatch does not reach it twice.
#pragma once

#include <cstdint>
#include <string>

#include "base/any.h"
#include "base/math.h"
#include "engine/core/routine.h"
#include "ui/view/i_view.h"

namespace kage {

class CustomImageNumber;
class GUIImageLoader;
class GUITweenColor;

class JoyStickOtherPanel : public IView {
public:
    void OnPreView() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnEnemySmallSkill(const Any& argument);
    // A list: the skill id, then the text that fills "{0}" (may be empty).
    void OnEnemyDBM(const Any& argument);
    void OnServerDBM(const Any& argument);
    void OnEnemyBigSkill(const Any& argument);
    void OnHideControl(const Any& argument);
    void OnSwitchScene(const Any& argument);
    void OnShiZhuangPanelOpenFlag(const Any& argument);
    void AddCombo(const Any& argument);
    void OnShowCombo(const Any& argument);
    void ShowCombo();
    void UpdateCombo();
    // Ends the count: hidden, back to 0.
    void OnTimerCallBack();
    // Lays out the warning line with that text and hides it after `seconds` of game time.
    void ShowDBM(std::string text, float seconds);
    Routine HideDBM(float seconds);

    Ref<GUIImageLoader> mSmallSkill;
    Ref<GUIImageLoader> mBigSkill1;
    Ref<GUIImageLoader> mBigSkill2;
    Ref<SceneTransform> mDBM;
    Ref<RectTransform> mBuffProgress;
    Ref<GUIImageLoader> mBuffProgressIcon;
    // The progress buff whose icon is loaded; -1 for none.
    int64_t mProgressBuffId = -1;
    bool mComboVisable = false;
    int mComboNum = 0;
    // Game seconds at which the count ends; 0 for none.
    double mComboEndTime = 0;
    Vector3 mCombocharPos{};
    Ref<SceneObject> mComboIma;
    Ref<RectTransform> mComboImgIma;
    Ref<CustomImageNumber> mComboNumCus;
    float mScale = 1;
    Ref<SceneTransform> mImageNumTrans;
    Vector3 mVec{1, 1, 1};
    Vector2 mOrigPos{};
    Ref<RectTransform> mRT;
    bool mLoad1Complete = false;
    bool mLoad2Complete = false;

private:
    void RegisterEvents(bool add);
    void ShowProgressBuff();
    void TickCombo();
    void BigSkillLoaded();
    Routine FadeSmallSkill(uint32_t use);
    Routine HideBigSkill(uint32_t use);

    bool mPrepared = false;
    bool mRegistered = false;
    // Each warning widget hides on the routine of its newest warning only.
    uint32_t mSmallUse = 0;
    uint32_t mBigUse = 0;
    uint32_t mLineUse = 0;
    // The big warning's last pictures, so that a repeat, which the loaders do not report, shows at once.
    std::string mBigPath1, mBigPath2;
};

}  // namespace kage
