// The sample's combat screen as it is packed: a tap on the middle of each small button lands on the widget that the
// panel hooks, not on a sign or a label laid over it.
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/canvas/pointer_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/screen.h"
#include "sample_combat_screen.h"
#include "support/engine/canvas_fixture.h"

namespace kage {
namespace {

class TemplateTaps : public WithCanvas<EngineTest> {
protected:
    TemplateTaps() {
        Screen::SetDisplaySize(1280, 720);
        mPanel = PlaceSampleCombatScreen(mCanvas);
        Step();
    }

    // The topmost graphic under the middle of the widget at `path`.
    Ref<SceneObject> TopmostAtMiddleOf(std::string_view path) {
        const Ref<SceneTransform> widget = mPanel->Transform()->Find(path);
        if (!widget) return nullptr;
        const std::array<Vector3, 4> corners = RectTransform::Of(widget)->WorldCorners();
        const Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        const List<PointerHit> hits = PointerSystem::RaycastAll({middle.x, middle.y});
        return hits.IsEmpty() ? nullptr : hits[0].object;
    }

    static bool IsWithin(const Ref<SceneObject>& object, const Ref<SceneObject>& ancestor) {
        for (Ref<SceneTransform> at = object ? object->Transform() : nullptr; at; at = at->Parent()) {
            if (at->Object() == ancestor) return true;
        }
        return false;
    }

    Ref<SceneObject> mPanel;
};

TEST_F(TemplateTaps, EachSmallButtonTakesItsOwnTap) {
    ASSERT_TRUE(mPanel);
    // The plus signs of the medicine are shown and hidden as images, and let the tap through to the press area.
    for (const char* sign : {"RB/RB2/Skill9/Add", "RB/RB2/Skill10/Add", "RB/RB/Skill7/jiahao", "RB/RB/Skill8/jiahao"}) {
        const Ref<SceneTransform> widget = mPanel->Transform()->Find(sign);
        ASSERT_TRUE(widget) << sign;
        EXPECT_TRUE(widget->Object()->GetComponent<Image>()) << sign << " is found as an image";
    }
    struct Case {
        const char* tapped;
        const char* target;
    };
    for (const Case& each :
         {Case{"RB/RB2/Skill9/Add", "RB/RB2/Skill9/Press"}, Case{"RB/RB2/Skill10/Add", "RB/RB2/Skill10/Press"},
          Case{"RB/RB/Skill7/jiahao", "RB/RB/Skill7/jiahao"}, Case{"RB/RB/Skill8/jiahao", "RB/RB/Skill8/jiahao"},
          Case{"RB/RB2/AutoBtn", "RB/RB2/AutoBtn"}, Case{"RB/RB/SkillResum", "RB/RB/SkillResum"},
          Case{"RB/RB/Trick", "RB/RB/Trick"}}) {
        const Ref<SceneTransform> target = mPanel->Transform()->Find(each.target);
        ASSERT_TRUE(target) << each.target;
        const Ref<SceneObject> hit = TopmostAtMiddleOf(each.tapped);
        EXPECT_TRUE(IsWithin(hit, target->Object()))
            << each.tapped << " is covered by " << (hit ? hit->Name() : std::string("nothing"));
    }
}

}  // namespace
}  // namespace kage
