// The cover shown while a cutscene loads. Everything it shows comes from its template; it listens to nothing.
#pragma once

#include "ui/view/i_view.h"

namespace kage {

class LoadingMoviePanel : public IView {
public:
    void OnPreView() override { IView::OnPreView(); }
    void OnUpdate() override { IView::OnUpdate(); }
    void OnDestroy() override { IView::OnDestroy(); }
    void AddEvent() {}
    void RemoveEvent() {}
};

}  // namespace kage
