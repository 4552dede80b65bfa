/*
 * Finds the skill effect on an ancestor of the line, asks it for the sending unit and moves the
 * child "end" onto the chosen point of that unit's model. The point is looked up again each frame,
 * so a replaced model is followed. Disabling forgets the child and the skill effect, and the next
 * use finds both anew.
 */
#include "fx/line_effect4.h"

#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "fx/skill_effect.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

// The effect's root, three levels up from the line.
constexpr int kLevelsToRoot = 3;

}  // namespace

void LineEffect4::OnEnabled() { mEnd = Transform()->Find("end"); }

void LineEffect4::OnDisabled() {
    mSkillEffect = nullptr;
    mEnd = nullptr;
}

void LineEffect4::OnFrame() {
    if (!mSkillEffect) {
        Ref<SceneTransform> root = Transform();
        // The climb stops early when a parent is missing, and it is repeated each frame until a
        // skill effect is found.
        for (int level = 0; level < kLevelsToRoot && root; ++level) root = root->Parent();
        if (root) mSkillEffect = root->Object()->GetComponent<ISkillEffect>();
    }
    if (mSkillEffect) {
        const Ref<IUnitObject> sender = mSkillEffect->Sender();
        if (sender && sender->ModelObject) {
            mModelPoint = static_cast<GameDefine::ModelPoint>(ModelPoint);
            mRecieverEnd = GameDefine::GetModelPoint(sender->ModelObject->Transform(), mModelPoint);
        }
    }
    if (mEnd && mRecieverEnd) mEnd->SetPosition(mRecieverEnd->Position());
}

}  // namespace kage
