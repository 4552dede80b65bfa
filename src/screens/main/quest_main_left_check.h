// Sits on every quest cell of the left panel: writes a quest's time left, and shows the cell's effects only while the
// cell is in view and the panel is really visible. It works on every tenth frame only.
#pragma once

#include <optional>
#include <string>

#include "base/annotations.h"
#include "base/list.h"
#include "base/ref.h"
#include "engine/core/component.h"

namespace kage {

class CanvasGroup;
class CustomCellRenderer;
class IView;
class RectTransform;
class SceneTransform;
class TextLabel;

class QuestMainLeftCheck : public Component {
public:
    // True while the player has slid the left panel away; one value for every cell.
    PROPERTY static bool MainLeftHide() { return mMainLeftHide; }
    static void SetMainLeftHide(bool hidden) { mMainLeftHide = hidden; }
    static inline bool mMainLeftHide = false;

    void UpdateQuestDeadlineTime();

    Ref<RectTransform> mSelf;
    Ref<SceneObject> mBangZhu;
    Ref<RectTransform> mBangZhuTrans;
    Ref<RectTransform> mParent;
    Ref<TextLabel> mTimeText;
    Ref<CustomCellRenderer> mRenderer;
    // Found on first need, forgotten when the component is enabled again.
    std::optional<List<Ref<CanvasGroup>>> canvasGroupArr;
    Ref<SceneTransform> taskRoundEffectTrans;
    Ref<SceneTransform> bangzhuEffect;
    std::string deadLineTime;
    Ref<IView> panel;

private:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnFrame() override;
    void Check();
};

}  // namespace kage
