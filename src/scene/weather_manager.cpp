/*
 * Follows the server's messages on the time of day and the weather. A message sets a goal, and
 * OnUpdate moves the matching blend towards it frame by frame, unless the change is to show at
 * once. Both fades share Fade and the length mDuringTime, but each counts its own elapsed time.
 * The player's unlock is tested when messages arrive and again while a fade runs. Weather effects
 * go another way: they are named scene objects whose templates load asynchronously, are kept in a
 * static map, and can be withdrawn while they load.
 */
#include "scene/weather_manager.h"

#include "base/numbers.h"
#include "base/text.h"
#include "camera/box_rain.h"
#include "camera/snow_effect.h"
#include "common/client_event_define.h"
#include "config/core/game_data.h"
#include "config/world/un_lock_data.h"
#include "config/world/view_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game_tools/game_tools.h"
#include "net/model/custom_header.h"
#include "net/model/custom_system.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/game_command.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/day_night.h"
#include "scene/game_scene_manager.h"
#include "scene/internal/neighbours.h"
#include "scene/loading_manager.h"
#include "scene/scene_define.h"
#include "unit/player/role_object.h"
#include "unit/player/role_safe_callback_manager.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

constexpr int kWeatherUnlockId = 31;
constexpr int kChangeWeather = 0;
constexpr int kChangeEffect = 1;
constexpr int kCrossFade = 1;

// An effect "fog" becomes the object "fog_weather". Searching for that name is how the code tells
// whether the effect is shown.
std::string ObjectNameOf(const std::string& effect) { return effect + "_weather"; }

bool HasWeatherFeature() {
    const auto unlock = UnLockData::GetUnLockItemDataByUnLockId(kWeatherUnlockId);
    const Shared<GameObj> player = LocalPlayerData();
    // Without the unlock entry or the player's data the feature counts as locked, even in scenes
    // free of the level limit.
    if (!unlock || !player) return false;
    return WeatherData::IsNotLevelLimitScene(GameSceneManager::Instance()->SceneId) ||
           player->QueryPropInt("Level") >= unlock->level;
}

// A scene may fix its time of day. Elsewhere it is always day for a player who lacks the feature.
DayNightType Permitted(DayNightType wanted) {
    const auto scene = GameData::GetSceneInfo(GameSceneManager::Instance()->SceneId);
    // The scene's own setting wins over both the server and the unlock: a value of 2 gives night
    // even to a player below the level.
    if (scene && scene->dayOrNight >= 1) return static_cast<DayNightType>(scene->dayOrNight);
    return HasWeatherFeature() ? wanted : DayNightType_Day;
}

bool IsDayOrNight(DayNightType type) { return type == DayNightType_Day || type == DayNightType_Night; }

// Any type but night gives 0, so callers first make sure that the type is day or night.
float BlendOf(DayNightType type) { return type == DayNightType_Night ? 1 : 0; }

}  // namespace

void WeatherManager::Init() {
    eDayNightType = DayNightType_Day;
    CustomSystem::RegistCustomCallback(CustomHeader::SERVER_CUSTOMMSG_GAMETIME,
                                       {this, &WeatherManager::on_daynight_change});
    CustomSystem::RegistCustomCallback(CustomHeader::SERVER_CUSTOMMSG_WEATHER,
                                       {this, &WeatherManager::on_weather_change});
    RoleSafeCallbackManager::Instance()->BandProp("Level", {this, &WeatherManager::OnLevelChange}, false);
}

void WeatherManager::OnDestroyed() {
    CustomSystem::UnRegistCustomCallback(CustomHeader::SERVER_CUSTOMMSG_GAMETIME,
                                         {this, &WeatherManager::on_daynight_change});
    CustomSystem::UnRegistCustomCallback(CustomHeader::SERVER_CUSTOMMSG_WEATHER,
                                         {this, &WeatherManager::on_weather_change});
}

void WeatherManager::OnLevelChange(Shared<GameSceneObj>) {
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_GAMETIME, 0);
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_WEATHER, 0);
}

