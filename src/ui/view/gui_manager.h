// Opens, layers, hides and destroys the panels.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/manager.h"
#include "ui/view/i_view.h"

namespace kage {

class Canvas;
class RectTransform;
class SceneObject;

class GUIManager : public Manager<GUIManager> {
public:
    void OnUpdate();
    void SetParent(Ref<SceneTransform> root);

    Ref<IView> GetView(std::string_view uiName) const;
    bool HasView(std::string_view uiName) const { return GetView(uiName) != nullptr; }
    void CreateView(std::string_view uiName, bool flag = false);
    void ShowViewPosition(std::string_view uiName, bool flag = false);
    void DestroyView(std::string_view uiName);
    void DestroyView(uint16_t uiID);
    void DestroyAllView();
    void ClearDelayShowViews();

    Ref<Canvas> ExtendCanvas;
    Ref<RectTransform> ExtendRect;
    void HideView(std::string_view uiName);
    void DestroyAllOpenView();

    void AddDelayShowView(std::string_view uiName);
    void ShowDelayViews();
    void ClearExtendEffect();
    void PreloadUIView();
    void ResetAnimation();
    void DestroyViewWhenDisConnect();
    void DestroyViewWhenSwitchScene();
    void DestoryArenaView();
    void SetViewPosition(std::string_view viewName, bool hidden);
};

}  // namespace kage
