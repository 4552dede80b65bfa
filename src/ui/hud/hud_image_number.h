// A floating combat number or effect word: its digit images, laid left to right, and the animations that carry it
// off. It is pooled: a caller sets the animation kind and the content, then SetPosition starts it, and the first
// reader of Running after its last animation ends gives it back to the pool.
#pragma once

#include <cstdint>
#include <string>

#include "base/list.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/core/component.h"

namespace kage {

class CanvasGroup;
class GUISpriteName;
class HUDAnimBase;
class Image;
class RectTransform;

class HUDImageNumber : public Component {
public:
    enum class HUD_NUM_TYPE : int32_t {
        CRITICAL = 0,
        RECOVERY_CRITICAL = 1,
        PLAYER_HURT = 2,
        ENEMY_HURT = 3,
        RECOVERY = 4,
        PLAYER_MPHURT = 5,
        PLAYER_MPRECOVERY = 6,
    };

    enum class HUD_ANIMATION_TYPE : int32_t {
        CRITICAL = 0,
        RECOVERY_CRITICAL = 1,
        PLAYER_HURT = 2,
        ENEMY_HURT = 3,
        RECOVERY = 4,
        ENEMY_INFO = 5,
        PLAYER_INFO = 6,
    };

    struct ImageNumItem {
        Ref<RectTransform> rect;
        Ref<Image> image;
        Ref<GUISpriteName> sprite;
    };

    // The enemy-damage step, shared by every number: 5 at start, set back to 5 once below 0.
    static inline int m_MoveIndex = 5;

    void SetAnimationType(HUD_ANIMATION_TYPE type) { mAnimation = type; }
    PROPERTY HUD_ANIMATION_TYPE AnimationType() const { return mAnimation; }
    // `num` is 0 or more.
    void SetNumber(int64_t num, HUD_NUM_TYPE type);
    // The word image "m_" (local player) or "e_" (other unit) followed by the type.
    void SetTextImage(int typeIndex, bool isRole);
    void SetTextImage(std::string typeStr, bool isRole);
    // Starts the number over `pos` and joins the stacking group of its kind.
    void SetPosition(Ref<SceneTransform> pos);
    void Release();
    // False once released; the first call after the last animation has ended releases the number.
    bool Running();
    void OffsetMoveAnima(Vector3 offset);
    Vector2 WorldToSceenPos() const;
    Vector2 GetSize() const;
    Vector2 GetOffset() const;
    Ref<RectTransform> GetRect() const { return mRT; }
    Ref<CanvasGroup> CG() const { return mGroup; }
    PROPERTY bool SwitchTimer() const { return mSwitchTimer; }
    void SetSwitchTimer(bool value) { mSwitchTimer = value; }
    // Sets the number at `local` in the number root, as its animations place it, moved on by its step clear of the
    // panels.
    NO_SCRIPT void PlaceOnRoot(Vector2 local);
    // Where its animations last placed it, in the number root's units, before any step clear of the panels.
    NO_SCRIPT Vector2 PlacedOnRoot() const { return mPlaced; }
    // Stands `step` from where its animations place it, in the number root's units, and shows nothing while `cut`:
    // a number that would lie under a panel (HUDManager::KeepNumbersClear). The animations go on as they would.
    NO_SCRIPT void StepClear(Vector2 step, bool cut);
    NO_SCRIPT Vector2 PanelStep() const { return mPanelStep; }
    NO_SCRIPT bool Cut() const { return mCut; }
    // Placed and animating, and not yet given back: what Running tells, without giving a finished number back.
    NO_SCRIPT bool InUse() const { return running; }
    // Builds the animation list of the current kind and sets the screen offset.
    void SetAnimation();
    // Starts every animation of the list, in list order, so that a later start value stands over an earlier one.
    void Play();

    PROPERTY const std::string& Text() const { return mTempStr; }
    PROPERTY Vector3 ScreenOffset() const { return mScreenOffset; }
    PROPERTY Vector3 UserOffset() const { return mUserOffset; }
    PROPERTY int64_t Value() const { return mValue; }
    // The digit images of the current content, in order; kept images beyond them are hidden.
    PROPERTY int ShownImageCount() const { return mUsed; }
    PROPERTY int KeptImageCount() const { return mNumbers.Count(); }
    NO_SCRIPT const ImageNumItem& ImageAt(int index) const { return mNumbers[index]; }
    NO_SCRIPT const List<Shared<HUDAnimBase>>& Animations() const { return anims; }

private:
    void OnCreated() override;
    void OnFrame() override;

    // The index-th digit image, made from the template when the number has none there yet.
    const ImageNumItem* TakeImage(int index);
    void ShowImage(const ImageNumItem& item, const std::string& sprite);
    void HideImagesFrom(int index);
    // Places the shown digits side by side and sizes the number to them; false while a digit waits for its picture.
    bool LayOutImages();
    void AddAnim(Shared<HUDAnimBase> anim);
    Vector2 ProjectTarget() const;
    void PlaceAt(Vector2 screen);

    Ref<RectTransform> mRT;
    Ref<CanvasGroup> mGroup;
    std::string mTempStr;
    Ref<SceneTransform> targetPos;
    bool running = false;
    HUD_ANIMATION_TYPE mAnimation = HUD_ANIMATION_TYPE::ENEMY_HURT;
    // Released images stay here, hidden, and are reused in order by the next content.
    List<ImageNumItem> mNumbers;
    int mUsed = 0;
    bool mWaitingImages = false;
    List<Shared<HUDAnimBase>> anims;
    int64_t mValue = 0;
    bool mSwitchTimer = true;
    std::string mTimerID;
    Vector3 mScreenOffset;
    Vector3 mUserOffset;
    // Where the animations last placed the number, and the step on from there that keeps it clear of the panels.
    Vector2 mPlaced;
    Vector2 mPanelStep;
    bool mCut = false;
    std::string mSprite;
};

}  // namespace kage