void WeatherManager::on_daynight_change(const VarList& args) {
    // Argument 2 is the kind of message, 3 the wanted time of day, and 4 tells a cross-fade from a
    // direct change.
    if (args.GetInt(2) != SC_GAME_TIME_MSG_DayNight) return;
    const auto target = static_cast<DayNightType>(args.GetInt(3));
    // Snow fades use this length too. It is 0 until the first such message, and Fade then counts
    // with one second.
    mDuringTime = FloatOr(GameData::GetGameData("DayNightDuringTime").value_or(""));
    if (args.GetInt(4) != kCrossFade) {
        const bool isNewPlayer = LoadingManager::Instance()->CurrentSceneName == SceneDefine::Scene_NewPlayer;
        // In the new player's scene a direct change asks for day, whatever the server sent.
        SetDayNight(isNewPlayer ? DayNightType_Day : target);
    } else if (HasWeatherFeature()) {
        // The blend is left to FadeDayNight. A timer of 0 starts it at the far end: from 0 on the
        // way to night, from 1 on the way to day.
        dayNightDuring = 0;
        eDayNightType = Permitted(target);
    }
}

void WeatherManager::SetDayNight(DayNightType type) {
    if (DayNight) {
        eDayNightType = Permitted(type);
        // For a type that is neither day nor night the blend stays as it is.
        if (IsDayOrNight(eDayNightType)) DayNight->blend = BlendOf(eDayNightType);
        // The sounds of the objects that have just appeared take up the player's settings.
        RaiseSoon(ClientEventDefine::MusicMuteChange, false);
    }
    // Raised even in a scene without a DayNight object, as listeners wait for the scene and not
    // for its light.
    RaiseSoon(ClientEventDefine::SceneLoaded, {});
}

// The parameters are taken by value because the routine outlives the call; a reference could
// dangle by the time the second has passed.
Routine WeatherManager::RaiseSoon(uint16_t event, Any argument) {
    co_await Seconds{1};
    RaiseEvent(event, argument);
}

void WeatherManager::on_weather_change(const VarList& args) {
    const int subMessage = args.GetInt(2);
    if (subMessage == kChangeWeather) ChangeWeather(args);
    if (subMessage == kChangeEffect) ChangeEffect(args);
}

void WeatherManager::ChangeWeather(const VarList& args) {
    // The message carries two weathers: argument 3 for players with the feature, argument 6 for
    // the others.
    const auto chosen = static_cast<WEATHER_TYPE>(args.GetInt(HasWeatherFeature() ? 3 : 6));
    const bool snowsAtOnce = args.GetInt(7) == 0;
    const Ref<BoxRain> rain = BoxRain::Instance();
    const Ref<SnowEffect> snow = SnowEffect::Instance();
    const bool cannotBeShown = (chosen == WEATHER_TYPE_RAIN && !rain) || (chosen == WEATHER_TYPE_SNOW && !snow);
    // Weather whose camera effect does not exist is recorded as none, so that FadeSnow does not
    // aim for it.
    WeatherType = cannotBeShown ? WEATHER_TYPE_NONE : chosen;
    // Restarted at each change, also when the snow has to go: from snow to rain, the snow's blend
    // falls from 1 to 0 over the fade length.
    snowDuring = 0;

    // Values outside the known weathers leave the rain as it was. None and snow switch it off,
    // though its object is still activated.
    if (rain && chosen >= WEATHER_TYPE_NONE && chosen <= WEATHER_TYPE_SNOW) {
        rain->SetRainEnabled(chosen == WEATHER_TYPE_RAIN);
        rain->Object()->SetActive(true);
    }
    // Puts the blend on its goal, so FadeSnow finds nothing left to fade.
    if (snow && chosen == WEATHER_TYPE_SNOW && snowsAtOnce) snow->blend = 1;
    const Ref<RoleObject> player = LocalPlayer();
    if (chosen != WEATHER_TYPE_NONE && player && player->mQteType != 0) GameTools::OpenOrCloseRain(false);
}

void WeatherManager::ChangeEffect(const VarList& args) {
    const auto request = MakeShared<WeatherEffectRequest>(WeatherEffectRequest{args.Text(4), args.Text(5)});
    if (args.GetInt(3) == 0) {
        // The effect may still be loading and have no object to destroy. Marking its requests
        // makes LoadEffectComplete keep the template without placing it.
        for (const Shared<WeatherEffectRequest>& loading : mLoadingEffects)
            loading->withdrawn |= loading->name == request->name;
        return DestoryEffect(ObjectNameOf(request->name));
    }
    // At most one object for each effect: a request for one that is already shown is ignored.
    if (!HasWeatherFeature() || SceneObject::Find(ObjectNameOf(request->name))) return;
    if (const Ref<SceneObject> original = mWeatherEffectDic.Get(request->name)) return Place(original, *request);
    // The list and the load callback share this request, so a withdrawal made through the list is
    // seen when the load completes.
    mLoadingEffects.Add(request);
    IResManager::Instance()->LoadAsset(ResourcesDefine::GetCommonEffectPath() + request->name,
                                       {this, &WeatherManager::LoadEffectComplete}, request, IResExtend::Prefab, true,
                                       true);
}

