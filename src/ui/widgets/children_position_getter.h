// Finds the numbered parts of a map of levels, and lends its "new" markers to them.
#pragma once

#include "base/map.h"
#include "engine/core/scene_transform.h"

namespace kage {

class RawImage;

class ChildrenPositionGetter : public Component {
public:
    // The anchored position of the descendant at that path, or zero.
    Vector2 GetPositionByName(std::string_view name) const;
    Shared<List<Ref<RawImage>>> GetMapCellState(int index) const;
    Ref<RawImage> GetMapLinkObj(int index) const;
    void SetTitle(int index, std::string numTitle, std::string title);
    // Moves the marker to that level, if there is a place for it. It goes home when the panel is destroyed.
    void SetNewLevel(Ref<SceneTransform> newFlag, int idx);

private:
    struct Loan {
        Ref<SceneTransform> home, holder;
    };

    void OnDestroyed() override;
    Ref<SceneTransform> Numbered(std::string_view prefix, int index) const;

    Map<int, Loan> mLoans;
};

}  // namespace kage
