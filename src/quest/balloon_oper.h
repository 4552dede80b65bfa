// A target of the throwing-star practice: its normal, hard and marked looks, its hit effects, and the tap that the
// practice panel's script hears as an event with the target's index.
#pragma once

#include "engine/core/component.h"

namespace kage {

class BalloonMain;
class GUIImageLoader;
class TextLabel;

class BalloonOper : public Component {
public:
    // A new picture, the broken look and the marker hidden, and the hit state cleared.
    void ResetTarget();
    void UpdateData(int idx, int num, bool get);
    void SetHitStatus(bool status);
    // Back to the normal look: the broken look hidden, the normal one and the star shown unless the balloon is hard.
    void ChangeStatue();

    PROPERTY int index() const { return mIndex; }
    void Setindex(int value) { mIndex = value; }
    PROPERTY int score() const { return mScore; }
    void Setscore(int value) { mScore = value; }

    Ref<SceneTransform> m_Break;
    Ref<SceneTransform> m_Normal;
    Ref<SceneTransform> m_Shuriken;
    Ref<GUIImageLoader> m_ImageLoader;
    Ref<SceneTransform> m_NormalEffect;
    Ref<SceneTransform> m_HardEffect;
    bool m_bHard = false;
    Ref<BalloonMain> m_GameMain;
    Ref<TextLabel> m_AddNum;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnNormalClick(Ref<SceneObject> element);
    void OnEffectLoaded(const Any& asset, const Any& hard);
    // The scarecrow count, which is also the score that makes a target hard.
    static int Threshold();
    int SortIndex();

    int mIndex = 0;
    int mScore = 0;
    // One load at a time for each effect: a hit while it loads shows the effect that arrives.
    bool mLoading[2] = {false, false};
};

}  // namespace kage
