/*
 * Converts positions between the world, the screen and the UI canvas, and measures heights and
 * angles in the world. The camera is looked up anew on each call, so no state is kept here. Where
 * no camera is found, the conversions return zero, which looks the same as a real position at the
 * origin.
 */
#include "common/log_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game_tools/game_tools.h"
#include "ui/view/gui_manager.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

Vector3 ScreenToWorld(Ref<Camera> camera, Vector2 pixel) {
    return camera ? camera->ScreenToWorldPoint({pixel.x, pixel.y, 0}) : Vector3::Zero();
}

}  // namespace

float GameTools::GetASinAngleY(Ref<IUnitObject> unit, Ref<IUnitObject> other) {
    const Vector3 offset = other->Position() - unit->Position();
    // The elevation of the other unit: 3 up and 3 across gives 45, and directly overhead gives 90,
    // since atan2 accepts a zero distance.
    return std::atan2(offset.y, offset.XZ().Magnitude()) * Math::kRadToDeg;
}

float GameTools::GetHeight(float x, float z) {
    // The ray starts here and points down, so ground above 100 is missed.
    constexpr float kAboveAllGround = 100;
    RayHit hit;
    return Physics::Raycast(Ray{{x, kAboveAllGround, z}, Vector3::Down()}, hit) ? hit.point.y : 0;
}

Vector2 GameTools::World3D2Screen2D(Vector3 pos) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Ref<GUIManager> gui = GUIManager::Instance();
    Vector2 local;
    return gui->ExtendRect->ScreenToLocal(camera->WorldToScreenPoint(pos).XY(), gui->ExtendCanvas->EventCamera(), local)
               ? local
               : Vector2::Zero();
}

Vector2 GameTools::World3D2Screen2D(Ref<SceneObject> go) {
    if (go) return World3D2Screen2D(go->Transform()->Position());
    LogManager::LogError("World3D2Screen2D: the object is null");
    return {};
}

Vector3 GameTools::Screen2D2World3D(Vector2 pos) { return ScreenToWorld(Camera::Main(), pos); }
// Takes the second camera in the list, so the result depends on the order of the cameras.
Vector3 GameTools::GetMouseWorldPosition() { return ScreenToWorld(Camera::All().Get(1), Input::PointerPosition()); }

}  // namespace kage
