// Keeps the time of day and the weather in step with the server, as far as the player has unlocked them.
#pragma once

#include <string>
#include <string_view>

#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/shared.h"
#include "common/interfaces/i_weather_manager.h"
#include "engine/core/manager.h"
#include "engine/core/routine.h"

namespace kage {

class DayNight;
class GameSceneObj;
class VarList;

enum DayNightType : int { DayNightType_None, DayNightType_Day, DayNightType_Night };
enum WEATHER_TYPE : int { WEATHER_TYPE_NONE, WEATHER_TYPE_RAIN, WEATHER_TYPE_SNOW };
enum MSG_GameTimeSubClientMsg : int { SC_GAME_TIME_MSG_SendGameTime = 1, SC_GAME_TIME_MSG_DayNight = 2 };

// An effect that is to be shown once its template has loaded.
struct WeatherEffectRequest {
    std::string name;
    // "x,y,z,yaw"
    std::string placement;
    bool withdrawn = false;
};

class WeatherManager : public Manager<WeatherManager>, public IWeatherManager {
public:
    using Interface = IWeatherManager;

    void Init() override;
    void OnUpdate();
    void on_daynight_change(const VarList& args);
    void on_weather_change(const VarList& args);
    // Asks the server for both again, since they may just have been unlocked.
    void OnLevelChange(Shared<GameSceneObj> obj = nullptr);

    Ref<SceneObject> ShowWeatherEffect(Ref<SceneObject> o, Vector3 pos, Quaternion rotate, std::string name);
    // `obj` is a WeatherEffectRequest.
    void LoadEffectComplete(const Any& o, const Any& obj);
    void DestoryEffect(std::string_view effect);

    // Of the current scene, if it has one.
    Ref<kage::DayNight> DayNight;
    // What the blend is moving towards.
    DayNightType eDayNightType = DayNightType_None;
    WEATHER_TYPE WeatherType = WEATHER_TYPE_NONE;

private:
    void OnDestroyed() override;
    void SetDayNight(DayNightType type);
    Routine RaiseSoon(uint16_t event, Any argument);
    void ChangeWeather(const VarList& args);
    void ChangeEffect(const VarList& args);
    void Place(Ref<SceneObject> original, const WeatherEffectRequest& request);
    void FadeDayNight();
    void FadeSnow();
    // Advances a fade by this frame, and gives the blend on its way up to 1 or down to 0.
    float Fade(float& elapsed, bool rising) const;

    static inline Map<std::string, Ref<SceneObject>> mWeatherEffectDic;
    List<Shared<WeatherEffectRequest>> mLoadingEffects;
    // Seconds: the length of a fade, and how much of each has passed.
    float mDuringTime = 0;
    float dayNightDuring = 0;
    float snowDuring = 0;
};

}  // namespace kage
