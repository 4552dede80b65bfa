/*
 * Loads camera settings, dialogue cameras and weather effects, and looks up the first two by id.
 * The three tables treat repeated ids differently: camera settings let the later row win, dialogue
 * cameras reject the repeat, and weather effects are a plain list that keeps every row. The one
 * weather query doesn't use its table at all but reads a setting from GameData.
 */
#include "config/world/view_data.h"

#include "config/core/game_data.h"
#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<CameraParamData> kStaged;

void CameraParamData::Declare(Table& table) const {
    // The key comes straight from the "Id" column and isn't stored in CameraParams, so a row taken
    // out of the map can't tell which mode it belongs to. Columns that hold vectors need Vector2Of
    // or Vector3Of, matching the type of the field.
    table.File<CameraParams>("cameraparam")
        .Column(&CameraParams::Fov, "Fov")
        .Column(&CameraParams::Offset, "Offset", Vector3Of())
        .Column(&CameraParams::NearFarScale, "NearFarScale", Vector2Of())
        .Column(&CameraParams::LookDownAngle, "LookDownAngle")
        .Column(&CameraParams::UpDownAngle, "UpDownAngle", Vector2Of())
        .Column(&CameraParams::NearFarPanle, "NearFarPanle", Vector2Of())
        .Column(&CameraParams::DefDistance, "DefDistance")
        .Column(&CameraParams::TaskDistance, "TaskDistance")
        .Column(&CameraParams::FollowDistance, "FollowDistance")
        .Column(&CameraParams::AttackDistance, "AttackDistance")
        .Column(&CameraParams::ResetCameraRotateSpeed, "ResetCameraRotateSpeed")
        .Column(&CameraParams::BossZoomInSpeed, "BossZoomInSpeed")
        .Column(&CameraParams::IntoFightZoomInSpeed, "IntoFightZoomInSpeed")
        .Column(&CameraParams::FollowHeaderZoomInSpeed, "FollowHeaderZoomInSpeed")
        .Column(&CameraParams::TaskZoomInSpeed, "TaskZoomInSpeed")
        .Column(&CameraParams::IntoNormalZoomSpeed, "IntoNormalZoomSpeed")
        .Column(&CameraParams::SwitchCameraModeSpeed, "SwitchCameraModeSpeed")
        .Column(&CameraParams::CollisionMoveSpeed, "CollisionMoveSpeed")
        .Column(&CameraParams::SmartRotateSpeed, "SmartRotateSpeed")
        .Column(&CameraParams::ManuRotateSpeed, "ManuRotateSpeed")
        .Column(&CameraParams::AutoRotateSpeed, "AutoRotateSpeed")
        .Column(&CameraParams::MouseRotateAdd, "MouseRotateAdd", Vector2Of())
        .Column(&CameraParams::PointRotateAdd, "PointRotateAdd", Vector2Of())
        .Column(&CameraParams::RotatePixelLimit, "RotatePixelLimit")
        .Into(mCameraParamDic, "Id", OnRepeat::Replace);
}

// `mode` is matched against the file's "Id" column.
Shared<CameraParams> CameraParamData::GetCamera(int mode) { return mCameraParamDic.Get(mode); }

void DialogCameraData::Declare(Table& table) const {
    // With Reject, the order of rows never decides which camera an ID gets, unlike the Replace
    // used for camera settings.
    table.File<DialogCameraInfo>("dialog_camera")
        .Column(&DialogCameraInfo::ConfigID, "ID")
        .Column(&DialogCameraInfo::CameraField, "CameraField")
        .Into(mDialogCameraDic, &DialogCameraInfo::ConfigID, OnRepeat::Reject);
}

// The argument is compared with ConfigID, so an NPC is found by its config id.
Shared<DialogCameraInfo> DialogCameraData::GetInfoByID(int64_t npcID) { return mDialogCameraDic.Get(npcID); }

void WeatherData::Declare(Table& table) const {
    // RandomPos holds positions split by semicolons, each with its coordinates split by commas:
    // "1,0,5;2,0,6" gives (1, 0, 5) and (2, 0, 6). With no key, finding an effect by ID means
    // walking mWeatherEffectList.
    table.File<WeatherEffectItem>("weather_effect")
        .Column(&WeatherEffectItem::ID, "ID")
        .Column(&WeatherEffectItem::WeatherBefore, "WeatherBefore")
        .Column(&WeatherEffectItem::WeatherAfter, "WeatherAfter")
        .Column(&WeatherEffectItem::WeatherEffect, "WeatherEffect")
        .Column(&WeatherEffectItem::RandomPos, "RandomPos",
                ListOf<Vector3>(';', TupleOf(',', &Vector3::x, &Vector3::y, &Vector3::z)))
        .Column(&WeatherEffectItem::DayAndNight, "DayAndNight")
        .Into(mWeatherEffectList);
}

bool WeatherData::IsNotLevelLimitScene(int sceneId) {
    // ListOf builds a cell reader that is applied at once to the setting's text, so "101,205"
    // makes scene 205 true and 300 false. A missing setting isn't an error, as value_or still
    // hands the reader a text. The text is parsed again on each call, so code that asks often
    // should keep the answer.
    return ListOf<int>(',')(GameData::GetGameData("WeatherIsNotLevelLimitScene").value_or("")).Contains(sceneId);
}

}  // namespace kage
