// How the world is seen: the camera's modes, the dialogue camera and the weather's effects.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

// Angles are in degrees; NearFarPanle holds the clipping distances.
struct CameraParams {
    float Fov = 0;
    Vector3 Offset;
    Vector2 NearFarScale;
    float LookDownAngle = 0;
    Vector2 UpDownAngle;
    Vector2 NearFarPanle;
    float DefDistance = 0;
    float TaskDistance = 0;
    float FollowDistance = 0;
    float AttackDistance = 0;
    float ResetCameraRotateSpeed = 0;
    float BossZoomInSpeed = 0;
    float IntoFightZoomInSpeed = 0;
    float FollowHeaderZoomInSpeed = 0;
    float TaskZoomInSpeed = 0;
    float IntoNormalZoomSpeed = 0;
    float SwitchCameraModeSpeed = 0;
    float CollisionMoveSpeed = 0;
    float SmartRotateSpeed = 0;
    float ManuRotateSpeed = 0;
    float AutoRotateSpeed = 0;
    Vector2 MouseRotateAdd;
    Vector2 PointRotateAdd;
    float RotatePixelLimit = 0;
};

class CameraParamData : public IConfigData {
public:
    static Shared<CameraParams> GetCamera(int mode);

    static inline RowMap<int, CameraParams> mCameraParamDic;

private:
    void Declare(Table& table) const override;
};

struct DialogCameraInfo {
    int64_t ConfigID = 0;
    float CameraField = 0;
};

// No stage loads this table or the next; scripts do.
class DialogCameraData : public IConfigData {
public:
    static Shared<DialogCameraInfo> GetInfoByID(int64_t npcID);

    static inline RowMap<int64_t, DialogCameraInfo> mDialogCameraDic;

private:
    void Declare(Table& table) const override;
};

struct WeatherEffectItem {
    int ID = 0;
    int WeatherBefore = 0;
    int WeatherAfter = 0;
    std::string WeatherEffect;
    List<Vector3> RandomPos;
    int DayAndNight = 0;
};

class WeatherData : public IConfigData {
public:
    // Whether the scene has weather and night whatever the role's level. It needs no rows.
    static bool IsNotLevelLimitScene(int sceneId);

    static inline RowList<WeatherEffectItem> mWeatherEffectList;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
