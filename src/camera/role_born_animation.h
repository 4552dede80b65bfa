// The short glide of the camera into place behind the player on entering a big-world scene: from a start pose to an
// end pose, both held relative to the player's unit, eased by the first curve of "AnimCurve/AnimCurve".
#pragma once

#include <array>

#include "base/curve.h"
#include "base/math.h"
#include "base/ref.h"
#include "camera/camera_anim_base.h"

namespace kage {

class AnimCurvesContainer;
class SceneObject;

class RoleBornAnimation : public CameraAnimBase {
public:
    // The global setting of the two poses: start position and Euler angles, the motion time, end position and
    // Euler angles, 13 numbers in all, relative to the player's unit.
    static constexpr std::string_view kSetting = "ChangeSceneCamera";
    static constexpr std::string_view kCurvesPath = "AnimCurve/AnimCurve";

    // `data` is the camera manager, which is not read. Without the curve template, or a curve in it, the glide does
    // not play: Play then leaves it stopped.
    void InitAnimData(const Any& data) override;
    void Play() override;
    // Destroys the two pose objects and the curves, and hands the camera back to following.
    void Stop() override;
    void CheckAnimation() override {}
    // It has no time limit: after the curve's last key it holds the end pose until the player carries the end point
    // farther from the start than it was at the start.
    void Tick() override;

    Vector3 m_TargetLocation;
    Quaternion m_TargetRotation;
    float m_MontionTime = 5;
    // Seconds since Play.
    float m_CurrentTime = 0;
    Vector3 m_OriginalLocation;
    Quaternion m_OriginalRotation;
    // The parsed setting; missing values read 0.
    std::array<float, 13> m_PointList{};
    Ref<SceneObject> m_StartPoint;
    Ref<SceneObject> m_EndPoint;
    AnimationCurve m_EaseCurve;
    Ref<AnimCurvesContainer> m_AnimContainer;
    float m_OriginalLength = 0;
    float m_AddOffset = 0;

private:
    void LoadCurves();
    Ref<SceneObject> PlacePoint(Ref<SceneObject> point, std::string_view name, int first);

    bool mSettingRead = false;
    bool mHasCurve = false;
};

}  // namespace kage
