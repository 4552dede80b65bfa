// The board of the picture puzzle. Its direct children that carry an ImageClipOper are the pieces, and where each
// stands when the board is made is its home. The board scatters the pieces, records each placement with a small
// effect, and raises the completion event once every piece is home; the panel's script drives the rest.
#pragma once

#include <string>
#include <string_view>

#include "base/list.h"
#include "base/map.h"
#include "engine/canvas/canvas_component.h"

namespace kage {

class ImageClipOper;
class RectTransform;

class PicturePuzzleMain : public CanvasComponent {
public:
    // Whether the position lies closer to the piece's home than the threshold on both axes.
    bool ValidatePosition(std::string_view name, Vector2 pos) const;
    // The piece's home; (0, 0) for a name that is no piece.
    Vector2 GetChildPosition(std::string_view name) const;
    void RandomPosition();
    void FreezeCells();
    void UnLockCells();
    void GameOver();
    void ResetPositionFlag(std::string_view name, bool flag, Vector2 location);

    // Per axis, in board units.
    float m_ThresholdValue = 5;
    // The horizontal offset of the area that the pieces are scattered over.
    float m_DirtyAreaOffset = 500;
    Map<std::string, Vector2> m_NameToPosDic;
    List<Ref<RectTransform>> m_Children;
    List<Ref<ImageClipOper>> m_ChildrenOper;
    Map<std::string, bool> m_ResetPositionFlag;
    Ref<SceneTransform> m_OfOneEffect;
    Ref<SceneTransform> m_EffectContainer;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnOneEffectLoaded(const Any& asset, const Any& userObject);
    void OnAllEffectLoaded(const Any& asset, const Any& userObject);
    void ShowOneEffect(Vector2 location);
    // Of the nearest panel above, plus 20; 15000 outside a panel.
    int EffectOrder() const;

    // A placement while the one-piece effect is loading moves the coming effect instead of loading another.
    bool mOneEffectLoading = false;
    Vector2 mOneEffectLocation;
};

}  // namespace kage
