// The helpers that compiled code and scripts call by the same names. They lie in files by topic, game_tools_*.cpp.
// Main thread only, but for those that only read their arguments or the wall clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/any.h"
#include "base/delegate.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "common/game_define.h"
#include "common/joined_text.h"
#include "engine/core/scene_object.h"

namespace kage {

class CelShadingLight;
class DropDown;
class Graphic;
class IUnitObject;
class ScrollView;
class TextLabel;
class VideoPlayer;
struct VideoClip;
struct XmlElement;

using VoidDelegate = Action;
using IntDelegate = Delegate<void(int)>;
using ShakeDeviceDelegate = Action;
using DecCapitalCallback = Delegate<void(bool enough, GameDefine::CapitalType type)>;

class GameTools {
public:
    GameTools() = delete;

    // ---- Hit shapes. Their edges are inside, and a negative size holds nothing.

    static bool InCircle(Vector2 circleCenter, float radius, Vector2 point);
    static bool InRing(Vector2 enter, float radius1, float radius2, Vector2 point);
    static bool InBall(Vector3 center, float radius, Vector3 point);
    // The corners go round the quadrilateral, either way.
    static bool InRect(Vector2 p, Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4);
    // `degree` is the full opening. The 2D form lifts the apex to the target's height.
    static bool InSector(Vector3 pos, Vector3 forward, float radius, float degree, Ref<SceneTransform> otherT);
    static bool InSector2D(Vector3 pos, Vector3 forward, float radius, float degree, Ref<SceneTransform> otherT);

    // ---- Directions, curves and coordinates

    // Positive when `p` lies to the left of the line from `p1` to `p2`.
    static float GetCross(Vector2 p1, Vector2 p2, Vector2 p);
    // Despite the name, whether `point`, at the vector's own height, lies behind it.
    static bool PointOnVectorLeft(Vector3 srcVector, Vector3 point);
    static Vector3 RotateRound(Vector3 vec, Vector3 axis, float angle);
    static float Distance2D(Vector3 p1, Vector3 p2) { return Vector2::Distance(p1.XZ(), p2.XZ()); }
    // Not normalised.
    static Quaternion GetRotationY(Quaternion q) { return {0, q.y, 0, q.w}; }
    static Vector3 GetPosXZ(Vector3 vec) { return {vec.x, 0, vec.z}; }
    static float Rad2Deg(float rad) { return rad / Math::kDegToRad; }
    static float Deg2Rad(float angle) { return angle * Math::kDegToRad; }
    // Despite the name, the quadratic curve; `t` is not clamped.
    static Vector3 CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2);

    static Vector3 GetRandomVector3(float offset);
    static Vector3 GetRandomVector3Locky(float offset);
    static Vector3 GetRoundPositionXZ(Vector3 vec, float r) { return vec + GetRandomVector3Locky(r); }
    // `step` + 1 points, the inner ones scattered; none for equal ends. Every call refills the same list.
    static Shared<List<Vector3>> GetRandomPathBetween2Points(Vector3 start, Vector3 end, int step, float offset);
    static Shared<List<Vector3>> GetRandomLockYPathBetween2Points(Vector3 start, Vector3 end, int step, float offset);

    // How far `other` lies above the horizon of `unit`, in degrees; 0 if they coincide.
    static float GetASinAngleY(Ref<IUnitObject> unit, Ref<IUnitObject> other);
    // Of the ground below height 100; 0 where there is none.
    static float GetHeight(float x, float z);
    static float GetHeight(Vector3 pos) { return GetHeight(pos.x, pos.z); }
    // The place on the panels' extension canvas that shows the point. These four give zero without their camera.
    static Vector2 World3D2Screen2D(Vector3 pos);
    static Vector2 World3D2Screen2D(Ref<SceneObject> go);
    static Vector3 Screen2D2World3D(Vector2 pos);
    // As the second camera sees it.
    static Vector3 GetMouseWorldPosition();

    // ---- Numbers and money

    // Does nothing: short texts cost no allocation, so there is no cache of them to fill.
    static void Init() {}
    template <class... Parts>
    static std::string StringBuilder(const Parts&... parts) {
        return JoinedText(parts...);
    }
    static std::string StringBuilder(const List<Any>& parts) { return JoinedText(parts); }
    static std::string Int2String(int value) { return std::to_string(value); }
    // As FormatMoney(value, false, -1) writes it, but with no allocation: a count's digits are written anew in frames.
    static std::string IntMoney2String(int value);

