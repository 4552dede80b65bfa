// What the player plate's topic files share: its parts by path, the units and scene it asks about, and its sprites.
#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "net/model/game_scene_obj.h"
#include "net/model/stat_value.h"
#include "scene/scene_mode.h"
#include "ui/hud/hud_manager.h"

namespace kage {

class IUnitObject;
class RoleObject;

namespace hud_role {

using H = HUDManager;

// Opening tags of the name by relation; each closes with kClose.
inline constexpr std::string_view kRoleColor = "<color=#4dd2ff><size=20>";
inline constexpr std::string_view kEnemyColor = "<color=#ff444c><size=20>";
inline constexpr std::string_view kTeamColor = "<color=#4bfa6c><size=20>";
inline constexpr std::string_view kPlayerColor = "<color=#90e3e8><size=20>";
inline constexpr std::string_view kOrangeColor = "<color=#F0A31A><size=20>";
inline constexpr std::string_view kRedColor = "<color=#FF0000><size=20>";
inline constexpr std::string_view kFightBackColor = "<color=#929292><size=20>";
inline constexpr std::string_view kClose = "</size></color>";

// The HP fills: the local player's, and others' by relation.
inline constexpr std::string_view kOwnBar = "xuetiao_zhu";
inline constexpr std::string_view kEnemyBar = "xuetiao_zhu01";
inline constexpr std::string_view kFriendBar = "xuetiao_zhu02";
// The PK-mode badge.
inline constexpr std::string_view kSlaughterBadge = "moshi_shalu";
inline constexpr std::string_view kEvilBadge = "moshi_shane";

// The record whose rows are others who may be fought back, column 0 their role guid.
inline constexpr std::string_view kFightBackRecord = "fight_back_rec";
// The local player's personal enemies, column 1 their names.
inline constexpr std::string_view kEnemyRecord = "EnemyRecord";
inline constexpr int kEnemyNameColumn = 1;
// The view over whose sorting order the revive overlay must draw.
inline constexpr std::string_view kJoyStickPanel = "JoyStickPanel";
// The squad type of healers in the faction battle.
inline constexpr int kHealerSquad = 2;

template <class T>
Ref<T> Part(Ref<SceneTransform> root, std::string_view path) {
    const Ref<SceneTransform> found = root ? root->Find(path) : nullptr;
    return found ? found->Object()->GetComponent<T>() : nullptr;
}

inline Ref<SceneObject> PartObject(Ref<SceneTransform> root, std::string_view path) {
    const Ref<SceneTransform> found = root ? root->Find(path) : nullptr;
    return found ? found->Object() : nullptr;
}

inline void Place(Ref<SceneObject> part, Vector2 at) {
    if (part) RectTransform::Of(part->Transform())->SetAnchoredPosition(at);
}

inline Vector2 AnchoredOf(Ref<SceneObject> part) {
    return part ? RectTransform::Of(part->Transform())->AnchoredPosition() : Vector2{};
}

// Marks that hide by their scale, so that their layout stays.
inline void ShowByScale(Ref<SceneObject> mark, bool shown) {
    if (mark) mark->Transform()->SetLocalScale(shown ? Vector3::One() : Vector3::Zero());
}

// A fill of `part` over `total`; no total fills nothing.
inline float Ratio(double part, double total) { return total > 0 ? static_cast<float>(part / total) : 0.f; }

// The HP total that the plate's bars fill against; with none they fill nothing (`Ratio`).
inline double TotalHp(const GameSceneObj& data) { return static_cast<double>(HpOf(data).total); }

SceneMode CurrentMode();
// The "ID" of the replicated scene, 0 without one.
int CurrentSceneId();
bool HasCurrentScene();
// The replicated scene's "PlayerFightState", 0 without a scene.
int ScenePlayerFightState();
// By the unit's class, which is certain before its model is ready.
bool IsOtherPlayer(Ref<IUnitObject> unit);
bool IsNpcUnit(Ref<IUnitObject> unit);
// The name tag for a PK colour display value; empty for a value that shows no name.
std::string_view DisplayColor(int display, std::string_view lowColor);
// Without the local player's server suffix when the two share it and something remains.
std::string StripOwnServer(std::string name, std::string_view localName);

}  // namespace hud_role
}  // namespace kage
