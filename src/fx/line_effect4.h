// Pins an effect template's child "end" to a model point of the unit that plays the effect, frame after frame.
#pragma once

#include "common/game_define.h"
#include "engine/core/component.h"

namespace kage {

class ISkillEffect;

class LineEffect4 : public Component {
public:
    Ref<ISkillEffect> mSkillEffect;
    // Read by nothing; kept for the templates that set it.
    SAVED bool mLeft = true;
    // A model point of the sender, as a GameDefine::ModelPoint value.
    SAVED int ModelPoint = 0;
    GameDefine::ModelPoint mModelPoint{};
    Ref<SceneTransform> mRecieverEnd;
    Ref<SceneTransform> mEnd;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
};

}  // namespace kage