    // False: plain digits and a unit of ten thousand. True: grouped digits and a unit of one thousand.
    static inline bool sbNeedK = false;
    // The composite format for `bitCount` decimals, or for as many as there are if that is negative.
    static std::string FormatFractBit(int bitCount, std::string_view connectStr = "");
    // With `showUnit`, a unit or more is shown as the count of whole units.
    static std::string FormatMoney(const Any& value, bool showUnit, int bitCount);
    // The same, but the count keeps its decimals unless it is whole.
    static std::string SmartFormatNum(float value, bool showUnit, int bitCount);
    // To `nValue` decimals, halves to the even neighbour.
    static float GetDecimal(float fValue, int nValue);
    static std::string Vector3StringF2(Vector3 v);

    // What is no number of that type is 0.
    static int IntParse(std::string_view text);
    static int16_t ShortParse(std::string_view text);
    static int64_t LongParse(std::string_view text);
    static float FloatParse(std::string_view text);
    static double DoubleParse(std::string_view text);
    static double ParseDouble(const Any& value);
    // Always empty.
    static std::string StringParse(const Any& /*value*/) { return {}; }
    // The last `length` digits, or all of them for 0.
    static float Long2Float(int64_t f, int length);

    NO_SCRIPT static std::string XmlGetString(const XmlElement& element, std::string_view attriName);
    NO_SCRIPT static int XmlGetInt(const XmlElement& element, std::string_view attriName);
    NO_SCRIPT static int16_t XmlGetShort(const XmlElement& element, std::string_view attriName);
    NO_SCRIPT static int64_t XmlGetLong(const XmlElement& element, std::string_view attriName);
    NO_SCRIPT static float XmlGetFloat(const XmlElement& element, std::string_view attriName);
    NO_SCRIPT static double XmlGetDouble(const XmlElement& element, std::string_view attriName);

    static int LuaAnd(int a, int b) { return a & b; }
    static int LuaOr(int a, int b) { return a | b; }
    static int CalculateAAndB(int numA, int numB) { return numA & numB; }

    // ---- Clocks and durations

    static std::string GetCurrentTime();
    // The stamp of the log, on the 12-hour clock.
    static std::string GetTime();
    static std::string GetTimeDaty();
    static std::string GetHouseTime();
    static float GetRealTimeSceneStartup();
    // Of the server's date; 0 is Sunday.
    static int GetNowDayOfWeek();

    // Since 1970 began on the local clock, which the web services expect; `time` is in ticks of 100 ns.
    static double GetTotalSeconds();
    static double GetTotalSeconds(int64_t time);
    static double GetTotalMilliseconds();
    static double GetTotalMilliseconds(int64_t time);
    // The count of whole periods of `second` seconds since then.
    static double GetTimestamp(int second);

    // `time` is in milliseconds since 1970 UTC, and is shown in the device's zone.
    static std::string GetTime(int64_t time);
    static int GetHour(int64_t time);
    static int GetDay(int64_t time);
    static std::string GetDate(int64_t time);
    static std::string GetDateText(int64_t time);

    // `time` is in seconds. The first two name their units and leave out the zero parts.
    static std::string GetTimeFormatHMS(int64_t time);
    static std::string GetTimeFormatHM(int64_t time);
    // "125:03", and only "03".
    static std::string GetTimeFormalFull(int64_t time);
    static std::string GetTimeFormal(int64_t time);

    // ---- Checks of typed text. A character is a UTF-16 unit, and weighs 2 unless it is ASCII.

    static bool PhoneNumIsMatch(std::string_view str);
    static bool CheckMailValidly(std::string_view eMail);
    static bool CheckID(std::string_view id);
    // 0 empty, 1 malformed, 2 an impossible birth date, 3 adult, 4 under 18 on the server's date.
    static int CheckIdCardNo(std::string_view id);
    static bool CheckChinaName(std::string_view name);
    static bool CheckAccountLength(std::string_view text);
    static bool CheckPasswordCharacter(int addedChar);
    static bool CheckOverLimitCharCount(std::string_view text, int count);
    // True when the character must be refused.
    static bool CheckInputCharCount(std::string_view text, int addedChar, int count);
    // The character, or 0 for an emoji.
    static int MyOnValidateInput(std::string_view text, int charIndex, int addedChar);
    static bool BEmoji(std::string_view s, const List<std::string>& patterns);
    static int GetStringBtyLength(std::string_view cont) { return static_cast<int>(cont.size()); }
    // The visible characters of a text that is all Thai.
    static int GetTaiyuCharNum(std::string_view text);

