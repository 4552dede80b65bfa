// Lets a designer walk through a scene without a server.
#pragma once

#include "engine/core/component.h"

namespace kage {

class Animator;
class Camera;
class CharacterController;
class RoleObject;

class EditorScenePlayer : public Component {
public:
    // "Main Camera" unless it is set.
    SAVED Ref<Camera> mCamera;
    SAVED float moveSpeed = 5;

private:
    void OnCreated() override;
    void OnFrame() override;

    Ref<RoleObject> mRoleObject;
    Ref<CharacterController> mCharacterController;
    Ref<Animator> mAnimator;
    float mFallSpeed = 0;
};

}  // namespace kage
