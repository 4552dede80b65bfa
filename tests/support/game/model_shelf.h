// A resource manager that answers every request at once with one model, so that every unit gets its model.
#pragma once

#include <string_view>

#include "engine/core/scene_object.h"
#include "resources/res_manager.h"

namespace kage {

class ModelShelf : public IResManager {
public:
    void LoadAsset(std::string_view, LoadComplete complete, Any key, std::string_view, bool, bool) override {
        complete(Any(model), key);
    }

    Ref<SceneObject> model;
};

}  // namespace kage