    // ---- Text formatting

    // "#5" becomes "[#emoji_05_01]", and back.
    static std::string EmojiFormat(std::string_view intputTex);
    static std::string FormatToEmoji(std::string_view intputTex);
    // Applies `customParam`, then puts the local player's property in the place of each "@Name". Empty with no player.
    static std::string FormatFormula(std::string_view formula,
                                     Shared<Map<std::string, std::string>> customParam = nullptr);
    // `str` is the id of a composite format, and `parm` its arguments with commas between.
    static std::string FormatLua(std::string_view str, std::string_view parm);
    static std::string FormatLuaToSys(std::string_view str, const List<Any>& args);
    static std::string FormatTextFromHost(std::string_view text, const List<Any>& args);
    static std::string GameHelpFormat(std::string_view text);
    // Turns the light colours of the item qualities into the normal ones.
    static std::string RepiceColor(std::string_view str);
    static std::string ClearMailLinkFormat(std::string_view text);
    // Makes its spaces unbreakable.
    static std::string SetMyText(std::string_view mytext);
    static std::string MailJson(std::string_view strResult);
    // Puts `replace` in the place of the characters `startIndex` to `endIndex`, counted from 1, if the text has them.
    static std::string GetNewString(std::string_view source, std::string_view find, std::string_view replace,
                                    int startIndex, int endIndex);

    // ---- The round trip to the server, in milliseconds

    static void SetPing(int p);
    // 3 good, 2 medium, 1 bad.
    static int GetPing();
    static int GetPingTimeMS();
    static std::string GetPingTime() { return Int2String(GetPingTimeMS()); }
    // Of the last ten.
    static int GetMeanValuePingTimeMS();

    // ---- The device and the application

    // Hears of each frame in which the acceleration rises sharply along an axis.
    static inline ShakeDeviceDelegate mShakeDeviceDelegate;
    static void RegisterShakeDevice(ShakeDeviceDelegate callback) { mShakeDeviceDelegate = std::move(callback); }
    static void UnregisterShakeDevice() { mShakeDeviceDelegate = nullptr; }
    static void UpdateShake();
    // The device's attitude, in the scene's axes.
    static Quaternion GetGyroscopeRotation();
    static void Vibrate();

    static int GetScreenHight();
    static int GetScreenWidth();
    // How much taller than the design size the screen is, for its width.
    static float GetScreenRate();
    static float GetScreenExpandLength(int recthight, bool adapt, float upvalue);

    // At the end of the frame these write a PNG into the data folder, named after the time or as given.
    static void CaptureScreen();
    static void GameToolShareCaptureScreen(std::string_view mypaht);
    // Names are those of packaged films, without ".mp4". The second only gives the path.
    static void PlayMovie(std::string_view movieName);
    static std::string PlayerCGByXCode(std::string_view movieName);
    static Shared<VideoClip> GetVideoClip(const Any& o);
    static void VideoPlayerAddListen(Ref<VideoPlayer> player, Delegate<void(Ref<VideoPlayer>)> cb);

    PROPERTY static float TimeScale();
    static void SetTimeScale(float scale);
    // Hands freed memory back to the system.
    static void GameGC();
    static void Quit();
    static void OpenURL(std::string_view url);
    // Tears the session down and starts again from the restart scene.
    static void ReStart();
    // Gives the engine the level of the stored game quality.
    static void SetQuality();
    static bool MemoryWarning();
    // The major version at the end of the operating system's name, or 0.
    static float GetIPhoneVersion();
    static bool IOSGameObjShowState() { return false; }
    // Does nothing; scripts still call it.
    static void NotifyCharge(GameDefine::CapitalType /*type*/) {}

    // ---- The scene and the local player

    static bool IsBigWorldScene();
    static bool SceneIsBigWorld(int sceneId);
    // Whether both belong to one main scene.
    static bool IsSameScene(int sceneId, int otherSceneId);
    // Read once; 0 while the constant is missing.
    static int DiffCopyOpenLevel();