void WeatherManager::LoadEffectComplete(const Any& o, const Any& obj) {
    const auto request = obj.As<Shared<WeatherEffectRequest>>();
    // Taken off the list before the result is looked at, so failed loads do not stay there.
    mLoadingEffects.Remove(request);
    const auto original = o.As<Ref<SceneObject>>();
    if (!original) return;
    if (Ref<SceneObject>& known = mWeatherEffectDic[original->Name()]; !known) known = original;
    // The search is repeated because two requests for one effect can load at the same time; the
    // second finds the first one's object and places nothing.
    if (request && !request->withdrawn && !request->name.empty() && !SceneObject::Find(ObjectNameOf(request->name)))
        Place(original, *request);
}

void WeatherManager::Place(Ref<SceneObject> original, const WeatherEffectRequest& request) {
    const List<std::string> parts = Split(request.placement, ',');
    // "3,0,5,90" puts the effect at (3, 0, 5), turned by 90 degrees about the vertical axis. Text
    // without exactly four parts shows nothing.
    if (parts.Count() != 4) return;
    ShowWeatherEffect(original, {FloatOr(parts[0]), FloatOr(parts[1]), FloatOr(parts[2])},
                      Quaternion::Euler(0, FloatOr(parts[3]), 0), ObjectNameOf(request.name));
}

Ref<SceneObject> WeatherManager::ShowWeatherEffect(Ref<SceneObject> o, Vector3 pos, Quaternion rotate,
                                                   std::string name) {
    const Ref<SceneObject> effect = SceneObject::Instantiate(o, pos, rotate);
    effect->SetName(std::move(name));
    return effect;
}

void WeatherManager::DestoryEffect(std::string_view effect) {
    const Ref<SceneObject> object = SceneObject::Find(effect);
    if (!object) return;
    // Inactive, it does not pass for the effect if that is shown again within this frame.
    object->SetActive(false);
    SceneObject::Destroy(object);
}

void WeatherManager::OnUpdate() {
    // Without a player the fades stand still, and their timers do not advance either.
    if (!LocalPlayer()) return;
    FadeDayNight();
    FadeSnow();
}

void WeatherManager::FadeDayNight() {
    if (!DayNight) return;
    // The frames' seconds, summed in floats, can bring a fade to within a rounding of its end and no further: there it
    // ends on the end itself, which is what anything waiting for full night or day compares against.
    if (IsDayOrNight(eDayNightType) && Math::Approximately(DayNight->blend, BlendOf(eDayNightType))) {
        DayNight->blend = BlendOf(eDayNightType);
        return;
    }
    // Tested in each frame of a fade, since the scene or the player's level may have changed since
    // the message: a goal of night turns to day once it is no longer permitted.
    eDayNightType = Permitted(eDayNightType);
    const float blend = Fade(dayNightDuring, eDayNightType == DayNightType_Night);
    if (IsDayOrNight(eDayNightType)) DayNight->blend = blend;
}

void WeatherManager::FadeSnow() {
    const Ref<SnowEffect> snow = SnowEffect::Instance();
    if (!snow) return;
    if (const float end = WeatherType == WEATHER_TYPE_SNOW ? 1 : 0; Math::Approximately(snow->blend, end)) {
        snow->blend = end;
        return;
    }
    // If the feature is not available, the goal becomes no snow and the blend falls.
    if (!HasWeatherFeature()) WeatherType = WEATHER_TYPE_NONE;
    snow->blend = Fade(snowDuring, WeatherType == WEATHER_TYPE_SNOW);
}

float WeatherManager::Fade(float& elapsed, bool rising) const {
    elapsed += Time::Delta();
    // With a length of 4 seconds and 1 second passed the share is 0.25, which gives 0.25 when
    // rising and 0.75 when falling. The clamp holds the blend on its end after that.
    const float share = Math::Clamp01(elapsed / (mDuringTime > 0 ? mDuringTime : 1));
    return rising ? share : 1 - share;
}

}  // namespace kage
