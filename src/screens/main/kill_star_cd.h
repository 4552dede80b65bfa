// A boss skill's cooldown on the kill-star panels: a star marker that climbs a track while the cooldown runs, and an
// image whose fill drains to empty under a whole-second countdown. The panels' scripts start and stop both.
#pragma once

#include <cstdint>

#include "base/ref.h"
#include "engine/canvas/canvas_component.h"

namespace kage {

class Image;
class SceneTransform;
class TextLabel;

// One boss skill's cooldown, as the scripts describe it.
struct KillStarBossSkillCD {
    int64_t BossID = 0;
    int64_t StartTime = 0;
    int64_t CDTime = 0;
};

class KillStarCD : public CanvasComponent {
public:
    // Of a cooldown of which `outTime` seconds have passed and `time` remain; heights are local.
    void SetSkillStarTime(float start, float end, float outTime, float time);
    void SetSkillImaCD(float outTime, float time);
    void Remove();

    // The countdown, if the template has one.
    SAVED Ref<TextLabel> mTex;

    Ref<SceneTransform> mTran;
    bool mIsKillStarCD = false;
    float skillStarHeightStart = 0;
    float skillStarHeight = 0;
    float skillStarCD = 0;
    float skillStarGoHeight = 0;
    Ref<Image> mIma;
    bool mIsStartImaCD = false;
    float mNeedImaTime = 0;
    float mCurrentRota = 0;
    float mIndexTime = 0;
    float mTextCurrentTime = 0;
    // Seconds since the countdown last changed.
    float index = 0;

private:
    void OnCreated() override;
    void OnFrame() override;
    void PlaceMarker(float height);
    void ShowSeconds();
};

}  // namespace kage
