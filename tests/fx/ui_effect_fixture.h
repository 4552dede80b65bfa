// Interface effects over a panel: a canvas, a shown panel on it, and a resource manager that serves effect templates
// made in the test, at once or, for an asynchronous request, when the test delivers it.
#pragma once

#include <gmock/gmock.h>

#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_transform.h"
#include "engine/render/mesh_renderer.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "support/engine/canvas_fixture.h"
#include "support/game/app_test.h"
#include "ui/view/i_view.h"

namespace kage {

class UIEffectShelf : public IResManager {
public:
    void LoadUIAsset(std::string_view path, LoadComplete done, Any user, std::string_view, bool async) override {
        ++loads;
        if (async) {
            mHeld.Add({std::string(path), std::move(done), std::move(user)});
        } else {
            Answer(path, done, user);
        }
    }
    void DeliverHeld() {
        for (const Held& held : std::exchange(mHeld, {})) Answer(held.path, held.done, held.user);
    }

    Map<std::string, Ref<SceneObject>> templates;
    int loads = 0;

private:
    struct Held {
        std::string path;
        LoadComplete done;
        Any user;
    };

    void Answer(std::string_view path, const LoadComplete& done, const Any& user) const {
        done(templates.Contains(path) ? Any(templates.Get(path)) : Any(), user);
    }
    void OnCreated() override { SetInstance(this); }

    List<Held> mHeld;
};

class UIEffectTest : public WithCanvas<AppTest> {
protected:
    static constexpr int kAuthoredOrder = 5;
    static constexpr int kPanelOrder = 200;

    UIEffectTest() {
        mCanvas->SetSortingOrder(kPanelOrder);
        mPanel = mCanvas->Object()->AddComponent<IView>();
        mPanel->SetInShow(true);
        mPanel->SetSortOrder(kPanelOrder);
        mSlot = Add(Rect{100, 100, 40, 40});
    }

    // An effect template below `folder`: a rectangle with a renderer one level down.
    Ref<SceneObject> AddTemplate(std::string name, std::string_view folder = ResourcesDefine::mUIEffectPath) {
        const Ref<SceneObject> root = SceneObject::CreateDormant(name);
        root->AddComponent<RectTransform>();
        const Ref<SceneObject> sparks = SceneObject::Create("Sparks", root->Transform());
        sparks->AddComponent<MeshRenderer>()->sortingOrder = kAuthoredOrder;
        mShelf->templates.Set(std::string(folder) + name, root);
        return root;
    }

    static Ref<Renderer> SparksOf(const Ref<SceneObject>& effect) {
        return effect->Transform()->Find("Sparks")->GetComponent<Renderer>();
    }

    Ref<UIEffectShelf> mShelf = mLaunch->AddComponent<UIEffectShelf>();
    Ref<IView> mPanel;
    Ref<Image> mSlot;
};

}  // namespace kage
