// The board of the throwing-star practice: it makes the targets from their template, parks them off the board and
// places them on the configured spots. The practice panel's script runs the game through these members.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class BalloonOper;
class Image;
class RectTransform;

class BalloonMain : public Component {
public:
    // Spot i for target i, for every spot.
    void RandomIndex();
    void RandomPosition(int idx, int num, bool get);
    void SetBalloonStatusByIndex(int idx, bool get);
    void SetSortIndex(int index) { m_SortIndex = index; }

    bool m_Inited = false;
    List<Ref<BalloonOper>> m_BalloonContainer;
    List<Ref<RectTransform>> m_BalloonRect;
    int m_InitBalloonNum = 10;
    Vector2 m_Rect;
    Ref<Image> m_Image;
    Ref<SceneObject> m_Template;
    List<int> m_RandomIndex;
    // The panel's drawing order; hit effects draw above it.
    int m_SortIndex = 0;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnTemplateLoaded(const Any& asset, const Any& userObject);
};

}  // namespace kage