    static bool CheckRoleObjectValidate();
    static bool CheckRoleDataValidate();
    static bool IsRoleCaptain();
    static std::string GetPlayerModel(int job, int sex);
    static std::string GetPlayerHeadIcon(int job, int sex);
    // Whether the feature is open. A level that is too low always shows a tip.
    static bool GetLockState(int lockId, bool isTip = false);
    // Answers before it returns.
    static void CanDecCapital(int64_t value, GameDefine::CapitalType type, DecCapitalCallback cb);

    // ---- Scene objects. Nothing happens to a missing one, nor to one that a script kept past its destruction.

    static void SafeDestroy(NULL_IF_DESTROYED Ref<SceneObject> go);
    static void SafeDestroy(NULL_IF_DESTROYED Ref<Component> component);
    static void SetActiveBetter(NULL_IF_DESTROYED Ref<SceneObject> go, bool status);
    // Shows or hides by scale, so that its components keep running. An inactive object is only activated.
    static void SafeActive(NULL_IF_DESTROYED Ref<SceneObject> go, bool active);
    static bool SelfSafeActive(NULL_IF_DESTROYED Ref<SceneObject> go);
    // Shows or hides by moving it off the screen.
    static void SafeActiveByPos(NULL_IF_DESTROYED Ref<SceneObject> go, bool active);
    static bool IsNull(NULL_IF_DESTROYED const Any& o) { return o.IsNull(); }
    static bool IsNullSceneObject(NULL_IF_DESTROYED Ref<SceneObject> go) { return !go; }
    static bool IsNullSceneObject(NULL_IF_DESTROYED Ref<Component> unit) { return !unit; }
    static void ResetTransform(NULL_IF_DESTROYED Ref<SceneTransform> tForm);

    // The whole tree, but for the objects named "AirWall".
    static void SetLayer(Ref<SceneTransform> t, int layer);
    // The object and its active descendants.
    static void SetTransformLayer(Ref<SceneObject> go, std::string_view name);
    static void SetTransformLayer(Ref<SceneTransform> t, std::string_view name);
    // Moves the effects of a panel to the layer "UI", or to "InVisible".
    static void HideAllUIEffect(Ref<SceneTransform> trans, bool show);
    static void SetRendererOrder(Ref<SceneObject> go, int sortIndex);
    static void SetSortingLayerOrder(Ref<SceneObject> go, int sortIndex);
    // Keeps the last three digits of each order.
    static void SetRendererOrderByParent(Ref<SceneObject> go, int sortIndex);

    // ---- Effects

    // Rewinds the components of the object itself, for a replay from the pool.
    static void ResetEffectPlayback(Ref<SceneObject> effect, bool bResetParent);
    // The same, under the name that the effect players use.
    static void ResetAuthoredEffect(Ref<SceneObject> effect, bool bResetParent) {
        ResetEffectPlayback(effect, bResetParent);
    }
    // Replays the whole tree.
    static void ResumeEffect(Ref<SceneTransform> t);
    static void ResumeTrailRenderer(Ref<SceneTransform> t);
    static void StopSpriteSheetAnimation(Ref<SceneObject> ncObject, int stopIndex);
    static void PlaySpriteSheetAnimation(Ref<SceneObject> ncObject);
    static void AddFlyToRole(Ref<SceneObject> go);
    static void OpenOrCloseRain(bool open);
    static void RegisterActiveLight(Ref<CelShadingLight> light);

    // ---- Panels and widgets

    // With `disabledClick` given it also switches the button's toggle, and if that is true its listener too.
    static void SetButtonGray(Ref<Graphic> component, bool flag, std::optional<bool> disabledClick = std::nullopt);
    static void WrapText(Ref<TextLabel> text);
    // Creates the panel, or brings it back into view.
    static void OpenView(std::string_view uiname, bool flag = false);
    static void AddPanelHideTweenComp(Ref<SceneObject> obj);
    static void ScrollonValueChangedAddListen(Ref<ScrollView> scroll, VoidDelegate cb);
    static void ScrollonValueChangedRemoveListener(Ref<ScrollView> scroll, const VoidDelegate& cb);
    static void DropDownOnValueChangedAddListen(Ref<DropDown> dropdown, IntDelegate cb);
};

}  // namespace kage
